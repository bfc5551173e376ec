/*
 * Runs the qv command-line program as a child process against a private copy of the application's
 * data folders, and checks what it prints and how it exits. One copy is made per test suite and
 * shared by all its tests, and each test also gets its own scratch folder for the files it writes.
 * The exit codes checked are 0 on success, 2 for wrong usage, 1 for files that cannot be read or
 * written, and 3 when a program does not stop. Errors go to standard error as lines starting with
 * qv:, and standard output then stays empty.
 */
#include "shell/ConfigFile.h"
#include "support/ChildProcess.h"
#include "support/FileWriting.h"
#include "support/RecordingLog.h"
#include "support/RecordingMessageSink.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace qv {
namespace {

namespace fs = std::filesystem;
using test::TChildResult;

// The runner executable under test, and the tree whose data folders the suite copies.
const fs::path Runner = QV_RUNNER;
const fs::path Dist = QV_TEST_DIST_DIR;

const std::string GcdSample = "MK-61 Greatest common divisor.qv";

// Splits on newlines. A final newline adds no empty line, so the number of lines equals the number
// of printed rows.
std::vector<std::string> Lines(const std::string& Text)
{
    std::vector<std::string> lines;
    std::istringstream stream(Text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

std::string ReadWhole(const fs::path& Path)
{
    // Reads every byte in binary mode; a file that cannot be opened gives an empty string.
    std::ifstream stream(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// A copy of the runnable tree's data folders, so that the runner's log and settings file
// never land in the shipped tree, and a folder for the files the tests write.
class QvRunnerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Made once for all tests, so a test that changes shared state, such as the settings file,
        // must undo it. Base starts empty, and the runner writes its log and settings there.
        App = std::make_unique<test::TTempFolder>();
        for (const char* folder : {"Calculators", "Languages", "Programs"})
            fs::copy(Dist / folder, App->Path() / folder, fs::copy_options::recursive);
        fs::create_directory(App->Path() / "Base");
    }
    static void TearDownTestSuite() { App.reset(); }

    // Runs "qv --folder APP Arguments...".
    static TChildResult Qv(std::vector<std::string> Arguments)
    {
        // --folder goes in front of every command, so the runner reads the copy and never the
        // shipped tree.
        Arguments.insert(Arguments.begin(), {"--folder", App->Path().string()});
        return test::RunChild(Runner, Arguments);
    }
    // Samples are read from the shared copy; files a test writes go to its own Files folder.
    static std::string Sample(const std::string& Name) { return (App->Path() / "Programs" / Name).string(); }
    std::string Scratch(const std::string& Name) const { return (Files.Path() / Name).string(); }

    // The runner succeeded and wrote nothing to standard error.
    static void ExpectSuccess(const TChildResult& Result, const std::string& What)
    {
        // What names the case in a failure message, and standard error is shown with a wrong exit
        // code.
        EXPECT_EQ(Result.ExitCode, 0) << What << "\n" << Result.Err;
        EXPECT_EQ(Result.Err, "") << What;
    }

    static std::unique_ptr<test::TTempFolder> App;
    test::TTempFolder Files;
};

std::unique_ptr<test::TTempFolder> QvRunnerTest::App;

TEST_F(QvRunnerTest, HelpDescribesEveryCommand)
{
    const TChildResult main = Qv({"--help"});
    ExpectSuccess(main, "--help");
    EXPECT_NE(main.Out.find("Usage: qv"), std::string::npos);
    // Each command must appear in the main help with two spaces before it and one after it. Its
    // own --help must start with Usage: qv and the command's name; rfind at position 0 is a prefix
    // test.
    for (const char* command : {"models", "keys", "run", "list", "convert", "bench", "asm"}) {
        EXPECT_NE(main.Out.find(std::string("  ") + command + " "), std::string::npos) << command;
        const TChildResult help = Qv({command, "--help"});
        ExpectSuccess(help, command);
        EXPECT_EQ(help.Out.rfind(std::string("Usage: qv ") + command, 0), 0u) << command;
    }
}

TEST_F(QvRunnerTest, ModelsListsTheCatalogue)
{
    const TChildResult result = Qv({"models"});
    ExpectSuccess(result, "models");
    const std::vector<std::string> lines = Lines(result.Out);
    // There is one line per model: the file, the machine class and the display name, separated by
    // tabs. A fourth field appears only for a model with a chip-exact mode, and any fifth field is
    // an error.
    ASSERT_EQ(lines.size(), 12u) << result.Out;
    int chipExact = 0;
    for (const std::string& line : lines) {
        std::istringstream fields(line);
        std::string file, machineClass, name, mode, extra;
        ASSERT_TRUE(std::getline(fields, file, '\t') && std::getline(fields, machineClass, '\t') &&
                    std::getline(fields, name, '\t'))
            << line;
        if (std::getline(fields, mode, '\t')) {
            EXPECT_EQ(mode, "chip-exact") << line;
            ++chipExact;
        }
        EXPECT_FALSE(std::getline(fields, extra, '\t')) << line;
        EXPECT_TRUE(file.ends_with(".cfg")) << line;
        EXPECT_TRUE(machineClass.starts_with("T") && machineClass.ends_with("Machine")) << line;
        // A name shaped like S…Name would be a language key that was never translated.
        EXPECT_FALSE(name.empty() || (name.starts_with("S") && name.ends_with("Name"))) << "a language key: " << line;
    }
    EXPECT_NE(result.Out.find("MK-61.cfg\tTMK61Machine\t"), std::string::npos);
    // The B3-34, MK-52, MK-54, MK-56 and MK-61.
    EXPECT_EQ(chipExact, 5);
}

TEST_F(QvRunnerTest, KeysPrintTheDisplay)
{
    struct KeysCase {
        std::vector<std::string> Arguments;
        const char* Display;
    };
    // Each case keys codes after the model, which may be given by class name, by file name in any
    // case, or with the hyphen and extension left out. N=P sets switch N to position P before the
    // keys, and --chip selects the chips' rounding. The display is printed as a fixed-width line
    // with the exponent at its end.
    const KeysCase cases[] = {
        {{"TMK61Machine", "21", "24", "22", "18"}, " 5.          "},  // 2 В↑ 3 +
        {{"mk-61.CFG", "21", "24", "22", "18"}, " 5.          "},    // by file name, any case
        {{"MK61", "21", "24", "22", "18"}, " 5.          "},         // hyphen and extension left out
        {{"MK-61.cfg"}, " 0.          "},                            // no keys
        // The angle switch: sin 30 in degrees (the face's position), then in radians.
        {{"MK-61", "22", "25", "0", "10"}, " 5.       -01"},
        {{"MK-61", "31=0", "22", "25", "0", "10"}, "-9.8803162-01"},
        // 99999999 × 2 with the chips' rounding, and with the written rules.
        {{"MK-61", "--chip", "12", "12", "12", "12", "12", "12", "12", "12", "24", "21", "19"}, " 2.        08"},
        {{"MK-61", "12", "12", "12", "12", "12", "12", "12", "12", "24", "21", "19"}, " 1.9999999 08"},
        // Switched off, the calculator takes no keys.
        {{"MK-61", "30=0", "21"}, " 0.          "},
        {{"B3-21.cfg", "19", "13", "20", "18"}, "  3,           "},
    };
    for (const KeysCase& c : cases) {
        std::vector<std::string> arguments = {"keys"};
        arguments.insert(arguments.end(), c.Arguments.begin(), c.Arguments.end());
        const TChildResult result = Qv(arguments);
        ExpectSuccess(result, c.Arguments.front());
        EXPECT_EQ(result.Out, std::string(c.Display) + "\n") << c.Arguments.front();
    }
}

// F ПРГ, the program ИП0 ИП1 + С/П, F АВТ, 2 П0 3 П1 В/О С/П.
const std::vector<std::string> AddingProgram = {"0", "28", "6", "25", "6", "20", "18", "4", "0",
                                                "27", "21", "7", "25", "22", "7", "20", "3", "4"};

TEST_F(QvRunnerTest, AProgramKeyedInRunsAndShowsItsState)
{
    std::vector<std::string> arguments = {"keys", "MK-61", "--trace", "--show", "stack", "--show", "returns",
                                          "--show", "registers"};
    arguments.insert(arguments.end(), AddingProgram.begin(), AddingProgram.end());
    const TChildResult result = Qv(arguments);
    ExpectSuccess(result, "keys");
    const std::vector<std::string> lines = Lines(result.Out);
    // --trace prints each key with the display after it. Then come the final display and the shown
    // blocks in order: 5 stack rows, 6 return-stack rows and 15 registers, so 18 + 1 + 5 + 6 + 15
    // = 45 lines.
    ASSERT_EQ(lines.size(), AddingProgram.size() + 1 + 5 + 6 + 15) << result.Out;
    EXPECT_EQ(lines[1], "28\t          00");               // programming mode: the address
    EXPECT_EQ(lines[7], "4\t 50 10 61 04");                // С/П stored at step 3
    EXPECT_EQ(lines[AddingProgram.size() - 1], "4\t 5.          ");
    EXPECT_EQ(lines[AddingProgram.size()], " 5.          ");  // the final display
    // These are the rows after the final display, each a name, a tab and a value.
    const std::vector<std::string> rows(lines.begin() + static_cast<std::ptrdiff_t>(AddingProgram.size()) + 1,
                                        lines.end());
    const std::vector<std::string> expected = {
        "T\t2", "Z\t2", "Y\t3", "X\t5", "X1\t3",                       // stack
        "S\t0", "0\t0", "1\t0", "2\t0", "3\t0", "4\t0",                // return stack
        "0\t2", "1\t3", "2\t0", "3\t0", "4\t0", "5\t0", "6\t0", "7\t0",  // registers
        "8\t0", "9\t0", "A\t0", "B\t0", "C\t0", "D\t0", "E\t0"};
    EXPECT_EQ(rows, expected);
}

TEST_F(QvRunnerTest, SavedDocumentsRunAgain)
{
    // Numbers keyed into the greatest-common-divisor sample, saved in both forms.
    for (const bool text : {false, true}) {
        // text false saves the binary form; text true adds --text for the readable form that
        // starts with group Document. Both saved files keep the keyed numbers, so running them
        // again from step 0 shows 21.
        const std::string saved = Scratch(text ? "gcd-text.qv" : "gcd.qv");
        std::vector<std::string> arguments = {"keys", "--doc", Sample(GcdSample), "20", "25", "10",
                                              "20", "24", "15", "17", "21", "--save", saved};
        if (text)
            arguments.push_back("--text");
        const TChildResult keyed = Qv(arguments);
        ExpectSuccess(keyed, saved);
        EXPECT_EQ(keyed.Out, " 462.        \n");
        EXPECT_EQ(ReadWhole(saved).starts_with("group Document"), text);

        const TChildResult run = Qv({"run", saved, "--from", "0"});
        ExpectSuccess(run, saved);
        EXPECT_EQ(run.Out, " 21.         \n");
    }

    // The sample as shipped: both numbers 0, so it stops at once with 0.
    const TChildResult sample = Qv({"run", Sample(GcdSample)});
    ExpectSuccess(sample, "sample");
    EXPECT_EQ(sample.Out, " 0.          \n");

    // --show state prints the display, then the whole document in its text form with \r\n line
    // ends.
    const TChildResult state = Qv({"keys", "--doc", Sample(GcdSample), "--show", "state"});
    ExpectSuccess(state, "state");
    EXPECT_TRUE(state.Out.starts_with(" 0.          \ngroup Document\r\n  Title = \"Greatest common divisor\"\r\n"));
    EXPECT_NE(state.Out.find("MachineClassName = \"TMK61Machine\""), std::string::npos);
}

TEST_F(QvRunnerTest, LegacyProgramsGoIntoTheChosenModel)
{
    // A TXT listing of 2 В↑ 3 + С/П, with notes after the codes; a listing no longer
    // than an HMK file can be would be read as one.
    const std::string listing = Scratch("add.txt");
    // Each line holds an address, a hex code and free notes. The same file runs on two models
    // chosen with --model. keys --doc loads it without --model, and its one key starts it from
    // step 0.
    test::WriteFile(listing,
                    "0  02  the first number\n1  0E  В↑ moves it to Y\n2  03  the second number\n"
                    "3  10  adds them\n4  50  and stops\n");
    for (const char* model : {"B3-34", "MK-61"}) {
        const TChildResult run = Qv({"run", listing, "--model", model});
        ExpectSuccess(run, model);
        EXPECT_EQ(run.Out, " 5.          \n") << model;
    }
    const TChildResult keys = Qv({"keys", "--doc", listing, "4"});  // С/П from step 0, on the MK-61
    ExpectSuccess(keys, "keys");
    EXPECT_EQ(keys.Out, " 5.          \n");
    const TChildResult list = Qv({"list", listing, "--model", "TB334Machine"});
    ExpectSuccess(list, "list");
    const std::vector<std::string> lines = Lines(list.Out);
    // list prints one line per step of the chosen model's memory, here 98, with two-digit
    // addresses because the last address is 97.
    ASSERT_EQ(lines.size(), 98u);
    EXPECT_EQ(lines[3], "03\t10\t+");
}

TEST_F(QvRunnerTest, ListShowsAddressesCodesAndMnemonics)
{
    const TChildResult result = Qv({"list", Sample(GcdSample)});
    ExpectSuccess(result, "list");
    const std::vector<std::string> lines = Lines(result.Out);
    // The sample has 105 steps, so addresses take three digits, padded as StepAddressText pads
    // them, and the code column uses the display's glyphs.
    ASSERT_EQ(lines.size(), 105u);
    const std::vector<std::string> start = {"000\t42\tП2", "001\t14\tXY", "002\t41\tП1", "003\t61\tИП1"};
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4), start);
    EXPECT_EQ(lines[12], "012\t0L\t/-/");           // B in the display's notation
    EXPECT_EQ(lines[14], "014\t51\tБП");            // a jump ...
    EXPECT_EQ(lines[15], "015\t03\t03");            // ... and its address step
    EXPECT_EQ(lines[104], "104\t00\t0");

    const TChildResult model = Qv({"list", "B3-21"});
    ExpectSuccess(model, "B3-21");
    const std::vector<std::string> b321 = Lines(model.Out);
    ASSERT_EQ(b321.size(), 60u);
    // A model name alone lists its empty memory. This model counts six steps to each ten, so row
    // 13 carries address 21.
    EXPECT_TRUE(b321[13].starts_with("21\t00\t")) << b321[13];  // six steps to each ten
}

TEST_F(QvRunnerTest, AsmReadsAListingThatListPrintsAgain)
{
    const TChildResult help = Qv({"asm", "--help"});
    // The help must show the listing grammar: an optional address, commands each with an optional
    // code, and a comment after ;.
    EXPECT_NE(help.Out.find("line     = [address] {command [code]} [; comment]"), std::string::npos) << help.Out;

    // 2 В↑ 3 + С/П in the MK-61's names, with addresses and codes.
    const std::string listing = Scratch("add.lst");
    test::WriteFile(listing, "00. 2 02\n01. В↑ 0E\n02. 3 03 ; the second number\n03. + 10\n04. С/П 50\n");
    for (const char* model : {"MK-61", "B3-34"}) {
        const TChildResult run = Qv({"asm", listing, "--model", model, "--run"});
        ExpectSuccess(run, model);
        EXPECT_EQ(run.Out, " 5.          \n") << model;
    }
    const TChildResult printed = Qv({"asm", listing});
    ExpectSuccess(printed, "asm");
    // Printed back, each step has a three-digit address, the command name padded to a column, and
    // the code. The names come out in the printed spelling, ^ and S/P, not in the spelling that
    // was read.
    EXPECT_EQ(printed.Out, "000  2           02\n001  ^           0E\n002  3           03\n003  +           10\n"
                           "004  S/P         50\n");

    const std::string document = Scratch("add.qv");
    ExpectSuccess(Qv({"asm", listing, "--out", document}), "--out");
    // list --listing writes the same form as asm, so reading the saved document back reproduces
    // the printed text.
    const TChildResult again = Qv({"list", document, "--listing"});
    ExpectSuccess(again, "list --listing");
    EXPECT_EQ(again.Out, printed.Out);

    // The B3-21's own addresses: six steps to each ten.
    const std::string b321 = Scratch("b321.lst");
    // Steps 0 to 4 take the addresses 00 to 04, the jump's address fills step 5, and step 6 is 10.
    // The jump to 11, step 7, skips the 1, so the display shows 5.
    test::WriteFile(b321, "00 2\n01 ^\n02 3\n03 +\n04 БП 11\n10 1\n11 С/П\n");
    const TChildResult run = Qv({"asm", b321, "--model", "B3-21", "--run"});
    ExpectSuccess(run, "B3-21");
    EXPECT_NE(run.Out.find(" 5,"), std::string::npos) << run.Out;

    const std::string wrong = Scratch("wrong.lst");
    // П2 takes one step, so the next line must carry address 01. 02 is refused with its line, its
    // column and the quoted token, exit code 1, and nothing on standard output.
    test::WriteFile(wrong, "00 П2\n02 ИП2\n");
    const TChildResult error = Qv({"asm", wrong});
    EXPECT_EQ(error.ExitCode, 1);
    EXPECT_EQ(error.Out, "");
    EXPECT_NE(error.Err.find("wrong.lst: line 2, column 1, \"02\": the address does not match step 1"),
              std::string::npos)
        << error.Err;
    // A --model that cannot be used here is a usage error, exit code 2.
    const TChildResult none = Qv({"asm", listing, "--model", "B3-37"});
    EXPECT_EQ(none.ExitCode, 2) << none.Err;
}

TEST_F(QvRunnerTest, ConvertWritesEachForm)
{
    const std::string text = Scratch("gcd.txt.qv");
    const std::string binary = Scratch("gcd.bin.qv");
    const std::string hmk = Scratch("gcd.hmk");
    // The forms are chained so that each one is read as well as written: binary from the sample,
    // text from binary, and the legacy form from text.
    ExpectSuccess(Qv({"convert", Sample(GcdSample), binary, "--to", "binary"}), "binary");
    ExpectSuccess(Qv({"convert", binary, text, "--to", "text"}), "text");
    ExpectSuccess(Qv({"convert", text, hmk, "--to", "hmk"}), "hmk");
    EXPECT_TRUE(ReadWhole(text).starts_with("group Document"));
    EXPECT_FALSE(ReadWhole(binary).starts_with("group"));
    // The legacy form holds one byte per step, 105 for this program.
    EXPECT_EQ(fs::file_size(hmk), 105u);

    // Every form lists the same program.
    const std::string original = Qv({"list", Sample(GcdSample)}).Out;
    ASSERT_FALSE(original.empty());
    for (const std::string& file : {text, binary, hmk})
        EXPECT_EQ(Qv({"list", file}).Out, original) << file;
}

TEST_F(QvRunnerTest, BenchReportsEveryProgram)
{
    // --seconds bounds each program's run. Each line must be the program's name, a tab and a
    // positive number.
    const TChildResult result = Qv({"bench", "--seconds", "0.05"});
    ExpectSuccess(result, "bench");
    const std::vector<std::string> lines = Lines(result.Out);
    const std::vector<std::string> names = {"mk61-counting-loop", "mk61-fl0-loop", "mk61-functions-loop",
                                            "b321-counting-loop", "mk61-eight-queens"};
    ASSERT_EQ(lines.size(), names.size()) << result.Out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        ASSERT_TRUE(lines[i].starts_with(names[i] + "\t")) << lines[i];
        EXPECT_GT(std::stod(lines[i].substr(names[i].size() + 1)), 0) << lines[i];
    }
    // Programs named on the command line are still reported in the catalogue's order, not in the
    // order given.
    const TChildResult chosen = Qv({"bench", "--seconds", "0.05", "mk61-eight-queens", "b321-counting-loop"});
    ExpectSuccess(chosen, "bench chosen");
    const std::vector<std::string> chosenLines = Lines(chosen.Out);
    ASSERT_EQ(chosenLines.size(), 2u) << chosen.Out;
    EXPECT_TRUE(chosenLines[0].starts_with("b321-counting-loop\t"));
    EXPECT_TRUE(chosenLines[1].starts_with("mk61-eight-queens\t"));
}

