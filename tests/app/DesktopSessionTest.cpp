// The desktop program as a process: what it keeps of the user's work when it is killed,
// ended by a signal, or started twice.

#include "shell/ConfigFile.h"
#include "support/ChildProcess.h"
#include "support/RecordingLog.h"
#include "support/RecordingMessageSink.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace qv {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const fs::path Dist = QV_TEST_DIST_DIR;
const fs::path Runner = QV_RUNNER;

// A runnable tree of its own: a copy of the desktop program beside the built data
// folders, its writable files in its own Base/, the tips off, and a runtime folder of its
// own. Programs run offscreen.
class TDesktopTree {
public:
    TDesktopTree()
        : FPlatform("QT_QPA_PLATFORM", "offscreen"), FRuntime("XDG_RUNTIME_DIR", Runtime.Path().string()),
          // The leak check would count what the font and image libraries keep until exit;
          // the window suites check the program's own leaks.
          FLeaks("ASAN_OPTIONS", "detect_leaks=0")
    {
        for (const char* name : {"Calculators", "Photographs", "Languages", "Tricks", "Programs"})
            fs::create_directory_symlink(Dist / name, Folder.Path() / name);
        fs::copy(Dist / "Base", Folder.Path() / "Base", fs::copy_options::recursive);
        fs::copy_file(Dist / "quorvantinumerix", Program());
        WriteSettings({{"ShowTipsAtStartup", false}, {"ExitConfirmation", false}});
    }

    // Writes Boolean settings into the program's settings file.
    void WriteSettings(std::initializer_list<std::pair<const char*, bool>> Values) const
    {
        test::TRecordingLog log;
        test::TRecordingMessageSink messages;
        TConfigFile store(Settings(), log, messages);
        for (const auto& [name, value] : Values)
            store.WriteBool(name, value);
    }

    // Reads one setting of the program's settings file, as text or as a Boolean.
    std::string ReadSetting(const std::string& Name) const
    {
        test::TRecordingLog log;
        test::TRecordingMessageSink messages;
        TConfigFile store(Settings(), log, messages);
        return store.ReadString(Name, "");
    }
    bool ReadFlag(const std::string& Name) const
    {
        test::TRecordingLog log;
        test::TRecordingMessageSink messages;
        TConfigFile store(Settings(), log, messages);
        return store.ReadBool(Name, false);
    }

    fs::path Program() const { return Folder.Path() / "quorvantinumerix"; }
    fs::path Settings() const { return Folder.Path() / "Base" / "Quorvantinumerix.cfg"; }
    fs::path AutoState() const { return Folder.Path() / "Base" / "Quorvantinumerix.autosave"; }

    // Starts the program with Arguments; its output goes to Folder's "output" file.
    pid_t Start(const std::vector<std::string>& Arguments) const
    {
        std::vector<std::string> all = {Program().string()};
        all.insert(all.end(), Arguments.begin(), Arguments.end());
        std::vector<char*> argv;
        for (std::string& argument : all)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string output = (Folder.Path() / "output").string();
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        pid_t pid = -1;
        const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(error, 0);
        return pid;
    }

    // The exit code of Pid (128 + the signal that ended it), once it has ended.
    static int Wait(pid_t Pid)
    {
        int status = 0;
        if (::waitpid(Pid, &status, 0) != Pid)
            return -1;
        return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
    }

