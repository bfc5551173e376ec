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
    // The user's own programs folder, where documents are saved unless the user names
    // another; made on first use, not here.
    std::filesystem::path Programs;
    // The sample programs shipped with the program, read-only, offered beside the user's
    // folder; empty when they lie in Programs itself.
    std::filesystem::path SamplePrograms;

    // The runnable tree: data and writable files together in Folder, the writable files
    // in its Base/, the programs in its Programs/ with the samples.
    static TApplicationFolders Beside(const std::filesystem::path& Folder);
};

// The value of an environment variable; empty when unset.
using TEnvironment = std::function<std::string(const char* Name)>;

// The process environment.
std::string ProcessEnvironment(const char* Name);

// The user's folder of a kind ("DOCUMENTS", "DESKTOP" ...) as the desktop names it; empty
// when it names none.
using TUserFolder = std::function<std::string(const char* Kind)>;

// The folders of a program that lives in ProgramFolder. A program with a Calculators/
// folder beside it runs from the runnable tree and keeps everything there. Otherwise it is
// installed: its data is in ../share/quorvantinumerix, and it writes into the user's XDG
// folders, the settings into $XDG_CONFIG_HOME/quorvantinumerix (default ~/.config), the
// log and the automatic state into $XDG_STATE_HOME/quorvantinumerix (default
// ~/.local/state). An XDG variable that is empty or not absolute counts as unset.
// Installed, the shipped samples in the data's Programs/ are read-only, and the user's
// programs folder is "Quorvantinumerix" in the documents folder that UserFolder names
// (xdg-user-dir when none is given), or $XDG_DATA_HOME/quorvantinumerix/Programs (default
// ~/.local/share) when the desktop names no documents folder of its own (none, or HOME).
TApplicationFolders LocateApplicationFolders(const std::filesystem::path& ProgramFolder,
                                             const TEnvironment& Environment = ProcessEnvironment,
                                             const TUserFolder& UserFolder = {});

} // namespace qv
