/*
 * Works out where data and writable files live. Beside puts everything under one folder.
 * LocateApplicationFolders picks that layout when a Calculators folder sits next to the program,
 * and otherwise builds the installed layout from XDG variables, HOME and the desktop's documents
 * folder. The environment and the user-folder lookup come in as functions, so callers can give
 * their own.
 */
#include "shell/ApplicationFolders.h"

#include "shell/ShellIntegration.h"

#include <cstdlib>
#include <system_error>

namespace qv {

namespace {

constexpr const char* FolderName = "quorvantinumerix";

// The XDG folder that Variable names, or Fallback below HOME.
std::filesystem::path XdgFolder(const TEnvironment& Environment, const char* Variable,
                                const std::filesystem::path& Fallback)
{
    const std::string value = Environment(Variable);
    // Only an absolute value counts: XDG_CONFIG_HOME unset or "conf", with HOME /home/a, gives
    // /home/a/.config.
    if (value.starts_with('/'))
        return value;
    return std::filesystem::path(Environment("HOME")) / Fallback;
}

// The installed program's folder for the user's programs.
std::filesystem::path UserProgramsFolder(const TEnvironment& Environment, const TUserFolder& UserFolder)
{
    const std::string documents = UserFolder ? UserFolder("DOCUMENTS") : XdgUserFolder("DOCUMENTS");
    const std::filesystem::path home = Environment("HOME");
    const auto same = [](const std::filesystem::path& A, const std::filesystem::path& B) {
        // Appending an empty part gives both paths a trailing separator, so /home/a and /home/a/
        // compare equal after normalising.
        return (A / "").lexically_normal() == (B / "").lexically_normal();
    };
    // A documents folder equal to HOME counts as none, so the programs go to the XDG data folder
    // rather than straight into HOME.
    if (documents.starts_with('/') && !same(documents, home))
        return std::filesystem::path(documents) / "Quorvantinumerix";
    return XdgFolder(Environment, "XDG_DATA_HOME", ".local/share") / FolderName / "Programs";
}

} // namespace

TApplicationFolders TApplicationFolders::Beside(const std::filesystem::path& Folder)
{
    const std::filesystem::path base = Folder / "Base";
    return {Folder, base / "Quorvantinumerix.cfg", base / "Debug.log", base / "Quorvantinumerix.autosave",
            Folder / "Programs", {}};
}

std::string ProcessEnvironment(const char* Name)
{
    const char* value = std::getenv(Name);
    return value ? value : "";
}

TApplicationFolders LocateApplicationFolders(const std::filesystem::path& ProgramFolder,
                                             const TEnvironment& Environment, const TUserFolder& UserFolder)
{
    std::error_code ignored;
    // A failed check counts as no directory and falls through to the installed layout.
    if (std::filesystem::is_directory(ProgramFolder / "Calculators", ignored))
        return TApplicationFolders::Beside(ProgramFolder);
    const std::filesystem::path config = XdgFolder(Environment, "XDG_CONFIG_HOME", ".config") / FolderName;
    const std::filesystem::path state = XdgFolder(Environment, "XDG_STATE_HOME", ".local/state") / FolderName;
    // The data sits beside the program's folder: a program in /usr/bin gets
    // /usr/share/quorvantinumerix.
    const std::filesystem::path data = (ProgramFolder / ".." / "share" / FolderName).lexically_normal();
    return {data,
            config / "Quorvantinumerix.cfg",
            state / "Debug.log",
            state / "Quorvantinumerix.autosave",
            UserProgramsFolder(Environment, UserFolder),
            data / "Programs"};
}

} // namespace qv
