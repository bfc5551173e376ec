// The vocabularies of the instruction sets: every spelling any window, listing, key or
// description shows reads back to its code, through the vocabulary and through the
// assemblers the editor, the listings and qv use.

#include "program/CommandVocabulary.h"

#include "program/AssemblerB321.h"
#include "program/AssemblerB334.h"
#include "program/B321CommandSet.h"
#include "program/B334CommandSet.h"
#include "program/InstructionVocabularies.h"
#include "program/ListingAssembler.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace qv {
namespace {

using Bytes = TProgramBytes;

// Checks three paths from each spelling back to its code: the vocabulary's Find, the assembler's
// Assemble, and AssembleListing on a one-line listing. Only the first assembled step is compared,
// so a target added to the listing line does not matter.
void ExpectEverySpellingReadsBack(const TCommandVocabulary& Vocabulary, TAssembler& Assembler)
{
    // With an empty vocabulary the loop below would pass without checking anything.
    ASSERT_FALSE(Vocabulary.Spellings().empty());
    for (const TSpelling& spelling : Vocabulary.Spellings()) {
        EXPECT_EQ(Vocabulary.Find(spelling.Text), spelling.Code) << spelling.Text;
        Bytes code;
        Assembler.Assemble(spelling.Text, code);
        EXPECT_EQ(code, Bytes{spelling.Code}) << spelling.Text;
        // A listing line of the spelling alone reads it too (a jump with a target).
        const std::string line = Assembler.TakesAddress(spelling.Code) ? spelling.Text + " 11" : spelling.Text;
        // Assembles from step 0 into a memory of 60 steps, room enough for a command and its
        // target.
        const Bytes steps = AssembleListing(Assembler, line, 0, 60);
        ASSERT_FALSE(steps.empty()) << line;
        EXPECT_EQ(steps.front(), spelling.Code) << line;
    }
}

TEST(CommandVocabularyTest, EverySpellingOfEveryB334CodeReadsBackToIt)
{
    TAssemblerB334 assembler;
    ExpectEverySpellingReadsBack(B334Vocabulary(), assembler);
    // Every code of the family: a named one by its listing name and its command table
    // legend, any other one by its two hexadecimal digits.
    std::set<int> spelled;
    // Collects every code that has at least one spelling, to compare against the codes that have a
    // command row.
    for (const TSpelling& spelling : B334Vocabulary().Spellings())
        spelled.insert(spelling.Code);
    for (int c = 0; c < 256; ++c) {
        const auto code = static_cast<std::uint8_t>(c);
        Bytes steps;
        // Every code must assemble from its listing name, including codes without a row, whose
        // name is their two hexadecimal digits.
        assembler.Assemble(B334CommandName(code), steps);
        EXPECT_EQ(steps, Bytes{code}) << B334CommandName(code);
        if (const std::string legend = B334CommandLegend(code); !legend.empty()) {
            assembler.Assemble(legend, steps);
            EXPECT_EQ(steps, Bytes{code}) << legend;
        }
        // A code appears in the vocabulary exactly when FindB334Command has a row for it.
        EXPECT_EQ(spelled.count(c) == 1, FindB334Command(code) != nullptr) << c;
    }
}

TEST(CommandVocabularyTest, EverySpellingOfEveryB321CodeReadsBackToIt)
{
    TAssemblerB321 assembler;
    ExpectEverySpellingReadsBack(B321Vocabulary(), assembler);
    for (int c = 0; c < 256; ++c) {
        const auto code = static_cast<std::uint8_t>(c);
        Bytes steps;
        assembler.Assemble(B321CommandName(code), steps);
        // Unlike the B3-34, a B3-21 code without a command row must assemble to no bytes.
        EXPECT_EQ(steps, FindB321Command(code) ? Bytes{code} : Bytes{}) << B321CommandName(code);
    }
}

// The spellings users meet: the editor's names, the command table's legends, the key
// legends of the faces with or without F and K, Latin or Cyrillic letters.
TEST(CommandVocabularyTest, TheSpellingsOfWindowsKeysAndBooksAreTheSameCommand)
{
    const struct {
        const char* Text;
        int Code;
    } b334[] = {
        {"SIN", 0x1C},        {"F sin", 0x1C},      {"Fsin", 0x1C},       {"sin", 0x1C},
        {"F SIN", 0x1C},      {"F sin⁻¹", 0x19},    {"arcsin", 0x19},     {"F arcsin", 0x19},
        {"F x2", 0x22},       {"F x²", 0x22},       {"x^2", 0x22},        {"SQR", 0x22},
        {"F 1/x", 0x23},      {"1/X", 0x23},        {"F xʸ", 0x24},       {"x^y", 0x24},
        {"F 10ˣ", 0x15},      {"10^x", 0x15},       {"F eˣ", 0x16},       {"e^x", 0x16},
        {"F exp", 0x16},      {"F π", 0x20},        {"π", 0x20},          {"F √", 0x21},
        {"↔", 0x14},          {"XY", 0x14},         {"x↔y", 0x14},        {"В↑", 0x0E},
        {"^", 0x0E},          {"↑", 0x0E},          {"Сх", 0x0D},         {"Cx", 0x0D},
        {"СХ", 0x0D},         {"F Вx", 0x0F},       {"F Вх", 0x0F},       {"FBX", 0x0F},
        {"F ⟳", 0x25},        {"FO", 0x25},         {"×", 0x12},          {"÷", 0x13},
        {"−", 0x11},          {",", 0x0A},          {".", 0x0A},
        {"В/О", 0x52},        {"В/0", 0x52},        {"в/о", 0x52},        {"B/O", 0x52},
        {"С/П", 0x50},        {"R/S", 0x50},        {"БП", 0x51},         {"BP", 0x51},
        {"F x≠0", 0x57},      {"FX<>0", 0x57},      {"Fx≠0", 0x57},       {"x≠0", 0x57},
        {"F x≥0", 0x59},      {"F x>=0", 0x59},     {"F L0", 0x5D},       {"FL0", 0x5D},
        {"КНОП", 0x54},       {"К НОП", 0x54},      {"НОП", 0x54},        {"KNOP", 0x54},
        {"K [x]", 0x34},      {"К [x]", 0x34},      {"[x]", 0x34},        {"K max", 0x36},
        {"К max", 0x36},      {"К СЧ", 0x3B},       {"K СЧ", 0x3B},       {"ЗН", 0x32},
        {"К ИНВ", 0x3A},      {"К ∧", 0x37},        {"К |x|", 0x31},      {"K7", 0x34},
        {"КА", 0x37},         {"К.", 0x37},         {"КВ↑", 0x3B},        {"К^", 0x3B},
        {"П5", 0x45},         {"x→П 5", 0x45},      {"sstore5", 0x45},    {"ИПА", 0x6A},
        {"П→x А", 0x6A},      {"IPA", 0x6A},        {"Кх≠0 0", 0x70},     {"Кx≠0 А", 0x7A},
        {"КХ<>0A", 0x7A},     {"Кx≥0 В", 0x9B},     {"Кх<0 D", 0xCD},     {"Кx=0 Е", 0xEE},
        {"КБП3", 0x83},       {"К БП 3", 0x83},     {"КП→x 2", 0xD2},     {"К x→П Д", 0xBD},
    };
    TAssemblerB334 b334Assembler;
    for (const auto& row : b334) {
        Bytes code;
        b334Assembler.Assemble(row.Text, code);
        EXPECT_EQ(code, Bytes{static_cast<std::uint8_t>(row.Code)}) << row.Text;
    }
    const struct {
        const char* Text;
        int Code;
    } b321[] = {
        {"SINCOS", 0x03}, {"sin cos", 0x03}, {"Р sin cos", 0x03}, {"В/О", 0x48},   {"V/0", 0x48},
        {"xʸ", 0x38},     {"X**Y", 0x38},    {"⟳", 0x43},         {"O→", 0x43},    {"⟲", 0x53},
        {"F x²", 0x55},   {"x²", 0x55},      {"√", 0x65},         {"Р x≥0", 0x49}, {"x≠0", 0x79},
        {"ИП8", 0x82},    {"П 0", 0x01},     {"eˣ", 0x33},        {"π", 0x23},     {"Сx", 0x76},
    };
    TAssemblerB321 b321Assembler;
    for (const auto& row : b321) {
        Bytes code;
        b321Assembler.Assemble(row.Text, code);
        EXPECT_EQ(code, Bytes{static_cast<std::uint8_t>(row.Code)}) << row.Text;
    }
    Bytes code;
    // The B3-21's registers stop at 8, so "П9" assembles to nothing.
    b321Assembler.Assemble("П9", code);
    EXPECT_TRUE(code.empty()) << "the B3-21 has the registers 0 to 8";
}

TEST(CommandVocabularyTest, SpellingsCompareByTheirKey)
{
    const struct {
        const char* Text;
        const char* Key;
    } cases[] = {
        {" F x≠0 ", "FX<>0"}, {"fx <> 0", "FX<>0"}, {"Кх≥0\t5", "KX>=05"}, {"x↔y", "XY"},
        {"В↑", "^"},          {"xʸ", "X^Y"},        {"sin⁻¹", "SIN^-1"},  {"П→x", "П->X"},
        {"⟲", "O<-"},         {"", ""},             {"   ", ""},
    };
    // SpellingKey drops blanks and tabs, upper-cases letters and rewrites symbols as ASCII
    // sequences. For example, " F x≠0 " and "fx <> 0" both become "FX<>0", and "Кх≥0\t5" becomes
    // "KX>=05". П stays Cyrillic, and blank text gives an empty key.
    for (const auto& row : cases)
        EXPECT_EQ(SpellingKey(row.Text), row.Key) << row.Text;
}

// The command box takes a command with its target as the command table writes it.
TEST(CommandVocabularyTest, TheCommandBoxTakesACommandWithItsTarget)
{
    // After an address command, the target is two listing digits, with or without a blank; "-" is
    // the display's digit A, so "1-" is 0x1A. An unreadable target or unknown text gives no bytes.
    // "Кх≠0 0" is a register command, so its 0 is the register, not a target. A lone two-digit
    // text such as "12" is read as a code.
    const struct {
        const char* Text;
        Bytes Code;
    } cases[] = {
        {"FL0 02", {0x5D, 0x02}}, {"F L0 02", {0x5D, 0x02}}, {"БП 05", {0x51, 0x05}}, {"БП05", {0x51, 0x05}},
        {"F x≠0 1-", {0x57, 0x1A}}, {"Кх≠0 0", {0x70}},       {"БП", {0x51}},          {"12", {0x12}},
        {"БП ZZ", {}},             {"П 05", {}},              {"", {}},                {"05", {0x05}},
    };
    TAssemblerB334 b334;
    for (const auto& row : cases)
        EXPECT_EQ(AssembleCommand(b334, row.Text), row.Code) << row.Text;
    TAssemblerB321 b321;
    // B3-21 targets are written as the display shows them: "21" is stored as 0x22 (row 2, column
    // 2, shown as column minus one), and "95" as 0x96.
    EXPECT_EQ(AssembleCommand(b321, "БП 21"), (Bytes{0x58, 0x22}));
    EXPECT_EQ(AssembleCommand(b321, "x<0 95"), (Bytes{0x69, 0x96}));
    EXPECT_EQ(AssembleCommand(b321, "БП 29"), Bytes{}) << "no column 9";
}

} // namespace
} // namespace qv
