/*
 * Tests that drive TSimulator and TApplicationCore against throwaway application folders and check
 * what they choose, show, report and write. The SimulatorTest fixture builds a folder with an
 * English language file and four model configurations, three of class TB334Machine and one
 * TMK61Machine, and shares a manual clock, a recording log and a recording message sink with every
 * simulator a test makes. Each test builds a simulator over that folder, picks a machine with
 * SetMachineIndex, Start or Open, then checks the document, catalogue index, recent files,
 * messages and log lines. A recording tool window, registered in the global form registry, writes
 * its calls into a global trace. ApplicationCoreTest checks the core's start and end, the clamping
 * of appearance settings, and where the writable files go.
 */
#include "platform/Abort.h"
#include "shell/ApplicationCore.h"
#include "shell/Languages.h"
#include "shell/Simulator.h"
#include "config/FaceSwitches.h"
#include "machine/Devices.h"
#include "models/MK61Machine.h"
#include "support/AppFolder.h"
#include "support/DistAppFolder.h"
#include "support/FileWriting.h"
#include "support/ManualClock.h"
#include "support/RecordingLog.h"
#include "support/RecordingMessageSink.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <map>

namespace qv {
namespace {

// A tool window that records what the application asks of it.
class TRecordingForm final : public ISimulatorForm {
public:
    // Keeps a reference, so the vector must outlive the form; here it is the global FormTrace.
    explicit TRecordingForm(std::vector<std::string>& Trace) : Trace(Trace) {}
    // The same string as the first field of RecordingFormClass below.
    std::string_view ClassName() const override { return "TRecordingForm"; }
    // Each hook appends one word, so the trace shows the order the simulator calls them in:
    // connect, read, update when a form is made, disconnect when it is dropped.
    void Connect() override { Trace.push_back("connect"); }
    void Disconnect() override { Trace.push_back("disconnect"); }
    void UpdateView() override { Trace.push_back("update"); }
    void ReadFromConfig() override { Trace.push_back("read"); }
    // Records nothing, so the expected traces have no entry for it even if the simulator calls it.
    void WriteToConfig() override {}

    std::vector<std::string>& Trace;
};

// Global because the factory lambda in RecordingFormClass captures nothing; cleared before the
// test that uses it.
std::vector<std::string> FormTrace;

// The predicate accepts only when a machine exists and its class is TMK61Machine, so choosing a
// B334 model (A.cfg) drops the form; the factory makes a recording form bound to FormTrace.
const TFormClass RecordingFormClass{
    "TRecordingForm",
    "",
    [](TSimulator& Simulator) { return Simulator.Machine() && Simulator.Machine()->ClassName() == "TMK61Machine"; },
    [](TSimulator&) -> std::unique_ptr<ISimulatorForm> { return std::make_unique<TRecordingForm>(FormTrace); },
    nullptr};

class SimulatorTest : public testing::Test {
protected:
    SimulatorTest()
    {
        // Lines of key="text" ending in CRLF; only these three filter keys get a text, so the
        // other filter keys in the dialog test show as the keys themselves.
        App.AddLanguage("English", "SAllFilesFilter=\"All calculator files\"\r\n"
                                   "SMainImporterFilter=\"Documents|*.qv\"\r\n"
                                   "SOldHMKImporterFilter=\"HMK programs|*.hmk\"\r\n");
        // Three B334 entries and one MK61 give the catalogue its count of 4 and the index range 0
        // to 3 that SetMachineIndex clamps to.
        for (const char* name : {"A.cfg", "B.cfg", "C.cfg"})
            App.AddMachine(name, "TB334Machine");
        App.AddMachine("MK61.cfg", "TMK61Machine");
    }

