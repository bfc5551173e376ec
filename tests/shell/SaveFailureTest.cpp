// Saves on a full disk or a folder that refuses writes: the old file stays whole, and the
// user learns which file was not saved and why.

#include "models/ModelClasses.h"
#include "platform/FileContents.h"
#include "support/FileReading.h"
#include "shell/ConfigFile.h"
#include "shell/Simulator.h"
#include "support/DistAppFolder.h"
#include "support/RecordingLog.h"
#include "support/RecordingMessageSink.h"
#include "support/ManualClock.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace qv {
namespace {

namespace fs = std::filesystem;

// QV_TEST_DIST_DIR comes from the build; the fixture opens its sample program from the Programs
// folder below it.
const fs::path Dist = QV_TEST_DIST_DIR;

// Every file write fails with ErrorNumber while the object exists.
class TInjectedWriteError {
public:
    // The constructor turns injection on with the given error number, and the destructor passes 0,
    // after which the tests expect writes to succeed again; copying is deleted so one object owns
    // the switch.
    explicit TInjectedWriteError(int ErrorNumber) { InjectWriteError(ErrorNumber); }
    ~TInjectedWriteError() { InjectWriteError(0); }
    TInjectedWriteError(const TInjectedWriteError&) = delete;
    TInjectedWriteError& operator=(const TInjectedWriteError&) = delete;
};

// Reads a file whole with the program's own reader, so the tests can compare bytes before and
// after a failed save.
std::string Contents(const fs::path& Path)
{
    std::string bytes;
    ReadFileContents(Path, bytes);
    return bytes;
}

bool Contains(const std::string& Text, const std::string& Part)
{
    return Text.find(Part) != std::string::npos;
}

class SaveFailureTest : public ::testing::Test {
protected:
    SaveFailureTest() : App(Dist)
    {
        // The static lambda runs RegisterModelClasses once per test program, however many fixture
        // objects the tests make.
        static const bool registered = [] {
            RegisterModelClasses();
            return true;
        }();
        (void)registered;
        // The simulator gets the copied distribution folder and the test's manual clock, and each
        // test starts with a sample program open, so there is a document to save.
        Simulator = std::make_unique<TSimulator>(App.Path(), TMachineContext{.Clock = &Clock});
        Simulator->Open(Dist / "Programs" / "MK-61 Greatest common divisor.qv", -1);
    }

    test::TRecordingLog Log;
    test::TRecordingMessageSink Messages;
    test::TDistAppFolder App;
    test::TManualClock Clock;
    std::unique_ptr<TSimulator> Simulator;
    test::TTempFolder Files;
};

TEST_F(SaveFailureTest, ADocumentThatCannotBeWrittenStaysAsItWasAndTheErrorNamesIt)
{
    const fs::path document = Files.Path() / "kept.qv";
    Simulator->SaveAs(document, 0);
    const std::string before = Contents(document);
    ASSERT_FALSE(before.empty());
    Simulator->Document().SetTitle("A title the full disk never sees");
    // A full disk and a refused write must both throw an error naming the file and the system's
    // text for the error number, and leave the file byte for byte as it was.
    for (const int error : {ENOSPC, EACCES}) {
        const TInjectedWriteError full(error);
        try {
            Simulator->SaveAs(document, 1);
            ADD_FAILURE() << "the save did not fail";
        } catch (const std::exception& e) {
            EXPECT_TRUE(Contains(e.what(), document.string())) << e.what();
            EXPECT_TRUE(Contains(e.what(), std::strerror(error))) << e.what();
        }
        EXPECT_EQ(Contents(document), before);
    }
    // The backup met the full disk first: none is left, rather than an empty one.
    EXPECT_EQ(std::distance(fs::directory_iterator(Files.Path()), {}), 1) << "the document alone";
    // With no error injected, the save with 1 keeps the previous contents in kept.bak, a file the
    // failed saves never left behind.
    Simulator->SaveAs(document, 1);
    EXPECT_EQ(Contents(Files.Path() / "kept.bak"), before);
}

TEST_F(SaveFailureTest, TheAutomaticStateFileFailingIsLoggedOnceAndShownNever)
{
    ASSERT_TRUE(Simulator->SaveAutoState());
    const std::string before = Contents(Simulator->AutoSaveFile());
    Simulator->Document().SetTitle("Changed");
    {
        const TInjectedWriteError full(ENOSPC);
        EXPECT_FALSE(Simulator->SaveAutoState());
        EXPECT_FALSE(Simulator->SaveAutoState());
    }
    EXPECT_EQ(Contents(Simulator->AutoSaveFile()), before);
    // Counts log lines naming both the state file and the error: two failed saves in a row must
    // add exactly one, and nothing may reach the user's messages.
    const auto failures = std::count_if(Log.Lines.begin(), Log.Lines.end(), [&](const std::string& Line) {
        return Contains(Line, Simulator->AutoSaveFile().string()) && Contains(Line, std::strerror(ENOSPC));
    });
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(Messages.Messages.empty());

    // Once a save succeeds, the next failure is logged again.
    ASSERT_TRUE(Simulator->SaveAutoState());
    // After the successful save above, this third failure must add the second ENOSPC line.
    const TInjectedWriteError full(ENOSPC);
    EXPECT_FALSE(Simulator->SaveAutoState());
    EXPECT_EQ(std::count_if(Log.Lines.begin(), Log.Lines.end(),
                            [&](const std::string& Line) { return Contains(Line, std::strerror(ENOSPC)); }),
              2);
}

TEST_F(SaveFailureTest, SettingsThatCannotBeWrittenStayAsTheyWereAndTheUserIsToldOnce)
{
    const fs::path file = Files.Path() / "Settings.cfg";
    // The store gets the fixture's log and message sink, which is how the test sees what the user
    // is told.
    TConfigFile store(file, Log, Messages);
    store.WriteInteger("Kept", 1);
    ASSERT_TRUE(store.Save());
    const std::string before = Contents(file);
    {
        const TInjectedWriteError denied(EACCES);
        store.WriteInteger("Kept", 2);
        // Two failed saves with different values must still produce a single message, naming the
        // file and the error text.
        EXPECT_FALSE(store.Save());
        store.WriteInteger("Kept", 3);
        EXPECT_FALSE(store.Save());
    }
    EXPECT_EQ(Contents(file), before);
    ASSERT_EQ(Messages.Messages.size(), 1u);
    EXPECT_TRUE(Contains(Messages.Messages[0].Text, file.string())) << Messages.Messages[0].Text;
    EXPECT_TRUE(Contains(Messages.Messages[0].Text, std::strerror(EACCES))) << Messages.Messages[0].Text;
}

} // namespace
} // namespace qv
