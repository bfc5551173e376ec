/*
 * Tests the table-driven bit disassembler. A definition file holds [sections] of entries written
 * name=pattern, text, next section, colour, and LoadDefinition builds the sections from it. Decode
 * starts at a bit position, matches an entry of the current section, collects its text, advances
 * the position by the pattern's length and moves on to the section the entry names.
 * ScanDefinitionFields, tested first, splits the part after a pattern into text, next section and
 * colour name.
 */
#include "program/UniDisassembler.h"

#include "support/FileWriting.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

using Strings = std::vector<std::string>;
using Bytes = std::vector<std::uint8_t>;

struct FieldCase {
    const char* Text;
    const char* Expected[3];
};

TEST(DefinitionFieldsTest, ReadsTextNextSectionAndColour)
{
    // Each row yields three strings, with the colour still given as a name whose default is
    // clNone. Once the text breaks the expected form, the later fields keep their defaults.
    const FieldCase cases[] = {
        {"БП, Address, clBlue", {"БП", "Address", "clBlue"}},
        {"\"X**10\", Command, clTeal", {"X**10", "Command", "clTeal"}},
        {"X**10, Command, clTeal", {"X", "", "clNone"}},          // unquoted: only X, the rest ignored
        {"'it''s', Next", {"it's", "Next", "clNone"}},           // a doubled quote is one quote
        {"\"a \"\" b\",   Next,    clRed", {"a \" b", "Next", "clRed"}},  // more blanks skipped
        {"\"open to the end", {"open to the end", "", "clNone"}},  // unterminated quote
        {"X", {"", "", "clNone"}},                                // one character is no field
        {"AB, C", {"AB", "", "clNone"}},                          // nor at the end
        {"AB,C, clRed", {"AB", "", "clNone"}},                    // "," must be followed by a blank
        {"AB; Next", {"AB", "", "clNone"}},
        {"", {"", "", "clNone"}},
        {", Next, clRed", {"", "Next", "clRed"}},                 // an empty text
        {"Код_7, Next_2, 255", {"Код_7", "Next_2", "255"}},       // letters, digits, "_" and bytes 128..255
        {"\"\", Next, clRed", {"", "Next", "clRed"}},
    };
    for (const FieldCase& row : cases) {
        const std::array<std::string, 3> fields = ScanDefinitionFields(row.Text);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(fields[static_cast<std::size_t>(i)], row.Expected[i]) << row.Text << " field " << i;
    }
}

class UniDisassemblerTest : public testing::Test {
protected:
    // Writes Text to the fixture's own file and loads it, replacing whatever the disassembler held
    // before.
    void Load(const std::string& Text)
    {
        test::WriteFile(File, Text);
        Disassembler.LoadDefinition(File);
    }

    // Decodes from bit BitPos of Bytes over all their bits.
    Strings Decode(const Bytes& Code, int& BitPos, TColor& Color) const
    {
        // Starts with a stale text, so each case also shows that Decode replaces the list instead
        // of appending to it.
        Strings texts{"stale"};
        // BitCount covers every bit of Code, so only the end of the bytes limits the walk.
        Disassembler.Decode(Code, BitPos, texts, Color, static_cast<int>(Code.size() * 8));
        return texts;
    }

    test::TTempFolder Folder;
    std::filesystem::path File = Folder.Path() / "Test.dis";
    TUniDisassembler Disassembler;
};

TEST_F(UniDisassemblerTest, JumpWithItsAddressStep)
{
    std::string text = "[Start]\n51=01010001, БП, Address, clBlue\n[Address]\n";
    // Builds an Address section of 256 entries, one per byte value. Each pattern is the byte's
    // eight bits from bit 7 down and each text is its decimal value, so 0x23 decodes as 35.
    for (int code = 0; code < 256; ++code) {
        std::string bits;
        for (int bit = 7; bit >= 0; --bit)
            bits += ((code >> bit) & 1) ? '1' : '0';
        text += "A" + std::to_string(code) + "=" + bits + ", \"" + std::to_string(code) + "\", Start, clRed\n";
    }
    Load(text);
    ASSERT_EQ(Disassembler.SectionCount(), 2);
    EXPECT_EQ(Disassembler.Sections(1).EntryCount(), 256);

    int bitPos = 0;
    TColor color = 0;
    EXPECT_EQ(Decode({0x51, 0x23}, bitPos, color), (Strings{"БП", "35"}));
    EXPECT_EQ(bitPos, 16);
    EXPECT_EQ(color, clBlue);  // the first entry's colour

    bitPos = 0;
    color = 0;
    EXPECT_EQ(Decode({0x52, 0x23}, bitPos, color), Strings());  // nothing matches
    EXPECT_EQ(bitPos, 0);
    EXPECT_EQ(color, clNone);

    bitPos = 8;
    EXPECT_EQ(Decode({0x00, 0x51}, bitPos, color), Strings{"БП"});  // the address is missing
    EXPECT_EQ(bitPos, 16);
}

