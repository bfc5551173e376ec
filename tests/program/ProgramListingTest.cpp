/*
 * Checks how the listing is built from a disassembler. ListingRows gives exactly one row per
 * program byte and spreads a command's texts over the steps it covers. ListingRowsFrom starts the
 * same walk at a later step. The small definition below drives both tests, and the last two tests
 * check the code and address columns on their own.
 */
#include "program/ProgramListing.h"

#include "support/FileWriting.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

// Digits, a jump whose address step lists as its two digits, and a two-text command.
constexpr const char* Definition =
    "[Command]\n"
    "one=00000001, \"1\", Command, clBlack\n"
    "jump=01010001, \"&clBlue&БП\", High, clBlue\n"
    "sqrt=00100001, \"F\", Root, clTeal\n"
    "[High]\n"
    "h0=0000, \"0\", Low, clNavy\n"
    "h2=0010, \"2\", Low, clNavy\n"
    "[Low]\n"
    "l3=0011, \"3\", Command, clNavy\n"
    "[Root]\n"
    "r=, \"√\", Command, clNone\n";

// 0x51 matches the jump's 01010001. The next byte, 0x23, then feeds High with 0010 and Low with
// 0011, so the texts БП, 2 and 3 cover two steps: the first text fills the jump's row and the rest
// join on the next row. 0x21 matches sqrt, whose Root entry takes no bits, so F and √ share one
// row.
TEST(ProgramListing, RowsSplitCommandsOverTheirSteps)
{
    test::TTempFolder folder;
    test::WriteFile(folder.Path() / "test.dis", Definition);
    TUniDisassembler disassembler;
    disassembler.LoadDefinition(folder.Path() / "test.dis");

    const std::vector<std::uint8_t> program = {0x01, 0x51, 0x23, 0x21, 0x77, 0x51};
    const std::vector<TListingRow> rows = ListingRows(disassembler, program);
    ASSERT_EQ(rows.size(), program.size());
    struct RowCase {
        const char* Text;
        TColor Color;
    };
    const RowCase expected[] = {
        {"1", clBlack},
        {"&clBlue&БП", clBlue},  // the jump, with its markup
        {"23", clBlue},          // its address step: the digits left over
        {"F√", clTeal},          // two texts on one row
        {"???", clNone},         // no entry fits
        {"&clBlue&БП", clBlue},  // a jump without its address step at the end
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].Text, expected[i].Text) << i;
        EXPECT_EQ(rows[i].Color, expected[i].Color) << i;
    }
    EXPECT_EQ(ListingRows(TUniDisassembler(), program)[0].Text, "???");
}

TEST(ProgramListing, PassFromALaterStepDecodesItsAddressAsACommand)
{
    test::TTempFolder folder;
    test::WriteFile(folder.Path() / "test.dis", Definition);
    TUniDisassembler disassembler;
    disassembler.LoadDefinition(folder.Path() / "test.dis");

    // Step 2 holds the jump's address $23; a pass from step 2 reads it as a command.
    const std::vector<std::uint8_t> program = {0x01, 0x51, 0x23, 0x21, 0x01};
    const struct {
        int First;
        std::vector<std::string> Texts;
    } cases[] = {
        {0, {"1", "&clBlue&БП", "23", "F√", "1"}},
        {1, {"&clBlue&БП", "23", "F√", "1"}},
        {2, {"???", "F√", "1"}},
        {4, {"1"}},
        {5, {}},
        {-1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.First);
        std::vector<std::string> texts;
        for (const TListingRow& row : ListingRowsFrom(disassembler, program, c.First))
            texts.push_back(row.Text);
        EXPECT_EQ(texts, c.Texts);
    }
}

TEST(ProgramListing, CodesInTheDisplaysGlyphs)
{
    // Each nibble shows as a display glyph: 0 to 9 as digits, A as -, F as a blank, B as L and C
    // as C, so 0x5A prints 5-.
    EXPECT_EQ(StepCodeText(0x5A), "5-");
    EXPECT_EQ(StepCodeText(0x0F), "0 ");
    EXPECT_EQ(StepCodeText(0xBC), "LC");
    EXPECT_EQ(StepCodeText(0xDE), "\xC3" "E");
    EXPECT_EQ(StepCodeText(0x00), "00");
}

TEST(ProgramListing, AddressesArePaddedToTheLastStep)
{
    // The width is the digit count of the last step: 104 needs three digits and 97 needs two. With
    // true addresses each ten holds six steps, so step 13 is 2 × 6 + 1, printed 21, and step 59 is
    // 9 × 6 + 5, printed 95.
    EXPECT_EQ(StepAddressText(0, 105, false), "000");
    EXPECT_EQ(StepAddressText(104, 105, false), "104");
    EXPECT_EQ(StepAddressText(7, 98, false), "07");
    EXPECT_EQ(StepAddressText(13, 60, false), "13");
    EXPECT_EQ(StepAddressText(13, 60, true), "21");
    EXPECT_EQ(StepAddressText(59, 60, true), "95");
    EXPECT_EQ(StepAddressText(0, 1, false), "0");
}

} // namespace
} // namespace qv
