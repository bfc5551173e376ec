// The sample documents of the Programs folder: each opens, describes itself, and runs its
// documented example headless.

#include "stream/TextStateStream.h"
#include "models/B334Machine.h"
#include "models/ModelClasses.h"
#include "shell/Simulator.h"
#include "support/B321KeySequence.h"
#include "machine/MachineRegistry.h"
#include "support/KeySequence.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

namespace qv {
namespace {

namespace fs = std::filesystem;

const fs::path ProgramsFolder = fs::path(QV_TEST_DIST_DIR) / "Programs";
const std::string Error = " EГГ0Г      ";

// The display as the B3-34 shows a number: the sign place, the digits with their point,
// blanks up to the exponent places, and the exponent (three places).
std::string Shown(const std::string& Number, const std::string& Exponent = "   ")
{
    std::string text = Number[0] == '-' ? Number : " " + Number;
    if (text.find('.') == std::string::npos)
        text += '.';
    text.resize(10, ' ');
    return text + Exponent;
}

std::unique_ptr<TSimulatorGroupTextReader> OpenSample(const std::string& Name)
{
    std::ifstream file(ProgramsFolder / Name, std::ios::binary);
    EXPECT_TRUE(file.good()) << Name;
    return std::make_unique<TSimulatorGroupTextReader>(file);
}

TEST(SampleProgramsTest, EverySampleIsADocumentWithItsDescription)
{
    const std::vector<std::string> classes = {"TB334Machine", "TMK61Machine", "TMK52Machine", "TB321Machine"};
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(ProgramsFolder)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        const auto reader = OpenSample(name);
        reader->BeginGroup("Document");
        EXPECT_FALSE(reader->ReadString("Title", "").empty());
        EXPECT_FALSE(reader->ReadString("Subject", "").empty());
        EXPECT_FALSE(reader->ReadString("Author", "").empty());
        const std::string description = reader->ReadString("Description", "");
        EXPECT_NE(description.find("Program:\r\n00  "), std::string::npos) << "the listing from step 00";
        reader->EndGroup("Document");
        const std::string machineClass = reader->ReadString("MachineClassName", "");
        EXPECT_NE(std::find(classes.begin(), classes.end(), machineClass), classes.end()) << machineClass;
        EXPECT_FALSE(reader->ReadString("MachineFileName", "").empty());
        found.push_back(machineClass);
    }
    EXPECT_GE(found.size(), 8u);
    for (const auto& machineClass : classes)
        EXPECT_NE(std::find(found.begin(), found.end(), machineClass), found.end()) << machineClass;
}

// One run of a sample: keys pressed (legends of the model's keys), the program run until
// it stops, the display it stops with.
struct RunStep {
    std::string Keys;
    std::string Display;
};

// How a sample's lines end: as shipped (CR LF), or converted to LF alone as Linux editors,
// sed and scripts write them.
enum class TLineEnds { AsShipped, LfAlone };

// The sample as a file with its lines ending as LineEnds asks, in a folder of its own.
fs::path SampleFile(const std::string& Name, TLineEnds LineEnds, const fs::path& Folder)
{
    if (LineEnds == TLineEnds::AsShipped)
        return ProgramsFolder / Name;
    std::ifstream in(ProgramsFolder / Name, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("\r\n"), std::string::npos) << Name << " is shipped with CR LF";
    std::string converted;
    for (const char c : text)
        if (c != '\r')
            converted += c;
    fs::create_directories(Folder);
    std::ofstream(Folder / Name, std::ios::binary) << converted;
    return Folder / Name;
}

// Opens the samples as the application does: through the document, which builds the
// machine the sample names from the shipped catalogue; each sample both as shipped and
// with LF line ends.
class SampleRunTest : public ::testing::TestWithParam<TLineEnds> {
protected:
    SampleRunTest()
    {
        static const bool registered = [] {
            RegisterModelClasses();
            return true;
        }();
        (void)registered;
        Simulator = std::make_unique<TSimulator>(fs::path(QV_TEST_DIST_DIR), TMachineContext{.Clock = &Clock});
    }

    void Load(const std::string& Name, std::string_view MachineClass)
    {
        Simulator->Open(SampleFile(Name, GetParam(), Folder), -1);
        Machine = dynamic_cast<TElektronikaProgrammableMachine*>(Simulator->Machine());
        ASSERT_NE(Machine, nullptr);
        ASSERT_EQ(Machine->ClassName(), MachineClass);
        Machine->SetActive(true);
    }

    // Presses the keys, runs the program until it stops and returns the display.
    std::string Run(std::string_view KeyNumbers)
    {
        test::PressKeys(*Machine, KeyNumbers);
        auto& timer = static_cast<TManualTimer&>(Machine->Timer());
        for (int tick = 0; tick < 100000 && timer.Fire(); ++tick)
            ;
        EXPECT_EQ(Machine->Mode(), ModeCalculation) << KeyNumbers << ": the program still runs";
        return test::PressKeys(*Machine, "");
    }

    void Play(const std::vector<RunStep>& Steps)
    {
        for (const auto& step : Steps)
            EXPECT_EQ(Run(test::B334KeyNumbers(step.Keys)), step.Display) << step.Keys;
    }

    long double Register(int Index)
    {
        return Machine->FindDevice<TB334>()->GetRegister(Index);
    }

    ~SampleRunTest() override
    {
        std::error_code ignored;
        fs::remove_all(Folder, ignored);
    }

