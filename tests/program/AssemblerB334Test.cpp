/*
 * Tests the assembler that turns one written mnemonic into a program step, and the front end that
 * picks an assembler class from a definition file. TAssemblerB334::Assemble replaces the given
 * code with one byte for a known mnemonic, or with nothing otherwise. NormalizeMnemonic
 * upper-cases a text, trims its blanks and writes Latin forms of lookalike Cyrillic letters.
 * TUniAssembler looks up the class named in a definition's COMMON section in a TAssemblerRegistry
 * and assembles through it; while it has no assembler it gives nothing.
 */
#include "program/AssemblerB334.h"

#include "program/AssemblerClasses.h"

#include "support/FileWriting.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

using Bytes = TProgramBytes;

// One row: a mnemonic text and the bytes it must give, empty where the text is refused.
struct AssembleCase {
    const char* Text;
    Bytes Code;
};

TEST(AssemblerB334Test, MnemonicsBecomeProgramSteps)
{
    const AssembleCase cases[] = {
        {" fbx ", {0x0F}},          // blanks and letter case do not count
        {"FВХ", {0x0F}},
        {"СХ", {0x0D}},             // Cyrillic
        {"CX", {0x0D}},             // Latin
        {"сx", {0x0D}},             // mixed, lower case
        {"вп", {0x0C}},
        {"BП", {0x0C}},
        {",", {0x0A}},
        {"x**10", {0x15}},
        {"П", {0x40}},              // store into R0
        {"ПF", {0x4F}},
        {"П5", {0x45}},
        {"p5", {0x45}},
        {"SSTORE5", {0x45}},        // the language key is a written form too
        {"ПБ", {0x4B}},             // Cyrillic Б and Д as registers B and D
        {"ИПД", {0x6D}},
        {"ip e", {0x6E}},           // blanks do not count
        {"КИПД", {0xDD}},
        {"KIPD", {0xDD}},
        {"кх<>03", {0x73}},
        {"КХ=0", {0xE0}},
        {"КХ=00", {0xE0}},
        {"KBPA", {0x8A}},
        {"С/П", {0x50}},
        {"r/s", {0x50}},
        {"В/0", {0x52}},
        {"b/0", {0x52}},
        {"KNOP", {0x54}},
        {"КНОП", {0x54}},
        {"fl0", {0x5D}},
        {"FX>=0", {0x59}},
        {"k^", {0x3B}},
        {"y", {0x3E}},
        {"12", {0x12}},             // not a mnemonic: two hexadecimal digits
        {"5e", {0x5E}},
        {"23", {0x23}},
        {"A5", {0xA5}},
        {"7", {0x07}},              // a digit is a mnemonic
        {"ЗН", {0x32}},             // the MK-61's legend of К 5
        {"ЖЖ", {}},                 // not in the table, not hexadecimal
        {" 12", {}},                // three characters as given
        {"G1", {}},
        {"", {}},
        {"   ", {}},
        {"ПG", {}},                 // no register G
        {"K", {}},
        // The MK-61's printed names, the register after a blank or directly.
        {"П→x 0", {0x60}},
        {"П→x5", {0x65}},
        {"п→х d", {0x6D}},          // Cyrillic х
        {"П→X Б", {0x6B}},
        {"П→x", {0x60}},
        {"x→П 0", {0x40}},
        {"Х→ПE", {0x4E}},
        {"К П→x 3", {0xD3}},
        {"k п→x a", {0xDA}},        // Latin k
        {"К x→П 7", {0xB7}},
        {"К Х→П Д", {0xBD}},
        {"П→x  5", {0x65}},
        {"П→x 5 ", {0x65}},         // blanks around the text do not count
        {"x→П G", {}},
        {"ИП 5", {0x65}},
    };
    TAssemblerB334 assembler;
    for (const AssembleCase& row : cases) {
        // Starting from a byte the assembler must not keep shows that each call sets the whole
        // result, including clearing it when the text is refused.
        Bytes code{0x99};
        assembler.Assemble(row.Text, code);
        EXPECT_EQ(code, row.Code) << row.Text;
    }
}

TEST(AssemblerB334Test, NormalizesCaseAndLookalikeLetters)
{
    const struct {
        const char* Text;
        const char* Normal;
    } cases[] = {
        {"  вп\t", "BП"},
        {"АВЕКМОРСТХ", "ABEKMOPCTX"},
        {"авекмортсх", "ABEKMOPTCX"},
        {"ёжик", "ЁЖИK"},
        {"abc xyz", "ABC XYZ"},
        {"\xD0", "\xD0"},            // a cut character stays as it is
        {"\xD1\xD1\x80", "\xD1P"},
        {"日本", "日本"},
    };
    TAssemblerB334 assembler;
    for (const auto& row : cases) {
        // The stale start checks that NormalizeMnemonic replaces its output rather than appending
        // to it.
        std::string result = "stale";
        assembler.NormalizeMnemonic(row.Text, result);
        EXPECT_EQ(result, row.Normal) << row.Text;
    }
}

