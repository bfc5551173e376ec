#include "shell/ApplicationFolders.h"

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
    if (value.starts_with('/'))
        return value;
    return std::filesystem::path(Environment("HOME")) / Fallback;
}

} // namespace

TApplicationFolders TApplicationFolders::Beside(const std::filesystem::path& Folder)
{
    const std::filesystem::path base = Folder / "Base";
    return {Folder, base / "Quorvantinumerix.cfg", base / "Debug.log", base / "Quorvantinumerix.autosave"};
}

std::string ProcessEnvironment(const char* Name)
{
    const char* value = std::getenv(Name);
    return value ? value : "";
}

TApplicationFolders LocateApplicationFolders(const std::filesystem::path& ProgramFolder,
                                             const TEnvironment& Environment)
{
    std::error_code ignored;
    if (std::filesystem::is_directory(ProgramFolder / "Calculators", ignored))
        return TApplicationFolders::Beside(ProgramFolder);
    const std::filesystem::path config = XdgFolder(Environment, "XDG_CONFIG_HOME", ".config") / FolderName;
    const std::filesystem::path state = XdgFolder(Environment, "XDG_STATE_HOME", ".local/state") / FolderName;
    return {(ProgramFolder / ".." / "share" / FolderName).lexically_normal(), config / "Quorvantinumerix.cfg",
            state / "Debug.log", state / "Quorvantinumerix.autosave"};
}

} // namespace qv
