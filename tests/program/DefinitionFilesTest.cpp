// The assembler and disassembler definition files of the programmable models, as the build
// leaves them beside the configurations in the runnable tree.

#include "config/MachineConfig.h"
#include "platform/Text.h"
#include "stream/BinaryStateStream.h"
#include "models/B334.h"
#include "program/Assembler.h"
#include "program/AssemblerClasses.h"
#include "program/B334CommandSet.h"
#include "program/UniDisassembler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace qv {
namespace {

namespace fs = std::filesystem;

// Definition files and configurations are read from the runnable tree under QV_TEST_DIST_DIR, not
// from the source tree.
const fs::path Calculators = fs::path(QV_TEST_DIST_DIR) / "Calculators";

using Strings = std::vector<std::string>;
using Bytes = TProgramBytes;

// The expected behaviour of each code, worked out here independently, so that the shipped
// definition files can be checked against it.
enum class TKind {
    Undefined,  // does nothing, no key gives a name to it
    Error,      // ends in the error display
    Plain,      // a one-step command
    Address,    // takes the next step as its address
};

// The B3-34 family's commands: the B3-34, MK-54 and MK-56, or the MK-61 and MK-52 with
// their K functions.
TKind B334Kind(int Code, bool Mk61)
{
    // 0x51, 0x53 and 0x57 to 0x5E take the following step as their target.
    if (Code == 0x51 || Code == 0x53 || (Code >= 0x57 && Code <= 0x5E))
        return TKind::Address;
    // Undefined codes include the F register of every row from 0x4F up (0x4F, 0x5F, ..., 0xEF) and
    // all of 0xF0 to 0xFF. 0x3B is undefined everywhere except on the MK-61.
    if (Code == 0x1F || (Code >= 0x2B && Code <= 0x2F) || Code == 0x3C || Code == 0x3D || Code == 0x3F ||
        (Code >= 0x4F && (Code & 0x0F) == 0x0F) || Code >= 0xF0 || (Code == 0x3B && !Mk61))
        return TKind::Undefined;
    // The K codes. On the B3-34 every one of them ends in error; on the MK-61 only 0x27 to 0x29
    // do, and the others are plain commands.
    const bool kCode = (Code >= 0x26 && Code <= 0x2A) || (Code >= 0x30 && Code <= 0x3A);
    if (kCode && (!Mk61 || (Code >= 0x27 && Code <= 0x29)))
        return TKind::Error;
    return TKind::Plain;
}

// The B3-21's commands: codes 16 * row + column.
TKind B321Kind(int Code)
{
    // Every defined B3-21 code is in plain or address; any other code is undefined.
    static const std::set<int> plain = {
        4,   20,  36,  52,  68,  84,  100, 116, 132, 148,  // digits 0..9
        1,   17,  33,  49,  65,  81,  97,  113, 129,       // store
        2,   18,  34,  50,  66,  82,  98,  114, 130,       // recall
        70,  86,  102, 118, 6,   57,  22,  150, 134, 38, 54, 85, 69, 101, 19, 51, 56, 147, 131, 3, 35, 67, 83, 72, 120,
    };
    static const std::set<int> address = {73, 88, 89, 104, 105, 121};
    if (address.count(Code))
        return TKind::Address;
    return plain.count(Code) ? TKind::Plain : TKind::Undefined;
}

bool IsHexText(const std::string& Text)
{
    // A two-character text of hexadecimal digits, the form a definition gives a code it does not
    // name. A character counts as a digit when HexDigitValue gives 0 or more.
    return Text.size() == 2 && HexDigitValue(Text[0]) >= 0 && HexDigitValue(Text[1]) >= 0;
}

// The result of one Decode call: the texts shown, the bit position reached and the colour.
struct TDecoded {
    Strings Texts;
    int BitPos = 0;
    TColor Color = 0;
};

TDecoded Decode(const TUniDisassembler& Disassembler, const Bytes& Code)
{
    TDecoded decoded;
    // Decodes from bit 0 with a limit of every bit in Code. BitPos then shows how much the first
    // command used: 8 for a lone step, 16 when it took an address step.
    Disassembler.Decode(Code, decoded.BitPos, decoded.Texts, decoded.Color, static_cast<int>(Code.size() * 8));
    return decoded;
}

// The disassembler of a shipped definition file.
TUniDisassembler LoadDisassembler(const char* File)
{
    TUniDisassembler disassembler;
    disassembler.LoadDefinition(Calculators / File);
    return disassembler;
}

// The B3-34 family's definition files: the B3-34's (also the MK-54's and MK-56's) and the
// MK-61's (also the MK-52's).
const char* const B334Definitions[] = {"B3-34.dis", "MK-61.dis"};

// Every code at the start of a command, followed by a step that is not a command of its own.
void CheckEveryCode(const TUniDisassembler& Disassembler, TKind (*Kind)(int Code, bool Mk61), bool Mk61)
{
    // Each code is decoded twice. First it is followed by a second byte, so an address command can
    // take that byte. Then it is decoded alone, as the last step of memory, where even an address
    // command must stop after 8 bits with one text.
    for (int c = 0; c < 256; ++c) {
        const TKind kind = Kind(c, Mk61);
        const TDecoded decoded = Decode(Disassembler, {static_cast<std::uint8_t>(c), 0x12});
        SCOPED_TRACE(testing::Message() << "code " << c);
        ASSERT_FALSE(decoded.Texts.empty());
        EXPECT_FALSE(decoded.Texts[0].empty());
        // An address command uses both bytes, is blue and gives three texts: its name and the two
        // digits of its address.
        if (kind == TKind::Address) {
            EXPECT_EQ(decoded.BitPos, 16);
            EXPECT_EQ(decoded.Texts.size(), 3u) << "the address row needs two texts";
            EXPECT_EQ(decoded.Color, clBlue);
        } else {
            EXPECT_EQ(decoded.BitPos, 8);
            EXPECT_EQ(decoded.Texts.size(), 1u);
        }
        if (kind == TKind::Undefined) {
            EXPECT_EQ(decoded.Color, clGray);
        } else {
            // A defined code must get a real name rather than the two-digit fallback, must not be
            // grey, and must be red exactly when it ends in error.
            EXPECT_FALSE(IsHexText(decoded.Texts[0])) << decoded.Texts[0] << " is no name";
            EXPECT_NE(decoded.Color, clGray);
            EXPECT_EQ(decoded.Color == clRed, kind == TKind::Error);
        }

        const TDecoded last = Decode(Disassembler, {static_cast<std::uint8_t>(c)});
        EXPECT_EQ(last.BitPos, 8) << "the last step of the memory";
        EXPECT_EQ(last.Texts.size(), 1u);
    }
}

// Adapts B321Kind to the signature CheckEveryCode expects; the model flag is ignored for the
// B3-21.
TKind B321KindOf(int Code, bool)
{
    return B321Kind(Code);
}

class DefinitionFilesTest : public testing::Test {
protected:
    DefinitionFilesTest()
    {
        RegisterAssemblerClasses(Registry);
        Assembler.LoadDefinition(Calculators / "B3-34.asm");
    }

