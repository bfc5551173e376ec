/*
 * Checks that CharsetOfIdent maps charset identifiers to their numbers regardless of ASCII case.
 * It must return no value for a bare name, leading space, numeric text or an empty string.
 */
#include "platform/Charsets.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(CharsetsTest, IdentifiersGiveTheirNumbers)
{
    const struct {
        const char* Ident;
        std::optional<int> Charset;
    } cases[] = {
        {"ANSI_CHARSET", 0},
        {"DEFAULT_CHARSET", 1},
        {"RUSSIAN_CHARSET", 204},
        {"russian_charset", 204},    // ASCII case does not count
        {"OEM_CHARSET", 255},
        {"EASTEUROPE_CHARSET", 238},
        {"RUSSIAN", std::nullopt},
        {" RUSSIAN_CHARSET", std::nullopt},
        {"204", std::nullopt},       // numbers are the callers' business
        {"", std::nullopt},
    };
    for (const auto& row : cases)
        EXPECT_EQ(CharsetOfIdent(row.Ident), row.Charset) << row.Ident;
}

} // namespace
} // namespace qv
