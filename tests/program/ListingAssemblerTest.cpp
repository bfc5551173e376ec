// Program listings read with the B3-34 family's and the B3-21's assemblers, and written
// back with their disassemblers.

#include "program/AssemblerB321.h"
#include "program/AssemblerB334.h"
#include "program/ListingAssembler.h"
#include "program/ListingText.h"
#include "program/ProgramListing.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace qv {
namespace {

const std::filesystem::path Calculators = std::filesystem::path(QV_TEST_DIST_DIR) / "Calculators";

enum class TModel { B334, MK61, B321 };

// The B3-34 and MK-61 share TAssemblerB334; of these three models, only the B3-21 gets a different
// assembler.
std::unique_ptr<TAssembler> ModelAssembler(TModel Model)
{
    if (Model == TModel::B321)
        return std::make_unique<TAssemblerB321>();
    return std::make_unique<TAssemblerB334>();
}

struct TListingCase {
    TModel Model;
    std::string Listing;
    TProgramBytes Steps;
};

class ListingFormsTest : public ::testing::TestWithParam<TListingCase> {};

TEST_P(ListingFormsTest, GivesTheSteps)
{
    const TListingCase& sample = GetParam();
    const auto assembler = ModelAssembler(sample.Model);
    // A memory of 105 steps, the MK-61's size in the round-trip test, so every sample fits.
    EXPECT_EQ(AssembleListing(*assembler, sample.Listing, 0, 105), sample.Steps) << sample.Listing;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ListingFormsTest,
    ::testing::Values(
        // The B3-34's names: address forms, code columns, several commands per line.
        TListingCase{TModel::B334, "00 П2 42\n01. ИП2 62\n02: С/П 50\n03) БП 00 51", {0x42, 0x62, 0x50, 0x51, 0x00}},
        TListingCase{TModel::B334, "ИП0 1 + П0 БП 00", {0x60, 0x01, 0x10, 0x40, 0x51, 0x00}},
        TListingCase{TModel::B334, "00 ИП0\n01 БП03\n03 КИПА\n04 КП Д LГ", {0x60, 0x51, 0x03, 0xDA, 0xBD}},
        TListingCase{TModel::B334, "00 ВП 0C\n01 /-/ 0L\n02 FВХ 0F\n03 FX<>0 10 57", {0x0C, 0x0B, 0x0F, 0x57, 0x10}},
        TListingCase{TModel::B334, "  ; a comment\n\n00 сх ; clear\n\n01 вп\n", {0x0D, 0x0C}},
        TListingCase{TModel::B334, "00 БП\n01 25\n02 ПП -0", {0x51, 0x25, 0x53, 0xA0}},
        TListingCase{TModel::B334, "00 БП 51\n02 С/П", {0x51, 0x51, 0x50}},
        TListingCase{TModel::B334, "00 БП 51\n01 03 03\n02 С/П 50", {0x51, 0x03, 0x50}},
        TListingCase{TModel::B334, "00 1F 1F\n01 3Г 3D\n02 2 02", {0x1F, 0x3D, 0x02}},
        TListingCase{TModel::B334, "бп03 кипа сх fx<0 05 кбп 3", {0x51, 0x03, 0xDA, 0x0D, 0x5C, 0x05, 0x83}},
        TListingCase{TModel::B334, "00 FL0 05 5Г\n02 КБП7 87", {0x5D, 0x05, 0x87}},
        // Latin letters and the MK-61's printed names and symbols.
        TListingCase{TModel::MK61, "00. x→П 2   42\n01. П→x 2   62\n02. К П→x 5  D5\n03. Fx=0 10  5E",
                     {0x42, 0x62, 0xD5, 0x5E, 0x10}},
        TListingCase{TModel::MK61, "P2 IP2 S/P BP 00 KIPA KNOP VP", {0x42, 0x62, 0x50, 0x51, 0x00, 0xDA, 0x54, 0x0C}},
        TListingCase{TModel::MK61, "Fsin F√ Fx² Fπ F1/x В↑ ↔ × ÷ Fx^y Fe^x F10^x", {0x1C, 0x21, 0x22, 0x20, 0x23, 0x0E,
                                                                                0x14, 0x12, 0x13, 0x24, 0x16, 0x15}},
        TListingCase{TModel::MK61, "F sin F x=0 07 Fx≠0 00 Fx≥0 01 Кx≠0 3",
                     {0x1C, 0x5E, 0x07, 0x57, 0x00, 0x59, 0x01, 0x73}},
        TListingCase{TModel::MK61, "000  П→x 0  60\n001  П 1  41", {0x60, 0x41}},
        // The B3-21: its names, six steps to each ten, addresses as it shows them.
        TListingCase{TModel::B321, "00 П2 21\n01 ИП2 22\n02 X>=0 21 49\n04 С/П 78\n05 БП00 58\n11 ^ 06",
                     {0x21, 0x22, 0x49, 0x22, 0x78, 0x58, 0x01, 0x06}},
        TListingCase{TModel::B321, "P3 IP3 xy sqrt pi ВП vp В/О O→ O<- 1/x x**y",
                     {0x31, 0x32, 0x16, 0x65, 0x23, 0x66, 0x66, 0x48, 0x43, 0x53, 0x45, 0x38}}));

struct TErrorCase {
    TModel Model;
    std::string Listing;
    // Line and column of the first error, and the word quoted from there.
    int Line;
    int Column;
    std::string Text;
};

class ListingErrorsTest : public ::testing::TestWithParam<TErrorCase> {};

TEST_P(ListingErrorsTest, NameTheLineColumnAndText)
{
    const TErrorCase& sample = GetParam();
    const auto assembler = ModelAssembler(sample.Model);
    try {
        // The B3-21 gets 60 steps and the others 98, more than any of these listings needs.
        AssembleListing(*assembler, sample.Listing, 0, sample.Model == TModel::B321 ? 60 : 98);
        FAIL() << sample.Listing << ": no error";
    } catch (const EListingError& error) {
        EXPECT_EQ(error.Line, sample.Line) << error.what();
        EXPECT_EQ(error.Column, sample.Column) << error.what();
        EXPECT_EQ(error.Text, sample.Text) << error.what();
        const std::string message = error.what();
        // The message must name the position in the form "line L, column C".
        EXPECT_NE(message.find("line " + std::to_string(sample.Line) + ", column " + std::to_string(sample.Column)),
                  std::string::npos)
            << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Errors, ListingErrorsTest,
    ::testing::Values(
        TErrorCase{TModel::B334, "00 П2\n01 ЖЖ", 2, 4, "ЖЖ"},                 // no command
        TErrorCase{TModel::B334, "00 П2\n02 ИП2", 2, 1, "02"},                // address mismatch
        TErrorCase{TModel::B334, "00 П2 43", 1, 7, "43"},                     // code mismatch
        TErrorCase{TModel::B334, "1 2 + 42 5", 1, 7, "42"},                   // code mismatch amid commands
        TErrorCase{TModel::B334, "00 БП ХХ", 1, 7, "ХХ"},                     // no target
        TErrorCase{TModel::B334, "00 П2\n01 БП\n", 2, 4, "БП"},               // the file ends before the target
        TErrorCase{TModel::B334, "ИП2 П3\n  + ; many\n 07", 3, 2, "07"},      // address mismatch after no address
        TErrorCase{TModel::MK61, "Fsin Fx=0", 1, 6, "Fx=0"},                  // the target never comes
        TErrorCase{TModel::B334, "00 БП 50\n01 03", 1, 7, "50"},              // code of a step-per-line jump
        TErrorCase{TModel::B334, "00 1F 1E", 1, 4, "1F"},                     // an unnamed step's two codes differ
        TErrorCase{TModel::B334, "00 ИП2 62 63", 1, 11, "63"},                // a code without a command
        TErrorCase{TModel::B321, "00 П9", 1, 4, "П9"},                        // no register 9
        TErrorCase{TModel::B321, "00 БП 29", 1, 7, "29"},                     // no column 9
        TErrorCase{TModel::B321, "05 С/П\n", 1, 1, "05"}));                   // the first step is 00

// However long or strange the word, the message quotes at most 40 characters of it, on
// one line, and counts columns in characters from 1.
TEST(ListingAssembler, ErrorsQuoteAShortPrintableExcerpt)
{
    // 200000 multibyte characters, to show that the quote is cut to 40 characters and ends with an
    // ellipsis.
    std::string longWord;
    for (int i = 0; i < 100000; ++i)
        longWord += "↑×";
    // U+FFFD in UTF-8, which the quote shows in place of a NUL byte or a byte that does not form
    // UTF-8.
    const std::string replacement = "\xEF\xBF\xBD";
    const struct {
        std::string Listing;
        int Column;
        std::string Text;
    } cases[] = {
        {"00 " + longWord, 4, "↑×↑×↑×↑×↑×↑×↑×↑×↑×↑×↑×↑×↑×↑×↑×↑×↑×↑×↑×↑×…"},
        {std::string("00 Ж\0Ж 1", 10), 4, "Ж" + replacement + "Ж"},
        {"00 \x80Ж", 4, replacement + "Ж"},
        {"\x80\x80\x80 Ж", 1, replacement + replacement + replacement},
    };
    TAssemblerB334 assembler;
    for (const auto& c : cases) {
        try {
            AssembleListing(assembler, c.Listing, 0, 98);
            FAIL() << c.Text;
        } catch (const EListingError& error) {
            EXPECT_EQ(error.Column, c.Column) << c.Text;
            EXPECT_EQ(error.Text, c.Text);
            // The whole message is fixed: the position, the quoted excerpt and "no command".
            EXPECT_EQ(std::string(error.what()),
                      "line 1, column " + std::to_string(c.Column) + ", \"" + c.Text + "\": no command");
        }
    }
}

TEST(ListingAssembler, ATooLongListingNamesTheFirstStepThatDoesNotFit)
{
    TAssemblerB334 b334;
    std::string listing;
    for (int i = 0; i < 99; ++i)
        listing += "1\n";
    try {
        AssembleListing(b334, listing, 0, 98);
        FAIL();
    } catch (const EListingError& error) {
        EXPECT_EQ(error.Line, 99);
        EXPECT_NE(std::string(error.what()).find("step 98 does not fit"), std::string::npos) << error.what();
    }
    TAssemblerB321 b321;
    try {
        // Index 55 of 60 is shown as B3-21 step 91, since each ten holds six steps (55 = 9 * 6 +
        // 1). Indices 55 to 59 fill steps 91 to 95, so the sixth command, the "6" at column 11,
        // would be step 100.
        AssembleListing(b321, "1 2 3 4 5 6 7\n8 9", 55, 60);
        FAIL();
    } catch (const EListingError& error) {
        EXPECT_EQ(error.Line, 1);
        EXPECT_EQ(error.Column, 11);
        EXPECT_NE(std::string(error.what()).find("step 100 does not fit"), std::string::npos) << error.what();
    }
    EXPECT_EQ(AssembleListing(b334, listing.substr(2), 0, 98).size(), 98u);
}

TEST(ListingAssembler, StartsAtTheStepGiven)
{
    TAssemblerB321 b321;
    // Index 13 is B3-21 step 21 (13 = 2 * 6 + 1), so a listing there must begin at 21, and one
    // beginning at 00 throws.
    EXPECT_EQ(AssembleListing(b321, "21 П2\n22 ИП2", 13, 60), (TProgramBytes{0x21, 0x22}));
    EXPECT_THROW(AssembleListing(b321, "00 П2", 13, 60), EListingError);
}

TEST(ListingText, CodesAsTheDisplayShowsThem)
{
    // Digits above 9 appear as the display shows them: A as '-', B as 'L' and D as 'Г'. Reading
    // back accepts these, hexadecimal letters in either case, and Cyrillic look-alikes such as С
    // and Е.
    EXPECT_EQ(ListingCodeText(0x5E), "5E");
    EXPECT_EQ(ListingCodeText(0xAB), "-L");
    EXPECT_EQ(ListingCodeText(0xDF), "ГF");
    int value = 0;
    for (const auto& [text, expected] : std::vector<std::pair<std::string, int>>{
             {"-L", 0xAB}, {"ab", 0xAB}, {"Г0", 0xD0}, {"д0", 0xD0}, {"СЕ", 0xCE}, {"0F", 0x0F}, {"5E", 0x5E}}) {
        EXPECT_TRUE(ListingCodeValue(text, value)) << text;
        EXPECT_EQ(value, expected) << text;
    }
    // Exactly two digits are required, and the Latin G does not stand for the display's Г.
    for (const std::string text : {"", "5", "5EE", "G0", "ХУ"})
        EXPECT_FALSE(ListingCodeValue(text, value)) << text;
}

struct TDefinition {
    TModel Model;
    const char* File;
    int Size;
};

class ListingRoundTripTest : public ::testing::TestWithParam<TDefinition> {};

// Every code, with a target after it, written in either letters and read back: the
// codes the disassembler names by their names, the others by their codes.
TEST_P(ListingRoundTripTest, EveryCodeReadsBackToItself)
{
    const TDefinition& definition = GetParam();
    const auto assembler = ModelAssembler(definition.Model);
    TUniDisassembler disassembler;
    disassembler.LoadDefinition(Calculators / definition.File);
    ASSERT_GT(disassembler.SectionCount(), 0) << definition.File;
    int known = 0;
    for (int code = 0; code < 256; ++code) {
        // A zeroed program of the model's size. Step 1 is 0x12 so an address command has a target.
        // The code repeats at step 2, step 3 is 0xAF, and the last step holds the code again.
        TProgramBytes program(static_cast<std::size_t>(definition.Size), 0);
        program[0] = static_cast<std::uint8_t>(code);
        program[1] = 0x12;
        // A target the B3-21 cannot show, and a step at the end of the memory.
        program[2] = static_cast<std::uint8_t>(code);
        program[3] = 0xAF;
        program.back() = static_cast<std::uint8_t>(code);
        const std::string name = ListingRows(disassembler, program)[0].Text;
        int value = 0;
        if (name != "???" && !ListingCodeValue(name, value))
            ++known;
        const int last = definition.Size - 1;
        for (const bool latin : {false, true}) {
            // Four steps from 0 are written in Cyrillic and then Latin letters and must read back
            // unchanged, whether step 0 takes step 1 as its target or not.
            const std::string listing = WriteListing(*assembler, disassembler, program, 0, 4, latin);
            SCOPED_TRACE(listing);
            EXPECT_EQ(AssembleListing(*assembler, listing, 0, definition.Size),
                      TProgramBytes(program.begin(), program.begin() + 4));
            // The last step alone checks a command at the end of memory, with no room left for a
            // target.
            const std::string end = WriteListing(*assembler, disassembler, program, last, 1, latin);
            SCOPED_TRACE(end);
            EXPECT_EQ(AssembleListing(*assembler, end, last, definition.Size), TProgramBytes{program.back()});
        }
    }
    EXPECT_GT(known, 40);
}

INSTANTIATE_TEST_SUITE_P(Models, ListingRoundTripTest,
                         ::testing::Values(TDefinition{TModel::B334, "B3-34.dis", 98},
                                           TDefinition{TModel::MK61, "MK-61.dis", 105},
                                           TDefinition{TModel::B321, "B3-21.dis", 60}));

TEST(ListingWriter, OneCommandPerLineWithAddressAndCode)
{
    TAssemblerB334 assembler;
    TUniDisassembler disassembler;
    disassembler.LoadDefinition(Calculators / "MK-61.dis");
    TProgramBytes program(105, 0);
    const TProgramBytes steps{0x42, 0x5E, 0x10, 0x0C, 0x6D};
    std::copy(steps.begin(), steps.end(), program.begin());
    // 0x5E takes 0x10 as its target, so step 002 gets no line of its own. Addresses have three
    // digits, and the code 0x6D shows D as Г.
    EXPECT_EQ(WriteListing(assembler, disassembler, program, 0, 5, false),
              "000  П2          42\n001  FX=0 10     5E\n003  ВП          0C\n004  ИПD         6Г\n");
    EXPECT_EQ(WriteListing(assembler, disassembler, program, 0, 5, true),
              "000  P2          42\n001  FX=0 10     5E\n003  VP          0C\n004  IPD         6Г\n");
    EXPECT_EQ(UsedSteps(program), 5);
}

} // namespace
} // namespace qv