    Bytes Assemble(const std::string& Text)
    {
        Bytes code;
        Assembler.Assemble(Text, code);
        return code;
    }

    // Registry is declared before Assembler, so it is constructed first and exists when Assembler
    // is built from it.
    TAssemblerRegistry Registry;
    TUniAssembler Assembler{Registry};
};

TEST_F(DefinitionFilesTest, B334FamilyNamesEveryCommandAndReadsEveryAddress)
{
    for (const char* file : B334Definitions) {
        SCOPED_TRACE(file);
        const TUniDisassembler disassembler = LoadDisassembler(file);
        ASSERT_EQ(disassembler.SectionCount(), 3);
        // The MK-61 flag comes from the file name, so MK-61.dis is checked with its K functions
        // and 0x3B defined.
        CheckEveryCode(disassembler, B334Kind, std::string(file) == "MK-61.dis");
    }
}

TEST_F(DefinitionFilesTest, B334FamilyAddressCommandsAreThoseOfTheProcessor)
{
    const TB334 processor(nullptr, "Processor");
    for (int c = 0; c < 256; ++c)
        EXPECT_EQ(B334Kind(c, false) == TKind::Address, processor.IsAddressCommand(c)) << c;
}

TEST_F(DefinitionFilesTest, B334FamilyListingsAssembleBackToTheSameSteps)
{
    ASSERT_NE(Assembler.Assembler(), nullptr);
    for (const char* file : B334Definitions) {
        SCOPED_TRACE(file);
        const TUniDisassembler disassembler = LoadDisassembler(file);
        for (int c = 0; c < 256; ++c) {
            const auto code = static_cast<std::uint8_t>(c);
            const TDecoded decoded = Decode(disassembler, {code, 0x00});
            ASSERT_FALSE(decoded.Texts.empty()) << c;
            // Every first text, whether a name or the hex fallback, must assemble back to its code
            // with the shipped B3-34.asm, for both definition files.
            EXPECT_EQ(Assemble(decoded.Texts[0]), Bytes{code}) << decoded.Texts[0];
            // B334Kind without the MK-61 flag is enough here, since it gives the same address
            // codes either way.
            if (B334Kind(c, false) != TKind::Address)
                continue;
            // The program editor shows the address step as one row of the two texts left.
            for (int a = 0; a < 256; ++a) {
                const auto address = static_cast<std::uint8_t>(a);
                const TDecoded jump = Decode(disassembler, {code, address});
                ASSERT_EQ(jump.Texts.size(), 3u);
                ASSERT_EQ(jump.BitPos, 16);
                // The two address texts joined, such as "A" and "5" decoded from 0xA5, must
                // assemble to the address byte.
                EXPECT_EQ(Assemble(jump.Texts[1] + jump.Texts[2]), Bytes{address}) << c << " " << a;
            }
        }
    }
}

// Every text the command set gives the assembler for a code, the code's listing name
// first: each written form, for a register row followed by each register digit (and by a
// blank and the digit after the MK-61's name).
std::vector<std::pair<std::string, std::uint8_t>> WrittenForms()
{
    std::vector<std::pair<std::string, std::uint8_t>> forms;
    for (const TB334Command& row : B334Commands) {
        // The listing name, the two written forms and the MK-61 name; empty ones are skipped.
        const std::string_view written[] = {row.Name, row.Forms[0], row.Forms[1], row.Mk61Name};
        if (row.Shape != TB334Shape::Registers) {
            for (std::string_view form : written)
                if (!form.empty())
                    forms.emplace_back(form, row.Code);
            continue;
        }
        // A register row expands to 16 codes, row.Code + r for r from 0 to 15, each form followed
        // by r's hexadecimal digit.
        for (int r = 0; r < 16; ++r) {
            const auto code = static_cast<std::uint8_t>(row.Code + r);
            for (std::string_view form : written) {
                if (form.empty())
                    continue;
                forms.emplace_back(std::string(form) + HexDigitChar(r), code);
                if (form == row.Mk61Name)
                    forms.emplace_back(std::string(form) + " " + HexDigitChar(r), code);
            }
        }
    }
    return forms;
}

TEST_F(DefinitionFilesTest, B334FamilyAssemblesEveryWrittenFormToTheCodeTheListingNames)
{
    ASSERT_NE(Assembler.Assembler(), nullptr);
    const auto forms = WrittenForms();
    for (const char* file : B334Definitions) {
        SCOPED_TRACE(file);
        const TUniDisassembler disassembler = LoadDisassembler(file);
        for (const auto& [text, code] : forms) {
            // Each form must assemble to its code, and both definitions must show that code under
            // B334CommandName's name, so the command table, the assembler and the definitions
            // agree.
            ASSERT_EQ(Assemble(text), Bytes{code}) << text;
            const TDecoded decoded = Decode(disassembler, {code, 0x00});
            ASSERT_FALSE(decoded.Texts.empty()) << text;
            EXPECT_EQ(decoded.Texts[0], B334CommandName(code)) << text;
        }
    }
}

TEST_F(DefinitionFilesTest, B334FamilyShowsMnemonicsAndColours)
{
    const TUniDisassembler disassembler = LoadDisassembler("MK-61.dis");
    // On the MK-61 definition, an address command shows its address byte as two digit texts, and
    // an undefined code shows its hexadecimal digits in grey.
    const struct {
        Bytes Code;
        Strings Texts;
        TColor Color;
    } cases[] = {
        {{0x0D}, {"СХ"}, clBlack},
        {{0x0E}, {"^"}, clBlack},
        {{0x15}, {"X**10"}, clTeal},
        {{0x26}, {"K+"}, clPurple},
        {{0x3B}, {"K^"}, clPurple},
        {{0x45}, {"П5"}, clGreen},
        {{0x6E}, {"ИПE"}, clGreen},
        {{0x50}, {"С/П"}, clBlue},
        {{0x51, 0xA5}, {"БП", "A", "5"}, clBlue},
        {{0x5D, 0x07}, {"FL0", "0", "7"}, clBlue},
        {{0x7C}, {"КХ<>0C"}, clBlue},
        {{0xD3}, {"КИП3"}, clGreen},
        {{0x3C}, {"3C"}, clGray},
    };
    for (const auto& row : cases) {
        const TDecoded decoded = Decode(disassembler, row.Code);
        EXPECT_EQ(decoded.Texts, row.Texts) << int(row.Code[0]);
        EXPECT_EQ(decoded.Color, row.Color) << int(row.Code[0]);
    }
}

TEST_F(DefinitionFilesTest, B321NamesEveryCommandAndReadsEveryAddress)
{
    const TUniDisassembler disassembler = LoadDisassembler("B3-21.dis");
    ASSERT_EQ(disassembler.SectionCount(), 3);
    CheckEveryCode(disassembler, B321KindOf, false);

    // The address step of code 16 * row + column is the address row, column - 1.
    for (int a = 0; a < 256; ++a) {
        // 88 is in B321Kind's address set; every possible address byte is tried after it.
        const TDecoded jump = Decode(disassembler, {88, static_cast<std::uint8_t>(a)});
        ASSERT_EQ(jump.Texts.size(), 3u);
        EXPECT_EQ(jump.BitPos, 16);
        const int row = a / 16;
        const int column = a % 16;
        const std::string address = jump.Texts[1] + jump.Texts[2];
        // Only rows 0 to 9 with columns 1 to 9 are addresses the B3-21 can show; for example, 0x96
        // (row 9, column 6) reads "95". Every other byte must render with a '?'.
        if (row <= 9 && column >= 1 && column <= 9)
            EXPECT_EQ(address, std::to_string(row) + std::to_string(column - 1)) << a;
        else
            EXPECT_NE(address.find('?'), std::string::npos) << a;
    }
    const TDecoded call = Decode(disassembler, {104, 0x96});
    EXPECT_EQ(call.Texts, (Strings{"ПП", "9", "5"}));
}

TEST_F(DefinitionFilesTest, ConfigurationsNameTheirDefinitionFiles)
{
    const struct {
        const char* Config;
        const char* Disassembler;
        const char* Assembler;
    } models[] = {
        {"B3-34.cfg", "B3-34.dis", "B3-34.asm"}, {"MK-54.cfg", "B3-34.dis", "B3-34.asm"},
        {"MK-56.cfg", "B3-34.dis", "B3-34.asm"}, {"MK-61.cfg", "MK-61.dis", "B3-34.asm"},
        {"MK-52.cfg", "MK-61.dis", "B3-34.asm"}, {"B3-21.cfg", "B3-21.dis", "B3-21.asm"},
        {"B3-18A.cfg", "", ""},                  {"MK-60.cfg", "", ""},
    };
    for (const auto& model : models) {
        // The catalogue keys and then the machine configuration are read, in that order, from one
        // reader over the binary file.
        std::ifstream in(Calculators / model.Config, std::ios::binary);
        ASSERT_TRUE(in) << model.Config;
        TSimulatorGroupBinaryReader reader(in);
        TMachineInfo info;
        ReadCatalogueKeys(reader, info);
        const TMachineConfig config = ReadMachineConfig(reader);
        EXPECT_EQ(config.Disassembler, model.Disassembler) << model.Config;
        EXPECT_EQ(config.Assembler, model.Assembler) << model.Config;
        // A named definition file must exist beside the configuration; empty names, as for the
        // B3-18A and MK-60, are not checked.
        for (const std::string& name : {config.Disassembler, config.Assembler}) {
            if (!name.empty()) {
                EXPECT_TRUE(fs::is_regular_file(Calculators / name)) << name;
            }
        }
    }
}

} // namespace
} // namespace qv
