#pragma once

#include "program/Assembler.h"
#include "program/ProgramListing.h"
#include "program/UniDisassembler.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// What the rows of the program editor show: one row per program step with its address,
// its code as the display shows it and its mnemonic in the colour of its command.

namespace qv {

class TSimulator;

// The mnemonic of every row, kept between refreshes so that the editor redraws only the
// rows whose text changed.
class TProgramEditorRows {
public:
    // Brings the rows to the mnemonics of Program (ListingRows: "???" for a step the
    // disassembler cannot match) and returns the rows whose text changed or that are new,
    // in ascending order. A row whose text stays keeps its colour. Rows beyond Program's
    // size go. The rows depend only on the bytes: a pass over the bytes of the pass before
    // changes nothing, so Disassembler must be the same for every pass.
    std::vector<int> Refresh(const TUniDisassembler& Disassembler, std::span<const std::uint8_t> Program);

    int Count() const { return static_cast<int>(FLines.size()); }
    // Row within 0..Count-1.
    const TListingRow& Line(int Row) const { return FLines[static_cast<std::size_t>(Row)]; }

private:
    std::vector<TListingRow> FLines;
    std::vector<std::uint8_t> FProgram;
    bool FRefreshed = false;
};

// The hint of row Row: the description of the command the step belongs to (the jump of an
// address step; CommandStart) with its address, in the words of the current language
// (TAssembler::Describe); empty without an assembler or for a code the instruction set
// does not name.
std::string EditorHint(const TUniAssembler& Assembler, std::span<const std::uint8_t> Program, int Row);

// The address column: StepAddressText followed by ". " ("000. ", B3-21 step 13 "21. ").
std::string EditorAddressText(int Step, int Size, bool B321Addresses);

// The code column: StepCodeText as UTF-8 ($5A "5-", $DF "Г ").
std::string EditorCodeText(std::uint8_t Code);

// Whether program addresses are the B3-21's own, six steps to each ten: the current
// machine's class numbers its steps so (TAddressStyle::SixPerTen) and the setting
// ShowTrueAddressesB321 is on.
bool ShowsB321Addresses(const TSimulator& Simulator);

} // namespace qv
