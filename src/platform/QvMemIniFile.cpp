/*
 * Keeps an INI file in memory as ordered sections, each an ordered list of "key=value" lines. The
 * constructor reads and parses the file once; reads and writes then work on memory only, matching
 * names through SameName, and UpdateFile writes the whole file out again.
 */
#include "platform/QvMemIniFile.h"

#include "platform/FileContents.h"
#include "platform/InputFile.h"
#include "platform/NumberText.h"
#include "platform/Text.h"

#include <algorithm>
#include <utility>

namespace qv {

namespace {

// The line with tabs replaced by blanks and surrounding blanks removed.
std::string CleanLine(std::string_view Line)
{
    std::string text(Line);
    std::replace(text.begin(), text.end(), '\t', ' ');
    return std::string(TrimBlanks(text));
}

std::vector<std::string>::const_iterator FindKey(const std::vector<std::string>& Lines, std::string_view Key)
{
    return std::find_if(Lines.begin(), Lines.end(),
                        [&](const std::string& Line) { return SameName(IniLineKey(Line), Key); });
}

} // namespace

std::string_view IniLineKey(std::string_view Line)
{
    const std::size_t equals = Line.find('=');
    return equals == std::string_view::npos ? std::string_view() : TrimBlanks(Line.substr(0, equals));
}

std::string_view IniLineValue(std::string_view Line)
{
    const std::size_t equals = Line.find('=');
    // Without "=" the whole line is the value, and IniLineKey gives an empty key.
    return TrimBlanks(equals == std::string_view::npos ? Line : Line.substr(equals + 1));
}

TQvMemIniFile::TQvMemIniFile(std::filesystem::path FileName) : FFileName(std::move(FileName))
{
    std::string bytes;
    // A file that cannot be read, also one over the Text limit, leaves no sections, so every read
    // gives its default; the reason stays in FReadError.
    if (!TryReadInputFile(FFileName, TInputKind::Text, bytes, FReadError))
        return;
    for (const std::string& rawLine : SplitLines(bytes)) {
        const std::string line = CleanLine(rawLine);
        // Only a line that starts with ";" is a comment; a ";" further on stays in the value.
        if (line.empty() || line.front() == ';')
            continue;
        // The name between the brackets is stored untrimmed, so "[ A ]" names " A "; a repeated
        // name makes a second section that FindSection never reaches.
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            FSections.push_back({line.substr(1, line.size() - 2), {}});
            continue;
        }
        // Lines before the first header are dropped.
        if (FSections.empty())
            continue;
        // Lines are stored rebuilt with trimmed key and value, so "a = 1" becomes "a=1", and a
        // line without "=" becomes "=" followed by the line.
        FSections.back().Lines.push_back(std::string(IniLineKey(line)) + "=" + std::string(IniLineValue(line)));
    }
}

const TIniSection* TQvMemIniFile::FindSection(std::string_view Section) const
{
    const auto found = std::find_if(FSections.begin(), FSections.end(),
                                    [&](const TIniSection& Item) { return SameName(Item.Name, Section); });
    return found == FSections.end() ? nullptr : &*found;
}

TIniSection* TQvMemIniFile::FindSection(std::string_view Section)
{
    return const_cast<TIniSection*>(std::as_const(*this).FindSection(Section));
}

std::string TQvMemIniFile::ReadString(std::string_view Section, std::string_view Key, std::string_view Default) const
{
    const TIniSection* section = FindSection(Section);
    if (!section)
        return std::string(Default);
    const auto line = FindKey(section->Lines, Key);
    if (line == section->Lines.end())
        return std::string(Default);
    // Each stored line holds an "=", and the value is trimmed again, since WriteString stores
    // values untrimmed.
    std::string value = CleanLine(line->substr(line->find('=') + 1));
    // One pair of matching quotes is removed, so 'x' gives x, while a lone quote or unmatched
    // quotes stay.
    if (value.size() > 1 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

std::int32_t TQvMemIniFile::ReadInteger(std::string_view Section, std::string_view Key, std::int32_t Default) const
{
    std::int32_t value = 0;
    // An absent key reads as an empty text, which TryTextToInt32 refuses, so Default is returned,
    // as for any non-integer such as "yes".
    return TryTextToInt32(ReadString(Section, Key, ""), value) ? value : Default;
}

bool TQvMemIniFile::ReadBool(std::string_view Section, std::string_view Key, bool Default) const
{
    // Any nonzero integer is true; "true" is no integer and gives Default.
    return ReadInteger(Section, Key, Default ? 1 : 0) != 0;
}

void TQvMemIniFile::WriteString(std::string_view Section, std::string_view Key, std::string_view Value)
{
    TIniSection* section = FindSection(Section);
    if (!section) {
        FSections.push_back({std::string(Section), {}});
        section = &FSections.back();
    }
    // Key and Value are stored as given, not trimmed.
    std::string line = std::string(Key) + "=" + std::string(Value);
    const auto found = FindKey(section->Lines, Key);
    if (found == section->Lines.end())
        section->Lines.push_back(std::move(line));
    else
        section->Lines[static_cast<std::size_t>(found - section->Lines.begin())] = std::move(line);
}

std::vector<std::string> TQvMemIniFile::ReadSection(std::string_view Section) const
{
    std::vector<std::string> keys;
    if (const TIniSection* section = FindSection(Section))
        for (const std::string& line : section->Lines)
            keys.emplace_back(IniLineKey(line));
    return keys;
}

std::vector<std::string> TQvMemIniFile::ReadSections() const
{
    std::vector<std::string> names;
    for (const TIniSection& section : FSections)
        names.push_back(section.Name);
    return names;
}

std::vector<std::string> TQvMemIniFile::ReadSectionValues(std::string_view Section) const
{
    const TIniSection* section = FindSection(Section);
    return section ? section->Lines : std::vector<std::string>();
}

void TQvMemIniFile::EraseSection(std::string_view Section)
{
    // The pointer's offset from data() is the index of the section to erase.
    if (const TIniSection* section = FindSection(Section))
        FSections.erase(FSections.begin() + (section - FSections.data()));
}

void TQvMemIniFile::DeleteKey(std::string_view Section, std::string_view Key)
{
    if (TIniSection* section = FindSection(Section)) {
        const auto found = FindKey(section->Lines, Key);
        if (found != section->Lines.end())
            section->Lines.erase(found);
    }
}

void TQvMemIniFile::Clear()
{
    FSections.clear();
}

bool TQvMemIniFile::UpdateFile(std::string& Error) const
{
    std::string text;
    for (const TIniSection& section : FSections) {
        // Sections go out in memory order with LF line ends and an empty line after each; comments
        // and lines before the first header are lost.
        text += "[" + section.Name + "]\n";
        for (const std::string& line : section.Lines)
            text += line + "\n";
        text += "\n";
    }
    return ReplaceFileContents(FFileName, text, Error);
}

} // namespace qv
