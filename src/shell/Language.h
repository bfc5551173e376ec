#pragma once

#include "platform/Log.h"
#include "platform/BiStringList.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace qv {

// One language file (UTF-8 text). Its [COMMON] section is read as an INI file when the
// language is constructed; its texts, the lines after the line "[STRINGS]", are read on
// demand by LoadStrings.
//
// [COMMON] keys: NAME (display name; "ENGLISH" in any case marks the default language),
// CHARSET (a Windows character-set identifier such as RUSSIAN_CHARSET, default
// DEFAULT_CHARSET, unknown identifiers give 0), FLAG, HELP, TIPS, TRICKS, HISTORY,
// THANKS (file names), LOCALE (Windows language identifier in hexadecimal without
// prefix, default and fall-back 9) and INDEX (sort position, default 255).
class TLanguage {
public:
    // Reads the [COMMON] values of the file. The file names FLAG, TIPS, TRICKS, HISTORY
    // and THANKS name files inside their folders: a name that is absolute or climbs out
    // through ".." is refused, left empty (as if missing) and logged to Log. A file that
    // cannot be read (ReadInputFile) or has no "[STRINGS]" line is damaged: Problem then
    // names it and says why.
    TLanguage(const std::filesystem::path& FilePath, ILog& Log);

    // Appends the entries after the line "[STRINGS]" (compared in upper case, not
    // trimmed) to Strings, in file order: the key is the text before the first "=" and
    // the value the text after it, both without surrounding blanks (not tabs), and the
    // value then loses its first and last character (its quotes). A line without "="
    // has an empty key. A file without that line, or one that cannot be read any more,
    // adds nothing.
    void LoadStrings(TBiStringList& Strings) const;

    std::filesystem::path Path;  // the folder of the file
    std::string FileName;        // name with extension; identifies the language in the settings
    std::string Name;
    std::uint8_t Charset = 1;
    std::string Flag;
    std::string Help;
    std::string Tips;
    std::string Tricks;
    std::string History;
    std::string Thanks;
    std::int32_t Locale = 9;
    std::int32_t Index = 255;
    // Why the file is damaged ("PATH: reason"); empty for a usable language.
    std::string Problem;
};

// The Windows character-set number of an identifier such as "RUSSIAN_CHARSET" (ASCII
// case ignored); 0 for an unknown identifier.
std::uint8_t CharsetFromIdent(std::string_view Ident);

} // namespace qv
