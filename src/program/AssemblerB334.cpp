#include "program/AssemblerB334.h"

#include "platform/Text.h"
#include "program/B334CommandSet.h"
#include "program/ListingText.h"

namespace qv {

namespace {

// The register a (normalized) character names, or -1.
int RegisterDigit(std::string_view Char)
{
    if (Char.size() == 1)
        return HexDigitValue(Char.front());
    if (Char == "Б")
        return 11;
    if (Char == "Д")
        return 13;
    return -1;
}

// The Latin letter a Cyrillic capital looks like, or 0.
char LatinLookalike(unsigned CodePoint)
{
    switch (CodePoint) {
    case 0x410: return 'A';
    case 0x412: return 'B';
    case 0x415: return 'E';
    case 0x41A: return 'K';
    case 0x41C: return 'M';
    case 0x41E: return 'O';
    case 0x420: return 'P';
    case 0x421: return 'C';
    case 0x422: return 'T';
    case 0x425: return 'X';
    default: return 0;
    }
}

// Where the last UTF-8 character of a non-empty Text starts.
std::size_t LastCharStart(std::string_view Text)
{
    std::size_t start = Text.size() - 1;
    while (start > 0 && Text.size() - start < 4 && (static_cast<unsigned char>(Text[start]) & 0xC0) == 0x80)
        --start;
    return start;
}

} // namespace

void TAssemblerB334::NormalizeMnemonic(std::string_view Text, std::string& Result) const
{
    const std::string_view text = TrimBlanks(Text);
    Result.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const bool cyrillic = (lead == 0xD0 || lead == 0xD1) && i + 1 < text.size() &&
                              (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80;
        if (!cyrillic) {
            Result += UpperAscii(text[i]);
            continue;
        }
        unsigned codePoint = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(text[++i]) & 0x3Fu);
        if (codePoint >= 0x430 && codePoint <= 0x44F)
            codePoint -= 0x20;
        else if (codePoint >= 0x450 && codePoint <= 0x45F)
            codePoint -= 0x50;
        if (const char latin = LatinLookalike(codePoint)) {
            Result += latin;
            continue;
        }
        Result += static_cast<char>(0xC0 | (codePoint >> 6));
        Result += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

void TAssemblerB334::Assemble(std::string_view Text, TProgramBytes& Code)
{
    Code.clear();
    std::string mnemonic;
    NormalizeMnemonic(Text, mnemonic);
    if (mnemonic.empty())
        return;
    const std::size_t lastStart = LastCharStart(mnemonic);
    const std::string_view head = std::string_view(mnemonic).substr(0, lastStart);
    const int digit = RegisterDigit(std::string_view(mnemonic).substr(lastStart));
    const std::string_view headBeforeBlank =
        head.ends_with(' ') ? head.substr(0, head.size() - 1) : std::string_view();

    std::string form;
    for (const TB334Command& row : B334Commands) {
        const bool registers = row.Shape == TB334Shape::Registers && digit >= 0;
        for (std::string_view written : {row.Name, row.Forms[0], row.Forms[1], row.Mk61Name}) {
            if (written.empty())
                continue;
            NormalizeMnemonic(written, form);
            if (form == mnemonic) {
                Code.push_back(row.Code);
                return;
            }
            if (registers && (form == head || (written == row.Mk61Name && form == headBeforeBlank))) {
                Code.push_back(static_cast<std::uint8_t>(row.Code + digit));
                return;
            }
        }
    }
    if (Text.size() == 2 && HexDigitValue(Text[0]) >= 0 && HexDigitValue(Text[1]) >= 0)
        Code.push_back(static_cast<std::uint8_t>(HexDigitValue(Text[0]) * 16 + HexDigitValue(Text[1])));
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
