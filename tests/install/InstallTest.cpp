/*
 * Installs the build with cmake --install into a temporary prefix while HOME and the XDG config,
 * state and data folders point into a second temporary folder. It checks that the expected
 * programs, data, desktop, MIME, metainfo, man and icon files exist. It also checks that a second
 * install leaves every file's time and bytes as they were, and that the installed programs read
 * their data from the prefix. Logs, settings and autosave must be written under the user's XDG
 * folders, never into the shared Base folder.
 */
#include "shell/ConfigFile.h"
#include "support/ChildProcess.h"
#include "support/RecordingLog.h"
#include "support/RecordingMessageSink.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace qv {
namespace {

namespace fs = std::filesystem;

// The defaulted == compares both fields, so a reinstall that rewrites identical bytes still shows
// up through the changed time.
struct TFileState {
    fs::file_time_type Time;
    std::string Bytes;
    friend bool operator==(const TFileState&, const TFileState&) = default;
};

// Every file below Folder with its time and contents.
std::map<fs::path, TFileState> Snapshot(const fs::path& Folder)
{
    std::map<fs::path, TFileState> files;
    // Directories and other non-regular entries are skipped; keys are full paths, so two snapshots
    // of the same prefix compare entry by entry.
    for (const auto& entry : fs::recursive_directory_iterator(Folder)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[entry.path()] = {entry.last_write_time(), bytes.str()};
    }
    return files;
}

test::TChildResult Install(const fs::path& Prefix)
{
    // QV_CMAKE_COMMAND and QV_BINARY_DIR are macros naming the cmake program and the build folder
    // to install from.
    return test::RunChild(QV_CMAKE_COMMAND, {"--install", QV_BINARY_DIR, "--prefix", Prefix.string()});
}

// The build installed into a temporary prefix, run by a user whose home is temporary too.
class InstallTest : public testing::Test {
protected:
    test::TTempFolder Prefix;
    test::TTempFolder Home;
    // These members are declared after the folders, so the variables are set once the folders
    // exist and restored before the folders are destroyed.
    const test::TScopedVariable HomeVariable{"HOME", Home.Path().string()};
    const test::TScopedVariable Config{"XDG_CONFIG_HOME", (Home.Path() / "config").string()};
    const test::TScopedVariable State{"XDG_STATE_HOME", (Home.Path() / "state").string()};
    const test::TScopedVariable Data{"XDG_DATA_HOME", (Home.Path() / "data").string()};
};

TEST_F(InstallTest, TheInstalledTreeIsCompleteAndASecondInstallChangesNothing)
{
    const test::TChildResult first = Install(Prefix.Path());
    ASSERT_EQ(first.ExitCode, 0) << first.Out << first.Err;
    const fs::path share = Prefix.Path() / "share";
    std::vector<fs::path> expected = {
        Prefix.Path() / "bin" / "quorvantinumerix",
        Prefix.Path() / "bin" / "qv",
        share / "quorvantinumerix" / "Calculators" / "MK-61.cfg",
        share / "quorvantinumerix" / "Languages" / "English.txt",
        share / "quorvantinumerix" / "Base" / "Elektronika.ttf",
        share / "quorvantinumerix" / "Tricks" / "Russian.zip",
        share / "applications" / "quorvantinumerix.desktop",
        share / "mime" / "packages" / "quorvantinumerix.xml",
        share / "metainfo" / "io.github.quorvantinumerix.Quorvantinumerix.metainfo.xml",
        share / "man" / "man1" / "qv.1",
    };
    for (const char* size : {"16x16", "32x32", "48x48", "256x256"})
        expected.push_back(share / "icons" / "hicolor" / size / "apps" / "quorvantinumerix.png");
    for (const fs::path& file : expected)
        EXPECT_TRUE(fs::is_regular_file(file)) << file;
    // Files the programs write must not be installed into the read-only Base folder.
    for (const char* writable : {"Debug.log", "Quorvantinumerix.cfg", "Quorvantinumerix.autosave"})
        EXPECT_FALSE(fs::exists(share / "quorvantinumerix" / "Base" / writable)) << writable;

    const auto before = Snapshot(Prefix.Path());
    const test::TChildResult second = Install(Prefix.Path());
    ASSERT_EQ(second.ExitCode, 0) << second.Out << second.Err;
    EXPECT_TRUE(Snapshot(Prefix.Path()) == before);
}

TEST_F(InstallTest, TheInstalledProgramsFindTheirDataAndWriteIntoTheUsersFolders)
{
    const test::TChildResult install = Install(Prefix.Path());
    ASSERT_EQ(install.ExitCode, 0) << install.Out << install.Err;

    const test::TChildResult models = test::RunChild(Prefix.Path() / "bin" / "qv", {"models"});
    EXPECT_EQ(models.ExitCode, 0) << models.Err;
    EXPECT_NE(models.Out.find("MK-61"), std::string::npos);
    // Running qv models alone is enough to create the log under XDG_STATE_HOME.
    EXPECT_TRUE(fs::is_regular_file(Home.Path() / "state" / "quorvantinumerix" / "Debug.log"));

    const fs::path settings = Home.Path() / "config" / "quorvantinumerix" / "Quorvantinumerix.cfg";
    {
        test::TRecordingLog log;
        test::TRecordingMessageSink messages;
        // The store lives only inside this block, so it is gone before the program starts and
        // reads these settings.
        TConfigFile store(settings, log, messages);
        store.WriteBool("ShowTipsAtStartup", false);
        store.WriteBool("ExitConfirmation", false);
    }
    // The offscreen platform lets the window program run and paint without a display.
    const test::TScopedVariable platform("QT_QPA_PLATFORM", "offscreen");
    // In the sanitizer build the leak check would count what the font and image libraries
    // keep until exit; the window suites check the program's own leaks.
    const test::TScopedVariable leaks("ASAN_OPTIONS", "detect_leaks=0");
    const test::TChildResult start = test::RunChild(Prefix.Path() / "bin" / "quorvantinumerix",
                                                    {"--model=MK-61.cfg", "--quit-after-paint"});
    EXPECT_EQ(start.ExitCode, 0) << start.Out << start.Err;
    // The program prints "first paint" when --quit-after-paint ends it after drawing once.
    EXPECT_NE(start.Out.find("first paint"), std::string::npos) << start.Out << start.Err;
    EXPECT_TRUE(fs::is_regular_file(Home.Path() / "state" / "quorvantinumerix" / "Quorvantinumerix.autosave"));
    // The autosave and log go to the user's state folder; Base stays untouched.
    EXPECT_FALSE(fs::exists(Prefix.Path() / "share" / "quorvantinumerix" / "Base" / "Debug.log"));
}

} // namespace
} // namespace qv
