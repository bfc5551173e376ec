#pragma once

#include "program/Disassembler.h"

#include <string>

// A describer of single commands of the B3-34 family in the words of the current
// language: commands, registers and address digits are language keys.

namespace qv {

class TDisassemblerB334 : public TDisassembler {
public:
    // Describes the command at the front of Code and removes its first step; for a
    // two-step command the address step stays in Code. A one-step command is its key
    // ("SPlus"); a register command its group key followed directly by the register key
    // ("SStore" "SR5"); a two-step command its key, a blank and the address keys of the
    // next step's two digits ("SGoto" " " "SA2" "SA3"), or " ??" when no step follows.
    // Every key goes through GetText, so without a language the keys themselves are the
    // text. An empty Code or an unknown first step gives "???" and leaves Code as it is.
    void Disassemble(TProgramBytes& Code, std::string& Text) override;
};

} // namespace qv
