/*
 * Tests MatchesMask on wildcard names, and TFileScanner on a small temporary tree. The fixture
 * builds the tree and hooks OnFile and OnDirectory to record events as "file" or "dir" plus the
 * path relative to the temporary folder. Each test then sets Mask, Recursive or Stop, scans and
 * compares the events. Where the file system's order is not fixed, events are sorted first. Order
 * is checked only between files and folders, or between a folder and its contents.
 */
#include "platform/FileScanner.h"

#include "support/FileWriting.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace qv {
namespace {

using Strings = std::vector<std::string>;

// The whole name must match and case is ignored: "*" matches the empty name, an empty mask matches
// nothing, and "*.*" also matches a name without a point.
TEST(FileScannerMask, MatchesLikeTheFileDialogs)
{
    const struct {
        const char* Name;
        const char* Mask;
        bool Matches;
    } cases[] = {
        {"B334.cfg", "*.cfg", true},   {"MK61.CFG", "*.cfg", true},  {"B334.cfg.bak", "*.cfg", false},
        {"Makefile", "*.*", true},     {"Makefile", "*", true},      {"English.txt", "*.txt", true},
        {"a.txt", "?.txt", true},      {"ab.txt", "?.txt", false},   {"abcabd", "*abd", true},
        {"", "*", true},               {"x", "", false},             {"Russian.txt", "R*n.t?t", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchesMask(c.Name, c.Mask), c.Matches) << c.Name << " " << c.Mask;
}

class FileScannerTest : public testing::Test {
protected:
    FileScannerTest()
    {
        const auto& root = Folder.Path();
        std::filesystem::create_directories(root / "Sub" / "Deeper");
        // A folder whose name fits *.cfg is still reported as a folder, so the mask does not
        // decide which folders are reported.
        std::filesystem::create_directories(root / "Folder.cfg");
        for (const char* name : {"B334.cfg", "MK61.cfg", "notes.txt", "Sub/MK52.cfg", "Sub/Deeper/MK54.cfg"})
            test::WriteFile(root / name, "x");
        Scanner.OnFile = [this](TFileScanner&, const std::string& Path, const std::filesystem::directory_entry&) {
            Events.push_back("file " + Relative(Path));
        };
        Scanner.OnDirectory = [this](TFileScanner&, const std::string& Path, const std::filesystem::directory_entry&) {
            Events.push_back("dir " + Relative(Path));
        };
    }

    // The scanner passes full paths under the root; cutting the root and one separator gives names
    // like Sub/MK52.cfg.
    std::string Relative(const std::string& Path) const { return Path.substr(Folder.Path().string().size() + 1); }

    // The root with a trailing slash; the recursive test passes it without one, and both must give
    // the same relative paths.
    std::string Root() const { return Folder.Path().string() + "/"; }

    // Events in name order, for checks that do not depend on the file system's order.
    static Strings Sorted(Strings Events)
    {
        std::sort(Events.begin(), Events.end());
        return Events;
    }

    test::TTempFolder Folder;
    TFileScanner Scanner;
    Strings Events;
};

TEST_F(FileScannerTest, FlatScanReportsMatchingFilesThenEveryFolder)
{
    Scanner.Mask = "*.cfg";
    Scanner.Recursive = false;
    Scanner.Scan(Root());
    // The mask drops notes.txt, and with Recursive false the files below Sub are never reached,
    // leaving two files and two folders.
    ASSERT_EQ(Events.size(), 4u);
    // Files come first, folders after, each group in the file system's order.
    EXPECT_EQ(Sorted({Events[0], Events[1]}), (Strings{"file B334.cfg", "file MK61.cfg"}));
    EXPECT_EQ(Sorted({Events[2], Events[3]}), (Strings{"dir Folder.cfg", "dir Sub"}));
}

TEST_F(FileScannerTest, RecursiveScanEntersEachFolderAfterReportingIt)
{
    Scanner.Mask = "*.cfg";
    Scanner.Scan(Folder.Path().string());  // a folder without "/" works as well
    EXPECT_EQ(Sorted(Events), (Strings{"dir Folder.cfg", "dir Sub", "dir Sub/Deeper", "file B334.cfg",
                                       "file MK61.cfg", "file Sub/Deeper/MK54.cfg", "file Sub/MK52.cfg"}));
    const auto position = [&](const std::string& Event) { return std::find(Events.begin(), Events.end(), Event); };
    // A folder's file must come right after the folder's own event, so a folder is reported before
    // it is entered.
    EXPECT_EQ(position("dir Sub") + 1, position("file Sub/MK52.cfg"));
    EXPECT_EQ(position("dir Sub/Deeper") + 1, position("file Sub/Deeper/MK54.cfg"));
}

TEST_F(FileScannerTest, StopEndsTheWholeScan)
{
    Scanner.OnDirectory = [this](TFileScanner& Scanner, const std::string& Path, const std::filesystem::directory_entry&) {
        Events.push_back("dir " + Relative(Path));
        // Setting Stop from the first folder event must end the scan there.
        Scanner.Stop = true;
    };
    Scanner.Scan(Root());
    ASSERT_FALSE(Events.empty());
    EXPECT_EQ(Events.back().substr(0, 4), "dir ");
    EXPECT_EQ(std::count_if(Events.begin(), Events.end(), [](const std::string& E) { return E[0] == 'd'; }), 1);
    EXPECT_EQ(Events.size(), 4u);  // the three files of the top folder, then the one folder

    Events.clear();
    Scanner.Scan(Root());
    EXPECT_TRUE(Events.empty());  // Stop stays set until the caller clears it
}

TEST_F(FileScannerTest, LinkedFoldersAreReportedButNotEntered)
{
    // Sub/Loop links back to the root; the expected events list it as a folder with nothing from
    // inside it.
    std::filesystem::create_directory_symlink(Folder.Path(), Folder.Path() / "Sub" / "Loop");
    Scanner.Mask = "MK52.cfg";
    // A mask without wildcards matches only that exact name.
    Scanner.Scan(Root());
    EXPECT_EQ(Sorted(Events), (Strings{"dir Folder.cfg", "dir Sub", "dir Sub/Deeper", "dir Sub/Loop", "file Sub/MK52.cfg"}));
}

TEST_F(FileScannerTest, MissingFolderReportsNothing)
{
    Scanner.Scan(Root() + "Missing/");
    EXPECT_TRUE(Events.empty());
}

} // namespace
} // namespace qv