    // Passed to each simulator through its options; tests then check that machines run on this
    // clock.
    test::TManualClock Clock;
    // The tests read Log.Lines and Messages.Messages after building simulators that are never
    // handed these recorders, so they gather what is logged and reported while they exist.
    test::TRecordingLog Log;
    test::TRecordingMessageSink Messages;
    test::TAppFolder App;
};

// A new simulator has its catalogue loaded but no machine chosen, so MachineIndex is -1.
TEST_F(SimulatorTest, StartsWithLanguagesAndCatalogue)
{
    TSimulator simulator(App.Path(), {.Clock = &Clock});
    EXPECT_EQ(simulator.Machines().Count(), 4);
    EXPECT_EQ(simulator.MachineIndex, -1);
    EXPECT_EQ(simulator.NotifyEvents.Interval(), 55);
    EXPECT_EQ(simulator.ProgramsFolder(), App.Path() / "Programs");
    EXPECT_EQ(simulator.RecentFiles.MaxCount(), 4);
    EXPECT_EQ(Log.Lines.front(), "Enter: TSimulator.Create");
    EXPECT_NE(std::find(Log.Lines.begin(), Log.Lines.end(), "LoadMachines"), Log.Lines.end());
}

TEST_F(SimulatorTest, NoLanguageOrNoModelIsFatal)
{
    // With the only language file gone, the language list is empty and construction fails.
    std::filesystem::remove(App.Path() / "Languages" / "English.txt");
    // The extra parentheses keep the comma inside the braces from splitting the macro argument.
    EXPECT_THROW((TSimulator{App.Path(), {.Clock = &Clock}}), test::EFatal);
    // Matches whole log lines exactly, not parts of them.
    const auto logged = [this](const std::string& Line) {
        return std::find(Log.Lines.begin(), Log.Lines.end(), Line) != Log.Lines.end();
    };
    EXPECT_TRUE(logged("Error: Languages list is empty. Check folder Languages\\"));

    // An empty English file passes the language check, so the next failure has to come from the
    // models.
    App.AddLanguage("English", "");
    // Overwrites all four configurations with a class no one makes, so no calculator loads.
    for (const char* name : {"A.cfg", "B.cfg", "C.cfg", "MK61.cfg"})
        App.AddMachine(name, "TUnknownMachine");
    EXPECT_THROW((TSimulator{App.Path(), {.Clock = &Clock}}), test::EFatal);
    EXPECT_TRUE(logged("Error: Calculators not found. Check folder Calculators\\"));
    // A failed construction leaves no global language manager behind.
    EXPECT_EQ(LanguageManager(), nullptr);
}

TEST_F(SimulatorTest, SetMachineIndexClampsAndSkipsTheCurrentModel)
{
    TSimulator simulator(App.Path(), {.Clock = &Clock});
    int changes = 0;
    simulator.OnChange = [&] { ++changes; };
    // -5 is clamped to 0, the first catalogue entry, A.cfg.
    simulator.SetMachineIndex(-5);
    EXPECT_EQ(simulator.MachineIndex, 0);
    ASSERT_NE(simulator.Machine(), nullptr);
    // Two changes for one call: one while the new machine is readied, one for the selection
    // itself.
    EXPECT_EQ(changes, 2) << "readying the machine refreshes, and so does the selection";
    EXPECT_EQ(simulator.KeyMap, (std::vector<std::string>{"21=2"}));

    // Setting a title gives a way to see whether the document is replaced.
    simulator.Document().SetTitle("Untouched");
    // Choosing the index already shown does nothing: the title stays and OnChange is not called
    // again.
    simulator.SetMachineIndex(0);
    EXPECT_EQ(simulator.Document().Title, "Untouched");
    EXPECT_EQ(changes, 2);

    // 1000 is clamped to 3, the last of four entries; the new machine brings a fresh document with
    // an empty title.
    simulator.SetMachineIndex(1000);
    EXPECT_EQ(simulator.MachineIndex, 3);
    EXPECT_EQ(simulator.Document().Title, "");
}

TEST_F(SimulatorTest, ToolWindowsFollowTheMachine)
{
    // The registry is global, so the class is unregistered at the end of the test to keep it away
    // from the others.
    FormClasses().Register(RecordingFormClass);
    FormTrace.clear();
    {
        TSimulator simulator(App.Path(), {.Clock = &Clock});
        // MK61 satisfies the class predicate, so one form is made and gets connect, read and
        // update in that order.
        simulator.SetMachineIndex(simulator.Machines().IndexOf("MK61.cfg", ""));
        EXPECT_EQ(FormTrace, (std::vector<std::string>{"connect", "read", "update"}));
        EXPECT_EQ(simulator.Forms().size(), 1u);
        // A.cfg is a TB334Machine, so the predicate fails and the form is disconnected and
        // removed.
        simulator.SetMachineIndex(simulator.Machines().IndexOf("A.cfg", ""));
        EXPECT_TRUE(simulator.Forms().empty());
    }
    FormClasses().Unregister(RecordingFormClass);
    // Destroying the simulator added nothing, as no form was left to disconnect.
    EXPECT_EQ(FormTrace, (std::vector<std::string>{"connect", "read", "update", "disconnect"}));
}

// A new machine gets what building its face gives it, whoever shows it: the window or the
// runner.
TEST(SimulatorMachine, ANewMachineIsReadiedAsItsFaceWouldReadyIt)
{
    test::TManualClock clock;
    test::TRecordingMessageSink messages;
    // Uses the shipped data folder, whose catalogue holds MK-61.cfg and B3-18A.cfg, and builds the
    // simulator through the application core as the program does.
    test::TDistAppFolder folder(QV_TEST_DIST_DIR);
    TApplicationCore core(folder.Path(), messages, [](int) {}, {.Clock = &clock});
    TSimulator& simulator = core.Simulator();
    std::map<int, int> atFace;
    bool activeAtFace = true;
    // Runs while the new machine is being built; it records whether the machine is active then,
    // and the position of each of its switches.
    simulator.OnCreateMachine = [&](int) {
        const TMachine& machine = *simulator.Machine();
        activeAtFace = machine.Active();
        for (int i = 0; i < machine.SwitchCount(); ++i) {
            int id = -1, position = -1;
            // GetSwitch fills id and position through its out parameters; -1 marks a switch it did
            // not fill.
            machine.GetSwitch(i, id, position);
            atFace[id] = position;
        }
    };

    simulator.SetMachineIndex(simulator.Machines().IndexOf("MK-61.cfg", ""));
    // Proves the callback ran and the machine has at least one switch.
    ASSERT_FALSE(atFace.empty());
    std::map<int, int> configured;
    // FaceSwitchEvents turns the document's configured controls into switch events; the map keys
    // them by switch id.
    for (const TSwitchEvent& event : FaceSwitchEvents(simulator.Document().Config.Controls))
        configured[event.Id] = event.Position;
    for (const auto& [id, position] : atFace)
        EXPECT_EQ(position, configured.at(id)) << "switch " << id;
    EXPECT_TRUE(simulator.Machine()->FindDevice<TIndicator>()->On()) << "the power switch starts on";
    // The callback saw the machine inactive, while after the selection it runs.
    EXPECT_FALSE(activeAtFace) << "the face is built before the machine runs";
    EXPECT_TRUE(simulator.Machine()->Active());
    // MK-61 names definition files, so the disassembler has sections and an assembler exists.
    EXPECT_GT(simulator.Document().Disassembler.SectionCount(), 0);
    EXPECT_NE(simulator.Document().Assembler.Assembler(), nullptr);

    // A model that names no definition files leaves the program tools without any.
    simulator.SetMachineIndex(simulator.Machines().IndexOf("B3-18A.cfg", ""));
    EXPECT_EQ(simulator.Document().Disassembler.SectionCount(), 0);
    EXPECT_EQ(simulator.Document().Assembler.Assembler(), nullptr);
    // atFace and activeAtFace are destroyed before core, so the callback is cleared to keep core's
    // teardown from reaching them.
    simulator.OnCreateMachine = nullptr;
}

TEST_F(SimulatorTest, TheImprovedRandomSettingReachesTheCurrentAndEveryLaterMK61)
{
    TSimulator simulator(App.Path(), {.Clock = &Clock});
    const int mk61 = simulator.Machines().IndexOf("MK61.cfg", "");
    // The static_cast is only valid while an MK61 is shown, and it is only called after selecting
    // one.
    const auto improved = [&simulator] {
        return static_cast<TMK61Machine&>(*simulator.Machine()).Cpu().ImprovedRandom;
    };
    simulator.SetMachineIndex(mk61);
    EXPECT_EQ(&simulator.Machine()->Host(), &simulator) << "the simulator hosts the machines it makes";
    EXPECT_EQ(&simulator.Machine()->Clock(), &Clock) << "in the context it was given";
    EXPECT_FALSE(improved());
    // The setting reaches the machine already shown.
    simulator.SetImprovedRandomMK61Ident(true);
    EXPECT_TRUE(improved());
    simulator.SetMachineIndex(0);  // a B3-34 has no such setting
    // A new MK61 made after the switch to a B334 still gets the setting.
    simulator.SetMachineIndex(mk61);
    EXPECT_TRUE(improved());
    simulator.SetImprovedRandomMK61Ident(false);
    EXPECT_FALSE(improved());
}

TEST_F(SimulatorTest, OpenSwallowsASilentAbortAndRemembersFiles)
{
    TSimulator simulator(App.Path(), {.Clock = &Clock});
    simulator.SetMachineIndex(0);
    const auto saved = App.Path() / "Programs" / "saved.qv";
    // The recent list then holds the path once, though it was both saved and opened, so entries
    // are not duplicated.
    simulator.SaveAs(saved, 1);
    simulator.Open(saved, -1);
    EXPECT_EQ(simulator.RecentFiles.Items(), (std::vector<std::string>{saved.string()}));

    // A document of a model the catalogue does not hold: reported, then nothing more.
    test::WriteFile(App.Path() / "Programs" / "alien.qv",
                    "group Document\r\nend\r\nMachineClassName = \"TAlienMachine\"\r\n");
    // Open returns normally; the error is reported as the message key, since the language gives it
    // no text.
    simulator.Open(App.Path() / "Programs" / "alien.qv", -1);
    ASSERT_FALSE(Messages.Messages.empty());
    EXPECT_EQ(Messages.Messages.back().Text, "SErrorMachineNotFound");
    // A document that failed to open is not added to the recent files, and the machine shown
    // before stays.
    EXPECT_EQ(simulator.RecentFiles.Items().size(), 1u);
    EXPECT_NE(simulator.Machine(), nullptr);
}

// What the application shows first, as the main window starts it.
TEST_F(SimulatorTest, StartShowsTheFirstChoiceThatShowsAMachine)
{
    namespace fs = std::filesystem;
    const fs::path document = App.Path() / "Programs" / "mk61.qv";
    const fs::path garbage = App.Path() / "Programs" / "garbage.qv";
    // 300 copies of one control byte, which read as neither a document nor a state.
    test::WriteFile(garbage, std::string(300, '\x07'));
    {
        // Prepares an MK61 document and an automatic state showing B.cfg, so each source gives a
        // different model.
        TSimulator simulator(App.Path(), {.Clock = &Clock});
        simulator.SetMachineIndex(simulator.Machines().IndexOf("MK61.cfg", ""));
        simulator.SaveAs(document, 0);
        simulator.SetMachineIndex(simulator.Machines().IndexOf("B.cfg", ""));
        simulator.SaveAutoState();
    }
    // None means no automatic state file; Kept is the saved B.cfg state; Garbage is the garbage
    // bytes; CutShort is the kept state cut to half its size.
    enum class TState { None, Kept, Garbage, CutShort };
    struct TCase {
        // The label SCOPED_TRACE prints if a check fails.
        const char* Why;
        fs::path CommandLine;
        TState AutoSave;
        const char* Remembered;
        const char* Expected;  // the model shown
        bool Asked;            // the catalogue window was shown
        bool Told;             // the user was told that the document did not open
        bool StateTold;        // ... and that the automatic state could not be read
    };
    // Read in order, the cases give the priority: the document on the command line, then the
    // automatic state, then the remembered model, then the catalogue window. The ask callback
    // chooses nothing, yet A.cfg, the first entry, is shown. A state with unreadable content gives
    // way silently, while a truncated one is reported.
    const TCase cases[] = {
        {"the document", document, TState::Kept, "C.cfg", "MK61.cfg", false, false, false},
        {"an unreadable document gives way to the state", garbage, TState::Kept, "C.cfg", "B.cfg", false, true,
         false},
        {"a missing document gives way to the state", App.Path() / "none.qv", TState::Kept, "C.cfg", "B.cfg", false,
         true, false},
        {"an unreadable document gives way to the model", garbage, TState::None, "C.cfg", "C.cfg", false, true,
         false},
        {"the remembered model", "", TState::None, "C.cfg", "C.cfg", false, false, false},
        {"a state that shows no machine gives way to the model", "", TState::Garbage, "C.cfg", "C.cfg", false, false,
         false},
        {"a state that fails asks the user, saying why", "", TState::CutShort, "C.cfg", "A.cfg", true, false, true},
        {"an unknown model asks the user", "", TState::None, "Z.cfg", "A.cfg", true, false, false},
    };
    // Written by SaveAutoState above; it is copied aside so each case can restore it.
    const fs::path autoSave = App.Path() / "Base" / "Quorvantinumerix.autosave";
    const fs::path keptState = App.Path() / "kept.autosave";
    fs::copy_file(autoSave, keptState);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Why);
        // Each case starts with no automatic state.
        fs::remove(autoSave);
        if (c.AutoSave != TState::None)
            fs::copy_file(keptState, autoSave);
        // Overwrites the kept copy just restored.
        if (c.AutoSave == TState::Garbage)
            fs::copy_file(garbage, autoSave, fs::copy_options::overwrite_existing);
        if (c.AutoSave == TState::CutShort)
            fs::resize_file(autoSave, fs::file_size(autoSave) / 2);
        TSimulator simulator(App.Path(), {.Clock = &Clock});
        // Set before Start, which reads it.
        simulator.RememberedMachine = c.Remembered;
        bool asked = false;
        // Drops messages from earlier cases so the count below holds for this case alone.
        Messages.Messages.clear();
        simulator.Start(c.CommandLine, [&] { asked = true; });
        ASSERT_NE(simulator.Machine(), nullptr);
        EXPECT_EQ(simulator.Document().MachineFile, c.Expected);
        // The document and the catalogue index must agree on the model.
        EXPECT_EQ(simulator.Machines().Items(simulator.MachineIndex).MachineFile, c.Expected);
        EXPECT_EQ(asked, c.Asked);
        ASSERT_EQ(Messages.Messages.size(), (c.Told ? 1u : 0u) + (c.StateTold ? 1u : 0u));
        if (c.Told) {
            // The first message names the document that failed.
            EXPECT_NE(Messages.Messages[0].Text.find(c.CommandLine.string()), std::string::npos);
        }
        if (c.StateTold) {
            // The last message names the state file, followed by a colon and its reason.
            EXPECT_NE(Messages.Messages.back().Text.find(autoSave.string() + ": "), std::string::npos);
        }
    }
}