TEST_F(UniDisassemblerTest, PatternsOfAnyLengthMostSignificantBitFirst)
{
    // Patterns differ in length and are compared bit by bit from the top bit of each byte. For
    // 0x45, 01000101, a takes 0100 and Register's r takes 0101, giving П and 5 and ending at bit
    // 8. A walk that comes back to Command ends there, so 0x80 read from bit 1 stops at bit 3,
    // even though c would match the zeros after it.
    Load("[Command]\n"
         "a=0100, П, Register, clGreen\n"
         "b=1, high, Command, clNone\n"
         "c=00, \"00\", Command, clNone\n"
         "d=01, \"01\", Tail, clRed\n"
         "[Register]\n"
         "r=0101, \"5\", Command, clNone\n"
         "[Tail]\n"
         "t=11, \"11\", Command, clGreen\n");
    const struct {
        Bytes Code;
        int Start;
        Strings Texts;
        int End;
        TColor Color;
    } cases[] = {
        {{0x45}, 0, {"П", "5"}, 8, clGreen},
        {{0x80}, 0, {"high"}, 1, clNone},
        {{0x80}, 1, {"00"}, 3, clNone},        // bit 1 of the byte is its bit 6
        {{0x1C}, 2, {"01", "11"}, 6, clRed},  // 0x1C = 00011100
        {{0x46}, 0, {"П"}, 4, clGreen},        // no register entry fits: the walk ends there
        {{0x45}, 8, {}, 8, clNone},            // no bits left
        {{0x45}, -3, {}, -3, clNone},          // before the first bit
    };
    // The colour is the first one other than clNone among the matched entries, so d's clRed wins
    // over t's clGreen.
    for (const auto& row : cases) {
        int bitPos = row.Start;
        TColor color = 0;
        EXPECT_EQ(Decode(row.Code, bitPos, color), row.Texts) << int(row.Code[0]) << " from " << row.Start;
        EXPECT_EQ(bitPos, row.End) << int(row.Code[0]) << " from " << row.Start;
        EXPECT_EQ(color, row.Color) << int(row.Code[0]) << " from " << row.Start;
    }
}

TEST_F(UniDisassemblerTest, BitCountLimitsTheBitsRead)
{
    // w needs 16 bits and is listed before n, so it wins only when 16 bits are allowed. A single
    // byte limits the walk to 8 bits even with BitCount 16.
    Load("[Command]\nw=0101000100100011, long, Command, clRed\nn=01010001, short, Command, clBlue\n");
    const Bytes code{0x51, 0x23};
    Strings texts;
    TColor color = 0;
    int bitPos = 0;
    Disassembler.Decode(code, bitPos, texts, color, 8);
    EXPECT_EQ(texts, Strings{"short"});
    bitPos = 0;
    Disassembler.Decode(code, bitPos, texts, color, 16);
    EXPECT_EQ(texts, Strings{"long"});
    bitPos = 0;
    Disassembler.Decode(std::span<const std::uint8_t>(code.data(), 1), bitPos, texts, color, 16);
    EXPECT_EQ(texts, Strings{"short"}) << "bits beyond the bytes are missing, whatever BitCount says";
}

TEST_F(UniDisassemblerTest, NextSectionByExactNameElseTheFirst)
{
    // Both [Next] headers make a section, which gives three sections; a name lookup takes the
    // first of them.
    Load("[Command]\n"
         "a=0000, a, next, clNone\n"   // "next" is not "Next": back to the first section
         "b=0001, b, Next, clNone\n"
         "c=0010, c, , clNone\n"
         "[Next]\n"
         "x=0000, x, Command, clNone\n"
         "[Next]\n"
         "y=0000, y, Command, clNone\n");
    ASSERT_EQ(Disassembler.SectionCount(), 3);
    const TDisSection& first = Disassembler.Sections(0);
    EXPECT_EQ(first.Entries(0).Next, &first);
    EXPECT_EQ(first.Entries(1).Next, &Disassembler.Sections(1));  // the first of two equal names
    EXPECT_EQ(first.Entries(2).Next, &first);
}

