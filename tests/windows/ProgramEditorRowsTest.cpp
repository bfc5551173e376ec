/*
 * Tests TProgramEditorRows, which keeps one disassembled line per program step and on each Refresh
 * reports the rows whose text changed. Also tests the helpers that format the editor's addresses,
 * codes and hints. A small disassembler definition is written to a temporary folder so the
 * expected texts can be read straight from it.
 */
#include "windows/ProgramEditorRows.h"

#include "program/AssemblerClasses.h"
#include "shell/Simulator.h"
#include "support/AppFolder.h"
#include "support/FileWriting.h"
#include "support/RecordingLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

// Two commands only: the digit 1 and a jump whose address step reads as its two digits.
constexpr const char* Definition =
    "[Command]\n"
    "one=00000001, \"1\", Command, clBlack\n"
    "jump=01010001, \"&clBlue&БП\", Address, clBlue\n"
    "[Address]\n"
    "a=, \"\", Digits, clNone\n"
    "[Digits]\n"
    "d0=00000000, \"00\", Command, clNone\n"
    "d2=00000010, \"02\", Command, clNone\n";

class ProgramEditorRowsTest : public testing::Test {
protected:
    // The definition must exist on disk before LoadDefinition reads it, hence the write first.
    ProgramEditorRowsTest()
    {
        test::WriteFile(Folder.Path() / "test.dis", Definition);
        Disassembler.LoadDefinition(Folder.Path() / "test.dis");
    }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < Rows.Count(); ++i)
            texts.push_back(Rows.Line(i).Text);
        return texts;
    }

    test::TTempFolder Folder;
    TUniDisassembler Disassembler;
    // Rows starts empty, so the first Refresh reports every row.
    TProgramEditorRows Rows;
};

TEST_F(ProgramEditorRowsTest, UnmatchedStepsShowQuestionMarks)
{
    const std::vector<std::uint8_t> program = {0x01, 0x77, 0x51, 0x02, 0x00};
    // Step 1 has no command, step 2 is the jump, step 3 is read as its address through the Digits
    // section, and step 4, read as a command, finds no text; an unmatched step gets clNone.
    EXPECT_EQ(Rows.Refresh(Disassembler, program), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"1", "???", "&clBlue&БП", "02", "???"}));
    EXPECT_EQ(Rows.Line(0).Color, clBlack);
    EXPECT_EQ(Rows.Line(1).Color, clNone);
    EXPECT_EQ(Rows.Line(2).Color, clBlue);
}

TEST_F(ProgramEditorRowsTest, OnlyRowsWhoseTextChangedAreReported)
{
    std::vector<std::uint8_t> program = {0x01, 0x01, 0x01, 0x01};
    Rows.Refresh(Disassembler, program);
    // A second Refresh of the same bytes compares against the stored texts and finds no change.
    EXPECT_TRUE(Rows.Refresh(Disassembler, program).empty()) << "nothing changed";

    program[1] = 0x77;
    EXPECT_EQ(Rows.Refresh(Disassembler, program), std::vector<int>{1});
    // A jump turns the next step into its address.
    program[1] = 0x51;
    program[2] = 0x02;
    // Making step 1 a jump changes row 1 and turns row 2 into its address, so both are reported.
    EXPECT_EQ(Rows.Refresh(Disassembler, program), (std::vector<int>{1, 2}));
    program[2] = 0x01;
    program[3] = 0x77;
    EXPECT_EQ(Rows.Refresh(Disassembler, program), (std::vector<int>{2, 3}));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"1", "&clBlue&БП", "1", "???"}));

    // A shorter program drops the rows beyond it.
    program.resize(2);
    // Rows beyond the new length are dropped without being reported, and the two that remain did
    // not change.
    EXPECT_TRUE(Rows.Refresh(Disassembler, program).empty());
    EXPECT_EQ(Rows.Count(), 2);
}