TEST_F(QvRunnerTest, EightQueensOfTheBenchFindsAllSolutions)
{
    // The bench's long program, as a legacy program file: it stops showing 92.
    const unsigned char program[] = {
        0x0D, 0x4D, 0x04, 0x4C, 0x0D, 0xBC, 0xDC, 0x01, 0x10, 0x41, 0xBC, 0x09, 0x11, 0x5C, 0x60, 0x6C, 0x40, 0x0D,
        0x42, 0x60, 0x04, 0x11, 0x57, 0x40, 0x62, 0x01, 0x10, 0x42, 0x61, 0xD0, 0x11, 0x57, 0x06, 0x31, 0x62, 0x11,
        0x57, 0x06, 0x51, 0x19, 0x6C, 0x01, 0x01, 0x11, 0x57, 0x54, 0x6C, 0x01, 0x10, 0x4C, 0x0D, 0xBC, 0x51, 0x06,
        0x6D, 0x01, 0x10, 0x4D, 0x51, 0x06, 0x6C, 0x01, 0x11, 0x4C, 0x03, 0x11, 0x57, 0x70, 0x51, 0x06, 0x6D, 0x50};
    const std::string file = Scratch("queens.hmk");
    // The program is written as raw bytes under an .hmk name, like the legacy form in the convert
    // test, and must stop on its own.
    test::WriteFile(file, std::string_view(reinterpret_cast<const char*>(program), sizeof program));
    const TChildResult result = Qv({"run", file});
    ExpectSuccess(result, "queens");
    EXPECT_EQ(result.Out, " 92.         \n");
}

