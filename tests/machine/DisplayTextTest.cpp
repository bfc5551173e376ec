/*
 * Checks DisplayTextToUtf8: ASCII display text passes through unchanged, the high bytes in the
 * cases become Cyrillic letters in UTF-8, 0x80 and 0xBF become "?", and empty text stays empty.
 */
#include "machine/DisplayText.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

TEST(DisplayText, CyrillicPlacesBecomeUtf8)
{
    struct TextCase {
        std::string Display;
        std::string Utf8;
    };
    const TextCase cases[] = {
        {" 5.         ", " 5.         "},
        {" E\xC3\xC3" "0\xC3      ", " EГГ0Г      "},
        {"\xCF" "1.2", "П1.2"},
        {"\xC0\xFF", "Ая"},
        {"\x80\xBF", "??"},
        {"", ""},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(DisplayTextToUtf8(c.Display), c.Utf8) << c.Utf8;
}

} // namespace
} // namespace qv
