/*
 * Loads a disassembler definition from an INI file and decodes bytes with it. Each section becomes
 * a TDisSection whose entries hold a bit pattern written as "0" and "1", a text, a colour and the
 * section that decoding goes on with. Decode starts in the first section, takes the first entry
 * whose pattern matches the bits at BitPos, adds its text and follows its Next section. It stops
 * when no entry matches, when Next leads back to the first section, when the bits run out, or when
 * too many entries in a row consume no bits.
 */
#include "program/UniDisassembler.h"

#include "platform/Text.h"
#include "platform/QvMemIniFile.h"

#include <algorithm>
#include <cstdint>

namespace qv {

namespace {

bool IsFieldChar(char C)
{
    const auto byte = static_cast<unsigned char>(C);
    // Bytes of 128 and above count, so a UTF-8 name stays in one field.
    return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '_' || byte >= 128;
}

// Reads the field starting at Pos (at least one character remains) and moves Pos past it.
std::string ReadField(std::string_view Text, std::size_t& Pos)
{
    std::string field;
    const char quote = Text[Pos];
    // Inside quotes a doubled quote stands for one: 'it''s' reads it's. With no closing quote the
    // rest of the text is the field.
    if (quote == '"' || quote == '\'') {
        ++Pos;
        while (Pos < Text.size()) {
            const char c = Text[Pos++];
            if (c != quote) {
                field += c;
                continue;
            }
            if (Pos < Text.size() && Text[Pos] == quote) {
                field += quote;
                ++Pos;
                continue;
            }
            break;
        }
        return field;
    }
    // Stops at the first other character, which can leave the field empty and Pos unmoved.
    while (Pos < Text.size() && IsFieldChar(Text[Pos]))
        field += Text[Pos++];
    return field;
}

} // namespace

std::array<std::string, 3> ScanDefinitionFields(std::string_view Text)
{
    // Defaults: no text, no section name, and the colour name "clNone".
    std::array<std::string, 3> fields{"", "", "clNone"};
    std::size_t pos = 0;
    for (std::size_t index = 0; index < fields.size(); ++index) {
        if (index > 0) {
            // Fields after the first must follow exactly ", "; any other separator stops the scan
            // and leaves the remaining defaults.
            if (Text.size() - pos < 2 || Text[pos] != ',' || Text[pos + 1] != ' ')
                break;
            pos += 2;
        }
        while (pos < Text.size() && Text[pos] == ' ')
            ++pos;
        // A field is read only when at least two characters remain: in "X, Y" the text is "X", but
        // the section name stays empty.
        if (Text.size() - pos < 2)
            break;
        fields[index] = ReadField(Text, pos);
    }
    return fields;
}

void TDisSection::AddEntry(std::string Pattern, std::string Text, TColor Color, const TDisSection* Next)
{
    // Next points into a section owned through a unique_ptr, so its address stays fixed as
    // FSections grows.
    FEntries.push_back({std::move(Pattern), std::move(Text), Next, Color});
}

const TDisBits* TDisSection::FindEntry(std::span<const std::uint8_t> Bytes, int BitPos, int BitCount) const
{
    if (BitPos < 0)
        return nullptr;
    // Limited by both BitCount and the bits Bytes actually holds.
    const std::int64_t limit = std::min<std::int64_t>(BitCount, static_cast<std::int64_t>(Bytes.size()) * 8);
    for (const TDisBits& entry : FEntries) {
        if (BitPos + static_cast<std::int64_t>(entry.Pattern.size()) > limit)
            continue;
        bool equal = true;
        for (std::size_t i = 0; i < entry.Pattern.size() && equal; ++i) {
            const std::size_t bit = static_cast<std::size_t>(BitPos) + i;
            // Bits are read from the top of each byte: bit 8 is the 0x80 bit of byte 1, so a
            // pattern "0101" at BitPos 8 matches a byte 0x5?.
            const bool set = (Bytes[bit / 8] >> (7 - bit % 8)) & 1;
            equal = entry.Pattern[i] == (set ? '1' : '0');
        }
        // Entries are tried in file order and the first match wins; an empty pattern matches at
        // any valid position.
        if (equal)
            return &entry;
    }
    return nullptr;
}

void TUniDisassembler::LoadDefinition(const std::filesystem::path& FileName)
{
    Clear();
    const TQvMemIniFile ini(FileName);
    // All sections exist before any line is read, so an entry can name a section that comes later
    // in the file.
    for (const TIniSection& section : ini.Sections())
        FSections.push_back(std::make_unique<TDisSection>(section.Name));

    TColor color = 0;
    for (std::size_t index = 0; index < FSections.size(); ++index) {
        for (const std::string& line : ini.Sections()[index].Lines) {
            const std::string_view value = IniLineValue(line);
            // The pattern is the text before the first comma; with no comma the whole value is the
            // pattern.
            const std::size_t comma = value.find(',');
            const std::string_view pattern = value.substr(0, comma);
            const std::string_view rest =
                comma == std::string_view::npos ? std::string_view() : TrimBlanks(value.substr(comma + 1));
            std::array<std::string, 3> fields = ScanDefinitionFields(rest);

            // A section name that matches no section, empty included, leads back to the first
            // section, which ends the command in Decode.
            const TDisSection* next = FSections.front().get();
            for (const auto& section : FSections)
                if (section->Name() == fields[1]) {
                    next = section.get();
                    break;
                }
            // color is declared outside the loop, so it carries from one line to the next.
            StringToColor(fields[2], color);
            FSections[index]->AddEntry(std::string(pattern), std::move(fields[0]), color, next);
        }
    }
}

void TUniDisassembler::Decode(std::span<const std::uint8_t> Bytes, int& BitPos, std::vector<std::string>& Texts,
                              TColor& Color, int BitCount) const
{
    Texts.clear();
    if (FSections.empty())
        return;
    // Set only after the empty check, so with no sections Color is left as the caller passed it.
    Color = clNone;
    const TDisSection* first = FSections.front().get();
    const TDisSection* section = first;
    int entriesWithoutBits = 0;
    for (;;) {
        const TDisBits* entry = section->FindEntry(Bytes, BitPos, BitCount);
        if (!entry)
            return;
        // The caller sees BitPos advanced past every bit the command used.
        BitPos += static_cast<int>(entry->Pattern.size());
        Texts.push_back(entry->Text);
        // The command takes the colour of its first entry whose colour is not clNone.
        if (Color == clNone)
            Color = entry->Color;
        section = entry->Next;
        if (!section || section == first || BitPos >= BitCount)
            return;
        // Counts entries in a row that consume no bits; more of them than there are sections means
        // the entries form a cycle, which would otherwise never end.
        entriesWithoutBits = entry->Pattern.empty() ? entriesWithoutBits + 1 : 0;
        if (entriesWithoutBits > SectionCount())
            return;
    }
}

} // namespace qv