// The runner reads the settings the desktop program writes, but always speaks English.
TEST_F(QvRunnerTest, SettingsOfTheDesktopProgramApply)
{
    const fs::path settingsFile = App->Path() / "Base" / "Quorvantinumerix.cfg";
    {
        test::TRecordingLog log;
        test::TRecordingMessageSink messages;
        TConfigFile settings(settingsFile, log, messages);
        settings.WriteBool("ShowTrueAddressesB321", false);
        settings.WriteBool("MakeBackupCopy", false);
        settings.WriteString("Language", "Russian.txt");
    }
    const TChildResult model = Qv({"list", "B3-21"});
    ExpectSuccess(model, "B3-21");
    const std::vector<std::string> b321 = Lines(model.Out);
    ASSERT_EQ(b321.size(), 60u);
    // With ShowTrueAddressesB321 off, row 13 carries address 13 instead of the 21 seen in the
    // listing test.
    EXPECT_TRUE(b321[13].starts_with("13\t00\t")) << b321[13];  // the steps counted as they come

    const std::string target = Scratch("gcd.qv");
    for (int i = 0; i < 2; ++i)
        ExpectSuccess(Qv({"convert", Sample(GcdSample), target, "--to", "text"}), "convert");
    EXPECT_FALSE(fs::exists(Scratch("gcd.bak")));

    const std::string garbage = Scratch("garbage.qv");
    test::WriteFile(garbage, std::string(300, '\x07'));
    // The language setting names a translation, yet the runner's error still reads in English.
    EXPECT_NE(Qv({"list", garbage}).Err.find("The file is in no format"), std::string::npos);
    // App is shared by the whole suite, so the settings file is removed for the tests that follow.
    fs::remove(settingsFile);
}

