/*
 * Tests TFreedesktopIntegration, which makes the file association, a menu entry and a desktop
 * shortcut as files under a user's data and desktop folders. The fixture sets up a temporary home
 * where another program already claims the same file pattern, so each change can be checked
 * against that program's files. The helpers read whole files, count the files in a folder that
 * hold a text, and find programs on PATH; checks that need system tools or validators run only
 * where those are installed. The queries are checked to follow the disk, setting twice to leave
 * one file, and removal to touch nothing else.
 */
#include "shell/ShellIntegration.h"
#include "support/ChildProcess.h"
#include "support/FileWriting.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace qv {
namespace {

namespace fs = std::filesystem;

// Reads in binary mode, so contents compare byte for byte.
std::string ReadText(const fs::path& Path)
{
    std::ifstream in(Path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteNew(const fs::path& Path, std::string_view Text)
{
    // Creates missing parent folders first, since the temporary home starts empty.
    fs::create_directories(Path.parent_path());
    test::WriteFile(Path, Text);
}

// The files of a folder that contain Text.
int FilesContaining(const fs::path& Folder, const std::string& Text)
{
    int count = 0;
    // A folder that cannot be listed counts zero files: the error code takes the failure instead
    // of an exception, and only regular files are read.
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(Folder, ignored))
        if (entry.is_regular_file() && ReadText(entry.path()).find(Text) != std::string::npos)
            ++count;
    return count;
}

// The full path of a program on the search path; empty when it is not installed.
fs::path Installed(const std::string& Program)
{
    // Splits PATH on colons and returns the first folder entry holding a regular file of that
    // name; empty entries are skipped, and an unset PATH finds nothing.
    std::istringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
    std::string folder;
    while (std::getline(path, folder, ':'))
        if (!folder.empty() && fs::is_regular_file(fs::path(folder) / Program))
            return fs::path(folder) / Program;
    return {};
}

// A user's folders in a temporary home, where another program already opens "*.qv" files
// as its own type.
class ShellIntegrationTest : public testing::Test {
protected:
    ShellIntegrationTest()
    {
        // This package maps the same glob pattern to another type, so the test can check that
        // adding and removing this program's type leaves that mapping in place.
        WriteNew(OtherPackage, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                      "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                                      "  <mime-type type=\"application/x-other-qv\">\n"
                                      "    <comment>Other document</comment>\n"
                                      "    <glob pattern=\"*.qv\"/>\n"
                                      "  </mime-type>\n"
                                      "</mime-info>\n");
        // The other program's desktop entry claims that other type, and must survive every change
        // below.
        WriteNew(OtherEntry, "[Desktop Entry]\nType=Application\nName=Other\nExec=other %f\n"
                                    "MimeType=application/x-other-qv;\n");
    }

    test::TTempFolder Home;
    // Both folders lie inside the temporary home, so nothing outside it is written.
    const TDesktopFolders Folders{Home.Path() / ".local" / "share", Home.Path() / "Desktop"};
    const fs::path OtherPackage = Folders.DataHome / "mime" / "packages" / "other.xml";
    const fs::path OtherEntry = Folders.DataHome / "applications" / "other.desktop";
    // The executable path need not exist; the tests only look for it in the Exec lines written.
    TFreedesktopIntegration Shell{"/opt/qv/quorvantinumerix", "/opt/qv/Base/Quorvantinumerix.png", Folders};
};

TEST_F(ShellIntegrationTest, TheAssociationIsMadeOnceAndRemovedWithoutTouchingTheOtherProgram)
{
    const std::string otherPackage = ReadText(OtherPackage), otherEntry = ReadText(OtherEntry);
    const fs::path applications = Folders.DataHome / "applications";
    const fs::path globs = Folders.DataHome / "mime" / "globs2";
    // globs2 is built by update-mime-database, so the glob checks run only where that tool is on
    // PATH.
    const bool mimeTool = !Installed("update-mime-database").empty();
    EXPECT_FALSE(Shell.IsAssociated());
    // Two rounds show that associating twice still leaves one entry and one package for this type.
    for (int round = 0; round < 2; ++round) {
        Shell.SetAssociated(true);
        EXPECT_TRUE(Shell.IsAssociated());
        EXPECT_EQ(FilesContaining(applications, "MimeType=application/x-quorvantinumerix;"), 1);
        EXPECT_EQ(FilesContaining(Folders.DataHome / "mime" / "packages", "application/x-quorvantinumerix"), 1);
        // The Exec line quotes the executable and passes one file as %f.
        EXPECT_NE(ReadText(Shell.OpenEntryFile()).find("Exec=\"/opt/qv/quorvantinumerix\" %f\n"), std::string::npos);
        if (mimeTool) {
            EXPECT_NE(ReadText(globs).find("application/x-quorvantinumerix:*.qv"), std::string::npos);
        }
    }
    // Removing twice must be harmless and leave the other program's two files exactly as read at
    // the start.
    for (int round = 0; round < 2; ++round) {
        Shell.SetAssociated(false);
        EXPECT_FALSE(Shell.IsAssociated());
        EXPECT_EQ(FilesContaining(applications, "application/x-quorvantinumerix"), 0);
        EXPECT_EQ(ReadText(OtherPackage), otherPackage);
        EXPECT_EQ(ReadText(OtherEntry), otherEntry);
        if (mimeTool) {
            EXPECT_EQ(ReadText(globs).find("application/x-quorvantinumerix"), std::string::npos);
            EXPECT_NE(ReadText(globs).find("application/x-other-qv:*.qv"), std::string::npos);
        }
    }
}

TEST_F(ShellIntegrationTest, TheAssociationQueryReadsTheDisk)
{
    // IsAssociated must look at the files each time: deleting the package, or overwriting the open
    // entry with one lacking the type, makes it false though the object set it true.
    Shell.SetAssociated(true);
    fs::remove(Shell.MimePackageFile());
    EXPECT_FALSE(Shell.IsAssociated());
    Shell.SetAssociated(true);
    WriteNew(Shell.OpenEntryFile(), "[Desktop Entry]\nType=Application\nName=Q\nExec=q\n");
    EXPECT_FALSE(Shell.IsAssociated());
}

TEST_F(ShellIntegrationTest, TheShortcutAndTheMenuEntryAreMadeOnceAndRemoved)
{
    struct TCase {
        const char* Why;
        // Member-function pointers let one loop run the same checks for the shortcut and the menu
        // entry.
        bool (TFreedesktopIntegration::*Query)() const;
        void (TFreedesktopIntegration::*Set)(bool);
        fs::path File;
    };
    const TCase cases[] = {
        {"the desktop shortcut", &TFreedesktopIntegration::HasDesktopShortcut,
         &TFreedesktopIntegration::SetDesktopShortcut, Folders.Desktop / "quorvantinumerix.desktop"},
        {"the menu entry", &TFreedesktopIntegration::HasProgramGroup, &TFreedesktopIntegration::SetProgramGroup,
         Folders.DataHome / "applications" / "quorvantinumerix-menu.desktop"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Why);
        EXPECT_FALSE((Shell.*c.Query)());
        for (int round = 0; round < 2; ++round) {
            (Shell.*c.Set)(true);
            EXPECT_TRUE((Shell.*c.Query)());
            // The parent folder is searched rather than the file, so a second file with the same
            // Exec line would show as a count of two.
            EXPECT_EQ(FilesContaining(c.File.parent_path(), "Exec=\"/opt/qv/quorvantinumerix\" %f"), 1);
            // These launchers start the program but claim no file type, unlike the association's
            // open entry.
            EXPECT_EQ(ReadText(c.File).find("MimeType"), std::string::npos);
        }
        for (int round = 0; round < 2; ++round) {
            (Shell.*c.Set)(false);
            EXPECT_FALSE((Shell.*c.Query)());
            EXPECT_FALSE(fs::exists(c.File));
        }
        // The query must accept any file at that path, even one the integration did not write.
        WriteNew(c.File, "[Desktop Entry]\n");
        EXPECT_TRUE((Shell.*c.Query)());
    }
    // The other program's entry lies in the same applications folder and must outlive both
    // removals.
    EXPECT_TRUE(fs::exists(OtherEntry));
}

TEST(ShellIntegration, TheDesktopShortcutCanBeStarted)
{
    test::TTempFolder home;
    TFreedesktopIntegration shell("/opt/qv/quorvantinumerix", "icon",
                                  {home.Path() / "data", home.Path() / "Desktop"});
    shell.SetDesktopShortcut(true);
    // The written shortcut must carry the owner's execute bit.
    EXPECT_NE(fs::status(shell.ShortcutFile()).permissions() & fs::perms::owner_exec, fs::perms::none);
}

TEST(ShellIntegration, TheExecLineQuotesThePath)
{
    struct TCase {
        const char* Path;
        const char* Exec;
    };
    // The path goes in double quotes; a double quote, dollar, backtick or backslash first gets a
    // backslash, then every backslash is doubled again, so one backslash becomes four and a dollar
    // gets two in front, while a percent is written as two.
    const TCase cases[] = {
        {"/usr/bin/quorvantinumerix", R"("/usr/bin/quorvantinumerix" %f)"},
        {"/home/ann/my programs/q", R"("/home/ann/my programs/q" %f)"},
        {"/a$b/c\"d/e`f/q", R"("/a\\$b/c\\"d/e\\`f/q" %f)"},
        {"/a\\b/q", R"("/a\\\\b/q" %f)"},
        {"/100%/q", R"("/100%%/q" %f)"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(DesktopExecLine(c.Path), c.Exec) << c.Path;
}

TEST(ShellIntegration, TheUsersFoldersComeFromTheEnvironment)
{
    test::TTempFolder home;
    // HOME and XDG_CONFIG_HOME are set only for this test and restored when the scoped objects
    // end.
    const test::TScopedVariable homeVariable("HOME", home.Path().string());
    const test::TScopedVariable config("XDG_CONFIG_HOME", (home.Path() / "config").string());
    {
        // A relative XDG_DATA_HOME is not used; the data folder falls back to .local/share under
        // HOME, and the desktop to Desktop there.
        const test::TScopedVariable data("XDG_DATA_HOME", "relative/data");
        const TDesktopFolders folders = UserDesktopFolders();
        EXPECT_EQ(folders.DataHome, home.Path() / ".local" / "share");
        EXPECT_EQ(folders.Desktop, home.Path() / "Desktop");
    }
    const test::TScopedVariable data("XDG_DATA_HOME", (home.Path() / "data").string());
    EXPECT_EQ(UserDesktopFolders().DataHome, home.Path() / "data");
    // The check against user-dirs.dirs is skipped where xdg-user-dir is not installed.
    if (Installed("xdg-user-dir").empty())
        GTEST_SKIP() << "xdg-user-dir is not installed";
    // The configured desktop folder uses $HOME and a non-ASCII name, so the result shows both the
    // expansion and the name kept intact.
    WriteNew(home.Path() / "config" / "user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Arbeitsfläche\"\n");
    EXPECT_EQ(UserDesktopFolders().Desktop, home.Path() / "Arbeitsfläche");
}

// The entries the integration writes, and the installed desktop entry and metainfo, pass
// the freedesktop validators where they are installed.
TEST_F(ShellIntegrationTest, TheEntriesPassTheValidators)
{
    // Each validator is optional: the test skips only when both are missing and runs whichever is
    // found.
    const fs::path desktopValidator = Installed("desktop-file-validate");
    const fs::path appstreamValidator = Installed("appstreamcli");
    if (desktopValidator.empty() && appstreamValidator.empty())
        GTEST_SKIP() << "neither desktop-file-validate nor appstreamcli is installed";
    Shell.SetAssociated(true);
    Shell.SetProgramGroup(true);
    Shell.SetDesktopShortcut(true);
    // QV_SOURCE_DIR comes from the build; the installed desktop entry and metainfo are checked in
    // the source tree.
    const fs::path data = fs::path(QV_SOURCE_DIR) / "data" / "desktop";
    if (!desktopValidator.empty())
        for (const fs::path& entry : {Shell.OpenEntryFile(), Shell.MenuEntryFile(), Shell.ShortcutFile(),
                                      data / "quorvantinumerix.desktop"}) {
            const test::TChildResult result = test::RunChild(desktopValidator, {entry.string()});
            EXPECT_EQ(result.ExitCode, 0) << entry << '\n' << result.Out << result.Err;
        }
    if (!appstreamValidator.empty()) {
        const fs::path metainfo = data / "quorvantinumerix.metainfo.xml";
        const test::TChildResult result =
            test::RunChild(appstreamValidator, {"validate", "--no-net", metainfo.string()});
        EXPECT_EQ(result.ExitCode, 0) << result.Out << result.Err;
    }
}

} // namespace
} // namespace qv
