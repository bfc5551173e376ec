#pragma once

#include "machine/DeviceModel.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The rows of the operand-stack, register, return-stack and B3-21 cyclic-stack windows:
// which rows a machine has (as its processor declares them, DeclareRows), what each shows
// and where an edited value goes. The windows lay them out as captioned edit boxes; the
// command-line runner prints them. Numbers read and write in the register text form
// (BDToText, TextToBD); return-stack rows are decimal integers. Whatever an edit stores,
// the processor then brings into the ranges a loaded file gets (BringIntoRange), so no
// edit leaves the machine in a state that loading a file could not.

namespace qv {

// One row: a name, the value as text, and the way back for an edited text.
struct TStateRow {
    // A register number, a stack name ("X", "T", "X1", "S"), or a language key when
    // NameIsKey is set (the letter registers "SLetterA" .. "SLetterE").
    std::string Name;
    bool NameIsKey = false;
    // The single register of the B3-18A family: captioned with the register word alone,
    // in the window's ordinary font.
    bool SoleRegister = false;
    // The value as it is now.
    std::function<std::string()> Read;
    // Stores an edited text. A text that does not read as a value of the row (TextToBD
    // refuses it, or it is no 32-bit integer) changes nothing; the next Read shows the
    // stored value again.
    std::function<void(std::string_view)> Apply;
    // Whether a text reads as a value of the row, that is whether Apply would store it.
    std::function<bool(std::string_view)> Accepts;
};
using TStateRows = std::vector<TStateRow>;

// The operand stack of the machine's first Elektronika processor: "Y", "X" for the B3-18A,
// B3-37, MK-33, S-333 and MK-60; "Y", "X" (registers 1 and 0) for the B3-21; "T", "Z",
// "Y", "X", "X1" for the B3-34 family; no rows for any other processor (B3-19M) or for a
// machine without one.
TStateRows StackRows(const TMachine& Machine);

// One row per register of the machine's first Elektronika processor, named "0" .. "9"
// and by the letter keys "SLetterA" .. "SLetterE"; a processor with a single register has
// one SoleRegister row named by "SRegisterWord". No rows without such a processor.
TStateRows RegisterRows(const TMachine& Machine);

// "S" (the return-stack index) and "0" .. "4" (the return addresses) of a programmable
// machine's processor; no rows for other machines. An index outside 0 .. SubDepth or an
// address outside the program memory takes the nearer bound, as in a loaded file.
TStateRows ReturnStackRows(const TMachine& Machine);

// "X" and the cyclic stack "0" .. "5" of the machine's first B3-21 processor; no rows
// without one.
TStateRows CycledStackRows(const TMachine& Machine);

// The row's name as a person reads it: Name, or the current language's text of it.
std::string StateRowName(const TStateRow& Row);

// The window caption of a row: the register word, a blank and the name; the register
// word alone for the sole register.
std::string StateRowCaption(const TStateRow& Row);

} // namespace qv