    const fs::path Folder = fs::temp_directory_path() / ("qv-samples-" + std::to_string(::getpid()));
    test::TManualClock Clock;
    std::unique_ptr<TSimulator> Simulator;
    TElektronikaProgrammableMachine* Machine = nullptr;
};

TEST_P(SampleRunTest, Factorial)
{
    Load("B3-34 Factorial.qv", "TB334Machine");
    Play({
        {"5 В/О С/П", Shown("120")},
        {"1 0 В/О С/П", Shown("3628800")},
        {"1 2 В/О С/П", Shown("4.790016", " 08")},
        {"7 0 В/О С/П", Error},
    });
}

TEST_P(SampleRunTest, QuadraticEquation)
{
    Load("B3-34 Quadratic equation.qv", "TB334Machine");
    Play({
        {"1 П 1 3 /-/ П 2 2 П 3 В/О С/П", Shown("2")},
        {"С/П", Shown("1")},
        {"2 П 1 4 П 2 6 /-/ П 3 В/О С/П", Shown("1")},
        {"С/П", Shown("-3")},
        {"1 П 1 2 П 2 5 П 3 В/О С/П", Error},  // no real roots
    });
}

TEST_P(SampleRunTest, MoonLanding)
{
    Load("B3-34 Moon landing.qv", "TB334Machine");
    Play({{"В/О С/П", Shown("500")}, {"С/П", Shown("-50")}, {"0 С/П", Shown("447.5")}, {"С/П", Shown("-55")}});

    // Burning 5 each second holds the fall at 50 m/s: ten seconds down, landing at -50.
    Load("B3-34 Moon landing.qv", "TB334Machine");
    std::vector<RunStep> steps = {{"В/О С/П", Shown("500")}, {"С/П", Shown("-50")}};
    for (int height = 450; height > 0; height -= 50) {
        steps.push_back({"5 С/П", Shown(std::to_string(height))});
        steps.push_back({"С/П", Shown("-50")});
    }
    steps.push_back({"5 С/П", Shown("-50")});
    steps.push_back({"С/П", Shown("-50")});  // the landing velocity again
    Play(steps);
    EXPECT_EQ(Register(3), 70);

    // Asking for more fuel than is left burns what is left.
    Load("B3-34 Moon landing.qv", "TB334Machine");
    Play({{"В/О С/П", Shown("500")}, {"С/П", Shown("-50")}, {"2 0 0 С/П", Shown("507.5")}, {"С/П", Shown("65")}});
    EXPECT_EQ(Register(3), 0);
    EXPECT_EQ(Register(4), 120);
}

TEST_P(SampleRunTest, GuessTheNumberForTwo)
{
    Load("B3-34 Guess the number.qv", "TB334Machine");
    Play({
        {"3 7 БП 1 3 С/П", Shown("0")},
        {"5 0 С/П", Shown("1")},
        {"2 0 С/П", Shown("-1")},
        {"3 7 С/П", Shown("0")},
        {"С/П", Shown("3")},
        // A new secret starts the next game, with the count from zero.
        {"8 С/П", Shown("0")},
        {"8 С/П", Shown("0")},
        {"С/П", Shown("1")},
    });
}

TEST_P(SampleRunTest, GreatestCommonDivisorOfTheMK61)
{
    Load("MK-61 Greatest common divisor.qv", "TMK61Machine");
    Play({{"1 0 7 1 В↑ 4 6 2 В/О С/П", Shown("21")}, {"7 В↑ 1 3 В/О С/П", Shown("1")}});
}

TEST_P(SampleRunTest, CompoundInterestOfTheMK52)
{
    Load("MK-52 Compound interest.qv", "TMK52Machine");
    Play({{"1 0 0 0 П 1 5 П 2 1 0 П 3 В/О С/П", Shown("1628.8946")}});
}

// The digit keys that type a number: 57 gives "5 7".
std::string DigitKeys(int Number)
{
    std::string keys;
    for (const char digit : std::to_string(Number)) {
        if (!keys.empty())
            keys += ' ';
        keys += digit;
    }
    return keys;
}

TEST_P(SampleRunTest, GuessTheNumberOfTheMK61)
{
    Load("MK-61 Guess the number.qv", "TMK61Machine");
    EXPECT_EQ(Run(test::B334KeyNumbers("В/О С/П")), Shown("0"));
    // Halving the range finds any number from 1 to 100 in at most seven guesses.
    int low = 1;
    int high = 100;
    int guesses = 0;
    std::string answer;
    while (guesses < 10) {
        const int guess = (low + high) / 2;
        ++guesses;
        answer = Run(test::B334KeyNumbers(DigitKeys(guess) + " С/П"));
        if (answer == Shown("0"))
            break;
        if (answer == Shown("1"))
            high = guess - 1;
        else if (answer == Shown("-1"))
            low = guess + 1;
        else
            FAIL() << "unexpected answer " << answer;
    }
    EXPECT_LE(guesses, 7);
    EXPECT_EQ(Run(test::B334KeyNumbers("С/П")), Shown(std::to_string(guesses)));
}

TEST_P(SampleRunTest, FactorialOfTheB321)
{
    Load("B3-21 Factorial.qv", "TB321Machine");
    const std::string shown = test::ReadableDisplay(Run(test::B321KeyNumbers("5 В/О С/П")));
    EXPECT_EQ(shown, "  120,         ");
}

INSTANTIATE_TEST_SUITE_P(LineEnds, SampleRunTest, testing::Values(TLineEnds::AsShipped, TLineEnds::LfAlone),
                         [](const testing::TestParamInfo<TLineEnds>& Info) {
                             return Info.param == TLineEnds::AsShipped ? "AsShipped" : "LfAlone";
                         });

} // namespace
} // namespace qv
