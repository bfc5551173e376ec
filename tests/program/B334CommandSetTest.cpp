/*
 * Checks the B3-34 command table against itself, against the TB334 processor model and against the
 * disassembler definitions written from it. The table's rows must rise in code order without
 * overlap, a register row standing for sixteen consecutive codes. Its address rows must be exactly
 * the codes the processor treats as address commands. B334CommandName and B334CommandGroup must
 * give fixed names and groups for sample codes. Definitions written for the B3-34 and MK-61
 * listings and loaded into TUniDisassembler must colour each sample code as expected.
 */
#include "program/B334CommandSet.h"

#include "models/B334.h"
#include "program/B334Definition.h"
#include "program/UniDisassembler.h"

#include "support/FileWriting.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

// A register row spans registers 0 to F, so it covers 16 codes; every other row covers one.
int CodesOf(const TB334Command& Row)
{
    return Row.Shape == TB334Shape::Registers ? 16 : 1;
}

TEST(B334CommandSetTest, RowsNameEachCodeOnceInCodeOrder)
{
    // next is the first code no row has covered yet. Each row must start at or after it, so the
    // rows are sorted and never overlap; for example, a register row at 0x40 moves next to 0x50.
    int next = 0;
    for (const TB334Command& row : B334Commands) {
        SCOPED_TRACE(row.Code);
        EXPECT_GE(row.Code, next);
        EXPECT_FALSE(row.Name.empty());
        if (row.Shape == TB334Shape::Registers) {
            EXPECT_EQ(row.Code & 0x0F, 0) << "a register row starts at register 0";
        } else {
            EXPECT_TRUE(row.Mk61Name.empty()) << "only register rows are followed by a register";
        }
        next = row.Code + CodesOf(row);
    }
    // The last row may end exactly at 256, as a register row at 0xF0 would, but never past it.
    EXPECT_LE(next, 256);
}

TEST(B334CommandSetTest, AddressCommandsAreThoseOfTheProcessor)
{
    const TB334 processor(nullptr, "Processor");
    for (int c = 0; c < 256; ++c) {
        // A code without a row must not be an address command either, so a null row compares as
        // false.
        const TB334Command* row = FindB334Command(static_cast<std::uint8_t>(c));
        EXPECT_EQ(row && row->Shape == TB334Shape::Address, processor.IsAddressCommand(c)) << c;
    }
}

TEST(B334CommandSetTest, NamesAndGroupsOfCodes)
{
    const struct {
        std::uint8_t Code;
        const char* Name;
        TB334Group Group;
    } cases[] = {
        {0x00, "0", TB334Group::Entry},
        {0x0F, "FВХ", TB334Group::Entry},
        {0x1F, "1F", TB334Group::Nothing},      // no row: its hexadecimal digits
        {0x26, "K+", TB334Group::Error},
        {0x3B, "K^", TB334Group::Nothing},
        {0x40, "П0", TB334Group::Register},
        {0x4E, "ПE", TB334Group::Register},
        {0x4F, "ПF", TB334Group::Nothing},      // register F does nothing
        {0x51, "БП", TB334Group::Control},
        {0x7C, "КХ<>0C", TB334Group::Control},
        {0xDA, "КИПA", TB334Group::Register},
        {0xEF, "КХ=0F", TB334Group::Nothing},
        {0xF0, "F0", TB334Group::Nothing},
        {0xFF, "FF", TB334Group::Nothing},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(B334CommandName(row.Code), row.Name) << int(row.Code);
        EXPECT_EQ(B334CommandGroup(row.Code), row.Group) << int(row.Code);
    }
}

// The texts and colours a written definition gives for each code.
struct TDefinitionCase {
    std::uint8_t Code;
    // B334Color is expected from the definition written for TB334Listing::B334, and Mk61Color from
    // the one written for TB334Listing::MK61.
    TColor B334Color;
    TColor Mk61Color;
};

TEST(B334CommandSetTest, DefinitionsColourTheKFunctionsOfTheMK61Only)
{
    // 0x26, 0x2A, 0x30 and 0x3A are red on the B3-34 but purple on the MK-61, while 0x27 stays red
    // on both. 0x3B turns from grey to purple, and 0x3C stays grey.
    const TDefinitionCase cases[] = {
        {0x26, clRed, clPurple},   {0x27, clRed, clRed},       {0x2A, clRed, clPurple},
        {0x30, clRed, clPurple},   {0x3A, clRed, clPurple},    {0x3B, clGray, clPurple},
        {0x3C, clGray, clGray},    {0x15, clTeal, clTeal},     {0x45, clGreen, clGreen},
        {0x4F, clGray, clGray},    {0x50, clBlue, clBlue},     {0x54, clBlack, clBlack},
    };
    // Each definition text goes to a file in a temporary folder, because LoadDefinition takes a
    // path.
    test::TTempFolder folder;
    TUniDisassembler b334;
    TUniDisassembler mk61;
    test::WriteFile(folder.Path() / "B3-34.dis", B334DefinitionText(TB334Listing::B334));
    test::WriteFile(folder.Path() / "MK-61.dis", B334DefinitionText(TB334Listing::MK61));
    b334.LoadDefinition(folder.Path() / "B3-34.dis");
    mk61.LoadDefinition(folder.Path() / "MK-61.dis");
    // Decodes a single byte with an 8-bit limit, starting at bit 0, and keeps only the colour; the
    // texts are discarded.
    const auto colorOf = [](const TUniDisassembler& Disassembler, std::uint8_t Code) {
        const std::vector<std::uint8_t> bytes{Code};
        std::vector<std::string> texts;
        int bitPos = 0;
        TColor color = 0;
        Disassembler.Decode(bytes, bitPos, texts, color, 8);
        return color;
    };
    for (const TDefinitionCase& row : cases) {
        EXPECT_EQ(colorOf(b334, row.Code), row.B334Color) << int(row.Code);
        EXPECT_EQ(colorOf(mk61, row.Code), row.Mk61Color) << int(row.Code);
    }
}

} // namespace
} // namespace qv
