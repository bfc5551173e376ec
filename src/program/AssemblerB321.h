#pragma once

#include "program/AssemblerB334.h"

#include <string_view>

// The assembler of the B3-21: one mnemonic becomes one program step by the model's
// command set (B321CommandSet.h), its code being 16 * row + column of the key table.

namespace qv {

class TAssemblerB321 : public TAssemblerB334 {
public:
    static constexpr std::string_view StaticClassName = "TAssemblerB321";

    // The code the text spells in the B3-21's vocabulary (B321Vocabulary): a listing name
    // or one of its forms, a key's legend with or without its F or Р, compared as
    // spellings are (SpellingKey); registers 0..8 follow "П" and "ИП" ("ИП5"). Anything
    // else gives an empty Code.
    void Assemble(std::string_view Text, TProgramBytes& Code) override;

    // The rows of the command set with an address: the jumps and calls (БП, ПП) and the
    // conditions (X>=0, X=0, X<0, X<>0).
    bool TakesAddress(std::uint8_t Code) const override;

    // The address as the B3-21 shows it, row and column ("21"), the column 0..8: the
    // step 16 * row + column + 1.
    bool AssembleAddress(std::string_view Text, std::uint8_t& Step) const override;

    // No describer speaks of the B3-21's commands: empty.
    std::string Describe(std::span<const std::uint8_t> Code) const override;

    // Six steps to each ten: step 13 is address 21.
    int StepAddress(int Step) const override;
};

} // namespace qv
