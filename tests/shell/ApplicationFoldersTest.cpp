/*
 * Checks where LocateApplicationFolders puts the data, settings, log, autosave and program
 * folders, given the program's folder and callbacks that answer environment and user-folder
 * queries. A tree with a Calculators folder beside the program keeps every file there. The
 * installed cases use a prefix/bin folder with no Calculators folder: data comes from the sibling
 * share folder, and writes go to per-user folders chosen from HOME, the XDG variables and the
 * desktop's documents folder. Each case's lambdas answer only the names it needs.
 */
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
    // The tree gets a Calculators folder beside the program; the installed cases below have none.
    fs::create_directory(tree.Path() / "Calculators");
    const TApplicationFolders folders =
        LocateApplicationFolders(tree.Path(), [](const char*) { return std::string("/elsewhere"); });
    EXPECT_EQ(folders.Data, tree.Path());
    EXPECT_EQ(folders.SettingsFile, tree.Path() / "Base" / "Quorvantinumerix.cfg");
    EXPECT_EQ(folders.LogFile, tree.Path() / "Base" / "Debug.log");
    EXPECT_EQ(folders.AutoSaveFile, tree.Path() / "Base" / "Quorvantinumerix.autosave");
    EXPECT_EQ(folders.Programs, tree.Path() / "Programs");
    EXPECT_TRUE(folders.SamplePrograms.empty()) << "the samples are in the programs folder";
}

// Installed, the shipped samples are read-only: the user's programs go into a folder of
// their own, in the documents folder the desktop names, else in the data folder.
TEST(ApplicationFolders, AnInstalledProgramKeepsTheUsersProgramsApartFromTheSamples)
{
    struct TCase {
        const char* Why;
        const char* Documents;  // what the desktop names
        const char* DataHome;   // XDG_DATA_HOME
        const char* Programs;
    };
    // Trace of the second row: the documents folder equals HOME, so it counts as unset, and
    // XDG_DATA_HOME is empty, so the fallback is HOME/.local/share/quorvantinumerix/Programs. In
    // the third row the trailing slash still matches HOME, and the absolute /data wins.
    const TCase cases[] = {
        {"the documents folder", "/home/ann/Documents", "", "/home/ann/Documents/Quorvantinumerix"},
        {"a documents folder the user has not set is the home", "/home/ann", "", "/home/ann/.local/share/quorvantinumerix/Programs"},
        {"... also written with a slash", "/home/ann/", "/data", "/data/quorvantinumerix/Programs"},
        {"no desktop tool", "", "", "/home/ann/.local/share/quorvantinumerix/Programs"},
        {"a relative answer", "Documents", "data", "/home/ann/.local/share/quorvantinumerix/Programs"},
    };
    test::TTempFolder prefix;
    fs::create_directory(prefix.Path() / "bin");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Why);
        // Only HOME and XDG_DATA_HOME get an answer; every other variable reads as empty.
        const auto environment = [&c](const char* Name) {
            const std::string name = Name;
            return name == "HOME" ? std::string("/home/ann") : name == "XDG_DATA_HOME" ? std::string(c.DataHome) : "";
        };
        const auto userFolder = [&c](const char* Kind) {
            return std::string(Kind) == "DOCUMENTS" ? std::string(c.Documents) : std::string("/home/ann");
        };
        // The three-argument form also asks the desktop for the documents folder.
        const TApplicationFolders folders = LocateApplicationFolders(prefix.Path() / "bin", environment, userFolder);
        EXPECT_EQ(folders.Programs, fs::path(c.Programs));
        // Samples sit under prefix/share, beside bin, whatever the user folders are.
        EXPECT_EQ(folders.SamplePrograms, prefix.Path() / "share" / "quorvantinumerix" / "Programs");
        EXPECT_FALSE(fs::exists(folders.Programs)) << "made on first use";
    }
}

TEST(ApplicationFolders, AnInstalledProgramWritesIntoTheUsersFolders)
{
    struct TCase {
        const char* Why;
        std::map<std::string, std::string> Environment;
        const char* Config;
        const char* State;
    };
    // Relative or empty XDG values fall back to HOME/.config and HOME/.local/state, as the third
    // row shows.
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
        // Names missing from the map read as empty strings, the same as unset variables.
        const auto environment = [&c](const char* Name) {
            const auto found = c.Environment.find(Name);
            return found == c.Environment.end() ? std::string() : found->second;
        };
        const TApplicationFolders folders = LocateApplicationFolders(prefix.Path() / "bin", environment);
        EXPECT_EQ(folders.Data, prefix.Path() / "share" / "quorvantinumerix");
        EXPECT_EQ(folders.SettingsFile, fs::path(c.Config) / "quorvantinumerix" / "Quorvantinumerix.cfg");
        // The log and the autosave share the state folder; only the settings file goes under the
        // config folder.
        EXPECT_EQ(folders.LogFile, fs::path(c.State) / "quorvantinumerix" / "Debug.log");
        EXPECT_EQ(folders.AutoSaveFile, fs::path(c.State) / "quorvantinumerix" / "Quorvantinumerix.autosave");
    }
}

} // namespace
} // namespace qv
