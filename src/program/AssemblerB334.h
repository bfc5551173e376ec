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

    // The code the text spells in the family's vocabulary (B334Vocabulary): a listing
    // name or one of its forms, the command table's legend, a key's legend with or
    // without its F or K, in any letter case, Latin or Cyrillic, blanks not counting; a
    // register command's name followed by a register digit 0..9, A, B (or Cyrillic Б), C,
    // D (or Cyrillic Д), E, F ("ИП5", "П→x 5", "Кx≠0 А"). With no match, a text of exactly
    // two hexadecimal digits is the byte they spell ("23" gives 0x23); anything else
    // gives an empty Code.
    void Assemble(std::string_view Text, TProgramBytes& Code) override;

    // The jumps, calls, conditions and loops of one code with an address.
    bool TakesAddress(std::uint8_t Code) const override;

    // Two digits, hexadecimal or as the display shows them ("-" for A, "L" for B, "C",
    // "Г" for D, "E"), spell the step: "03" gives 0x03, "-0" and "A0" give 0xA0.
    bool AssembleAddress(std::string_view Text, std::uint8_t& Step) const override;

    // The text of the family's describer (TDisassemblerB334) for the command at the front
    // of Code: "SGoto SA2SA3" without a language.
    std::string Describe(std::span<const std::uint8_t> Code) const override;

    // NormalizedMnemonic of Text (CommandVocabulary.h).
    virtual void NormalizeMnemonic(std::string_view Text, std::string& Result) const;
};

} // namespace qv
