#pragma once

#include "program/Assembler.h"

#include <string>
#include <string_view>

// The assembler of the B3-34 family (B3-34, MK-61, MK-52, MK-54, MK-56): one mnemonic
// typed by the user becomes one program step, by the family's command set
// (B334CommandSet.h).

namespace qv {

class TAssemblerB334 : public TAssembler {
public:
    static constexpr std::string_view StaticClassName = "TAssemblerB334";

    // The first row of the command set, in code order, that matches the text, comparing
    // normalized texts. A row matches when its name, one of its forms or its MK-61 name
    // equals the text (the row's code); a register row also when one of them equals the
    // text without its last character and that character is a register digit 0..9, A, B
    // (or Cyrillic Б), C, D (or Cyrillic Д), E, F (the row's code plus the register).
    // Only the MK-61 name may stand apart from the register by one blank, as the MK-61
    // prints it ("П→x 5" and "П→x5", but not "ИП 5"). With no match, a text of exactly
    // two hexadecimal digits is the byte they spell ("23" gives 0x23); anything else
    // gives an empty Code.
    void Assemble(std::string_view Text, TProgramBytes& Code) override;

    // The jumps, calls, conditions and loops of one code with an address.
    bool TakesAddress(std::uint8_t Code) const override;

    // Two digits, hexadecimal or as the display shows them ("-" for A, "L" for B, "C",
    // "Г" for D, "E"), spell the step: "03" gives 0x03, "-0" and "A0" give 0xA0.
    bool AssembleAddress(std::string_view Text, std::uint8_t& Step) const override;

    // Text without surrounding blanks, in upper case (ASCII and Cyrillic letters), with
    // the Cyrillic capitals that look like Latin ones replaced by them (А В Е К М О Р С
    // Т Х), so "вп", "ВП" and "BП" are one mnemonic. Bytes that are no valid UTF-8 are
    // kept as they are.
    virtual void NormalizeMnemonic(std::string_view Text, std::string& Result) const;
};

} // namespace qv
