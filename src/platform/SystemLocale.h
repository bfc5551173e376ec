#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace qv {

// The Windows language identifier that language files name in LOCALE, for a POSIX
// locale name such as "ru_RU.UTF-8" (language part before "_", "." or "@", any case).
// "C", "POSIX" and an empty name are English (0x0409); a language without a known
// identifier gives 0.
std::uint32_t LocaleIdFromName(std::string_view Name);

// Reads an environment variable; nullptr when it is not set.
using TGetEnvironment = std::function<const char*(const char* Name)>;

// The identifier of the locale that decides the language of messages, as on any Linux
// program: the first non-empty of LC_ALL, LC_MESSAGES and LANG, read through GetEnv
// (the process environment when empty).
std::uint32_t SystemLocaleId(const TGetEnvironment& GetEnv = {});

} // namespace qv
