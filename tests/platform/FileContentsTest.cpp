/*
 * Tests SplitLines on CR LF and LF line ends, and ReplaceFileContents writing a whole new file,
 * failing without side effects and keeping a replaced file's permission bits. It also tests
 * IsNameInsideFolder refusing names that leave their folder. After each replace, the folder's
 * entries are counted to show no temporary file is left beside the target.
 */
#include "platform/FileContents.h"

#include "support/FileReading.h"
#include "support/FileWriting.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace qv {
namespace {

using Strings = std::vector<std::string>;

TEST(FileContents, SplitsLinesAtEitherLineEnd)
{
    const struct {
        const char* Text;
        Strings Lines;
    } cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"one\ntwo", {"one", "two"}},
        {"\r\n\r\n", {"", ""}},
        {"a\rb\r\n", {"a\rb"}},  // a CR inside a line stays
        {"\xEF\xBB\xBF[COMMON]\r\n", {"[COMMON]"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitLines(c.Text), c.Lines) << c.Text;
}

TEST(FileContents, ReplacingLeavesOnlyTheWholeNewFile)
{
    test::TTempFolder folder;
    const auto file = folder.Path() / "Quorvantinumerix.cfg";
    test::WriteFile(file, "old contents that are longer");
    std::string error;
    // Length 9 keeps the NUL byte, so the contents must be written as bytes, not as a C string.
    ASSERT_TRUE(ReplaceFileContents(file, std::string("new\0bytes", 9), error)) << error;
    std::string bytes;
    ASSERT_TRUE(ReadFileContents(file, bytes));
    EXPECT_EQ(bytes, std::string("new\0bytes", 9));
    // One entry means the new file stands alone, with no temporary or leftover copy.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);

    // A target that cannot be replaced stays as it was, and no temporary file is left.
    const auto blocked = folder.Path() / "Blocked";
    std::filesystem::create_directories(blocked / "inside");
    // A non-empty folder under the target name cannot be replaced, and the error text names the
    // target.
    EXPECT_FALSE(ReplaceFileContents(blocked, "x", error));
    EXPECT_NE(error.find("Blocked"), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));
    // Two entries, the config file and Blocked, show the failed replace created nothing.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);

    // A missing parent folder makes the replace fail; nothing creates it.
    EXPECT_FALSE(ReplaceFileContents(folder.Path() / "Missing" / "x.cfg", "x", error));
}

} // namespace
} // namespace qv

namespace qv {
namespace {

TEST(FileContents, ReplacedFilesKeepTheirPermissionsAndNewOnesFollowTheUmask)
{
    test::TTempFolder folder;
    const auto path = folder.Path() / "document.qv";
    // With umask 022, write permission for group and others is taken away, so a newly made file is
    // expected as 0644; the old mask is put back at the end.
    const mode_t mask = ::umask(022);
    std::string error;
    ASSERT_TRUE(ReplaceFileContents(path, "new", error)) << error;
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);

    // After chmod to 0640, a second replace must keep 0640 instead of applying the umask again.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(ReplaceFileContents(path, "again", error)) << error;
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    ::umask(mask);
}

TEST(FileNames, InsideTheirFolder)
{
    // A name counts as inside unless some part is exactly "..", it starts with either slash, or it
    // has a drive prefix; "\" separates parts like "/", and ".." within a longer part such as
    // "a..b" is allowed.
    const struct {
        const char* Name;
        bool Inside;
    } cases[] = {
        {"", true},          {"English.bmp", true}, {"Tips/English.txt", true}, {"..English.txt", true},
        {"a..b/c", true},    {"..", false},         {"../x", false},           {"x/../../y", false},
        {"x\\..\\y", false}, {"/abs", false},       {"\\abs", false},          {"C:\\Windows", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsNameInsideFolder(c.Name), c.Inside) << c.Name;
}

} // namespace
} // namespace qv