TEST(ProgramEditorText, AddressesAndCodesAsTheEditorShowsThem)
{
    // The address is zero-padded to the digits of the last step, three for 105 steps. With the
    // B3-21 numbering, step 13 becomes 13 / 6 = 2 and 13 % 6 = 1, giving "21. ".
    EXPECT_EQ(EditorAddressText(0, 105, false), "000. ");
    EXPECT_EQ(EditorAddressText(104, 105, false), "104. ");
    EXPECT_EQ(EditorAddressText(13, 60, true), "21. ");
    EXPECT_EQ(EditorCodeText(0x5A), "5-");
    EXPECT_EQ(EditorCodeText(0x0F), "0 ");
    EXPECT_EQ(EditorCodeText(0xDB), "ГL");
}

// The B3-21 numbers its steps six to each ten while the setting is on; other models and
// the setting off number them straight.
TEST(ProgramEditorText, B321AddressesFollowTheSetting)
{
    test::TRecordingLog log;
    test::TAppFolder app;
    app.AddLanguage("English", "");
    // The app folder gets a language and two machine configurations so the simulator can switch
    // between models.
    app.AddMachine("B3-21.cfg", "TB321Machine");
    app.AddMachine("MK-61.cfg", "TMK61Machine");
    TSimulator simulator(app.Path(), {});

    std::vector<std::string> b321, straight;
    for (int step = 0; step < 60; ++step) {
        b321.push_back(std::to_string(step / 6) + std::to_string(step % 6) + ". ");
        // Straight numbering pads to two digits, as 60 steps need.
        straight.push_back((step < 10 ? "0" : "") + std::to_string(step) + ". ");
    }
    const struct {
        const char* Model;
        bool Setting;
        const std::vector<std::string>& Addresses;
    } cases[] = {
        {"B3-21.cfg", true, b321},
        {"B3-21.cfg", false, straight},
        {"MK-61.cfg", true, straight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Model) + (c.Setting ? " on" : " off"));
        simulator.SetMachineIndex(simulator.Machines().IndexOf(c.Model, ""));
        simulator.ShowTrueAddressesB321 = c.Setting;
        std::vector<std::string> addresses;
        for (int step = 0; step < 60; ++step)
            addresses.push_back(EditorAddressText(step, 60, ShowsB321Addresses(simulator)));
        EXPECT_EQ(addresses, c.Addresses);
    }
}

// A row's hint describes the command its step belongs to: an address step the jump
// before it. Without a language the texts are the describer's keys.
TEST(ProgramEditorText, HintsDescribeTheCommandOfTheirRow)
{
    TAssemblerRegistry registry;
    // Registering the assembler classes lets each definition file's CLASS entry pick its assembler
    // by name.
    RegisterAssemblerClasses(registry);
    test::TTempFolder folder;
    test::WriteFile(folder.Path() / "B3-34.asm", "[COMMON]\nCLASS=TAssemblerB334\n");
    test::WriteFile(folder.Path() / "B3-21.asm", "[COMMON]\nCLASS=TAssemblerB321\n");
    TUniAssembler b334(registry);
    b334.LoadDefinition(folder.Path() / "B3-34.asm");
    const std::vector<std::uint8_t> program = {0x1C, 0x51, 0x23, 0x45, 0x51, 0x1F};
    // Rows 2 and 5 are address steps, so they repeat the hint of the jump before them; the hints
    // stay keys because no language is loaded.
    const std::vector<std::string> hints = {"SSin", "SGoto SA2SA3", "SGoto SA2SA3", "SStoreSR5", "SGoto SA1SAF", "SGoto SA1SAF"};
    for (int row = 0; row < static_cast<int>(program.size()); ++row)
        EXPECT_EQ(EditorHint(b334, program, row), hints[static_cast<std::size_t>(row)]) << row;
    // On its own, the code that served as an address in row 5 has no command and so no hint.
    EXPECT_EQ(EditorHint(b334, std::vector<std::uint8_t>{0x1F}, 0), "") << "a code with no command";
    // A row past the end of the program gives an empty hint.
    EXPECT_EQ(EditorHint(b334, program, 6), "");
    TUniAssembler b321(registry);
    b321.LoadDefinition(folder.Path() / "B3-21.asm");
    EXPECT_EQ(EditorHint(b321, program, 0), "") << "no describer for the B3-21";
    // An assembler with no definition loaded gives no hint either.
    EXPECT_EQ(EditorHint(TUniAssembler(registry), program, 0), "");
}

} // namespace
} // namespace qv
