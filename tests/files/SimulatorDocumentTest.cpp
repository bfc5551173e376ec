/*
 * Tests the simulator document against a stub host and a temporary application folder. The tests
 * cover creating and replacing the machine from the catalogue, saving and loading in the binary,
 * text, HMK and TXT forms, choosing an importer by content, editing time, backups, and a save that
 * fails. Each test gets a TTestHost that scans the Calculators folder of App and a document bound
 * to that host. Most tests call RecreateMachine first, because saving and program import need a
 * machine. TTestHost records the order of its DisconnectForms, MachineSelected and MachineCreated
 * calls in Steps, and the tests compare that list.
 */
#include "stream/BinaryStateStream.h"
#include "files/LegacyFilers.h"
#include "files/SimulatorDocument.h"
#include "files/StateFilers.h"
#include "stream/TextStateStream.h"
#include "machine/Devices.h"
#include "machine/ElektronikaMachine.h"
#include "platform/Abort.h"
#include "support/AppFolder.h"
#include "support/FileWriting.h"
#include "support/ManualClock.h"
#include "support/RecordingMessageSink.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>

namespace qv {
namespace {

// Reads the file in binary mode, so CR LF pairs come back unchanged and saved output can be
// compared byte for byte.
std::string ReadAll(const std::filesystem::path& Path)
{
    std::ifstream in(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The application around a document: a catalogue scanned from a temporary application
// folder, and a record of the steps around a change of machine.
class TTestHost final : public IDocumentHost {
public:
    // The catalogue lists the .cfg files present when the host is built. Their contents are read
    // later, when a machine is created, so rewriting a listed file afterwards (as two tests do)
    // still takes effect.
    TTestHost(const std::filesystem::path& Folder, IClock& Clock) : Folder(Folder), Clock(Clock)
    {
        Catalogue.ScanFolder(Folder / "Calculators", "*.cfg");
    }

    const TMachineInfoList& Machines() const override { return Catalogue; }
    std::filesystem::path ApplicationFolder() const override { return Folder; }
    std::filesystem::path ProgramsFolder() const override { return Folder / "Programs"; }
    std::string DefaultDocumentAuthor() const override { return "Default Author"; }
    // Read by the document on each save; SavingKeepsABackupOfThePreviousFile turns it off between
    // two saves.
    bool MakeBackupCopy() const override { return Backups; }
    void DisconnectForms() override { Steps.push_back("disconnect"); }
    // Keeps the key map the document passes, so a test can check it: an MK61 machine gives
    // {"21=2"}.
    void MachineSelected(int Index, const std::vector<std::string>& NewKeyMap) override
    {
        Steps.push_back("select " + std::to_string(Index));
        KeyMap = NewKeyMap;
    }
    void MachineCreated(int Index) override { Steps.push_back("created " + std::to_string(Index)); }
    // Every machine gets the test's manual clock, so creation dates and editing time move only
    // when Clock.Advance is called.
    TMachineContext MachineContext() const override { return {.Clock = &Clock}; }

    std::filesystem::path Folder;
    IClock& Clock;
    TMachineInfoList Catalogue;
    bool Backups = true;
    std::vector<std::string> Steps;
    std::vector<std::string> KeyMap;
};

class DocumentTest : public testing::Test {
protected:
    // The machines are added to the folder before the host scans it. The host is built before the
    // document, which keeps a reference to it. Members are destroyed in reverse order (Document,
    // Host, App, Clock), so the document never outlives its host or folder.
    DocumentTest()
    {
        App.AddMachine("B334.cfg", "TB334Machine");
        App.AddMachine("MK61.cfg", "TMK61Machine");
        App.AddMachine("B318A.cfg", "TB318AMachine");
        Host = std::make_unique<TTestHost>(App.Path(), Clock);
        Document = std::make_unique<TSimulatorDocument>(*Host);
    }

    // Finds a catalogue index by machine file name. RecreateMachineBuildsTheModelOnce shows that
    // the match ignores case.
    int IndexOf(std::string_view File) const { return Host->Catalogue.IndexOf(File, ""); }

    // Dereferences the current machine, so call it only after RecreateMachine has built one; a
    // machine that is not programmable makes the cast throw std::bad_cast.
    TElektronikaProgrammableMachine& Programmable() const
    {
        return dynamic_cast<TElektronikaProgrammableMachine&>(*Document->Machine);
    }

    // A document's whole state in the text form, for comparing two documents.
    static std::string StateText(TSimulatorDocument& Of)
    {
        // Writing through the text writer turns a document's whole state, machine memory included,
        // into one string that two documents can be compared by.
        std::ostringstream out;
        TSimulatorTextWriter writer(out);
        Of.WriteState(writer);
        return out.str();
    }

    // Test files live in the Programs folder, the same folder a new document's untitled name
    // points to.
    std::filesystem::path File(std::string_view Name) const { return App.Path() / "Programs" / Name; }

    test::TManualClock Clock;
    test::TAppFolder App;
    std::unique_ptr<TTestHost> Host;
    std::unique_ptr<TSimulatorDocument> Document;
};

// A fresh document has no machine, and its created, changed and opened times all equal the clock's
// start date.
TEST_F(DocumentTest, NewIsAnUntitledDocumentInTheProgramsFolder)
{
    EXPECT_TRUE(Document->Untitled);
    EXPECT_EQ(Document->FileName, App.Path() / "Programs" / "Untitled.qv");
    EXPECT_EQ(Document->DocumentAuthor, "Default Author");
    EXPECT_EQ(Document->CreatedDateTime, test::TManualClock::StartDate);
    EXPECT_EQ(Document->ChangedDateTime, Document->CreatedDateTime);
    EXPECT_EQ(Document->OpenedDateTime, Document->CreatedDateTime);
    EXPECT_EQ(Document->Machine, nullptr);
}

// The first creation records select and then created. Asking again for the same file, even as
// "mk61.CFG", keeps the same machine object and records nothing. A switch to B334 disconnects the
// forms before it selects and creates.
TEST_F(DocumentTest, RecreateMachineBuildsTheModelOnce)
{
    Document->RecreateMachine(IndexOf("MK61.cfg"));
    ASSERT_NE(Document->Machine, nullptr);
    EXPECT_EQ(Document->Machine->ClassName(), "TMK61Machine");
    EXPECT_EQ(Document->MachineFile, "MK61.cfg");
    EXPECT_EQ(Host->KeyMap, (std::vector<std::string>{"21=2"}));
    const auto* indicator = Document->Machine->FindDevice<TIndicator>();
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->DigitNum(), 12);
    EXPECT_EQ(indicator->OffValue(), "8.8.8.8.8.8.8.8.8.8.8.8.");
    const std::string mk61 = std::to_string(IndexOf("MK61.cfg"));
    const std::string b334 = std::to_string(IndexOf("B334.cfg"));
    const std::vector<std::string> first = {"select " + mk61, "created " + mk61};
    EXPECT_EQ(Host->Steps, first);

    TMachine* machine = Document->Machine.get();
    Document->RecreateMachine(IndexOf("mk61.CFG"));
    EXPECT_EQ(Document->Machine.get(), machine);
    EXPECT_EQ(Host->Steps, first);

    Document->RecreateMachine(IndexOf("B334.cfg"));
    EXPECT_EQ(Document->Machine->ClassName(), "TB334Machine");
    EXPECT_EQ(Host->Steps, (std::vector<std::string>{"select " + mk61, "created " + mk61, "disconnect",
                                                     "select " + b334, "created " + b334}));
}

// An index of -1 reports exactly one message, SErrorMachineNotFound, then throws EAbort, and the
// B334 machine stays in place.
TEST_F(DocumentTest, AMissingModelIsReportedAndAbortsQuietly)
{
    test::TRecordingMessageSink messages;
    Document->RecreateMachine(IndexOf("B334.cfg"));
    EXPECT_THROW(Document->RecreateMachine(-1), EAbort);
    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_EQ(messages.Messages[0].Text, "SErrorMachineNotFound");
    EXPECT_EQ(Document->Machine->ClassName(), "TB334Machine");
}

// The configuration is damaged after the scan. The failed recreation throws EReadError, and both
// the machine and MachineFile stay as they were before the call.
TEST_F(DocumentTest, AnUnreadableConfigurationKeepsTheCurrentMachine)
{
    Document->RecreateMachine(IndexOf("B334.cfg"));
    test::WriteFile(App.Path() / "Calculators" / "MK61.cfg", "damaged");
    EXPECT_THROW(Document->RecreateMachine(IndexOf("MK61.cfg")), EReadError);
    ASSERT_NE(Document->Machine, nullptr);
    EXPECT_EQ(Document->Machine->ClassName(), "TB334Machine");
    EXPECT_EQ(Document->MachineFile, "B334.cfg");
}

// Rewrites B318A.cfg after the catalogue scan. A Disassembler path leading above the folder and an
// absolute lamp picture both come out empty, while a plain Assembler name is kept.
TEST_F(DocumentTest, DefinitionFilesAndLampPicturesStayInTheConfigurationFolder)
{
    App.AddMachine("B318A.cfg", "TB318AMachine", [](TSimulatorWriter& w) {
        w.WriteString("Disassembler", "../../etc/passwd");
        w.WriteString("Assembler", "B334.asm");
        w.BeginGroup("Controls");
        w.WriteInteger("Count", 1);
        w.BeginGroup("0");
        w.WriteString("Control", "BULB");
        w.WriteString("BulbBitmap", "/tmp/lamp.bmp");
        w.EndGroup("0");
        w.EndGroup("Controls");
    });
    Document->RecreateMachine(IndexOf("B318A.cfg"));
    EXPECT_EQ(Document->Config.Disassembler, "");
    EXPECT_EQ(Document->Config.Assembler, "B334.asm");
    ASSERT_EQ(Document->Config.Controls.size(), 1u);
    EXPECT_EQ(Document->Config.Controls[0].BulbBitmap, "");
}

// Each loaded copy first holds a B334, so loading must replace it with the MK61 named in the file.
// Afterwards the whole text state must match the original's.
TEST_F(DocumentTest, BothFormsSaveAndLoadTheSameState)
{
    Document->RecreateMachine(IndexOf("MK61.cfg"));
    Document->SetTitle("Factorial");
    Document->SetAuthor("Tester");
    Document->SetDescription("Line one\r\nLine two");
    Programmable().ProgramMemory.SetByte(3, 0x50);
    const std::string original = StateText(*Document);

    // Exporter indices are looked up by class instead of being written as numbers.
    Document->SaveToFile(File("doc.qv"), Exporters().IndexOf(MainBinaryExporterClass));
    Document->SaveToFile(File("doc-text.qv"), Exporters().IndexOf(MainTextExporterClass));
    EXPECT_EQ(ReadAll(File("doc-text.qv")).substr(0, 14), "group Document");

    for (const char* name : {"doc.qv", "doc-text.qv"}) {
        TSimulatorDocument loaded(*Host);
        loaded.RecreateMachine(IndexOf("B334.cfg"));
        loaded.LoadFromFile(File(name), -1);
        EXPECT_EQ(loaded.Machine->ClassName(), "TMK61Machine") << name;
        EXPECT_EQ(loaded.Title, "Factorial") << name;
        EXPECT_EQ(loaded.Description, "Line one\r\nLine two") << name;
        EXPECT_FALSE(loaded.Untitled);
        EXPECT_EQ(loaded.FormatClass, nullptr);
        EXPECT_EQ(StateText(loaded), original) << name;
    }
}

// Mirrors detection: the importers are tried in registration order on one stream, and the first
// whose CanRead accepts wins. clear() comes before seekg(0) because seekg does nothing while a
// failed read has left failbit set.
TEST_F(DocumentTest, DetectionTriesTheImportersInOrder)
{
    Document->RecreateMachine(IndexOf("B334.cfg"));
    Document->SaveToFile(File("state.qv"), 1);
    test::WriteFile(File("program.hmk"), std::string(40, '\x11'));
    test::WriteFile(File("listing.txt"), "0  01\r\n1  0-\r\n");
    test::WriteFile(File("capital.qv"), "GROUP Document\r\nend\r\n");
    test::WriteFile(File("large.bin"), std::string(200, 'x'));

    const struct {
        const char* File;
        const TImporterClass* Chosen;
    } cases[] = {
        {"state.qv", &MainImporterClass},
        {"program.hmk", &OldHMKImporterClass},
        {"listing.txt", &OldHMKImporterClass},  // short files are HMK before they are TXT
        {"capital.qv", &OldHMKImporterClass},   // "GROUP" in capitals is no state file
        {"large.bin", nullptr},
    };
    for (const auto& c : cases) {
        std::ifstream in(File(c.File), std::ios::binary);
        const TImporterClass* chosen = nullptr;
        for (int i = 0; !chosen && i < Importers().Count(); ++i) {
            if (Importers()[i].CanRead(in, *Document))
                chosen = &Importers()[i];
            in.clear();
            in.seekg(0);
        }
        EXPECT_EQ(chosen, c.Chosen) << c.File;
    }
    try {
        Document->LoadFromFile(File("large.bin"), -1);
        ADD_FAILURE() << "an unknown format was loaded";
    } catch (const ESimulatorException& error) {
        EXPECT_STREQ(error.what(), "SFormatUndefined");
    }
    // The file name is taken over even though no importer could read the file.
    EXPECT_EQ(Document->FileName, File("large.bin"));
}

// A document saved from the B318A machine is refused by the program importer with
// ESimulatorException.
TEST_F(DocumentTest, AFormatForAnotherKindOfMachineIsRefused)
{
    Document->RecreateMachine(IndexOf("B318A.cfg"));
    Document->SaveToFile(File("arith.qv"), 0);
    EXPECT_THROW(Document->LoadFromFile(File("arith.qv"), Importers().IndexOf(ProgramImporterClass)),
                 ESimulatorException);
}

// The MK61 steps hold 1 to 105. Importing them into the 98-step B334 keeps the title and the
// machine and copies the first 98 steps, so step 97 holds 98.
TEST_F(DocumentTest, TheProgramImporterKeepsTheDocumentAndCopiesCommonSteps)
{
    Document->RecreateMachine(IndexOf("MK61.cfg"));
    for (int i = 0; i < 105; ++i)
        Programmable().ProgramMemory.SetByte(i, static_cast<std::uint8_t>(i + 1));
    Document->SaveToFile(File("mk61.qv"), 0);

    Document->RecreateMachine(IndexOf("B334.cfg"));
    Document->New();
    Document->SetTitle("Kept");
    Document->LoadFromFile(File("mk61.qv"), Importers().IndexOf(ProgramImporterClass));
    EXPECT_EQ(Document->Title, "Kept");
    EXPECT_EQ(Document->Machine->ClassName(), "TB334Machine");
    EXPECT_EQ(Programmable().ProgramMemory.Size(), 98);
    EXPECT_EQ(Programmable().ProgramMemory.GetByte(97), 98);

    // A stored program of 50 steps clears the steps after it.
    std::ostringstream out;
    {
        TSimulatorTextWriter w(out);
        w.BeginGroup("Machine");
        w.BeginGroup("ProgramMemory");
        w.WriteInteger("Size", 50);
        w.WriteData("Data", std::vector<std::uint8_t>(50, 0x0E));
        w.EndGroup("ProgramMemory");
        w.EndGroup("Machine");
    }
    test::WriteFile(File("short.qv"), out.str());
    Document->LoadFromFile(File("short.qv"), Importers().IndexOf(ProgramImporterClass));
    EXPECT_EQ(Programmable().ProgramMemory.GetByte(49), 0x0E);
    EXPECT_EQ(Programmable().ProgramMemory.GetByte(50), 0);
    EXPECT_EQ(Programmable().ProgramMemory.GetByte(97), 0);
}

// A 105-byte HMK file fills the B334 through step 97. Saving in HMK form writes exactly the 98
// bytes of program memory.
TEST_F(DocumentTest, HMKProgramsInAndOut)
{
    Document->RecreateMachine(IndexOf("B334.cfg"));
    Programmable().ProgramMemory.SetByte(97, 0x55);
    test::WriteFile(File("long.hmk"), std::string(105, '\x22'));
    Document->LoadFromFile(File("long.hmk"), -1);
    EXPECT_EQ(Programmable().ProgramMemory.GetByte(97), 0x22);

    // Opening starts a new document, which resets the machine: the steps after a short
    // program are empty.
    test::WriteFile(File("short.hmk"), "\x01\x02");
    Document->LoadFromFile(File("short.hmk"), -1);
    EXPECT_EQ(Programmable().ProgramMemory.GetByte(1), 2);
    EXPECT_EQ(Programmable().ProgramMemory.GetByte(2), 0);

    Document->SaveToFile(File("out.hmk"), Exporters().IndexOf(OldHMKExporterClass));
    const std::string written = ReadAll(File("out.hmk"));
    ASSERT_EQ(written.size(), 98u);
    EXPECT_EQ(written.substr(0, 3), std::string("\x01\x02\x00", 3));
}

// Each line places one code at its address. Lines without a usable address or code are skipped, as
// the remarks trace.
TEST_F(DocumentTest, TXTListings)
{
    Document->RecreateMachine(IndexOf("B334.cfg"));
    TMemory& memory = Programmable().ProgramMemory;
    test::WriteFile(File("listing.txt"), "0  0E   ВП\r\n"
                                         "12  -L\r\n"
                                         "5  7 \r\n"
                                         "  7  \r\n"       // address only, no code: skipped
                                         "xx\r\n"          // no address: the previous one, code too short
                                         "500  01\r\n"     // outside the memory: skipped
                                         "-20 ff\r\n");    // "-" is no sign; the code stands at 5 and 6
    Document->LoadFromFile(File("listing.txt"), Importers().IndexOf(OldTXTImporterClass));
    EXPECT_EQ(memory.GetByte(0), 0x0E);
    EXPECT_EQ(memory.GetByte(12), 0xAB);
    EXPECT_EQ(memory.GetByte(5), 0x07);
    EXPECT_EQ(memory.GetByte(20), 0xFF);

    // The code is taken at fixed places: with a leading zero "05  7F" gives " 7", which
    // is no number.
    test::WriteFile(File("zero.txt"), "0  01\r\n05  7F\r\n6  02\r\n");
    try {
        Document->LoadFromFile(File("zero.txt"), Importers().IndexOf(OldTXTImporterClass));
        ADD_FAILURE() << "the damaged line was accepted";
    } catch (const ESimulatorException& error) {
        EXPECT_NE(std::string(error.what()).find("line 2"), std::string::npos) << error.what();
    }
    EXPECT_EQ(memory.GetByte(0), 0x01);
    EXPECT_EQ(memory.GetByte(6), 0x00);
}

// 5000 ms pass before the first save and 3000 ms before the second, so 8000 ms are stored. The
// 60000 ms while the file is closed do not count. After reopening, 2000 ms more give 10000 ms.
TEST_F(DocumentTest, EditingTimeGrowsAcrossSavesAndIsRestored)
{
    Document->RecreateMachine(IndexOf("B334.cfg"));
    Clock.Advance(5000);
    Document->SaveToFile(File("timed.qv"), 1);
    Clock.Advance(3000);
    // After the earlier save with index 1, saving with -1 leaves FormatClass at the main text
    // exporter.
    Document->SaveToFile(File("timed.qv"), -1);
    EXPECT_EQ(Document->FormatClass, &MainTextExporterClass);

    Clock.Advance(60000);
    TSimulatorDocument reopened(*Host);
    reopened.LoadFromFile(File("timed.qv"), -1);
    EXPECT_EQ(reopened.TimeOfEditing, 8000);
    Clock.Advance(2000);
    EXPECT_EQ(reopened.CurrentTimeOfEditing(), 10000);
}

// The first save copies the existing file to kept.bak. With backups off, the second save leaves
// that .bak as it was instead of copying the first saved document into it.
TEST_F(DocumentTest, SavingKeepsABackupOfThePreviousFile)
{
    Document->RecreateMachine(IndexOf("B334.cfg"));
    test::WriteFile(File("kept.qv"), "previous contents");
    Document->SaveToFile(File("kept.qv"), 0);
    EXPECT_EQ(ReadAll(File("kept.bak")), "previous contents");

    Host->Backups = false;
    Document->SaveToFile(File("kept.qv"), 1);
    EXPECT_EQ(ReadAll(File("kept.bak")), "previous contents");
}

// An exporter that fails halfway through writing.
class TFailingExporter final : public TSimulatorExporter {
public:
    using TSimulatorExporter::TSimulatorExporter;
    // Puts some text into the exporter's stream, then throws, as a write that fails partway would.
    void Execute() override
    {
        Stream << "half a document";
        throw std::runtime_error("disk full");
    }
};

// The exporter class record: a name, an empty second field, a predicate that accepts any document,
// and a factory for TFailingExporter.
const TExporterClass FailingExporterClass{"TFailingExporter", "",
                                          [](const TSimulatorDocument&) { return true; },
                                          NewExporter<TFailingExporter>};

// The failing exporter is registered only for this save and is removed right after it, so the
// shared exporter list is back as other tests expect. The old file must keep its contents, and no
// backup must appear.
TEST_F(DocumentTest, AFailedSaveLeavesTheOldFileIntact)
{
    Document->RecreateMachine(IndexOf("B334.cfg"));
    test::WriteFile(File("safe.qv"), "the old document");
    Exporters().Register(FailingExporterClass);
    try {
        Document->SaveToFile(File("safe.qv"), Exporters().IndexOf(FailingExporterClass));
        ADD_FAILURE() << "the failure was not reported";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "disk full");
    }
    Exporters().Unregister(FailingExporterClass);
    EXPECT_EQ(Exporters().IndexOf(FailingExporterClass), -1);
    EXPECT_EQ(ReadAll(File("safe.qv")), "the old document");
    EXPECT_FALSE(std::filesystem::exists(File("safe.bak")));
}

} // namespace
} // namespace qv