// Damaged files of the data folders are left out and shown once, in one message naming
// each, whatever the start shows; the log has them too.
TEST_F(SimulatorTest, DamagedDataFilesAreShownOnceTogether)
{
    namespace fs = std::filesystem;
    // Has a .cfg name but not the content of a configuration.
    test::WriteFile(App.Path() / "Calculators" / "Damaged.cfg", "not a configuration");
    const fs::path fifo = App.Path() / "Languages" / "Russian.txt";
    // A FIFO in place of a language file; mkfifo returns 0 on success.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path hmk = App.Path() / "Programs" / "sum.hmk";
    // A five-byte program file; the second pass gives it as the command line.
    test::WriteFile(hmk, std::string("\x02\x0E\x03\x10\x50", 5));
    // First pass with an empty command line, second with the program file.
    for (const fs::path& commandLine : {fs::path(), hmk}) {
        SCOPED_TRACE(commandLine.string());
        Messages.Messages.clear();
        TSimulator simulator(App.Path(), {.Clock = &Clock});
        // The damaged configuration is left out, so the catalogue still has the four good models.
        EXPECT_EQ(simulator.Machines().Count(), 4);
        // Picks index 0 if asked, so the start always ends with a machine.
        simulator.Start(commandLine, [&] { simulator.SetMachineIndex(0); });
        // Exactly one message in both passes, whatever the start shows.
        ASSERT_EQ(Messages.Messages.size(), 1u);
        const std::string& text = Messages.Messages[0].Text;
        // The message key, then one line per damaged file, each of the form path, colon, reason.
        EXPECT_TRUE(text.starts_with("SDataFilesUnusable\n")) << text;
        EXPECT_NE(text.find("\n" + fifo.string() + ": is a FIFO, not a regular file"), std::string::npos) << text;
        EXPECT_NE(text.find("\n" + (App.Path() / "Calculators" / "Damaged.cfg").string() + ": "), std::string::npos)
            << text;
    }
    // Matches parts of lines, unlike the whole-line search in the fatal test.
    const auto logged = [this](const std::string& Part) {
        return std::any_of(Log.Lines.begin(), Log.Lines.end(),
                           [&](const std::string& Line) { return Line.find(Part) != std::string::npos; });
    };
    EXPECT_TRUE(logged("Russian.txt: is a FIFO"));
    EXPECT_TRUE(logged("Damaged.cfg: "));
}

