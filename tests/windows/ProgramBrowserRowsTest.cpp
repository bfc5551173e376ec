/*
 * Tests how the program browser builds its rows. ScanProgramsFolder lists every file under a
 * folder, subfolders included, with its size, sorted by CompareNoCase. TProgramBrowserRows then
 * fills each row's document properties in time slices bounded by a clock. Scan comes before
 * ReadSlice, each slice reads the next rows in order until its budget runs out, and AllRead turns
 * true once every row has been read. A fake host supplies the default author and, through its
 * machine context, a clock.
 */
#include "windows/ProgramBrowserRows.h"

#include "support/FileWriting.h"
#include "support/ManualClock.h"
#include "support/ProgramsFolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

namespace qv {
namespace {

// A host that only names the author of new documents.
class TBrowserHost final : public IDocumentHost {
public:
    // The catalogue stays empty and both folders are empty paths; DefaultDocumentAuthor gives the
    // author expected on rows of unreadable files.
    explicit TBrowserHost(IClock& Clock) : Clock(Clock) {}
    const TMachineInfoList& Machines() const override { return Catalogue; }
    std::filesystem::path ApplicationFolder() const override { return {}; }
    std::filesystem::path ProgramsFolder() const override { return {}; }
    std::string DefaultDocumentAuthor() const override { return "Default Author"; }
    bool MakeBackupCopy() const override { return false; }
    void DisconnectForms() override {}
    void MachineSelected(int, const std::vector<std::string>&) override {}
    void MachineCreated(int) override {}
    TMachineContext MachineContext() const override { return {.Clock = &Clock}; }

    IClock& Clock;
    TMachineInfoList Catalogue;
};

// A clock that moves on by Step milliseconds every time it is read.
class TSteppingClock final : public IClock {
public:
    explicit TSteppingClock(std::uint32_t Step) : Step(Step) {}
    // Adding Step before returning means even the first read reports time passed, so each call
    // costs exactly Step.
    std::uint32_t TickCount() override { return Now += Step; }
    std::uint32_t Now = 0;
    const std::uint32_t Step;
};

TEST(ProgramBrowserRows, CompareNoCaseFoldsLatinAndCyrillicLetters)
{
    struct TCase {
        const char* A;
        const char* B;
        int Sign;
    };
    // "ab" sorts after "A" because a longer string with an equal folded prefix is greater, and the
    // empty string sorts before any letter.
    const TCase cases[] = {
        {"Program.qv", "PROGRAM.QV", 0},
        {"Привет", "пРИВЕТ", 0},
        {"Ёлка", "ёлка", 0},
        {"Äpfel", "äpfel", 0},
        {"apple", "Banana", -1},
        {"Zebra", "apple", 1},
        {"ab", "A", 1},
        {"", "a", -1},
        {"я", "Ь", 1},
        {"\xFF", "\xFF", 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.A) + " / " + c.B);
        const int result = CompareNoCase(c.A, c.B);
        EXPECT_EQ((result > 0) - (result < 0), c.Sign);
    }
}

TEST(ProgramBrowserRows, ScanListsEveryFileWithItsSizeSortedWithoutRegardToCase)
{
    test::TTempFolder folder;
    std::filesystem::create_directories(folder.Path() / "sub");
    test::WriteFile(folder.Path() / "beta.qv", "12345");
    test::WriteFile(folder.Path() / "Alpha.txt", "");
    test::WriteFile(folder.Path() / "sub" / "Gamma.qv", "123");
    test::WriteFile(folder.Path() / "SUB.qv", "1");
    // A link to a missing file still gets a row, with a size of "0".
    std::filesystem::create_symlink(folder.Path() / "missing", folder.Path() / "link");

    const std::vector<TFileInfo> rows = ScanProgramsFolder(folder.Path());
    std::vector<std::pair<std::string, std::string>> seen;
    for (const TFileInfo& row : rows) {
        seen.emplace_back(std::filesystem::path(row.FullPath).lexically_relative(folder.Path()).string(), row.Size);
        EXPECT_FALSE(row.Read);
    }
    // Case is ignored, so "Alpha.txt" precedes "beta.qv" and "SUB.qv" precedes "sub/Gamma.qv"; the
    // paths are made relative only for this comparison.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Alpha.txt", "0"}, {"beta.qv", "5"}, {"link", "0"}, {"SUB.qv", "1"}, {"sub/Gamma.qv", "3"},
    };
    EXPECT_EQ(seen, expected);
    // A folder that does not exist yields no rows.
    EXPECT_TRUE(ScanProgramsFolder(folder.Path() / "none").empty());
}

