#include "shell/ApplicationFolders.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <map>

namespace qv {
namespace {

namespace fs = std::filesystem;

TEST(ApplicationFolders, TheRunnableTreeKeepsEverythingBesideTheProgram)
{
    test::TTempFolder tree;
    fs::create_directory(tree.Path() / "Calculators");
    const TApplicationFolders folders =
        LocateApplicationFolders(tree.Path(), [](const char*) { return std::string("/elsewhere"); });
    EXPECT_EQ(folders.Data, tree.Path());
    EXPECT_EQ(folders.SettingsFile, tree.Path() / "Base" / "Quorvantinumerix.cfg");
    EXPECT_EQ(folders.LogFile, tree.Path() / "Base" / "Debug.log");
    EXPECT_EQ(folders.AutoSaveFile, tree.Path() / "Base" / "Quorvantinumerix.autosave");
}

TEST(ApplicationFolders, AnInstalledProgramWritesIntoTheUsersFolders)
{
    struct TCase {
        const char* Why;
        std::map<std::string, std::string> Environment;
        const char* Config;
        const char* State;
    };
    const TCase cases[] = {
        {"the defaults below HOME", {{"HOME", "/home/ann"}}, "/home/ann/.config", "/home/ann/.local/state"},
        {"the XDG folders",
         {{"HOME", "/home/ann"}, {"XDG_CONFIG_HOME", "/cfg"}, {"XDG_STATE_HOME", "/st"}},
         "/cfg",
         "/st"},
        {"relative XDG folders count as unset",
         {{"HOME", "/home/ann"}, {"XDG_CONFIG_HOME", "cfg"}, {"XDG_STATE_HOME", ""}},
         "/home/ann/.config",
         "/home/ann/.local/state"},
    };
    test::TTempFolder prefix;
    fs::create_directory(prefix.Path() / "bin");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Why);
        const auto environment = [&c](const char* Name) {
            const auto found = c.Environment.find(Name);
            return found == c.Environment.end() ? std::string() : found->second;
        };
        const TApplicationFolders folders = LocateApplicationFolders(prefix.Path() / "bin", environment);
        EXPECT_EQ(folders.Data, prefix.Path() / "share" / "quorvantinumerix");
        EXPECT_EQ(folders.SettingsFile, fs::path(c.Config) / "quorvantinumerix" / "Quorvantinumerix.cfg");
        EXPECT_EQ(folders.LogFile, fs::path(c.State) / "quorvantinumerix" / "Debug.log");
        EXPECT_EQ(folders.AutoSaveFile, fs::path(c.State) / "quorvantinumerix" / "Quorvantinumerix.autosave");
    }
}

} // namespace
} // namespace qv
