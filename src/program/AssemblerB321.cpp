/*
 * Translates B3-21 mnemonics through that model's vocabulary. It converts addresses between the
 * key table's row and column codes and the machine's numbering of six steps to each ten, and
 * inherits NormalizeMnemonic from the B3-34 assembler.
 */
#include "program/AssemblerB321.h"

#include "program/B321CommandSet.h"
#include "program/InstructionVocabularies.h"

#include <optional>

namespace qv {

void TAssemblerB321::Assemble(std::string_view Text, TProgramBytes& Code)
{
    Code.clear();
    if (const std::optional<std::uint8_t> code = B321Vocabulary().Find(Text))
        Code.push_back(*code);
}

bool TAssemblerB321::TakesAddress(std::uint8_t Code) const
{
    const TB321Command* row = FindB321Command(Code);
    return row && row->Shape == TB334Shape::Address;
}

bool TAssemblerB321::AssembleAddress(std::string_view Text, std::uint8_t& Step) const
{
    if (Text.size() != 2 || Text[0] < '0' || Text[0] > '9' || Text[1] < '0' || Text[1] > '8')
        return false;
    // For "21", row 2 and column 1 plus one give 16 * 2 + 1 + 1 = 34 (0x22). A column digit of 9
    // is refused.
    Step = static_cast<std::uint8_t>(16 * (Text[0] - '0') + (Text[1] - '0') + 1);
    return true;
}

std::string TAssemblerB321::Describe(std::span<const std::uint8_t>) const
{
    return {};
}

int TAssemblerB321::StepAddress(int Step) const
{
    // For step 13: 13 % 6 = 1, plus 10 * (13 / 6) = 20, gives 21. Step 6 gives 10.
    return Step % 6 + 10 * (Step / 6);
}

} // namespace qv
