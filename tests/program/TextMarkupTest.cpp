/*
 * Tests the inline markup reader. &name& or &$number& sets a colour, #set# sets a character set,
 * ~name~ sets a font, and an empty pair such as && gives back the earlier value. The cases pin
 * down stripped text, the first colour found, and how text splits into runs that carry the colour
 * and font in force.
 */
#include "program/TextMarkup.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

struct PlainCase {
    const char* Text;
    const char* Stripped;
    bool Marked;
    TColor Color;
};

TEST(TextMarkupTest, StripsMarkupAndFindsTheFirstColour)
{
    // A mark without its closing sign takes the rest of the text as its name. A text counts as
    // marked when it holds any mark, even one that yields no colour, and only the first & pair
    // decides the colour.
    const PlainCase cases[] = {
        {"&clRed&Text", "Text", true, clRed},
        {"БП 23", "БП 23", false, clNone},
        {"", "", false, clNone},
        {"a&clBlue&b&&c", "abc", true, clBlue},
        {"#RUSSIAN_CHARSET#П~Courier~5~~", "П5", true, clNone},
        {"&$00FF00&x", "x", true, 0x00FF00},         // a number as colour
        {"&clRose&x", "x", true, clNone},            // an unknown name is no colour
        {"x&clRed", "x", true, clRed},               // no closing mark: the rest is the name
        {"tilde~only", "tilde", true, clNone},
        {"&&&clRed&", "", true, clNone},             // the first pair is empty
    };
    for (const PlainCase& row : cases) {
        EXPECT_EQ(StripMarkup(row.Text), row.Stripped) << row.Text;
        EXPECT_EQ(HasMarkup(row.Text), row.Marked) << row.Text;
        EXPECT_EQ(MarkupColor(row.Text), row.Color) << row.Text;
    }
}

TEST(TextMarkupTest, SplitsIntoRunsThatCarryTheFont)
{
    // Each run carries the colour, character set and font then in force. After gh, ## and ~~ clear
    // the set and the font, and text on both sides of a mark that changes nothing joins into one
    // run.
    const std::vector<TMarkupRun> runs =
        SplitMarkup("ab&clRed&cd#SYMBOL_CHARSET#~Arial~ef&&gh##~~ij&clWhat&kl#99#m");
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[0].Text, "ab");
    EXPECT_FALSE(runs[0].Color);
    EXPECT_FALSE(runs[0].Charset);
    EXPECT_FALSE(runs[0].FontName);

    EXPECT_EQ(runs[1].Text, "cd");
    EXPECT_EQ(runs[1].Color, clRed);

    EXPECT_EQ(runs[2].Text, "ef");
    EXPECT_EQ(runs[2].Color, clRed);
    EXPECT_EQ(runs[2].Charset, 2);
    EXPECT_EQ(runs[2].FontName, "Arial");

    EXPECT_EQ(runs[3].Text, "gh");  // "&&" restores the colour the font began with
    EXPECT_FALSE(runs[3].Color);
    EXPECT_EQ(runs[3].Charset, 2);

    EXPECT_EQ(runs[4].Text, "ijkl");  // an unknown colour keeps the current one
    EXPECT_FALSE(runs[4].Color);
    EXPECT_FALSE(runs[4].Charset);
    EXPECT_FALSE(runs[4].FontName);

    EXPECT_EQ(runs[5].Text, "m");
    EXPECT_EQ(runs[5].Charset, 99);
}

TEST(TextMarkupTest, PlainTextIsOneRunAndEmptyTextNone)
{
    const std::vector<TMarkupRun> runs = SplitMarkup("КИП 5");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].Text, "КИП 5");
    EXPECT_TRUE(SplitMarkup("").empty());
    // A text made only of marks gives no runs, because empty runs are dropped.
    EXPECT_TRUE(SplitMarkup("&clRed&").empty());
}

TEST(TextMarkupTest, HighlightedRunsTakeTheComplementOfNamedColours)
{
    // With highlighting, a marked colour is subtracted from $FFFFFF. $123456 becomes $EDCBA9, and
    // clRed becomes $FFFF00, so clRed is $0000FF here. A run with no colour mark stays without
    // one.
    const std::vector<TMarkupRun> runs = SplitMarkup("a&clRed&b&$123456&c", true);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_FALSE(runs[0].Color);
    EXPECT_EQ(runs[1].Color, 0xFFFF00u);
    EXPECT_EQ(runs[2].Color, 0xEDCBA9u);
}

} // namespace
} // namespace qv