// File > Open and the command line refuse what is no regular file at once, naming the
// file and the reason; the start goes on without it.
TEST_F(SimulatorTest, HostileFilesAreRefusedByFileOpenAndTheCommandLine)
{
    namespace fs = std::filesystem;
    // A FIFO with a document's extension, so only its file type can refuse it.
    const fs::path fifo = App.Path() / "Programs" / "fifo.qv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Each file type that is not a regular file, with the reason expected for it.
    const struct {
        fs::path File;
        std::string Reason;
    } cases[] = {
        {fifo, "is a FIFO, not a regular file"},
        {"/dev/zero", "is a device, not a regular file"},
        {App.Path() / "Programs", "is a folder, not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File.string());
        // The expected text: path, colon and space, then the reason.
        const std::string message = c.File.string() + ": " + c.Reason;
        TSimulator simulator(App.Path(), {.Clock = &Clock});
        simulator.SetMachineIndex(simulator.Machines().IndexOf("MK61.cfg", ""));
        // Open must throw an exception whose text is exactly the message; returning normally fails
        // the test.
        try {
            simulator.Open(c.File, -1);
            ADD_FAILURE() << "opened";
        } catch (const std::exception& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }

        // Start does not throw: it reports the refusal in one message and goes on to show the
        // remembered model.
        TSimulator started(App.Path(), {.Clock = &Clock});
        started.RememberedMachine = "MK61.cfg";
        Messages.Messages.clear();
        started.Start(c.File, [] {});
        EXPECT_EQ(started.Document().MachineFile, "MK61.cfg");
        ASSERT_EQ(Messages.Messages.size(), 1u);
        EXPECT_NE(Messages.Messages[0].Text.find(message), std::string::npos) << Messages.Messages[0].Text;
    }
}

TEST_F(SimulatorTest, TheCatalogueChoiceIsTheUsers)
{
    TSimulator simulator(App.Path(), {.Clock = &Clock});
    // With no document, state or remembered model, the start asks, and the model picked in the
    // callback stays.
    simulator.Start("", [&] { simulator.SetMachineIndex(simulator.Machines().IndexOf("C.cfg", "")); });
    EXPECT_EQ(simulator.Document().MachineFile, "C.cfg");
}

TEST_F(SimulatorTest, ARememberedModelNeedsItsConfigurationFile)
{
    TSimulator simulator(App.Path(), {.Clock = &Clock});
    simulator.RememberedMachine = "MK61.cfg";
    // The remembered model is reported as its catalogue index.
    EXPECT_EQ(simulator.StartupFacts("").RememberedModel, simulator.Machines().IndexOf("MK61.cfg", ""));
    // After its file is deleted it counts as -1, though the catalogue loaded at construction still
    // holds it.
    std::filesystem::remove(App.Path() / "Calculators" / "MK61.cfg");
    EXPECT_EQ(simulator.StartupFacts("").RememberedModel, -1);
}

TEST_F(SimulatorTest, SaveUsesTheLastFormatOrAsksForAName)
{
    TSimulator simulator(App.Path(), {.Clock = &Clock});
    simulator.SetMachineIndex(0);
    int asked = 0;
    simulator.OnSaveAs = [&](TSimulator&) { ++asked; };
    // With no format chosen yet, Save calls OnSaveAs instead of writing.
    simulator.Save();
    EXPECT_EQ(asked, 1);
    const auto path = App.Path() / "Programs" / "again.qv";
    simulator.SaveAs(path, 0);
    // Deleting the file shows that the next Save writes it again under the last name and format
    // without asking.
    std::filesystem::remove(path);
    simulator.Save();
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(asked, 1);
}

// The automatic state, a new document and a read-only sample are no files of the user's:
// Save asks for a name, and the dialog proposes a new one in the folder it is given.
TEST_F(SimulatorTest, SaveAsksForANewNameForADocumentThatHasNoneOfTheUsers)
{
    namespace fs = std::filesystem;
    const fs::path programs = App.Path() / "Programs";
    {
        // Scoped so this simulator is gone before the next one starts from the automatic state it
        // saves.
        TSimulator simulator(App.Path(), {.Clock = &Clock});
        simulator.SetMachineIndex(simulator.Machines().IndexOf("MK61.cfg", ""));
        simulator.SaveAutoState();
    }
    TSimulator simulator(App.Path(), {.Clock = &Clock});
    // No ask callback is given; the automatic state supplies the MK61.
    simulator.Start("", nullptr);
    ASSERT_NE(simulator.Machine(), nullptr);
    int asked = 0;
    simulator.OnSaveAs = [&](TSimulator&) { ++asked; };
    EXPECT_TRUE(simulator.SaveNeedsName());
    EXPECT_EQ(simulator.SaveProposal(programs), programs / "Untitled.qv");
    test::WriteFile(programs / "Untitled.qv", "taken");
    test::WriteFile(programs / "Untitled 2.qv", "taken");
    // Untitled.qv and Untitled 2.qv are taken, so the next free name is Untitled 3.qv; numbering
    // starts at 2.
    EXPECT_EQ(simulator.SaveProposal(programs), programs / "Untitled 3.qv");
    // The time stamp shows whether Save wrote the automatic state file.
    const auto autoSave = fs::last_write_time(simulator.AutoSaveFile());
    simulator.Save();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(fs::last_write_time(simulator.AutoSaveFile()), autoSave) << "the automatic state is not the document";

    // Saved under the proposed name, the document is the user's file and a recent one.
    const fs::path saved = simulator.SaveProposal(programs);
    // Saves as Untitled 3.qv, the proposal at this point.
    simulator.SaveAs(saved, 0);
    EXPECT_FALSE(simulator.SaveNeedsName());
    // Once the document has a name of the user's, the proposal is that file, whatever folder is
    // passed.
    EXPECT_EQ(simulator.SaveProposal(App.Path()), saved);
    EXPECT_EQ(simulator.RecentFiles.Items(), (std::vector<std::string>{saved.string()}));
    simulator.SaveAs(programs / "other.qv", 0);
    // The newest file comes first.
    EXPECT_EQ(simulator.RecentFiles.Items(), (std::vector<std::string>{(programs / "other.qv").string(), saved.string()}));

    // A shipped sample is saved into the user's folder under its own name.
    const fs::path samples = App.Path() / "Samples";
    fs::create_directories(samples);
    fs::copy_file(saved, samples / "Sample.qv");
    // The user's folder is Mine and the samples folder holds the copy.
    simulator.SetProgramsFolders(App.Path() / "Mine", samples);
    simulator.Open(saved, -1);
    EXPECT_TRUE(simulator.SaveNeedsName()) << "an opened document has no format yet";
    // An opened document is proposed under its own path, even for another folder.
    EXPECT_EQ(simulator.SaveProposal(programs / "Other"), saved) << "but it has a name of the user's";
    simulator.Open(samples / "Sample.qv", -1);
    EXPECT_TRUE(simulator.SaveNeedsName());
    // A sample is proposed in the user's folder under the sample's file name.
    EXPECT_EQ(simulator.SaveProposal(simulator.ProgramsFolder()), App.Path() / "Mine" / "Sample.qv");
    // Save asks again, so the count reaches 2.
    simulator.Save();
    EXPECT_EQ(asked, 2);
}

// An installed program's user has a programs folder of their own, made when it is first
// needed, that takes their documents.
TEST_F(SimulatorTest, TheUsersProgramsFolderIsMadeOnFirstUseAndTakesTheirWork)
{
    namespace fs = std::filesystem;
    const test::TTempFolder home;
    // A folder under a temporary home that does not exist yet.
    const fs::path mine = home.Path() / "Documents" / "Quorvantinumerix";
    TSimulator simulator(App.Path(), {.Clock = &Clock});
    simulator.SetProgramsFolders(mine, App.Path() / "Programs");
    EXPECT_EQ(simulator.ProgramsFolder(), mine);
    EXPECT_EQ(simulator.ProgramsDirectory, mine);
    EXPECT_EQ(simulator.SampleProgramsFolder(), App.Path() / "Programs");
    simulator.SetMachineIndex(0);
    // A new document is named in the user's folder even before that folder exists.
    EXPECT_EQ(simulator.Document().FileName, mine / "Untitled.qv");
    EXPECT_FALSE(fs::exists(mine)) << "nothing is made before it is needed";

    // Makes the folder and returns its path; a second call returns the same path.
    EXPECT_EQ(simulator.MakeProgramsFolder(), mine);
    EXPECT_TRUE(fs::is_directory(mine));
    EXPECT_EQ(simulator.MakeProgramsFolder(), mine) << "a second use finds it";
    simulator.SaveAs(simulator.SaveProposal(mine), 0);
    EXPECT_TRUE(fs::is_regular_file(mine / "Untitled.qv"));
}

TEST_F(SimulatorTest, ProgramsDirectoryMustExist)
{
    TSimulator simulator(App.Path(), {.Clock = &Clock});
    const auto before = simulator.ProgramsDirectory;
    // A folder that does not exist is ignored and the old value kept.
    simulator.SetProgramsDirectory(App.Path() / "missing");
    EXPECT_EQ(simulator.ProgramsDirectory, before);
    simulator.SetProgramsDirectory(App.Path() / "Base");
    EXPECT_EQ(simulator.ProgramsDirectory, App.Path() / "Base");
    // While DefaultProgramsDirectory is true, its value at construction, ProgramsFolder ignores
    // ProgramsDirectory.
    EXPECT_EQ(simulator.ProgramsFolder(), App.Path() / "Programs");
    simulator.DefaultProgramsDirectory = false;
    EXPECT_EQ(simulator.ProgramsFolder(), App.Path() / "Base");
}

TEST_F(SimulatorTest, DialogFiltersListTheAvailableFormats)
{
    TSimulator simulator(App.Path(), {.Clock = &Clock});
    // Selects English, the only language, so the filter texts from the fixture are used.
    LanguageManager()->SetCurrent(0);
    simulator.SetMachineIndex(0);
    std::vector<int> indexes;
    // Fills indexes with the importer behind each filter entry.
    const std::string filter = ImportFilter(simulator.Document(), indexes);
    // A key without a text stands for itself, as description and as pattern.
    const std::string patterns = "*.qv;SCurrentModelImporterFilter;SMainProgramImporterFilter;*.hmk;SOldTXTImporterFilter";
    // The combined entry comes first, as its text, the joined patterns in parentheses, then the
    // patterns; each format follows.
    EXPECT_EQ(filter, "All calculator files (" + patterns + ")|" + patterns +
                          "|Documents|*.qv|SCurrentModelImporterFilter|SMainProgramImporterFilter|"
                          "HMK programs|*.hmk|SOldTXTImporterFilter");
    std::vector<int> exportIndexes;
    EXPECT_EQ(ExportFilter(simulator.Document(), exportIndexes),
              "SMainBinaryExporterFilter|SMainTextExporterFilter|SOldHMKExporterFilter");
    EXPECT_EQ(exportIndexes, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, 3, 4}));
    // Filter 1 is the combined entry and has no importer; filter 5 is the fourth format entry,
    // indexes[3], which is 3; filter 9 is past the end.
    EXPECT_EQ(ImporterIndexOfFilter(indexes, 1), -1);
    EXPECT_EQ(ImporterIndexOfFilter(indexes, 5), 3);
    EXPECT_EQ(ImporterIndexOfFilter(indexes, 9), -1);
}