TEST_F(QvRunnerTest, ErrorsExitWithTheirCodeAndNothingOnStandardOutput)
{
    const std::string garbage = Scratch("garbage.qv");
    test::WriteFile(garbage, std::string(300, '\x07'));
    struct ErrorCase {
        std::vector<std::string> Arguments;
        int ExitCode;
        const char* Message;
    };
    // Exit code 2 marks wrong usage, 1 a file that cannot be read or written, and 3 a program that
    // ran past --max-steps. The message only has to appear somewhere in standard error. --from 200
    // is refused because the sample's 105 steps allow only 0 to 104.
    const ErrorCase cases[] = {
        {{}, 2, "no command"},
        {{"frobnicate"}, 2, "unknown command \"frobnicate\""},
        {{"models", "--verbose"}, 2, "unknown option --verbose"},
        {{"keys"}, 2, "needs a MODEL"},
        {{"keys", "MK-99", "21"}, 2, "unknown model \"MK-99\"; the known models are:\n  B3-18A.cfg  TB318AMachine\n"},
        {{"keys", "MK-61", "two"}, 2, "unknown token \"two\""},
        {{"keys", "MK-61", "99"}, 2, "has no key 99"},
        {{"keys", "MK-61", "31=3"}, 2, "switch 31 of MK-61.cfg has the positions 0 to 2"},
        {{"keys", "MK-61", "40=1"}, 2, "has no switch 40"},
        {{"keys", "MK-61", "--show", "memory"}, 2, "unknown value of --show: \"memory\""},
        {{"keys", "MK-61", "--max-steps", "-5"}, 2, "--max-steps must be a whole number"},
        {{"keys", "MK-61", "--text"}, 2, "--text goes with --save"},
        {{"keys", "B3-21", "--chip", "19"}, 2, "--chip: the model B3-21.cfg has no chip-exact mode"},
        {{"asm", "--chip", Sample(GcdSample)}, 2, "--chip goes with --run"},
        {{"run", "--from", "200", Sample(GcdSample)}, 2, "--from must be a whole number from 0 to 104"},
        {{"run"}, 2, "run needs one FILE"},
        {{"list", "B3-18A"}, 2, "has no program memory"},
        {{"convert", Sample(GcdSample), "x.qv"}, 2, "convert needs --to"},
        {{"convert", Sample(GcdSample), "x.qv", "--to", "pdf"}, 2, "unknown form \"pdf\""},
        {{"bench", "--seconds", "soon"}, 2, "--seconds must be a number"},
        {{"bench", "mk61-nothing"}, 2, "unknown bench program \"mk61-nothing\""},
        {{"run", "/no/such/file.qv"}, 1, "/no/such/file.qv: No such file or directory"},
        {{"list", garbage}, 1, "garbage.qv: "},
        {{"convert", Sample(GcdSample), "/no/such/folder/x.qv", "--to", "text"}, 1, "/no/such/folder/x.qv: "},
        // A program that never stops: БП 00.
        {{"keys", "MK-61", "0", "28", "8", "25", "25", "0", "27", "3", "4", "--max-steps", "1000"},
         3,
         "did not stop within 1000 steps"},
    };
    for (const ErrorCase& c : cases) {
        std::vector<std::string> arguments = c.Arguments;
        const TChildResult result = Qv(arguments);
        const std::string what = arguments.empty() ? "(none)" : arguments.front() + " " + c.Message;
        EXPECT_EQ(result.ExitCode, c.ExitCode) << what << "\n" << result.Err;
        EXPECT_EQ(result.Out, "") << what;
        EXPECT_TRUE(result.Err.starts_with("qv: ")) << what << "\n" << result.Err;
        EXPECT_NE(result.Err.find(c.Message), std::string::npos) << what << "\n" << result.Err;
    }
    // None of the refused convert cases may leave an x.qv in the application folder.
    EXPECT_FALSE(fs::exists(App->Path() / "x.qv"));
}

