#pragma once

#include "program/Assembler.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The assembler of the B3-34 family (B3-34, MK-61, MK-52, MK-54, MK-56): one mnemonic
// typed by the user becomes one program step.

namespace qv {

// A row of the operation table: a command code and its written forms (UTF-8). A register
// row names the first of 16 codes, one per register 0..F.
struct TB334Operation {
    std::uint8_t Code;
    std::array<std::string_view, 3> Forms;  // unused forms are empty
};

// The 80 rows in the order the assembler searches them.
extern const std::array<TB334Operation, 80> B334Operations;

// True for the rows of the store, recall and indirect commands, whose first written form
// is one of the language keys "SStore", "SRecall", "SKXNotEqual0", "SKGoto",
// "SKXNotLess0", "SKGosub", "SKStore", "SKXLess0", "SKRecall", "SKXEqual0".
bool IsB334RegisterRow(const TB334Operation& Row);

class TAssemblerB334 : public TAssembler {
public:
    static constexpr std::string_view StaticClassName = "TAssemblerB334";

    // The table's first matching row in table order, comparing normalized texts: a row
    // matches when one of its forms equals the text (its code), or, for a register row,
    // when a form equals the text without its last character and that character is a
    // register digit 0..9, A, B (or Cyrillic Б), C, D (or Cyrillic Д), E, F (the row's
    // code plus the register). With no match, a text of exactly two hexadecimal digits
    // is the byte they spell ("23" gives 0x23); anything else gives an empty Code.
    void Assemble(std::string_view Text, TProgramBytes& Code) override;

    // Text without surrounding blanks, in upper case (ASCII and Cyrillic letters), with
    // the Cyrillic capitals that look like Latin ones replaced by them (А В Е К М О Р С
    // Т Х), so "вп", "ВП" and "BП" are one mnemonic. Bytes that are no valid UTF-8 are
    // kept as they are.
    virtual void NormalizeMnemonic(std::string_view Text, std::string& Result) const;
};

} // namespace qv
