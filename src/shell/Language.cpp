/*
 * Reads one language file in two passes. The constructor parses it as an INI file for the [COMMON]
 * values and records in Problem why the file is unusable. LoadStrings later reads the raw file
 * again and splits the lines after the [STRINGS] line into keys and values, so the texts are held
 * only once a manager asks for them.
 */
#include "shell/Language.h"

#include "platform/Charsets.h"
#include "platform/FileContents.h"
#include "platform/InputFile.h"
#include "platform/NumberText.h"
#include "platform/Text.h"
#include "platform/QvMemIniFile.h"

#include <algorithm>

namespace qv {

namespace {

std::string_view TrimSpaces(std::string_view Text)
{
    // Only the blank character counts; an empty or all-blank text gives an empty view, because
    // find_first_not_of returns npos.
    const std::size_t first = Text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    // Example: "  ab " gives first 2 and last 3, so substr(2, 2) is "ab".
    return Text.substr(first, Text.find_last_not_of(' ') - first + 1);
}

} // namespace

std::uint8_t CharsetFromIdent(std::string_view Ident)
{
    // An identifier that CharsetOfIdent does not know yields 0 through value_or.
    return static_cast<std::uint8_t>(CharsetOfIdent(Ident).value_or(0));
}

TLanguage::TLanguage(const std::filesystem::path& FilePath, ILog& Log)
    : Path(FilePath.parent_path()), FileName(FilePath.filename().string())
{
    const TQvMemIniFile ini(FilePath);
    const std::vector<std::string> sections = ini.ReadSections();
    // A read error takes precedence over a missing section, and the values below are read in
    // either case.
    if (!ini.ReadError().empty())
        Problem = ini.ReadError();
    else if (std::none_of(sections.begin(), sections.end(), [](const std::string& Section) { return SameName(Section, "STRINGS"); }))
        Problem = FilePath.string() + ": holds no texts (no [STRINGS] line)";
    Name = ini.ReadString("COMMON", "NAME", "");
    Charset = CharsetFromIdent(ini.ReadString("COMMON", "CHARSET", "DEFAULT_CHARSET"));
    Help = ini.ReadString("COMMON", "HELP", "");
    // Field pointers let one loop check all five file names.
    const std::pair<const char*, std::string*> fileNames[] = {
        {"FLAG", &Flag}, {"TIPS", &Tips}, {"TRICKS", &Tricks}, {"HISTORY", &History}, {"THANKS", &Thanks},
    };
    for (const auto& [key, field] : fileNames) {
        const std::string value = ini.ReadString("COMMON", key, "");
        if (IsNameInsideFolder(value))
            *field = value;
        else
            Log.Write("Language " + FileName + ": " + key + " \"" + value + "\" refused, it leaves its folder");
    }
    std::int32_t locale = 9;
    std::string localeText = "$";
    // LOCALE is hexadecimal without a prefix, so "$" is put in front before parsing; text that
    // does not parse leaves 9.
    localeText += ini.ReadString("COMMON", "LOCALE", "9");
    Locale = TryTextToInt32(localeText, locale) ? locale : 9;
    Index = ini.ReadInteger("COMMON", "INDEX", 255);
}

void TLanguage::LoadStrings(TBiStringList& Strings) const
{
    std::string bytes;
    std::string error;
    if (!TryReadInputFile(Path / FileName, TInputKind::Text, bytes, error))
        return;
    const std::vector<std::string> lines = SplitLines(bytes);
    auto line = std::find_if(lines.begin(), lines.end(),
                             [](const std::string& Line) { return UpperAscii(Line) == "[STRINGS]"; });
    if (line == lines.end())
        return;
    for (++line; line != lines.end(); ++line) {
        const std::size_t equals = line->find('=');
        const std::string_view text(*line);
        const std::string_view key = equals == std::string::npos ? std::string_view() : text.substr(0, equals);
        std::string_view value = TrimSpaces(equals == std::string::npos ? text : text.substr(equals + 1));
        // A value shorter than two characters becomes empty; "Hi" in quotes gives Hi.
        value = value.size() >= 2 ? value.substr(1, value.size() - 2) : std::string_view();
        Strings.Add(std::string(TrimSpaces(key)), std::string(value));
    }
}

} // namespace qv
