// The program listing format: every sample saved as a listing reads back to the same
// program, a listing that does not assemble loads nothing, and a program typed in as a
// book prints it runs its example.

#include "files/Filers.h"
#include "files/ListingFilers.h"
#include "files/SimulatorDocument.h"
#include "models/ModelClasses.h"
#include "program/AssemblerClasses.h"
#include "program/ListingAssembler.h"
#include "shell/Simulator.h"
#include "support/FileWriting.h"
#include "support/KeySequence.h"
#include "support/ManualClock.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <utility>
#include <string>
#include <vector>

namespace qv {
namespace {

namespace fs = std::filesystem;

const fs::path Dist = QV_TEST_DIST_DIR;

std::string ReadWhole(const fs::path& Path)
{
    std::ifstream stream(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

class ListingFilersTest : public ::testing::Test {
protected:
    ListingFilersTest()
    {
        static const bool registered = [] {
            RegisterModelClasses();
            RegisterAssemblerClasses();
            return true;
        }();
        (void)registered;
        Simulator = std::make_unique<TSimulator>(Dist, TMachineContext{.Clock = &Clock});
    }

    TElektronikaProgrammableMachine& Machine()
    {
        auto* machine = dynamic_cast<TElektronikaProgrammableMachine*>(Simulator->Machine());
        EXPECT_NE(machine, nullptr);
        return *machine;
    }

    void SelectModel(std::string_view FileName)
    {
        Simulator->SetMachineIndex(Simulator->Machines().IndexOf(FileName, ""));
        Machine().SetActive(true);
    }

    void ImportListing(const fs::path& File)
    {
        Simulator->Document().LoadFromFile(File, Importers().IndexOf(ListingImporterClass));
    }

    // Presses the keys (B3-34 legends), runs the program until it stops and returns the
    // display.
    std::string Run(std::string_view Keys)
    {
        test::PressKeys(Machine(), test::B334KeyNumbers(Keys));
        auto& timer = static_cast<TManualTimer&>(Machine().Timer());
        for (int tick = 0; tick < 100000 && timer.Fire(); ++tick)
            ;
        return test::PressKeys(Machine(), "");
    }

    test::TManualClock Clock;
    std::unique_ptr<TSimulator> Simulator;
    test::TTempFolder Files;
};

TEST_F(ListingFilersTest, EverySampleReadsBackToTheSameProgram)
{
    int samples = 0;
    for (const auto& entry : fs::directory_iterator(Dist / "Programs")) {
        SCOPED_TRACE(entry.path().filename().string());
        Simulator->Open(entry.path(), -1);
        const std::vector<std::uint8_t> program = Machine().ProgramMemory.Data;
        const std::string title = Simulator->Document().Title;
        const fs::path listing = Files.Path() / "program.lst";
        Simulator->Document().SaveToFile(listing, Exporters().IndexOf(ListingExporterClass));
        const std::string text = ReadWhole(listing);
        EXPECT_TRUE(text.starts_with("00")) << text;
        for (int i = 0; i < Machine().ProgramMemory.Size(); ++i)
            Machine().ProgramMemory.SetByte(i, 0x50);
        ImportListing(listing);
        EXPECT_EQ(Machine().ProgramMemory.Data, program) << text;
        EXPECT_EQ(Simulator->Document().Title, title) << "the properties stay";
        ++samples;
    }
    EXPECT_GE(samples, 8);
}

// What the editor's copy puts on the clipboard and its paste reads back: every selection
// of every sample, pasted where it was copied from, gives the same memory. A selection
// that begins or ends inside a two-step command is copied as the whole command.
TEST_F(ListingFilersTest, CopyThenPasteOfEverySelectionGivesTheSameMemory)
{
    int selections = 0;
    for (const auto& entry : fs::directory_iterator(Dist / "Programs")) {
        SCOPED_TRACE(entry.path().filename().string());
        Simulator->Open(entry.path(), -1);
        TSimulatorDocument& document = Simulator->Document();
        TAssembler& assembler = *document.Assembler.Assembler();
        const std::vector<std::uint8_t> program = Machine().ProgramMemory.Data;
        const int used = UsedSteps(program);
        for (int first = 0; first < used; ++first) {
            for (int last = first; last < used; ++last) {
                Machine().ProgramMemory.Data = program;
                const std::string text = ListingText(document, first, last - first + 1);
                std::fill(Machine().ProgramMemory.Data.begin(), Machine().ProgramMemory.Data.end(), 0x50);
                const int start = CommandStart(assembler, program, first);
                int end = 0;
                ASSERT_NO_THROW(end = PasteListing(document, text, start)) << first << ".." << last << "\n" << text;
                ASSERT_LE(start, first);
                ASSERT_GT(end, last) << text;
                ASSERT_LE(end - last, 2) << "at most the address step of a jump more";
                for (int i = 0; i < Machine().ProgramMemory.Size(); ++i) {
                    const std::uint8_t expected = i >= start && i < end ? program[static_cast<std::size_t>(i)] : 0x50;
                    ASSERT_EQ(Machine().ProgramMemory.GetByte(i), expected) << first << ".." << last << ", step " << i;
                }
                ++selections;
            }
        }
    }
    EXPECT_GT(selections, 1000);
}

TEST_F(ListingFilersTest, ACopyWidensToTheWholeJump)
{
    SelectModel("MK-61.cfg");
    const std::vector<std::uint8_t> program{0x01, 0x51, 0x23, 0x50};
    for (std::size_t i = 0; i < program.size(); ++i)
        Machine().ProgramMemory.SetByte(static_cast<int>(i), program[i]);
    const std::string jump = ListingText(Simulator->Document(), 1, 2);
    EXPECT_EQ(ListingText(Simulator->Document(), 2, 1), jump) << "from the address step";
    EXPECT_EQ(ListingText(Simulator->Document(), 1, 1), jump) << "up to the jump";
    EXPECT_NE(jump.find("23"), std::string::npos) << jump;
    // The B3-21's address steps are no commands of their own either.
    SelectModel("B3-21.cfg");
    for (const auto& [step, code] : {std::pair{0, 0x14}, {1, 0x58}, {2, 0x22}})
        Machine().ProgramMemory.SetByte(step, static_cast<std::uint8_t>(code));
    const std::string b321 = ListingText(Simulator->Document(), 2, 1);
    EXPECT_EQ(b321, ListingText(Simulator->Document(), 1, 2));
    EXPECT_EQ(b321.find('?'), std::string::npos) << b321;
}

// A listing may spell the commands as the command table and the keys show them.
TEST_F(ListingFilersTest, APasteTakesTheSpellingsOfTheWindows)
{
    SelectModel("MK-61.cfg");
    const int end = PasteListing(Simulator->Document(), "F sin  Кх≠0 0\nК max В/О\nFL0 02\nБП 05\nF x2", 3);
    EXPECT_EQ(end, 12);
    const std::vector<std::uint8_t> pasted(Machine().ProgramMemory.Data.begin() + 3,
                                           Machine().ProgramMemory.Data.begin() + end);
    EXPECT_EQ(pasted, (std::vector<std::uint8_t>{0x1C, 0x70, 0x36, 0x52, 0x5D, 0x02, 0x51, 0x05, 0x22}));
    EXPECT_THROW(PasteListing(Simulator->Document(), "БП", 0), EListingError);
}

TEST_F(ListingFilersTest, AListingThatDoesNotAssembleLoadsNothing)
{
    SelectModel("MK-61.cfg");
    Machine().ProgramMemory.SetByte(0, 0x42);
    const fs::path listing = Files.Path() / "wrong.lst";
    test::WriteFile(listing, "00 П→x 2\n01 С/П\n02 БП ЖЖ\n");
    try {
        ImportListing(listing);
        FAIL() << "no error";
    } catch (const ESimulatorException& error) {
        EXPECT_EQ(std::string(error.what()), "line 3, column 7, \"ЖЖ\": no address");
    }
    EXPECT_EQ(Machine().ProgramMemory.GetByte(0), 0x42);
    EXPECT_EQ(Machine().ProgramMemory.GetByte(1), 0x00);
}

TEST_F(ListingFilersTest, DetectedByItsFirstWords)
{
    SelectModel("MK-61.cfg");
    const fs::path listing = Files.Path() / "detected.lst";
    const std::string text = "; adds two numbers, in a listing longer than a program memory dump can be\n"
                             "2 В↑ 3 + С/П ; two, three, their sum, stop\n";
    ASSERT_GT(text.size(), 105u);
    test::WriteFile(listing, text);
    Simulator->Document().LoadFromFile(listing, -1);
    EXPECT_EQ(Machine().ProgramMemory.GetByte(3), 0x10);
    EXPECT_EQ(Machine().ProgramMemory.GetByte(4), 0x50);
}

// Detection reads the whole file: the first command may follow any number of comment
// lines, and a short listing is a listing, not a memory dump; a short TXT listing stays
// the HMK dump it has always been read as.
TEST_F(ListingFilersTest, DetectionReadsWhatItNeeds)
{
    SelectModel("MK-61.cfg");
    std::string commented;
    for (int i = 0; i < 10000; ++i)
        commented += "; a line of the program's description\n";
    const struct {
        const char* Why;
        std::string Text;
        std::uint8_t Step3;
    } cases[] = {
        {"after 10,000 comment lines", commented + "2 В↑ 3 + С/П\n", 0x10},
        {"in 13 bytes", "2 В↑ 3 + С/П", 0x10},
        {"a TXT listing of at most 105 bytes", "0  02\n1  0E\n2  03\n3  10\n4  50\n", '0'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        const fs::path file = Files.Path() / "detected.lst";
        test::WriteFile(file, c.Text);
        Simulator->Open(file, -1);
        EXPECT_EQ(Machine().ProgramMemory.GetByte(3), c.Step3);
    }
}

// A program file named on the desktop program's command line opens as in File > Open and
// qv run: into the MK-61 when no model is remembered.
TEST_F(ListingFilersTest, TheCommandLineOpensProgramsAsFileOpenDoes)
{
    const fs::path listing = Files.Path() / "sum.lst";
    test::WriteFile(listing, "00. 2\n01. В↑\n02. 3\n03. +\n04. С/П\n");
    const fs::path hmk = Files.Path() / "sum.hmk";
    test::WriteFile(hmk, std::string("\x02\x0E\x03\x10\x50", 5));
    for (const fs::path& file : {listing, hmk}) {
        SCOPED_TRACE(file.filename().string());
        Simulator = std::make_unique<TSimulator>(Dist, TMachineContext{.Clock = &Clock});
        bool asked = false;
        Simulator->Start(file, [&] { asked = true; });
        ASSERT_NE(Simulator->Machine(), nullptr);
        EXPECT_FALSE(asked);
        EXPECT_EQ(Simulator->Document().MachineFile, "MK-61.cfg");
        EXPECT_EQ(Machine().ProgramMemory.GetByte(3), 0x10);
        EXPECT_EQ(Simulator->Document().FileName, file);
    }
}

TEST_F(ListingFilersTest, OfferedForTheModelsWithAnAssembler)
{
    for (const char* model : {"B3-34.cfg", "MK-61.cfg", "MK-52.cfg", "MK-54.cfg", "MK-56.cfg", "B3-21.cfg"}) {
        SelectModel(model);
        EXPECT_TRUE(ListingImporterClass.IsAvailable(Simulator->Document())) << model;
        EXPECT_TRUE(ListingExporterClass.IsAvailable(Simulator->Document())) << model;
    }
    Simulator->SetMachineIndex(Simulator->Machines().IndexOf("B3-37.cfg", ""));
    EXPECT_FALSE(ListingImporterClass.IsAvailable(Simulator->Document()));
}

// The solution of the quadratic equation x² + px + q = 0 as MK-61 books print it, in
// the MK-61's names with address and code columns; the example x² - 3x + 2 = 0 has the
// roots 2 and 1.
TEST_F(ListingFilersTest, AProgramTypedInAsPrintedRunsItsExample)
{
    SelectModel("MK-61.cfg");
    const fs::path listing = Files.Path() / "quadratic.lst";
    test::WriteFile(listing,
                    "; x² + px + q = 0.  p В↑ q В/О С/П: x1;  С/П: x2\n"
                    "00. x→П 2   42\n"
                    "01. ↔       14\n"
                    "02. 2       02\n"
                    "03. ÷       13\n"
                    "04. /-/     0L\n"
                    "05. x→П 1   41\n"
                    "06. Fx²     22\n"
                    "07. П→x 2   62\n"
                    "08. -       11\n"
                    "09. F√      21\n"
                    "10. x→П 3   43\n"
                    "11. П→x 1   61\n"
                    "12. +       10\n"
                    "13. С/П     50\n"
                    "14. П→x 1   61\n"
                    "15. П→x 3   63\n"
                    "16. -       11\n"
                    "17. С/П     50\n"
                    "18. БП      51\n"
                    "19. 00      00\n");
    ImportListing(listing);
    EXPECT_EQ(Run("3 /-/ В↑ 2 В/О С/П"), " 2.          ");
    EXPECT_EQ(Run("С/П"), " 1.          ");
}

} // namespace
} // namespace qv