TEST(AssemblerB334Test, AnyTextGivesBytesOrNothing)
{
    TAssemblerB334 assembler;
    std::string all;
    for (int c = 0; c < 256; ++c)
        all += static_cast<char>(c);
    // Hard inputs: every byte value in one string, 50000 copies of a two-byte letter, null bytes,
    // stray or cut byte sequences and four-byte characters; each must come back as one byte or
    // none, never more.
    const std::string texts[] = {
        all,
        [] {
            std::string text;
            for (int i = 0; i < 50000; ++i)
                text += "П";
            return text;
        }(),
        std::string(1, '\0'),
        std::string("\0\0", 2),
        "\xFF\xFE",
        "П\x80",
        "\xD0\x9F\xD0",
        "🙂🙂",
        "ПП🙂",
    };
    for (const std::string& text : texts) {
        Bytes code;
        assembler.Assemble(text, code);
        EXPECT_LE(code.size(), 1u);
    }
    // All 65536 two-byte texts, which covers every two-byte UTF-8 character and every pairing of
    // stray bytes.
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b) {
            Bytes code;
            assembler.Assemble(std::string{static_cast<char>(a), static_cast<char>(b)}, code);
            EXPECT_LE(code.size(), 1u);
        }
}

class UniAssemblerTest : public testing::Test {
protected:
    // The registry is filled before any test runs. Registry is declared before Front, so it exists
    // when Front is built from it. Folder precedes File, whose path is taken from it.
    UniAssemblerTest() { RegisterAssemblerClasses(Registry); }

    Bytes Assemble(std::string_view Text)
    {
        Bytes code{0x99};
        Front.Assemble(Text, code);
        return code;
    }

    test::TTempFolder Folder;
    std::filesystem::path File = Folder.Path() / "B3-34.asm";
    TAssemblerRegistry Registry;
    TUniAssembler Front{Registry};
};

TEST_F(UniAssemblerTest, DefinitionNamesTheClass)
{
    EXPECT_EQ(Front.Assembler(), nullptr);
    EXPECT_EQ(Assemble("БП"), Bytes());

    // Lower-case section and class names, plus a comment line, still select the assembler, so both
    // lookups ignore letter case.
    test::WriteFile(File, "; assembler\n[Common]\nclass = tassemblerb334\n");
    Front.LoadDefinition(File);
    ASSERT_NE(Front.Assembler(), nullptr);
    EXPECT_EQ(Assemble("БП"), Bytes{0x51});
    EXPECT_EQ(Assemble("nonsense"), Bytes());
}

TEST_F(UniAssemblerTest, UnknownClassMissingKeyOrFileLeaveNoAssembler)
{
    const char* const definitions[] = {
        "[COMMON]\nCLASS=TAssemblerMK99\n",
        "[COMMON]\nCLASSES=TAssemblerB334\n",
        "[OTHER]\nCLASS=TAssemblerB334\n",
        "CLASS=TAssemblerB334\n",
        "[COMMON]\nCLASS=\n",
    };
    for (const char* definition : definitions) {
        // A good definition is loaded first each time, so the test shows that loading a bad one
        // drops the assembler already chosen rather than keeping it.
        test::WriteFile(File, "[COMMON]\nCLASS=TAssemblerB334\n");
        Front.LoadDefinition(File);
        ASSERT_NE(Front.Assembler(), nullptr);
        test::WriteFile(File, definition);
        Front.LoadDefinition(File);
        EXPECT_EQ(Front.Assembler(), nullptr) << definition;
        EXPECT_EQ(Assemble("БП"), Bytes()) << definition;
    }
    // A file that does not exist also leaves no assembler.
    Front.LoadDefinition(Folder.Path() / "Missing.asm");
    EXPECT_EQ(Front.Assembler(), nullptr);
}

TEST_F(UniAssemblerTest, EmptyRegistryKnowsNoClass)
{
    // An empty registry names no class, so even a correct definition selects nothing.
    const TAssemblerRegistry empty;
    TUniAssembler front(empty);
    test::WriteFile(File, "[COMMON]\nCLASS=TAssemblerB334\n");
    front.LoadDefinition(File);
    EXPECT_EQ(front.Assembler(), nullptr);
}

} // namespace
} // namespace qv