// An application folder with one language and one model, and the clock of its core.
class ApplicationCoreTest : public testing::Test {
protected:
    ApplicationCoreTest()
    {
        App.AddLanguage("English", "");
        App.AddMachine("MK61.cfg", "TMK61Machine");
    }

    test::TManualClock Clock;
    test::TAppFolder App;
};

TEST_F(ApplicationCoreTest, StartsAndEndsInOrder)
{
    test::TRecordingMessageSink messages;
    {
        // The core takes the folder, the message sink, an int callback that does nothing here, and
        // the clock.
        TApplicationCore core(App.Path(), messages, [](int) {}, {.Clock = &Clock});
        // While the core lives, the global Settings() and Log() point at its own.
        EXPECT_EQ(Settings(), &core.Settings());
        EXPECT_EQ(&Log(), &core.Log());
        // Run returns what its callback returns.
        EXPECT_EQ(core.Run([] { return 7; }), 7);
        core.App().SetFontSize(12);
    }
    // The core's end clears the global settings and leaves the settings file and the log on disk.
    EXPECT_EQ(Settings(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(App.Path() / "Base" / "Quorvantinumerix.cfg"));
    EXPECT_TRUE(std::filesystem::exists(App.Path() / "Base" / "Debug.log"));

    TApplicationCore again(App.Path(), messages, [](int) {}, {.Clock = &Clock});
    // A second core reads back the font size the first one saved.
    EXPECT_EQ(again.App().Font.Size, 12);
}

// Appearance settings outside their ranges, written by hand or damaged, are clamped
// when read, and so saved back.
TEST_F(ApplicationCoreTest, ClampsTheAppearanceSettings)
{
    test::TRecordingLog log;
    test::TRecordingMessageSink messages;
    // Raw values written to the settings file, and what the core must read them as. Per row: font
    // 100000 becomes 36 and -3 becomes 6; scale 100000/100 becomes 200/100, 0/0 becomes 1/1,
    // 1/100000 becomes 500/1000, and 12/10 is kept.
    const struct {
        std::int32_t FontSize, ScaleM, ScaleD;
        int ExpectedFontSize, ExpectedScaleM, ExpectedScaleD;
    } cases[] = {
        {100000, 100000, 100, 36, 200, 100},
        {-3, 0, 0, 6, 1, 1},
        {12, 12, 10, 12, 12, 10},
        {14, 1, 100000, 14, 500, 1000},
    };
    const auto settingsFile = App.Path() / "Base" / "Quorvantinumerix.cfg";
    for (const auto& c : cases) {
        {
            // Scoped so the writer is gone before the core opens the same file.
            TConfigFile settings(settingsFile, log, messages);
            settings.WriteInteger("FontSize", c.FontSize);
            settings.WriteInteger("ScaleM", c.ScaleM);
            settings.WriteInteger("ScaleD", c.ScaleD);
        }
        {
            TApplicationCore core(App.Path(), messages, [](int) {}, {.Clock = &Clock});
            EXPECT_EQ(core.App().Font.Size, c.ExpectedFontSize) << c.FontSize;
            EXPECT_EQ(core.App().ScaleM, c.ExpectedScaleM) << c.ScaleM;
            EXPECT_EQ(core.App().ScaleD, c.ExpectedScaleD) << c.ScaleD;
        }
        // Read after the core has ended, to show the clamped values were saved back.
        TConfigFile saved(settingsFile, log, messages);
        EXPECT_EQ(saved.ReadInteger("FontSize", 0), c.ExpectedFontSize);
        EXPECT_EQ(saved.ReadInteger("ScaleM", 0), c.ExpectedScaleM);
    }
}

// An installed program reads its data from one folder and writes into others, which it
// makes when they are missing.
TEST_F(ApplicationCoreTest, KeepsItsWritableFilesWhereTheFoldersSay)
{
    test::TTempFolder home;
    // In order: the data folder, the settings file, the log file, the automatic state file, the
    // user's programs folder and the samples folder; the three file folders under home do not
    // exist yet.
    const TApplicationFolders folders{App.Path(), home.Path() / "config" / "qv" / "settings.cfg",
                                      home.Path() / "state" / "qv" / "Debug.log",
                                      home.Path() / "state" / "qv" / "state.autosave",
                                      home.Path() / "Documents" / "Quorvantinumerix",
                                      App.Path() / "Programs"};
    test::TRecordingMessageSink messages;
    {
        TApplicationCore core(folders, messages, [](int) {}, {.Clock = &Clock});
        EXPECT_EQ(core.Simulator().ApplicationFolder(), App.Path());
        EXPECT_EQ(core.Simulator().AutoSaveFile(), folders.AutoSaveFile);
        EXPECT_EQ(core.Simulator().ProgramsFolder(), folders.Programs);
        EXPECT_EQ(core.Simulator().SampleProgramsFolder(), folders.SamplePrograms);
        core.Simulator().SetMachineIndex(0);
        // Writes the automatic state so its file can be checked after the core ends.
        core.Simulator().SaveAutoState();
    }
    for (const auto& file : {folders.SettingsFile, folders.LogFile, folders.AutoSaveFile})
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
    // Nothing is written into the data folder's Base.
    EXPECT_FALSE(std::filesystem::exists(App.Path() / "Base" / "Debug.log"));
    EXPECT_FALSE(std::filesystem::exists(App.Path() / "Base" / "Quorvantinumerix.cfg"));
}

} // namespace
} // namespace qv