TEST_F(UniDisassemblerTest, MalformedLinesLoadWhatTheyCan)
{
    // Lines before the first header are dropped, and a line without = is read as a whole value.
    // [Unused without its bracket stays an entry of Command, which is why ten entries load into
    // one section. An unreadable colour repeats the previous entry's colour.
    Load("key=before any section\n"
         "[Command]\n"
         "a=00000000\n"                              // no ",": the whole value is the pattern
         "b=00000001, one, Command, clRose\n"        // unknown colour: that of the line before
         "c=00000010, \"two, Command, clRed\n"       // unterminated quote: the text runs to the end
         "d=00000011, three, Command, clRed\n"
         "e=00000100, four, Command, clNavy\n"
         "f=00000101, five, Nowhere, '$00FF00'\n"    // unknown section: the first; a quoted number
         "h=00000111, six, Command, $0000FF\n"       // unquoted "$" reads no colour name
         "no equals sign, here\n"                    // a line without "=" is still a line
         "[Unused\n"
         "g=0000011x, x, Command, clRed\n");         // a pattern with other characters never matches
    ASSERT_EQ(Disassembler.SectionCount(), 1);
    const TDisSection& section = Disassembler.Sections(0);
    ASSERT_EQ(section.EntryCount(), 10);
    EXPECT_EQ(section.Entries(0).Pattern, "00000000");
    EXPECT_EQ(section.Entries(0).Text, "");
    EXPECT_EQ(section.Entries(0).Color, clNone);
    EXPECT_EQ(section.Entries(1).Color, clNone);
    EXPECT_EQ(section.Entries(2).Text, "two, Command, clRed");
    EXPECT_EQ(section.Entries(2).Color, clNone);
    EXPECT_EQ(section.Entries(3).Color, clRed);
    // f's quoted $00FF00 resolves to clLime. h's unquoted number reads as no colour, so h repeats
    // clLime.
    EXPECT_EQ(section.Entries(5).Color, clLime);
    EXPECT_EQ(section.Entries(6).Color, clLime);
    EXPECT_EQ(section.Entries(7).Pattern, "no equals sign");
    EXPECT_EQ(section.Entries(7).Text, "here");
    EXPECT_EQ(section.Entries(8).Pattern, "[Unused");

    int bitPos = 0;
    TColor color = 0;
    // 0x06 is 00000110. Only g's pattern could cover it, and its x never matches, so nothing is
    // read and the position stays at 0.
    EXPECT_EQ(Decode({0x06}, bitPos, color), Strings());
    EXPECT_EQ(bitPos, 0);
}

TEST_F(UniDisassemblerTest, UnknownColourOnTheFirstLineIsBlack)
{
    // With no previous entry to copy, an unreadable colour falls back to clBlack.
    Load("[Command]\na=0, zero, Command, clRose\nb=1, one, Command, \n");
    EXPECT_EQ(Disassembler.Sections(0).Entries(0).Color, clBlack);
    EXPECT_EQ(Disassembler.Sections(0).Entries(1).Color, clNone);  // the default name is clNone
}

TEST_F(UniDisassemblerTest, EntriesWithoutBitsGoingRoundInACircleEnd)
{
    // x and y have empty patterns and lead to each other, so after a takes its one bit the walk
    // could go round without end. It is cut off, and the test only bounds the number of texts to
    // between 3 and 8. The colour is y's clBlue, the first one that is not clNone.
    Load("[Command]\n"
         "a=0, start, A, clNone\n"
         "[A]\n"
         "x=, x, B, clNone\n"
         "[B]\n"
         "y=, y, A, clBlue\n");
    int bitPos = 0;
    TColor color = 0;
    const Strings texts = Decode({0x00}, bitPos, color);
    EXPECT_EQ(bitPos, 1);
    EXPECT_EQ(color, clBlue);
    ASSERT_GE(texts.size(), 3u);
    EXPECT_LE(texts.size(), 8u);
}

TEST_F(UniDisassemblerTest, MissingFileGivesNoStates)
{
    Load("[Command]\na=0, zero, Command, clRed\n");
    // Loading a file that does not exist clears the sections loaded before it.
    Disassembler.LoadDefinition(Folder.Path() / "Missing.dis");
    EXPECT_EQ(Disassembler.SectionCount(), 0);
    int bitPos = 0;
    TColor color = 7;
    EXPECT_EQ(Decode({0x00}, bitPos, color), Strings());
    EXPECT_EQ(color, 7u) << "without states the colour is untouched";
}

TEST(DisassemblerTest, TheBaseDescribesEverythingAsUnknown)
{
    // The base class writes ? and leaves the program bytes as they are.
    TDisassembler disassembler;
    TProgramBytes code{0x51, 0x23};
    std::string text;
    disassembler.Disassemble(code, text);
    EXPECT_EQ(text, "?");
    EXPECT_EQ(code.size(), 2u);
}

} // namespace
} // namespace qv