// Hostile files: whatever is named, the runner ends at once (a hang would meet the
// timeout's exit code 124) with exit code 1 and one line naming the file and the reason;
// long and strange listings are read, or refused with a short quote.
TEST_F(QvRunnerTest, HostileFilesAreRefusedAtOnceInOneLine)
{
    // Opening a FIFO for reading waits for a writer, so the runner must refuse it by its type
    // rather than wait.
    const std::string fifo = Scratch("fifo.qv");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string large = Scratch("large.qv");
    test::WriteFile(large, "group Document\r\n");
    // The file is 17 MiB but begins like a text document, so its size alone must cause the
    // refusal.
    fs::resize_file(large, 17 * 1024 * 1024);
    std::string word = "00 ";
    // About a megabyte of arrows and signs follows one address as a single word without blanks.
    // The error quotes only the first twenty pairs, followed by ….
    while (word.size() < 1024 * 1024)
        word += "↑×";
    const std::string longWord = Scratch("word.lst");
    test::WriteFile(longWord, word);
    const std::string withNul = Scratch("nul.lst");
    // The length argument keeps the embedded NUL, which a plain literal would cut off.
    test::WriteFile(withNul, std::string("00 Ж\0Ж\n", 10));
    const std::string stray = Scratch("stray.lst");
    // \x80 cannot begin a UTF-8 character. Like the NUL, it is quoted as the same three-byte
    // sequence.
    test::WriteFile(stray, "00 2\n01 \x80Ж\n");
    const struct {
        std::vector<std::string> Arguments;
        std::string Message;
    } cases[] = {
        {{"asm", fifo}, fifo + ": is a FIFO, not a regular file"},
        {{"run", fifo}, fifo + ": is a FIFO, not a regular file"},
        {{"keys", "--doc", fifo, "21"}, fifo + ": is a FIFO, not a regular file"},
        {{"asm", "/dev/urandom"}, "/dev/urandom: is a device, not a regular file"},
        {{"asm", "/dev/zero"}, "/dev/zero: is a device, not a regular file"},
        {{"run", "/dev/zero"}, "/dev/zero: is a device, not a regular file"},
        {{"keys", "--doc", "/dev/urandom", "21"}, "/dev/urandom: is a device, not a regular file"},
        {{"run", Files.Path().string()}, Files.Path().string() + ": is a folder, not a regular file"},
        {{"run", large}, large + ": is 17 MiB, more than the 16 MiB a document may have"},
        {{"asm", longWord},
         longWord + ": line 1, column 4, \"↑×↑×↑×↑×↑×↑×↑×↑×↑×↑×↑×↑×↑×↑×↑×↑×↑×↑×↑×↑×…\": no command"},
        {{"run", longWord},
         longWord + ": line 1, column 4, \"↑×↑×↑×↑×↑×↑×↑×↑×↑×↑×↑×↑×↑×↑×↑×↑×↑×↑×↑×↑×…\": no command"},
        {{"asm", withNul}, withNul + ": line 1, column 4, \"Ж\xEF\xBF\xBDЖ\": no command"},
        {{"asm", stray}, stray + ": line 2, column 4, \"\xEF\xBF\xBDЖ\": no command"},
    };
    for (const auto& c : cases) {
        // timeout 60 kills the runner if it hangs and then exits with 124, so any wait shows up as
        // a wrong exit code instead of a stuck test.
        std::vector<std::string> arguments{"60", Runner.string(), "--folder", App->Path().string()};
        arguments.insert(arguments.end(), c.Arguments.begin(), c.Arguments.end());
        const TChildResult result = test::RunChild("/usr/bin/timeout", arguments);
        EXPECT_EQ(result.ExitCode, 1) << c.Message << "\n" << result.Err;
        EXPECT_EQ(result.Out, "");
        // Standard error must be exactly one line: the prefix, the file and the reason.
        EXPECT_EQ(result.Err, "qv: " + c.Message + "\n");
    }
}