// Installed, the browser lists the user's programs, then the shipped samples.
TEST(ProgramBrowserRows, SeveralFoldersListEachOnceInTurn)
{
    test::TTempFolder mine, samples;
    test::WriteFile(mine.Path() / "b.qv", "b");
    test::WriteFile(samples.Path() / "a.qv", "a");
    test::WriteFile(samples.Path() / "c.qv", "c");
    test::TManualClock dates;
    TBrowserHost host(dates);
    TProgramBrowserRows rows(host);
    // The empty path is skipped and mine.Path() / "." names a folder already listed, so only three
    // rows result, in the order of the folders given and sorted within each.
    rows.Scan({mine.Path(), samples.Path(), std::filesystem::path(), mine.Path() / "." });
    std::vector<std::string> paths;
    for (const TFileInfo& row : rows.Rows())
        paths.push_back(row.FullPath);
    EXPECT_EQ(paths, (std::vector<std::string>{(mine.Path() / "b.qv").string(), (samples.Path() / "a.qv").string(),
                                               (samples.Path() / "c.qv").string()}));
    // Scan only lists the files; no document has been read yet.
    EXPECT_FALSE(rows.AllRead());
}

TEST(ProgramBrowserRows, SlicesReadEveryRowOnceWithinTheirBudget)
{
    test::TTempFolder folder;
    const test::TGeneratedPrograms programs = test::GeneratePrograms(folder.Path(), 60);
    test::TManualClock dates;
    TBrowserHost host(dates);
    TProgramBrowserRows rows(host);
    rows.Scan(folder.Path());
    const std::size_t total = programs.Documents.size() + programs.Damaged.size() + programs.Unreadable.size() + 1;
    ASSERT_EQ(rows.Rows().size(), total);

    // Every row read costs 10 ms: a slice of 25 ms reads three rows, the third one overrunning.
    TSteppingClock clock(10);
    std::vector<std::size_t> order;
    int slices = 0;
    while (!rows.AllRead()) {
        const std::vector<std::size_t> read = rows.ReadSlice(clock, 25);
        ASSERT_FALSE(read.empty());
        EXPECT_LE(read.size(), 3u);
        order.insert(order.end(), read.begin(), read.end());
        ++slices;
    }
    std::vector<std::size_t> expected(total);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(order, expected) << "each row once, in order, the damaged ones too";
    // (total + 2) / 3 rounds total / 3 up, since the last slice may read fewer than three rows;
    // for 10 rows that is 4 slices.
    EXPECT_EQ(slices, static_cast<int>((total + 2) / 3));
    // Once every row is read, a further slice reads nothing.
    EXPECT_TRUE(rows.ReadSlice(clock, 25).empty());

    // A damaged file shows whatever it held before the damage; the others show nothing.
    std::set<std::string> damaged, empty;
    for (const std::filesystem::path& path : programs.Damaged)
        damaged.insert(path.string());
    for (const std::filesystem::path& path : programs.Unreadable)
        empty.insert(path.string());
    empty.insert(programs.Foreign.string());
    for (const TFileInfo& row : rows.Rows()) {
        SCOPED_TRACE(row.FullPath);
        EXPECT_TRUE(row.Read);
        // Damaged rows are checked only for having been read.
        if (damaged.count(row.FullPath))
            continue;
        if (empty.count(row.FullPath)) {
            EXPECT_EQ(FileCellText(row, TFileColumn::Title), std::filesystem::path(row.FullPath).filename().string());
            EXPECT_EQ(row.Subject, "");
            EXPECT_EQ(row.DocumentAuthor, "Default Author") << "what a new document has";
            continue;
        }
        const std::string name = std::filesystem::path(row.FullPath).stem().string();
        // The generated stems have an eight-character prefix before their number, which
        // GeneratedProperties turns back into the expected properties.
        const test::TDocumentProperties properties = test::GeneratedProperties(std::stoi(name.substr(8)));
        EXPECT_EQ(FileCellText(row, TFileColumn::Title), properties.Title);
        EXPECT_EQ(FileCellText(row, TFileColumn::Subject), properties.Subject);
        EXPECT_EQ(FileCellText(row, TFileColumn::Author), properties.Author);
        EXPECT_EQ(FileCellText(row, TFileColumn::DocumentAuthor), properties.DocumentAuthor);
        EXPECT_EQ(FileCellText(row, TFileColumn::FileName), name + ".qv");
        EXPECT_EQ(FileCellText(row, TFileColumn::Size), std::to_string(std::filesystem::file_size(row.FullPath)));
    }
}

TEST(ProgramBrowserRows, AnEmptyDocumentTitleShowsTheFileName)
{
    test::TTempFolder folder;
    test::WriteDocument(folder.Path() / "Untitled program.qv", {"", "Games", "", "Someone"}, true);
    test::TManualClock clock;
    TBrowserHost host(clock);
    TProgramBrowserRows rows(host);
    rows.Scan(folder.Path());
    rows.ReadSlice(clock, 25);
    ASSERT_EQ(rows.Rows().size(), 1u);
    // An empty title falls back to the whole file name, extension included, while the other
    // columns keep the document's values.
    EXPECT_EQ(FileCellText(rows.Rows()[0], TFileColumn::Title), "Untitled program.qv");
    EXPECT_EQ(FileCellText(rows.Rows()[0], TFileColumn::Subject), "Games");
    EXPECT_EQ(FileCellText(rows.Rows()[0], TFileColumn::DocumentAuthor), "Someone");
}

} // namespace
} // namespace qv
