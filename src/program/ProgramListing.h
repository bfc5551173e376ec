#pragma once

#include "program/Colors.h"
#include "program/UniDisassembler.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The program listing as the program editor shows it and the command-line runner prints
// it: one row per program step with its address, its code in the display's notation and
// the mnemonic text of the model's disassembler.

namespace qv {

// The mnemonic of one step (with the markup of its definition file) and its colour,
// clNone when the disassembler gave none.
struct TListingRow {
    std::string Text;
    TColor Color = clNone;
};

// The rows of every step of Program. The pass starts at step 0: a command decoded at a
// step gives that row its first text and, when exactly one more text is left, that one
// too; texts still left fill the following rows two at a time, with the command's
// colour. A step that yields no text reads "???".
std::vector<TListingRow> ListingRows(const TUniDisassembler& Disassembler, std::span<const std::uint8_t> Program);

// The rows of steps First..Size-1 of Program from a pass of the same rules that starts at
// step First: row 0 is step First, whatever a command before it would have spanned. No
// rows when First is outside Program.
std::vector<TListingRow> ListingRowsFrom(const TUniDisassembler& Disassembler, std::span<const std::uint8_t> Program,
                                         int First);

// The code of a step as its two hexadecimal digits in display characters (DigitChar):
// $5A reads "5-".
std::string StepCodeText(std::uint8_t Code);

// The address of step Step of a program of Size steps as a decimal number padded with
// zeros to the digits of Size - 1. With B321Addresses the number is the one the B3-21
// shows: six steps to each ten (step 13 is 21).
std::string StepAddressText(int Step, int Size, bool B321Addresses);

} // namespace qv
