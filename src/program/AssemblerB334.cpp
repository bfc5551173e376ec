/*
 * Turns typed text into one B3-34-family step, either through the family's vocabulary or as two
 * hexadecimal digits. It answers the editor's questions about addresses from the command table,
 * and gets hints from the family's disassembler.
 */
#include "program/AssemblerB334.h"

#include "platform/Text.h"
#include "program/B334CommandSet.h"
#include "program/CommandVocabulary.h"
#include "program/DisassemblerB334.h"
#include "program/InstructionVocabularies.h"
#include "program/ListingText.h"

#include <algorithm>

namespace qv {

void TAssemblerB334::NormalizeMnemonic(std::string_view Text, std::string& Result) const
{
    Result = NormalizedMnemonic(Text);
}

void TAssemblerB334::Assemble(std::string_view Text, TProgramBytes& Code)
{
    Code.clear();
    // The vocabulary is tried first, so a text that is both a known form and two hexadecimal
    // digits yields the vocabulary's code.
    if (const std::optional<std::uint8_t> code = B334Vocabulary().Find(Text))
        Code.push_back(*code);
    else if (Text.size() == 2 && HexDigitValue(Text[0]) >= 0 && HexDigitValue(Text[1]) >= 0)
        Code.push_back(static_cast<std::uint8_t>(HexDigitValue(Text[0]) * 16 + HexDigitValue(Text[1])));
}

std::string TAssemblerB334::Describe(std::span<const std::uint8_t> Code) const
{
    // Copies at most the first two bytes, enough for one command with its address step. The
    // disassembler then works on the copy, never on the caller's span or on the commands that
    // follow.
    TProgramBytes code(Code.begin(), Code.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(Code.size(), 2)));
    const std::size_t steps = code.size();
    std::string text;
    TDisassemblerB334().Disassemble(code, text);
    // The text counts only when Disassemble shrank the copy. An empty Code therefore gives an
    // empty hint, since zero steps can never shrink.
    return code.size() < steps ? text : std::string();
}

bool TAssemblerB334::TakesAddress(std::uint8_t Code) const
{
    const TB334Command* row = FindB334Command(Code);
    return row && row->Shape == TB334Shape::Address;
}

bool TAssemblerB334::AssembleAddress(std::string_view Text, std::uint8_t& Step) const
{
    int value = 0;
    if (!ListingCodeValue(Text, value))
        return false;
    Step = static_cast<std::uint8_t>(value);
    return true;
}

} // namespace qv
