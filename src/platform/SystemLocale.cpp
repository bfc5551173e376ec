/*
 * Turns a POSIX locale name into a language identifier by cutting the name at its first "_", "."
 * or "@" and looking that language part up in a fixed table. SystemLocaleId chooses the name from
 * the environment and passes it through the same mapping.
 */
#include "platform/SystemLocale.h"

#include "platform/Text.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace qv {

namespace {

struct TLocaleLanguage {
    std::string_view Language;
    std::uint32_t Id;
};

// Language codes and the identifiers of their main country.
const TLocaleLanguage LocaleLanguages[] = {
    {"en", 0x0409}, {"ru", 0x0419}, {"uk", 0x0422}, {"be", 0x0423}, {"de", 0x0407},
    {"fr", 0x040C}, {"it", 0x0410}, {"es", 0x0C0A}, {"pl", 0x0415}, {"cs", 0x0405},
    {"bg", 0x0402}, {"kk", 0x043F},
};

} // namespace

std::uint32_t LocaleIdFromName(std::string_view Name)
{
    // When none of the three characters appears, find_first_of gives npos and substr keeps the
    // whole name: "de" stays "de", while "ru_RU.UTF-8" becomes "ru".
    const std::string_view language = Name.substr(0, Name.find_first_of("_.@"));
    if (language.empty() || language == "C" || language == "POSIX")
        return 0x0409;
    const auto found = std::find_if(std::begin(LocaleLanguages), std::end(LocaleLanguages),
                                    [&](const TLocaleLanguage& Item) { return SameName(Item.Language, language); });
    return found == std::end(LocaleLanguages) ? 0 : found->Id;
}

std::uint32_t SystemLocaleId(const TGetEnvironment& GetEnv)
{
    // The order is the priority: a set LC_ALL wins over LC_MESSAGES and LANG, and an empty value
    // counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = GetEnv ? GetEnv(variable) : std::getenv(variable);
        if (value && *value)
            return LocaleIdFromName(value);
    }
    // No variable is set, so the empty name gives English.
    return LocaleIdFromName("");
}

} // namespace qv
