// Every hostile file of the fuzz corpora, given to the desktop program on its command line
// and through File > Open: no crash, no hang, and a message for each file it refuses.

#include "windows/gui/MainForm.h"

#include "shell/ApplicationCore.h"
#include "shell/Simulator.h"
#include "support/DistAppFolder.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace qv {
namespace {

namespace fs = std::filesystem;

// Walks the whole corpus folder, subfolders included, and keeps only regular files; the order is
// the directory iterator's, so SCOPED_TRACE names the file when an expectation fails.
std::vector<fs::path> CorpusFiles()
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(QV_SOURCE_DIR) / "tests" / "fuzz" / "corpus"))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    return files;
}

class HostileFilesTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared: Messages, then Folder, then Core. Both
    // therefore exist before Core is built from them, and the callback ignores its int argument.
    HostileFilesTest() : Folder(QV_TEST_DIST_DIR), Core(Folder.Path(), Messages, [](int) {})
    {
        // The settings are written before any TMainForm is built, so every window opens on the
        // MK-61 with no exit question and no startup tips.
        Core.Settings().WriteString("Machine", "MK-61.cfg");
        Core.Settings().WriteBool("ExitConfirmation", false);
        Core.Settings().WriteBool("ShowTipsAtStartup", false);
    }

    // Whether the document now open is File.
    bool Opened(const fs::path& File) { return Core.Simulator().Document().FileName == File; }

    test::TRecordingMessageSink Messages;
    test::TDistAppFolder Folder;
    TApplicationCore Core;
};

TEST_F(HostileFilesTest, OnTheCommandLineEachOpensOrIsReported)
{
    const std::vector<fs::path> files = CorpusFiles();
    // Stops here if no corpus is found, so the test cannot pass without opening a single file.
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        // The message count is taken before each file, so only messages added while this file is
        // handled can stand for its refusal.
        const std::size_t before = Messages.Messages.size();
        {
            TMainForm form(Core.Simulator(), Core.Settings(), file);
            EXPECT_NE(Core.Simulator().Machine(), nullptr) << "a machine shows whatever the file held";
            EXPECT_TRUE(Opened(file) || Messages.Messages.size() > before) << "refused without a message";
        }
        // Runs after the inner block has destroyed the form, and removes the simulator's auto-save
        // file so that each start begins without what the previous one left.
        fs::remove(Core.Simulator().AutoSaveFile());
    }
}

TEST_F(HostileFilesTest, ThroughFileOpenEachOpensOrIsReported)
{
    // One window serves the whole corpus, so any refused file must leave it able to open the next
    // one.
    TMainForm form(Core.Simulator(), Core.Settings());
    for (const fs::path& file : CorpusFiles()) {
        SCOPED_TRACE(file.string());
        const std::size_t before = Messages.Messages.size();
        form.OpenDocument(file);
        EXPECT_TRUE(Opened(file) || Messages.Messages.size() > before) << "refused without a message";
        EXPECT_NE(Core.Simulator().Machine(), nullptr);
    }
}

} // namespace
} // namespace qv
