#include "program/DisassemblerB334.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

using Bytes = TProgramBytes;

struct DescribeCase {
    Bytes Code;
    const char* Text;
    Bytes Left;  // what stays in Code
};

// Without a language manager every key is its own text.
TEST(DisassemblerB334Test, NamesCommandsByLanguageKeys)
{
    const DescribeCase cases[] = {
        {{0x00, 0x01}, "SZero", {0x01}},
        {{0x0F}, "SRestore", {}},
        {{0x25}, "SRotate", {}},
        {{0x3B}, "SKUp", {}},
        {{0x3E}, "SY", {}},
        {{0x54}, "SKNop", {}},
        {{0x56}, "SK2", {}},
        {{0x45}, "SStoreSR5", {}},
        {{0x6E}, "SRecallSRE", {}},
        {{0x4F}, "SStoreSRF", {}},
        {{0xB3}, "SKStoreSR3", {}},
        {{0xEA}, "SKXEqual0SRA", {}},
        {{0x51, 0x23}, "SGoto SA2SA3", {0x23}},       // the address step stays
        {{0x5D, 0xA5, 0x00}, "SL0 SAASA5", {0xA5, 0x00}},
        {{0x53}, "SGosub ??", {}},                      // no address step follows
        {{0x1F, 0x00}, "???", {0x1F, 0x00}},            // unknown: nothing removed
        {{0x2B}, "???", {0x2B}},
        {{0x3C}, "???", {0x3C}},
        {{0x5F}, "???", {0x5F}},
        {{0xF0}, "???", {0xF0}},
        {{}, "???", {}},
    };
    TDisassemblerB334 disassembler;
    for (const DescribeCase& row : cases) {
        Bytes code = row.Code;
        // Seeded with a stale value, so the expectations show that the text is replaced rather
        // than appended to.
        std::string text = "stale";
        disassembler.Disassemble(code, text);
        EXPECT_EQ(text, row.Text);
        EXPECT_EQ(code, row.Left) << row.Text;
    }
}

TEST(DisassemblerB334Test, EveryCodeOfTheFamilyHasAKeyExceptTheUndefinedOnes)
{
    TDisassemblerB334 disassembler;
    int unknown = 0;
    for (int c = 0; c < 256; ++c) {
        Bytes code{static_cast<std::uint8_t>(c), 0x00};
        std::string text;
        disassembler.Disassemble(code, text);
        unknown += text == "???" ? 1 : 0;
    }
    // 1F, 2B-2F, 3C, 3D, 3F, 5F, F0-FF
    EXPECT_EQ(unknown, 1 + 5 + 3 + 1 + 16);
}

} // namespace
} // namespace qv
