#pragma once

#include "program/Disassembler.h"

#include <cstdint>
#include <string>

// A describer of single commands of the B3-34 family in the words of the current
// language, read from the family's command set (B334CommandSet.h): commands, registers
// and address digits are language keys. The program editor and the command table show its
// text as the hint of a command.

namespace qv {

class TDisassemblerB334 : public TDisassembler {
public:
    // Describes the command at the front of Code and removes its first step; for a
    // two-step command the address step stays in Code. A one-step command is its key
    // ("SPlus"); a register command its group key followed directly by the register key
    // ("SStore" "SR5"); a two-step command its key, a blank and the address keys of the
    // next step's two digits ("SGoto" " " "SA2" "SA3"), or " ??" when no step follows.
    // Every key goes through GetText, so without a language the keys themselves are the
    // text. An empty Code or a code the set does not name gives "???" and leaves Code as
    // it is.
    void Disassemble(TProgramBytes& Code, std::string& Text) override;
};

// The description of the command of code Code alone, as Disassemble gives it without the
// address of a two-step command ("SGoto"); empty for a code the set does not name.
std::string DescribeB334Command(std::uint8_t Code);

} // namespace qv
