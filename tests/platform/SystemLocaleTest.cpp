/*
 * Checks how locale names map to language identifiers and which environment variable decides the
 * messages locale. SystemLocaleId takes a lookup function instead of reading the process
 * environment, so each case supplies its own variables.
 */
#include "platform/SystemLocale.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace qv {
namespace {

TEST(SystemLocale, LocaleNamesGiveWindowsLanguageIdentifiers)
{
    // Only the language part decides: region, encoding and "@" modifier are ignored and letter
    // case does not count. "C", "POSIX" and an empty name give the same identifier as en_US, and a
    // language absent from the mapping gives 0.
    const struct {
        const char* Name;
        std::uint32_t Id;
    } cases[] = {
        {"ru_RU.UTF-8", 0x0419}, {"ru", 0x0419},       {"en_US.UTF-8", 0x0409}, {"en_GB", 0x0409},
        {"de_DE@euro", 0x0407},  {"uk_UA.UTF-8", 0x0422}, {"RU_RU", 0x0419},    {"C", 0x0409},
        {"C.UTF-8", 0x0409},     {"POSIX", 0x0409},    {"", 0x0409},            {"ja_JP.UTF-8", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocaleIdFromName(c.Name), c.Id) << c.Name;
}

TEST(SystemLocale, MessagesLocaleComesFromTheEnvironmentInPosixOrder)
{
    // LC_ALL wins over LC_MESSAGES, which wins over LANG; with none of them set, or only LC_CTYPE,
    // the result is the same as for en_US.
    const struct {
        std::map<std::string, std::string> Environment;
        std::uint32_t Id;
    } cases[] = {
        {{{"LANG", "ru_RU.UTF-8"}}, 0x0419},
        {{{"LANG", "ru_RU.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, 0x0407},
        {{{"LANG", "ru_RU.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}, {"LC_ALL", "uk_UA.UTF-8"}}, 0x0422},
        {{{"LANG", "ru_RU.UTF-8"}, {"LC_ALL", ""}}, 0x0419},  // empty variables do not count
        {{{"LC_CTYPE", "ru_RU.UTF-8"}}, 0x0409},              // other categories do not decide
        {{}, 0x0409},
    };
    for (const auto& c : cases) {
        // Returns nullptr for a variable not in the case's map, the way an unset variable reads.
        const auto getEnv = [&](const char* Name) -> const char* {
            const auto found = c.Environment.find(Name);
            return found == c.Environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(SystemLocaleId(getEnv), c.Id);
    }
}

} // namespace
} // namespace qv
