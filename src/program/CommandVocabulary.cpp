/*
 * Turns command spellings into comparable keys and maps those keys to codes. NormalizedMnemonic
 * folds case and Cyrillic look-alikes, and SpellingKey then rewrites the keys' symbols and drops
 * blanks. Add stores whole spellings and AddRegisters stores register heads, both under that key.
 * Find normalizes with the same SpellingKey and looks first among whole words, then for a register
 * head followed by a final register digit.
 */
#include "program/CommandVocabulary.h"

#include "platform/Text.h"
#include "program/ListingText.h"

#include <array>
#include <utility>

namespace qv {

namespace {

// The Latin letter a Cyrillic capital looks like, or 0.
char LatinLookalike(unsigned CodePoint)
{
    // These are capital Cyrillic code points; callers pass letters already folded to upper case.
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

// Text with every From, left to right, replaced by To; one pass, so linear in the text.
std::string Replaced(const std::string& Text, std::string_view From, std::string_view To)
{
    std::string replaced;
    std::size_t start = 0;
    // Each search resumes after the last match, so text taken from To is never replaced again; for
    // example, replacing " " with "" turns "F X<>0" into "FX<>0".
    for (std::size_t at = Text.find(From); at != std::string::npos; at = Text.find(From, start)) {
        replaced.append(Text, start, at - start).append(To);
        start = at + From.size();
    }
    return replaced.append(Text, start);
}

// The register a character of a key names, or -1.
int RegisterDigit(std::string_view Char)
{
    // A single byte goes through HexDigitValue; Б and Д stay Cyrillic after normalization and
    // stand for the registers 11 and 13.
    if (Char.size() == 1)
        return HexDigitValue(Char.front());
    if (Char == "Б")
        return 11;
    if (Char == "Д")
        return 13;
    return -1;
}

// Where the last UTF-8 character of a non-empty Text starts.
std::size_t LastCharStart(std::string_view Text)
{
    std::size_t start = Text.size() - 1;
    // This steps back over continuation bytes (10xxxxxx), at most three, so it reaches the lead
    // byte of a character of up to four bytes. In "ИПБ" it stops on the 0xD0 before 0x91.
    while (start > 0 && Text.size() - start < 4 && (static_cast<unsigned char>(Text[start]) & 0xC0) == 0x80)
        --start;
    return start;
}

// Indexed by register number; each string is appended to a head to spell that register.
constexpr std::array<std::string_view, 16> RegisterDigits{"0", "1", "2", "3", "4", "5", "6", "7",
                                                          "8", "9", "A", "B", "C", "D", "E", "F"};

} // namespace

std::string NormalizedMnemonic(std::string_view Text)
{
    const std::string_view text = TrimBlanks(Text);
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Only a two-byte sequence with lead 0xD0 or 0xD1 is decoded; every other byte is
        // upper-cased on its own as ASCII.
        const bool cyrillic = (lead == 0xD0 || lead == 0xD1) && i + 1 < text.size() &&
                              (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80;
        if (!cyrillic) {
            result += UpperAscii(text[i]);
            continue;
        }
        // For example, "в" is D0 B2, which decodes to (0x10 << 6) | 0x32 = 0x432; that becomes
        // 0x412 below, which maps to 'B'.
        unsigned codePoint = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(text[++i]) & 0x3Fu);
        // Lower-case а..я (0x430..0x44F) move down by 0x20 to А..Я, and ѐ..џ (0x450..0x45F) move
        // down by 0x50 to Ѐ..Џ.
        if (codePoint >= 0x430 && codePoint <= 0x44F)
            codePoint -= 0x20;
        else if (codePoint >= 0x450 && codePoint <= 0x45F)
            codePoint -= 0x50;
        if (const char latin = LatinLookalike(codePoint)) {
            result += latin;
            continue;
        }
        // Letters without a Latin look-alike are encoded again as two UTF-8 bytes.
        result += static_cast<char>(0xC0 | (codePoint >> 6));
        result += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return result;
}

std::string SpellingKey(std::string_view Text)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 20> Symbols{{
        {"X↔Y", "XY"}, {"↔", "XY"}, {"B↑", "^"}, {"↑", "^"}, {"×", "*"}, {"÷", "/"}, {"−", "-"},
        {"≠", "<>"}, {"≥", ">="}, {"√", "SQRT"}, {"π", "PI"}, {"ˣ", "^X"}, {"ʸ", "^Y"}, {"²", "^2"},
        {"⁻¹", "^-1"}, {"→", "->"}, {"←", "<-"}, {"⟳", "O"}, {"⟲", "O<-"}, {"\t", ""},
    }};
    std::string key = NormalizedMnemonic(Text);
    // The order matters: "X↔Y" comes before "↔" so it becomes "XY" and not "XXYY", and "B↑"
    // likewise comes before "↑".
    for (const auto& [symbol, name] : Symbols)
        key = Replaced(key, symbol, name);
    // Blanks go last, after the symbols are rewritten, so "F x≠0" ends as "FX<>0".
    return Replaced(key, " ", "");
}

void TCommandVocabulary::Add(std::string_view Text, std::uint8_t Code)
{
    std::string key = SpellingKey(Text);
    int value = 0;
    // A key that ListingCodeValue reads as a code is refused, so code words stay codes.
    if (key.empty() || ListingCodeValue(key, value))
        return;
    // The spelling is recorded even when its key is already taken; try_emplace keeps the first
    // code for that key.
    FSpellings.push_back({std::string(Text), Code});
    FWords.try_emplace(std::move(key), Code);
}

void TCommandVocabulary::AddRegisters(std::string_view Head, std::uint8_t Base, int Stride, int Count)
{
    // The head alone is added as a whole word for register 0. The digits themselves are resolved
    // only in Find, through FHeads.
    Add(Head, Base);
    std::string key = SpellingKey(Head);
    if (key.empty())
        return;
    for (int reg = 0; reg < Count; ++reg)
        FSpellings.push_back({std::string(Head) + std::string(RegisterDigits[static_cast<std::size_t>(reg)]),
                              static_cast<std::uint8_t>(Base + Stride * reg)});
    FHeads.try_emplace(std::move(key), TRegisters{Base, Stride, Count});
}

std::optional<std::uint8_t> TCommandVocabulary::Find(std::string_view Text) const
{
    const std::string key = SpellingKey(Text);
    if (key.empty())
        return std::nullopt;
    // A whole word wins over the head-plus-digit reading.
    if (const auto word = FWords.find(key); word != FWords.end())
        return word->second;
    const std::size_t lastStart = LastCharStart(key);
    // For example, "ИП а" gives the key "ИПA"; its last character "A" is register 10, so the
    // result is Base + Stride × 10.
    const int digit = RegisterDigit(std::string_view(key).substr(lastStart));
    const auto head = FHeads.find(key.substr(0, lastStart));
    // Digits of Count or more are rejected, as are keys whose head has no entry.
    if (digit < 0 || head == FHeads.end() || digit >= head->second.Count)
        return std::nullopt;
    return static_cast<std::uint8_t>(head->second.Base + head->second.Stride * digit);
}

} // namespace qv
