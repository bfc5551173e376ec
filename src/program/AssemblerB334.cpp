#include "program/AssemblerB334.h"

#include "platform/Text.h"

#include <algorithm>

namespace qv {

const std::array<TB334Operation, 80> B334Operations{{
    {0x00, {"0"}},
    {0x01, {"1"}},
    {0x02, {"2"}},
    {0x03, {"3"}},
    {0x04, {"4"}},
    {0x05, {"5"}},
    {0x06, {"6"}},
    {0x07, {"7"}},
    {0x08, {"8"}},
    {0x09, {"9"}},
    {0x0A, {".", ","}},
    {0x0B, {"/-/"}},
    {0x0C, {"ВП"}},
    {0x0D, {"СХ", "CX"}},
    {0x0E, {"^"}},
    {0x0F, {"FВХ", "FBX"}},
    {0x10, {"+"}},
    {0x11, {"-"}},
    {0x12, {"*"}},
    {0x13, {"/"}},
    {0x14, {"XY"}},
    {0x15, {"X**10"}},
    {0x16, {"EXP"}},
    {0x17, {"LG"}},
    {0x18, {"LN"}},
    {0x19, {"ARCSIN"}},
    {0x1A, {"ARCCOS"}},
    {0x1B, {"ARCTG"}},
    {0x1C, {"SIN"}},
    {0x1D, {"COS"}},
    {0x1E, {"TG"}},
    {0x20, {"PI"}},
    {0x21, {"SQRT"}},
    {0x22, {"SQR"}},
    {0x23, {"1/X"}},
    {0x24, {"X**Y"}},
    {0x25, {"FO"}},
    {0x26, {"K+"}},
    {0x27, {"K-"}},
    {0x28, {"K*"}},
    {0x29, {"K/"}},
    {0x2A, {"KXY"}},
    {0x30, {"K3"}},
    {0x31, {"K4"}},
    {0x32, {"K5"}},
    {0x33, {"K6"}},
    {0x34, {"K7"}},
    {0x35, {"K8"}},
    {0x36, {"K9"}},
    {0x37, {"KA"}},
    {0x38, {"KB"}},
    {0x39, {"KC"}},
    {0x3A, {"KD"}},
    {0x3B, {"K^"}},
    {0x3E, {"Y"}},
    {0x40, {"SStore", "П", "P"}},
    {0x50, {"S/P", "R/S", "С/П"}},
    {0x51, {"БП", "BP"}},
    {0x52, {"В/0", "B/0"}},
    {0x53, {"ПП", "PP"}},
    {0x54, {"КНОП", "KNOP"}},
    {0x55, {"K1"}},
    {0x56, {"K2"}},
    {0x57, {"FX<>0"}},
    {0x58, {"FL2"}},
    {0x59, {"FX>=0"}},
    {0x5A, {"FL3"}},
    {0x5B, {"FL1"}},
    {0x5C, {"FX<0"}},
    {0x5D, {"FL0"}},
    {0x5E, {"FX=0"}},
    {0x60, {"SRecall", "ИП", "IP"}},
    {0x70, {"SKXNotEqual0", "КХ<>0"}},
    {0x80, {"SKGoto", "КБП", "KBP"}},
    {0x90, {"SKXNotLess0", "КХ>=0"}},
    {0xA0, {"SKGosub", "КПП", "KPP"}},
    {0xB0, {"SKStore", "КП", "KP"}},
    {0xC0, {"SKXLess0", "КХ<0"}},
    {0xD0, {"SKRecall", "КИП", "KIP"}},
    {0xE0, {"SKXEqual0", "КХ=0"}},
}};

namespace {

constexpr std::array<std::string_view, 10> RegisterRowKeys{
    "SStore", "SRecall", "SKXNotEqual0", "SKGoto", "SKXNotLess0",
    "SKGosub", "SKStore", "SKXLess0", "SKRecall", "SKXEqual0",
};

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

bool IsB334RegisterRow(const TB334Operation& Row)
{
    return std::find(RegisterRowKeys.begin(), RegisterRowKeys.end(), Row.Forms[0]) != RegisterRowKeys.end();
}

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

    std::string form;
    for (const TB334Operation& row : B334Operations) {
        const bool registerRow = IsB334RegisterRow(row);
        for (std::string_view written : row.Forms) {
            if (written.empty())
                continue;
            NormalizeMnemonic(written, form);
            if (form == mnemonic) {
                Code.push_back(row.Code);
                return;
            }
            if (registerRow && digit >= 0 && form == head) {
                Code.push_back(static_cast<std::uint8_t>(row.Code + digit));
                return;
            }
        }
    }
    if (Text.size() == 2 && HexDigitValue(Text[0]) >= 0 && HexDigitValue(Text[1]) >= 0)
        Code.push_back(static_cast<std::uint8_t>(HexDigitValue(Text[0]) * 16 + HexDigitValue(Text[1])));
}

} // namespace qv
