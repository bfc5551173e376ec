#pragma once

#include "program/Colors.h"
#include "program/Disassembler.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The table-driven disassembler: a state machine of bit patterns, loaded from a definition
// file in INI syntax, turns program bytes into mnemonic texts and a colour.
//
// Definition file: every section is a state, the first one the start state. Every line
// "label=pattern, text, next, colour" of a section is an entry: pattern is a string of
// "0" and "1" matched against the next bits, text is added to the result, next names the
// section to continue in (the first section when empty or unknown), colour a colour
// identifier or number. Text, next and colour are read with ScanDefinitionFields.

namespace qv {

class TDisSection;

// One entry of a state.
struct TDisBits {
    std::string Pattern;
    std::string Text;
    // Never null once the entry belongs to a loaded disassembler.
    const TDisSection* Next = nullptr;
    TColor Color = 0;
};

// One state: its entries in order.
class TDisSection {
public:
    explicit TDisSection(std::string Name) : FName(std::move(Name)) {}

    const std::string& Name() const { return FName; }
    void AddEntry(std::string Pattern, std::string Text, TColor Color, const TDisSection* Next);
    void Clear() { FEntries.clear(); }
    int EntryCount() const { return static_cast<int>(FEntries.size()); }
    // Index within 0..EntryCount-1.
    const TDisBits& Entries(int Index) const { return FEntries[static_cast<std::size_t>(Index)]; }

    // The first entry whose pattern fits into the bits BitPos..BitCount-1 of Bytes and
    // equals them ("0" a clear bit, "1" a set bit; any other character matches nothing).
    // Bit k is bit 7 - (k mod 8) of byte k div 8, the most significant bit first. Bits
    // beyond the end of Bytes count as missing. Null when no entry fits.
    const TDisBits* FindEntry(std::span<const std::uint8_t> Bytes, int BitPos, int BitCount) const;

private:
    std::string FName;
    std::vector<TDisBits> FEntries;
};

class TUniDisassembler : public TDisassembler {
public:
    // Replaces the states by those of the definition file. A missing or unreadable file
    // leaves no states. Never throws: a line without "," has its whole value as pattern
    // and the defaults for the rest; an unknown colour name keeps the colour of the line
    // before (0 for the first line).
    void LoadDefinition(const std::filesystem::path& FileName);

    // Decodes one command starting at bit BitPos of Bytes, reading no further than
    // BitCount bits: walks from the start state, taking in each state the entry FindEntry
    // gives, until no entry fits, an entry leads back to the start state or BitPos reaches
    // BitCount. Texts receives the texts of the entries taken (empty when none), BitPos
    // advances by their patterns, and Color is the colour of the first entry taken whose
    // colour is not clNone (clNone when there is none). Without states Texts is empty and
    // Color untouched. A walk that takes more entries without bits than there are states
    // is going round in a circle and ends there.
    void Decode(std::span<const std::uint8_t> Bytes, int& BitPos, std::vector<std::string>& Texts, TColor& Color,
                int BitCount) const;

    int SectionCount() const { return static_cast<int>(FSections.size()); }
    // Index within 0..SectionCount-1.
    const TDisSection& Sections(int Index) const { return *FSections[static_cast<std::size_t>(Index)]; }
    void Clear() { FSections.clear(); }

private:
    std::vector<std::unique_ptr<TDisSection>> FSections;
};

// Reads text, next section and colour name from the part of a definition line after its
// pattern and first ",". Fields keeps its defaults (empty, empty, "clNone") for the fields
// the text does not give; reading stops at the first field or separator that does not
// fit. Before each field blanks are skipped, and a field is read only when at least two
// characters remain from its start. A field in double or single quotes runs to the
// closing quote (or the end of the text), a doubled quote standing for one; an unquoted
// field is the longest run of ASCII letters, digits, "_" and bytes 128..255. Between
// fields there must be "," and a blank, tested while at least two characters remain.
std::array<std::string, 3> ScanDefinitionFields(std::string_view Text);

} // namespace qv
