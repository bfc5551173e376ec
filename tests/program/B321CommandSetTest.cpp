/*
 * Checks the command table against itself, the processor, the assembler and the generated
 * definition text. B321Commands lists rows in code order, and FindB321Command looks up a byte
 * among them. B321CommandName and B321CommandGroup give a code's name and group.
 * B321DefinitionText writes the table out in the definition file's sections.
 */
#include "program/B321CommandSet.h"

#include "machine/MachineRegistry.h"
#include "models/B321.h"
#include "models/B321Machine.h"
#include "program/AssemblerB321.h"
#include "program/B321Definition.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

TEST(B321CommandSetTest, RowsNameEachCodeOnceInCodeOrder)
{
    int next = 0;
    for (const TB321Command& row : B321Commands) {
        SCOPED_TRACE(row.Code);
        // Setting next one past each code makes a repeated or falling code fail this check.
        EXPECT_GE(row.Code, next);
        EXPECT_FALSE(row.Name.empty());
        next = row.Code + 1;
    }
    int named = 0;
    for (int c = 0; c < 256; ++c)
        named += FindB321Command(static_cast<std::uint8_t>(c)) ? 1 : 0;
    // Counting over all 256 byte values checks the lookup against the table's size, which grows by
    // two codes for each register.
    EXPECT_EQ(named, 41 + 2 * B321RegisterCount);
}

// The processor takes an address after the same commands the table gives one: the
// conditions and БП by IsAddressCommand, ПП when it runs as a call in a program.
TEST(B321CommandSetTest, AddressCommandsAreThoseOfTheProcessor)
{
    const auto machine = NewMachine<TB321Machine>();
    const TB321& processor = machine->Cpu();
    const TAssemblerB321 assembler;
    for (int c = 0; c < 256; ++c) {
        const TB321Command* row = FindB321Command(static_cast<std::uint8_t>(c));
        const bool address = row && row->Shape == TB334Shape::Address;
        // A row takes an address exactly when its shape is Address; the table, the processor and
        // the assembler must agree on this for all 256 codes.
        EXPECT_EQ(address, processor.IsAddressCommand(c) || c == B321Call) << c;
        EXPECT_EQ(address, assembler.TakesAddress(static_cast<std::uint8_t>(c))) << c;
    }
}

TEST(B321CommandSetTest, NamesAndGroupsOfCodes)
{
    const struct {
        std::uint8_t Code;
        const char* Name;
        TB334Group Group;
    } cases[] = {
        {0x00, "00", TB334Group::Nothing},   {0x01, "П0", TB334Group::Register},
        {0x82, "ИП8", TB334Group::Register}, {0x91, "91", TB334Group::Nothing},   // no register 9
        {0x03, "SINCOS", TB334Group::Function}, {0x48, "В/0", TB334Group::Control},
        {0x58, "БП", TB334Group::Control},   {0x78, "С/П", TB334Group::Control},
        {0x96, "+", TB334Group::Entry},      {0xFF, "FF", TB334Group::Nothing},
    };
    // A code without a command is named by its two hexadecimal digits and falls in the Nothing
    // group, as 0x00, 0x91 and 0xFF show.
    for (const auto& row : cases) {
        EXPECT_EQ(B321CommandName(row.Code), row.Name) << int(row.Code);
        EXPECT_EQ(B321CommandGroup(row.Code), row.Group) << int(row.Code);
    }
}

TEST(B321CommandSetTest, TheDefinitionNamesEveryCodeAndBothHalvesOfAnAddress)
{
    const std::string text = B321DefinitionText();
    // Each fragment is looked up as a substring, so section headers and the entries next to them
    // are checked together, not just single lines.
    for (const char* line : {"[Command]\n00=00000000, \"00\", Command, clGray\n",
                             "01=00000001, \"П0\", Command, clGreen\n", "58=01011000, \"БП\", Address, clBlue\n",
                             "68=01101000, \"ПП\", Address, clBlue\n", "78=01111000, \"С/П\", Command, clBlue\n",
                             "[Address]\nR0=0000, \"0\", AddressColumn, clBlue\n", "RA=1010, \"?\", AddressColumn",
                             "[AddressColumn]\nC0=0000, \"?\", Command, clBlue\nC1=0001, \"0\", Command, clBlue\n",
                             "C9=1001, \"8\", Command, clBlue\nCA=1010, \"?\""})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

} // namespace
} // namespace qv