// A refused file is one "qv:" line that names the file and the reason, not also the
// message the desktop program would show.
TEST_F(QvRunnerTest, ARefusedFileIsReportedOnce)
{
    const std::string stranger = Scratch("stranger.qv");
    // A text document that names a machine class and a file that no installed model has.
    test::WriteFile(stranger, "group Document\r\nend\r\nMachineClassName = TNoSuchMachine\r\n"
                              "MachineFileName = \"NoSuch.cfg\"\r\n");
    for (const char* command : {"run", "list"}) {
        const TChildResult result = Qv({command, stranger});
        EXPECT_EQ(result.ExitCode, 1) << command;
        const std::vector<std::string> lines = Lines(result.Err);
        // Only the runner's own line may appear, not a second message for the same refusal.
        ASSERT_EQ(lines.size(), 1u) << command << "\n" << result.Err;
        EXPECT_TRUE(lines[0].starts_with("qv: " + stranger + ": ")) << lines[0];
        EXPECT_NE(lines[0].find("not installed"), std::string::npos) << lines[0];
    }
}

TEST(QvRunner, FindsItsDataBesideItsExecutable)
{
    // A copy of the runner in an application folder of its own.
    test::TTempFolder app;
    // Programs is not copied, since keys with a model needs no sample. Without --folder, the
    // runner must treat this copy's folder as its home.
    for (const char* folder : {"Calculators", "Languages"})
        fs::copy(Dist / folder, app.Path() / folder, fs::copy_options::recursive);
    fs::create_directory(app.Path() / "Base");
    fs::copy_file(Runner, app.Path() / "qv");
    const TChildResult result = test::RunChild(app.Path() / "qv", {"keys", "B3-34", "20", "21"});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(result.Out, " 12.         \n");
    // Its log lies in that folder, as the desktop program's does.
    EXPECT_TRUE(fs::exists(app.Path() / "Base" / "Debug.log"));
}

// An application folder without its data ends the runner with the start's own message
// (here: no languages), not silently.
TEST(QvRunner, AFolderWithoutItsDataSaysWhatIsMissing)
{
    test::TTempFolder app;
    fs::create_directory(app.Path() / "Calculators");
    fs::create_directory(app.Path() / "Base");
    // Only Calculators and Base exist. The missing Languages folder must stop the start with exit
    // code 1 and the start's own message.
    const TChildResult result = test::RunChild(Runner, {"--folder", app.Path().string(), "models"});
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_EQ(result.Out, "");
    EXPECT_NE(result.Err.find("Languages list is empty"), std::string::npos) << result.Err;
}

} // namespace
} // namespace qv
