#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace qv {

// Where the application reads its data and keeps its writable files.
struct TApplicationFolders {
    // The folder holding Base/, Calculators/, Languages/, Photographs/, Programs/ and
    // Tricks/.
    std::filesystem::path Data;
    // The settings store, the log and the automatic state file.
    std::filesystem::path SettingsFile;
    std::filesystem::path LogFile;
    std::filesystem::path AutoSaveFile;

    // The runnable tree: data and writable files together in Folder, the writable files
    // in its Base/.
    static TApplicationFolders Beside(const std::filesystem::path& Folder);
};

// The value of an environment variable; empty when unset.
using TEnvironment = std::function<std::string(const char* Name)>;

// The process environment.
std::string ProcessEnvironment(const char* Name);

// The folders of a program that lives in ProgramFolder. A program with a Calculators/
// folder beside it runs from the runnable tree and keeps everything there. Otherwise it is
// installed: its data is in ../share/quorvantinumerix, and it writes into the user's XDG
// folders, the settings into $XDG_CONFIG_HOME/quorvantinumerix (default ~/.config), the
// log and the automatic state into $XDG_STATE_HOME/quorvantinumerix (default
// ~/.local/state). An XDG variable that is empty or not absolute counts as unset.
TApplicationFolders LocateApplicationFolders(const std::filesystem::path& ProgramFolder,
                                             const TEnvironment& Environment = ProcessEnvironment);

} // namespace qv
