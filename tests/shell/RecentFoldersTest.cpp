/*
 * Drives LastFolder and RememberFolder through a TConfigFile that is opened, dropped and reopened
 * on one file, so each block below plays one program session. LastFolder gives the fallback folder
 * until a folder of that kind has been remembered, and again once that folder is deleted.
 * RememberFolder keeps the parent of the path it is given.
 */
#include "shell/RecentFolders.h"

#include "shell/ConfigFile.h"
#include "support/RecordingLog.h"
#include "support/RecordingMessageSink.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

namespace fs = std::filesystem;

// Each kind of file dialog comes back, after a restart, in the folder the user last took
// a file of that kind from or put one into.
TEST(RecentFolders, EachKindKeepsItsLastFolderAcrossARestart)
{
    test::TTempFolder folder;
    const fs::path store = folder.Path() / "Quorvantinumerix.cfg";
    const fs::path programs = folder.Path() / "Programs", documents = folder.Path() / "work",
                   pictures = folder.Path() / "shots";
    for (const fs::path& made : {programs, documents, pictures})
        fs::create_directories(made);
    test::TRecordingLog log;
    test::TRecordingMessageSink messages;
    {
        // The braces end this store, so the next block reads only what this one left in the file.
        TConfigFile settings(store, log, messages);
        EXPECT_EQ(LastFolder(settings, TFileKind::Documents, programs), programs) << "the first time";
        EXPECT_EQ(LastFolder(settings, TFileKind::Pictures, programs), programs) << "the first time";
        RememberFolder(settings, TFileKind::Documents, documents / "gcd.qv");
        RememberFolder(settings, TFileKind::Pictures, pictures / "display.png");
        // A bare file name has no parent folder; the Pictures folder read later is still the one
        // from the line above, so this call changes nothing.
        RememberFolder(settings, TFileKind::Pictures, "no folder.png");
    }
    {
        TConfigFile settings(store, log, messages);
        EXPECT_EQ(LastFolder(settings, TFileKind::Documents, programs), documents);
        EXPECT_EQ(LastFolder(settings, TFileKind::Pictures, programs), pictures);
        // The folder is stored as its plain path string, under the key LastFolderKey gives for the
        // kind.
        EXPECT_EQ(settings.ReadString(LastFolderKey(TFileKind::Documents), ""), documents.string());
    }
    // Deleting the remembered folder must make LastFolder fall back for that kind, while the other
    // kind keeps its own folder.
    fs::remove_all(pictures);
    TConfigFile settings(store, log, messages);
    EXPECT_EQ(LastFolder(settings, TFileKind::Pictures, programs), programs) << "a folder that has gone";
    EXPECT_EQ(LastFolder(settings, TFileKind::Documents, programs), documents);
}

} // namespace
} // namespace qv
