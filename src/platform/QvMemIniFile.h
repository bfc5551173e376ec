#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// One section of an INI file: its name and its lines, each a key, "=" and a value.
struct TIniSection {
    std::string Name;
    std::vector<std::string> Lines;
};

// An INI file read into memory when constructed (UTF-8 text). Loading replaces tabs by
// blanks and trims every line; empty lines and lines starting with ";" are skipped; a
// line "[Name]" starts a section (a repeated name starts another section of that name,
// and lookups find the first); lines before the first section are ignored; every other
// line is split at its first "=" into a trimmed key and a trimmed value (a line without
// "=" has an empty key and the whole line as value). A missing or unreadable file (see
// ReadInputFile: no regular file, larger than 4 MiB) gives an empty INI and ReadError
// says why. Section and key names compare without regard to the case of ASCII
// letters. Nothing is written until UpdateFile; destroying the object does not write.
class TQvMemIniFile {
public:
    explicit TQvMemIniFile(std::filesystem::path FileName);

    // Why the file could not be read ("PATH: reason"); empty when it was read.
    const std::string& ReadError() const { return FReadError; }

    // The value of the key in the first section of that name, or Default when either is
    // missing. A value longer than one character enclosed in double quotes or in single
    // quotes loses the two quotes.
    std::string ReadString(std::string_view Section, std::string_view Key, std::string_view Default) const;
    // ReadString read as a decimal (or "$" hexadecimal) integer; Default when missing or
    // not a 32-bit integer.
    std::int32_t ReadInteger(std::string_view Section, std::string_view Key, std::int32_t Default) const;
    // ReadString read as an integer: true when not 0; Default when missing or no integer.
    bool ReadBool(std::string_view Section, std::string_view Key, bool Default) const;

    // Replaces the first line of the key in the first section of that name, or appends a
    // line; a missing section is appended first.
    void WriteString(std::string_view Section, std::string_view Key, std::string_view Value);

    // The keys of the first section of that name, in order; empty when it is missing.
    std::vector<std::string> ReadSection(std::string_view Section) const;
    // The names of all sections, in order, repeated names included.
    std::vector<std::string> ReadSections() const;
    // The "key=value" lines of the first section of that name, in order.
    std::vector<std::string> ReadSectionValues(std::string_view Section) const;
    // Removes the first section of that name, if any.
    void EraseSection(std::string_view Section);
    // Removes the first line of the key in the first section of that name, if any.
    void DeleteKey(std::string_view Section, std::string_view Key);
    // Removes every section.
    void Clear();

    // Writes every section as "[Name]", its lines and an empty line, replacing the file
    // (a crash while writing leaves the old file whole). False, with Error set, when the
    // file cannot be written.
    bool UpdateFile(std::string& Error) const;

    const std::filesystem::path& FileName() const { return FFileName; }
    // Every section in file order, repeated names included.
    const std::vector<TIniSection>& Sections() const { return FSections; }

private:
    const TIniSection* FindSection(std::string_view Section) const;
    TIniSection* FindSection(std::string_view Section);

    std::filesystem::path FFileName;
    std::vector<TIniSection> FSections;
    std::string FReadError;
};

// The key of an INI line: the trimmed text before its first "=" (empty without "=").
std::string_view IniLineKey(std::string_view Line);
// The value of an INI line: the trimmed text after its first "=" (the whole trimmed line
// without "=").
std::string_view IniLineValue(std::string_view Line);

} // namespace qv
