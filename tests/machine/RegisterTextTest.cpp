/*
 * Checks conversion between a number record and its text. BDToText writes a record that holds a
 * number as decimal or exponent text, and any other record as a fixed-width $ string of its
 * places. TextToBD reads both forms back and returns false on text it cannot read.
 * Record("15000000", 12, 9, 9) gives "-1.5e-12", so sign code 9 makes the mantissa or exponent
 * negative.
 */
#include "machine/RegisterText.h"

#include "support/NumberRecord.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using test::Record;

// The error display of the B3-34 as a record.
TBDR ErrorRecord()
{
    TBDR r{};
    const int places[8] = {15, 15, 15, 13, 0, 13, 13, 14};
    for (int i = 0; i < 8; ++i)
        r[i] = places[i];
    r[BDExponentPlace] = r[BDExponentPlace + 1] = 15;
    r[BDMantissaSign] = r[BDExponentSign] = 15;
    return r;
}

TEST(RegisterText, NumbersReadAsNumbers)
{
    EXPECT_EQ(BDToText(Record("12345678", 5)), "123456.78");
    EXPECT_EQ(BDToText(Record("15000000", 12, 9, 9)), "-1.5e-12");
    EXPECT_EQ(BDToText(TBDR{}), "0");
    EXPECT_EQ(BDToText(Record("12300000", 1, 0, 9)), "0.123");
}

TEST(RegisterText, OtherRecordsShowTheirPlaces)
{
    const std::string text = BDToText(ErrorRecord());
    EXPECT_EQ(text, "$ E.\xC3\xC3" "0\xC3      ");
    // The $ form is fixed width: 14 characters, even for this record.
    EXPECT_EQ(text.size(), 14u);
    TBDR back{};
    ASSERT_TRUE(TextToBD(text, back));
    // The $ form reads back to the identical record.
    EXPECT_EQ(back, ErrorRecord());
    EXPECT_EQ(BDToText(Record("12345678", 5, 3)), "$31.2345678+05");  // sign code 3
}

TEST(RegisterText, TextsReadBack)
{
    struct Case {
        const char* Text;
        bool Reads;
        TBDR Expected;
    };
    const Case cases[] = {
        {"123456.78", true, Record("12345678", 5)},
        {"-1,5e-12", true, Record("15000000", 12, 9, 9)},
        {"2e-100", true, TBDR{}},                 // below the smallest number: zero
        {"9.9999999e99", true, Record("99999999", 99)},
        {"1e100", false, {}},
        {"9.999999999e99", false, {}},            // would round to 1e100
        {"", false, {}},
        {"abc", false, {}},
        {"$+1.2345678+05", true, Record("12345678", 5)},
        {"$+1.234567+05", false, {}},             // one place short
        {"$-L.C\xC3" "E 123-99", true, {}},
    };
    for (const auto& c : cases) {
        TBDR r{};
        // Place 0 is preset to 7, so a successful read must overwrite it. Rows expecting an
        // all-zero record are checked by return value only.
        r[0] = 7;
        EXPECT_EQ(TextToBD(c.Text, r), c.Reads) << c.Text;
        if (c.Reads && c.Expected != TBDR{}) {
            EXPECT_EQ(r, c.Expected) << c.Text;
        }
    }
    TBDR r{};
    // The $ row is checked place by place here instead of against a whole record.
    ASSERT_TRUE(TextToBD("$-L.C\xC3" "E 123-99", r));
    EXPECT_EQ(r[BDMantissaSign], 9);
    EXPECT_EQ(r[7], 11);
    EXPECT_EQ(r[6], 12);
    EXPECT_EQ(r[5], 13);
    EXPECT_EQ(r[4], 14);
    EXPECT_EQ(r[3], 15);
    EXPECT_EQ(r[0], 3);
    EXPECT_EQ(r[BDExponentSign], 9);
}

} // namespace
} // namespace qv