    std::string Output() const
    {
        std::ifstream in(Folder.Path() / "output", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    test::TTempFolder Folder;
    test::TTempFolder Runtime;

private:
    test::TScopedVariable FPlatform;
    test::TScopedVariable FRuntime;
    test::TScopedVariable FLeaks;
};

// The first program steps of the state file, as "qv list" prints them ("000\t01\t1").
std::vector<std::string> ProgramSteps(const fs::path& StateFile, std::size_t Count)
{
    const test::TChildResult listing = test::RunChild(Runner, {"--folder", Dist.string(), "list", StateFile.string()});
    std::vector<std::string> steps;
    std::istringstream lines(listing.Out);
    for (std::string line; steps.size() < Count && std::getline(lines, line);)
        steps.push_back(line);
    return steps;
}

// Waits up to a minute for Condition.
template <typename TCondition>
bool WaitFor(TCondition Condition)
{
    for (auto end = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(250ms))
        if (Condition())
            return true;
    return false;
}

// Sends SIGTERM and gives the program a minute to end: its wait status, or nothing when it
// did not end (it is then killed).
std::optional<int> Terminate(pid_t Pid)
{
    ::kill(Pid, SIGTERM);
    int status = 0;
    if (WaitFor([&] { return ::waitpid(Pid, &status, WNOHANG) == Pid; }))
        return status;
    ::kill(Pid, SIGKILL);
    TDesktopTree::Wait(Pid);
    return std::nullopt;
}

const std::vector<std::string> KeyedProgram = {"000\t01\t1", "001\t02\t2", "002\t03\t3"};

// Keys of the MK-61 face on the PC keyboard: F and ВП switch to programming, then the
// digits 1, 2, 3 go into the first three steps.
const std::string ProgrammingKeys = "--keys=FE123";

TEST(DesktopSessionTest, AProgramKeyedInSurvivesAKill)
{
    TDesktopTree tree;
    const pid_t first = tree.Start({"--model=MK-61.cfg", ProgrammingKeys});
    const bool saved = WaitFor([&] { return ProgramSteps(tree.AutoState(), 3) == KeyedProgram; });
    ::kill(first, SIGKILL);
    EXPECT_EQ(TDesktopTree::Wait(first), 128 + SIGKILL);
    ASSERT_TRUE(saved) << "the automatic state file never held the program\n" << tree.Output();

    // Started again, the program shows the state it was killed in (its first look at the
    // automatic state rewrites the file); ended by SIGTERM, it saves that state again on
    // its way out.
    const fs::file_time_type killed = fs::last_write_time(tree.AutoState());
    std::this_thread::sleep_for(1100ms);
    const pid_t second = tree.Start({});
    EXPECT_TRUE(WaitFor([&] { return fs::last_write_time(tree.AutoState()) > killed; })) << tree.Output();
    ::kill(second, SIGTERM);
    EXPECT_EQ(TDesktopTree::Wait(second), 0) << tree.Output();
    EXPECT_EQ(ProgramSteps(tree.AutoState(), 3), KeyedProgram);
}

// The log names the steps of the start in their nesting: the main window made within
// "Application.CreateForm" (its settings read, the language and the model chosen), then
// the message loop within "Application.Run".
TEST(DesktopSessionTest, TheLogNamesTheStepsOfTheStart)
{
    TDesktopTree tree;
    const pid_t pid = tree.Start({"--model=MK-61.cfg", "--quit-after-paint"});
    ASSERT_EQ(TDesktopTree::Wait(pid), 0) << tree.Output();
    std::ifstream log(tree.Folder.Path() / "Base" / "Debug.log");
    std::vector<std::string> steps;
    for (std::string line; std::getline(log, line);) {
        const std::size_t enter = line.find("Enter: ");
        if (enter == std::string::npos)
            continue;
        std::string step = line.substr(enter + 7);
        if (!step.empty() && step.back() == '\r')
            step.pop_back();
        steps.push_back(step);
    }
    const std::vector<std::string> expected = {"Application.Begin", "Application.CreateForm", "TMainForm.Create",
                                               "TMainForm.Load", "LoadIniFile", "CheckLanguage", "CheckMachine",
                                               "Application.Run"};
    auto at = steps.begin();
    for (const std::string& step : expected) {
        at = std::find(at, steps.end(), step);
        ASSERT_NE(at, steps.end()) << step << " missing or out of order";
    }
}

TEST(DesktopSessionTest, AHangUpEndsTheProgramAsClosingItsWindowDoes)
{
    TDesktopTree tree;
    const pid_t pid = tree.Start({"--model=MK-61.cfg"});
    std::this_thread::sleep_for(3s);
    ::kill(pid, SIGHUP);
    EXPECT_EQ(TDesktopTree::Wait(pid), 0) << tree.Output();
    EXPECT_EQ(ProgramSteps(tree.AutoState(), 1), std::vector<std::string>{"000\t00\t0"});
}

// The question "Quit the simulator?" is for the user closing the window; a termination
// signal ends the program without it.
TEST(DesktopSessionTest, ATerminationEndsTheProgramWithoutAskingToQuit)
{
    TDesktopTree tree;
    tree.WriteSettings({{"ExitConfirmation", true}});
    const pid_t pid = tree.Start({"--model=MK-61.cfg"});
    std::this_thread::sleep_for(3s);
    const std::optional<int> status = Terminate(pid);
    ASSERT_TRUE(status) << tree.Output();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << tree.Output();
    EXPECT_EQ(ProgramSteps(tree.AutoState(), 1), std::vector<std::string>{"000\t00\t0"});
}

// Nothing of a model the user did not choose is saved.
TEST(DesktopSessionTest, ATerminationWhileTheStartAsksForAModelEndsTheProgram)
{
    TDesktopTree tree;
    const pid_t pid = tree.Start({});  // no model remembered: the catalogue asks
    std::this_thread::sleep_for(3s);
    const std::optional<int> status = Terminate(pid);
    ASSERT_TRUE(status) << tree.Output();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << tree.Output();
    EXPECT_FALSE(fs::exists(tree.AutoState()));
    EXPECT_EQ(tree.ReadSetting("Machine"), "");
}

// Started at once on one folder, the second instance hands its document to the first and
// ends: one window, the document open in it, one settings file that reads back.
TEST(DesktopSessionTest, TwoInstancesStartedAtOnceGiveOneWindowWithTheSecondsDocument)
{
    TDesktopTree tree;
    const fs::path document = tree.Folder.Path() / "handed.qv";
    fs::copy_file(Dist / "Programs" / "MK-61 Greatest common divisor.qv", document);
    const pid_t first = tree.Start({"--model=MK-61.cfg"});
    const pid_t second = tree.Start({document.string()});
    pid_t ended = 0;
    int code = -1;
    const bool oneEnded = WaitFor([&] {
        int status = 0;
        for (const pid_t pid : {first, second})
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                ended = pid;
                code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                return true;
            }
        return false;
    });
    ASSERT_TRUE(oneEnded) << "both instances still run\n" << tree.Output();
    EXPECT_EQ(code, 0) << tree.Output();
    const pid_t stays = ended == first ? second : first;
    std::this_thread::sleep_for(2s);
    EXPECT_EQ(::waitpid(stays, nullptr, WNOHANG), 0) << "the instance that stays ended too";
    ::kill(stays, SIGTERM);
    EXPECT_EQ(TDesktopTree::Wait(stays), 0) << tree.Output();

    EXPECT_EQ(ProgramSteps(tree.AutoState(), 2), (std::vector<std::string>{"000\t42\tП2", "001\t14\tXY"}));
    test::TRecordingLog log;
    test::TRecordingMessageSink messages;
    TConfigFile settings(tree.Settings(), log, messages);
    EXPECT_TRUE(messages.Messages.empty());
    EXPECT_NE(settings.ReadString("MRU", "").find(document.string()), std::string::npos) << settings.ReadString("MRU", "");
    EXPECT_FALSE(settings.ReadBool("ShowTipsAtStartup", true));
}

// A socket left by an instance that was killed answers nobody: the next instance takes
// its place and stays.
TEST(DesktopSessionTest, ASocketLeftByAKilledInstanceIsReplaced)
{
    TDesktopTree tree;
    const pid_t killed = tree.Start({"--model=MK-61.cfg"});
    ASSERT_TRUE(WaitFor([&] { return !fs::is_empty(tree.Runtime.Path()); })) << tree.Output();
    std::this_thread::sleep_for(1s);
    ::kill(killed, SIGKILL);
    TDesktopTree::Wait(killed);
    const pid_t next = tree.Start({"--model=MK-61.cfg"});
    std::this_thread::sleep_for(4s);
    EXPECT_EQ(::waitpid(next, nullptr, WNOHANG), 0) << "the next instance did not stay\n" << tree.Output();
    ::kill(next, SIGTERM);
    EXPECT_EQ(TDesktopTree::Wait(next), 0) << tree.Output();
}

// Started at once, one instance a document, the instances agree on one that stays, and it
// opens every document handed to it: all of them reach its recent files. With the tips on,
// the documents open under the tips dialog. QV_INSTANCE_ROUNDS sets the rounds (two unless
// set).
TEST(DesktopSessionTest, ManyInstancesStartedAtOnceGiveOneWindowAndLoseNoDocument)
{
    const char* rounds = std::getenv("QV_INSTANCE_ROUNDS");
    const int roundCount = rounds && *rounds ? std::atoi(rounds) : 2;
    const std::vector<fs::path> samples = {Dist / "Programs" / "MK-61 Greatest common divisor.qv",
                                           Dist / "Programs" / "B3-21 Factorial.qv",
                                           Dist / "Programs" / "B3-34 Factorial.qv"};
    for (const int count : {5, 10})
        for (const bool tips : {false, true})
            for (int round = 0; round < roundCount; ++round) {
                SCOPED_TRACE(std::to_string(count) + " instances, tips " + (tips ? "on" : "off") + ", round " +
                             std::to_string(round + 1));
                TDesktopTree tree;
                tree.WriteSettings({{"ShowTipsAtStartup", tips}});
                {
                    test::TRecordingLog log;
                    test::TRecordingMessageSink messages;
                    TConfigFile store(tree.Settings(), log, messages);
                    store.WriteInteger("MRUMaxCount", 16);
                    store.WriteString("Machine", "MK-61.cfg");
                }
                std::vector<fs::path> documents;
                std::vector<pid_t> pids;
                for (int i = 0; i < count; ++i) {
                    documents.push_back(tree.Folder.Path() / ("document " + std::to_string(i) + ".qv"));
                    fs::copy_file(samples[static_cast<std::size_t>(i) % samples.size()], documents.back());
                }
                for (const fs::path& document : documents)
                    pids.push_back(tree.Start({document.string()}));
                std::vector<pid_t> running = pids;
                const bool oneLeft = WaitFor([&] {
                    std::erase_if(running, [&](pid_t Pid) {
                        int status = 0;
                        if (::waitpid(Pid, &status, WNOHANG) != Pid)
                            return false;
                        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << tree.Output();
                        return true;
                    });
                    return running.size() == 1;
                });
                ASSERT_TRUE(oneLeft) << running.size() << " instances still run\n" << tree.Output();
                const auto opened = [&] {
                    const std::string recent = tree.ReadSetting("MRU");
                    return std::all_of(documents.begin(), documents.end(), [&](const fs::path& Document) {
                        return recent.find(Document.string()) != std::string::npos;
                    });
                };
                // The recent files reach the settings file when the program ends.
                std::this_thread::sleep_for(3s);
                const std::optional<int> status = Terminate(running[0]);
                ASSERT_TRUE(status) << tree.Output();
                EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << tree.Output();
                EXPECT_TRUE(opened()) << tree.ReadSetting("MRU") << "\n" << tree.Output();
            }
}

// A damaged document on the command line leaves a message box up, which waits for a click;
// a pipe there is refused rather than read; settings that cannot be written fail again
// while the program saves on its way out. Whatever message is up, a termination signal
// ends the program at once.
TEST(DesktopSessionTest, ATerminationEndsTheProgramWhateverMessageIsUp)
{
    struct TCase {
        const char* Name;
        void (*Prepare)(const fs::path& Document);
        // Whether the settings file becomes a folder once the program runs.
        bool BreakSettings = false;
    };
    const TCase cases[] = {
        {"a damaged document",
         [](const fs::path& Document) {
             // A state stream whose first record is of no known kind.
             std::ofstream(Document, std::ios::binary) << "Quorvantinumerix\r\n\x63\x01X";
         }},
        {"a pipe", [](const fs::path& Document) { ASSERT_EQ(::mkfifo(Document.c_str(), 0600), 0); }},
        {"settings that cannot be written",
         [](const fs::path& Document) { fs::copy_file(Dist / "Programs" / "MK-61 Greatest common divisor.qv", Document); },
         true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TDesktopTree tree;
        const fs::path document = tree.Folder.Path() / "document.qv";
        c.Prepare(document);
        const pid_t pid = tree.Start({"--model=MK-61.cfg", document.string()});
        std::this_thread::sleep_for(4s);
        if (c.BreakSettings) {
            fs::remove(tree.Settings());
            fs::create_directory(tree.Settings());
        }
        const std::optional<int> status = Terminate(pid);
        ASSERT_TRUE(status) << tree.Output();
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << tree.Output();
    }
}

// Tool windows open when the program ends are open again at the next start.
TEST(DesktopSessionTest, ToolWindowsOpenAtTheEndComeBack)
{
    TDesktopTree tree;
    tree.WriteSettings({{"RegistersForm.Visible", true}, {"StackForm.Visible", true}, {"CommandsForm.Visible", true}});
    for (int start = 0; start < 2; ++start) {
        const pid_t pid = tree.Start({"--model=MK-61.cfg"});
        std::this_thread::sleep_for(4s);
        ::kill(pid, SIGTERM);
        EXPECT_EQ(TDesktopTree::Wait(pid), 0) << tree.Output();
        for (const char* window : {"RegistersForm", "StackForm", "CommandsForm"})
            EXPECT_TRUE(tree.ReadFlag(std::string(window) + ".Visible")) << window;
    }
}

} // namespace
} // namespace qv
