#include "windows/TipsAndTricks.h"

#include "platform/ZipFile.h"
#include "support/FileWriting.h"
#include "support/TempFolder.h"
#include "support/ZipWriting.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Where a dialog stands among its texts: the index it shows for a remembered one, its
// number, the neighbours, and what it remembers when it closes.
TEST(TipsAndTricks, IndexesWrapAroundTheTexts)
{
    const struct {
        int Index, Count;
        int Shown;
        const char* Number;
        int Previous, Next;
        int Stored;
    } cases[] = {
        // index count  shown  number  previous next  stored
        {4, 5, 4, "5/5", 3, 0, 0},   // the last tip; closing starts again at the first
        {0, 5, 0, "1/5", 4, 1, 1},   // before the first comes the last
        {7, 5, 0, "1/5", 4, 1, 1},   // remembered beyond the list: the first
        {-1, 5, 4, "5/5", 3, 0, 0},  // below the list: the last
        {0, 1, 0, "1/1", 0, 0, 0},   // one tip is its own neighbour
        {3, 0, 0, "0/0", 0, 0, 0},   // no tips at all
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Index << " of " << c.Count);
        const int shown = ShownIndex(c.Index, c.Count);
        EXPECT_EQ(shown, c.Shown);
        EXPECT_EQ(TipNumberText(shown, c.Count), c.Number);
        EXPECT_EQ(NeighbourIndex(shown, c.Count, -1), c.Previous);
        EXPECT_EQ(NeighbourIndex(shown, c.Count, +1), c.Next);
        EXPECT_EQ(NextStartIndex(shown, c.Count), c.Stored);
    }
}

TEST(TipsAndTricks, TricksComeSortedWithoutRegardToCaseAndEmptyOnesLeftOut)
{
    test::TTempFolder folder;
    const auto archive = folder.Path() / "Tricks.zip";
    test::WriteZipArchive(archive, {{"b second.txt", "The trick of b."},
                                    {"A first.txt", "The trick of A."},
                                    {"folder/", ""},
                                    {"c empty.txt", ""},
                                    {"C third.txt", "The trick of C."}});
    const std::vector<std::string> expected = {"The trick of A.", "The trick of b.", "The trick of C."};
    EXPECT_EQ(ReadTricks(archive), expected);
}

TEST(TipsAndTricks, AnArchiveThatIsNoneIsAnError)
{
    test::TTempFolder folder;
    const auto archive = folder.Path() / "Tricks.zip";
    test::WriteFile(archive, "not an archive");
    EXPECT_THROW(ReadTricks(archive), EZipFileError);
}

TEST(TipsAndTricks, TipsAreTheLinesOfTheirFile)
{
    test::TTempFolder folder;
    test::WriteFile(folder.Path() / "Tips.txt", "First tip.\r\nSecond tip.\r\n");
    const std::vector<std::string> expected = {"First tip.", "Second tip."};
    EXPECT_EQ(ReadTips(folder.Path() / "Tips.txt"), expected);
    EXPECT_TRUE(ReadTips(folder.Path() / "Missing.txt").empty());
}

} // namespace
} // namespace qv
