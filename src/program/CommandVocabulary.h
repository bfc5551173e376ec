#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The words one instruction set's commands go by: every spelling a window, a listing, a
// key or a book shows for a command, read back to the command's code. Spellings are
// compared by their key (SpellingKey), so letter case, Cyrillic letters that look like
// Latin ones, the keys' symbols and blanks do not count.

namespace qv {

// Text without surrounding blanks, in upper case (ASCII and Cyrillic letters), with the
// Cyrillic capitals that look like Latin ones replaced by them (А В Е К М О Р С Т Х), so
// "вп", "ВП" and "BП" are one mnemonic. Bytes that are no valid UTF-8 are kept as they are.
std::string NormalizedMnemonic(std::string_view Text);

// The key a spelling is compared by: NormalizedMnemonic, then the keys' symbols written
// as the names do (↔ as XY, ↑ as ^, × * ÷ / − -, ≠ as <>, ≥ as >=, √ as SQRT, π as PI,
// the superscripts ˣ ʸ ² ⁻¹ as ^X ^Y ^2 ^-1, the arrows as -> and <-, ⟳ as O, ⟲ as O<-),
// then without blanks and tabs: "F x≠0", "Fx<>0" and "fx <> 0" have one key.
std::string SpellingKey(std::string_view Text);

// One spelling and the code it stands for.
struct TSpelling {
    std::string Text;
    std::uint8_t Code;
};

class TCommandVocabulary {
public:
    // Text stands for Code. A spelling whose key is empty or two digits of a code column
    // ("12", "L0": those are codes) is left out; the first code given for a key wins.
    void Add(std::string_view Text, std::uint8_t Code);
    // Head followed by a register digit stands for Base + Stride * register, for the
    // registers 0 .. Count - 1 (digits 0..9, A, B or Cyrillic Б, C, D or Cyrillic Д, E,
    // F); Head alone for register 0.
    void AddRegisters(std::string_view Head, std::uint8_t Base, int Stride, int Count);

    // The code Text spells: a spelling with its key, else a register head followed by a
    // register digit. None for any other text. Never throws.
    std::optional<std::uint8_t> Find(std::string_view Text) const;

    // Every spelling given, in the order given, register heads with each of their
    // registers; the tests read each back.
    const std::vector<TSpelling>& Spellings() const { return FSpellings; }

private:
    struct TRegisters {
        std::uint8_t Base;
        int Stride;
        int Count;
    };

    std::unordered_map<std::string, std::uint8_t> FWords;
    std::unordered_map<std::string, TRegisters> FHeads;
    std::vector<TSpelling> FSpellings;
};

} // namespace qv
