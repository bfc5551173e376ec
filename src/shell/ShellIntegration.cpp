/*
 * Starts external desktop tools without a shell and reads the user's folders from the environment,
 * the password database and xdg-user-dir. TFreedesktopIntegration builds MIME package and desktop
 * entry texts, writes them into the data home and desktop folders through whole-file replacement,
 * and reads them back to answer its queries. Each setter first compares against what is on disk,
 * then writes or removes files, and then refreshes the MIME or desktop-entry caches through the
 * injected tool runner. Failures surface as std::runtime_error with the path and the reason.
 */
#include "shell/ShellIntegration.h"

#include "platform/FileContents.h"
#include "platform/InputFile.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <pwd.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace qv {

namespace {

constexpr const char* ProgramName = "Quorvantinumerix";
constexpr const char* EntryName = "quorvantinumerix";

// Starts Program with Arguments, standard input from /dev/null, standard output into
// OutputFd (or /dev/null when it is -1), standard error to /dev/null. Returns the
// process id, or -1 when it cannot be started.
pid_t Spawn(const std::string& Program, const std::vector<std::string>& Arguments, int OutputFd)
{
    // posix_spawnp takes a null-terminated array of non-const pointers, and these pointers stay
    // valid only while Program and Arguments live, which covers the whole call.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(Program.c_str()));
    for (const std::string& argument : Arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child gets a fixed stdin and stderr, so it can neither block waiting for input nor write
    // into the parent's terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (OutputFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, OutputFd, STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // posix_spawnp searches PATH for Program; any non-zero result, such as a program that is not
    // installed, is turned into -1 so that callers only test the pid.
    if (posix_spawnp(&pid, Program.c_str(), &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

void Wait(pid_t Pid)
{
    int status = 0;
    // waitpid is retried only when a signal interrupts it; any other error ends the wait, so a
    // child that was never started cannot block here.
    while (waitpid(Pid, &status, 0) < 0 && errno == EINTR) {
    }
}

// The first line Program writes to standard output; empty when it cannot be started.
std::string FirstOutputLine(const std::string& Program, const std::vector<std::string>& Arguments)
{
    int pipeFds[2];
    // O_CLOEXEC keeps both ends of the pipe out of the child, except the copy dup2 makes as its
    // stdout.
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return {};
    const pid_t pid = Spawn(Program, Arguments, pipeFds[1]);
    // The parent's write end must be closed, or read would never see end-of-file, because the pipe
    // would still have a writer after the child exits.
    close(pipeFds[1]);
    std::string output;
    char buffer[512];
    for (;;) {
        // A positive count is kept, zero is end-of-file, and a negative count is retried only
        // after EINTR. When the spawn failed, the closed write end makes the first read return
        // zero.
        const ssize_t count = read(pipeFds[0], buffer, sizeof buffer);
        if (count > 0)
            output.append(buffer, static_cast<std::size_t>(count));
        else if (count == 0 || errno != EINTR)
            break;
    }
    close(pipeFds[0]);
    if (pid > 0)
        Wait(pid);
    // When there is no newline, find gives npos and the whole output is returned;
    // "/home/u/Desktop\n" gives "/home/u/Desktop".
    return output.substr(0, output.find('\n'));
}

// The value of an environment variable that must hold an absolute path; empty when it is
// unset, empty or relative.
std::filesystem::path AbsoluteVariable(const char* Name)
{
    const char* value = std::getenv(Name);
    // Testing the first character also rejects an empty value, because its first character is the
    // terminator.
    if (!value || value[0] != '/')
        return {};
    return value;
}

std::filesystem::path HomeFolder()
{
    std::filesystem::path home = AbsoluteVariable("HOME");
    // When HOME is unset or relative, the password database entry of the real user id gives the
    // home folder; it can still stay empty.
    if (home.empty())
        if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
            home = entry->pw_dir;
    return home;
}

// A value of the string kind of desktop entries: backslash, line ends and tabs escaped.
std::string EntryString(std::string_view Text)
{
    std::string result;
    for (const char c : Text) {
        switch (c) {
        // Backslash goes first in the switch only for readability; each character is handled once,
        // so "a\b" becomes "a\\b" and a newline becomes the two characters "\n".
        case '\\': result += "\\\\"; break;
        case '\n': result += "\\n"; break;
        case '\r': result += "\\r"; break;
        case '\t': result += "\\t"; break;
        default: result += c;
        }
    }
    return result;
}

// Makes Folder with its parents. Throws std::runtime_error naming the folder and saying
// why in plain words when it cannot be made.
void MakeFolder(const std::filesystem::path& Folder)
{
    std::error_code made;
    std::filesystem::create_directories(Folder, made);
    // The folder already existing is not an error for create_directories, so only real failures go
    // on to the diagnosis below.
    if (!made)
        return;
    std::error_code ignored;
    // This walks from Folder up to the root to find an ancestor that is a plain file, which is the
    // most common reason creation fails. The loop stops when parent_path no longer changes ("/")
    // or becomes empty (for a relative path).
    for (std::filesystem::path part = Folder; !part.empty() && part != part.parent_path(); part = part.parent_path())
        if (std::filesystem::exists(part, ignored) && !std::filesystem::is_directory(part, ignored))
            throw std::runtime_error(part.string() + " is a file, where a folder is needed");
    throw std::runtime_error(Folder.string() + ": the folder cannot be made (" + made.message() + ")");
}

// Removes the file when it is there. Throws std::runtime_error naming it and the reason.
void RemoveFile(const std::filesystem::path& Path)
{
    std::error_code error;
    std::filesystem::remove(Path, error);
    // A path that is gone, or that has a file where a folder should be, already counts as removed,
    // so turning a feature off twice does not throw.
    if (error && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory)
        throw std::runtime_error(Path.string() + ": " + error.message());
}

// Writes Text to Path through a temporary file beside it, so the file is either the old
// or the new one, and makes the folder first. Throws std::runtime_error naming the file
// and the reason; nothing new is left behind then.
void WriteWhole(const std::filesystem::path& Path, const std::string& Text, bool Executable = false)
{
    // The parent folder must exist before ReplaceFileContents writes its temporary file beside
    // Path.
    MakeFolder(Path.parent_path());
    std::string error;
    if (!ReplaceFileContents(Path, Text, error))
        throw std::runtime_error(error);
    if (!Executable)
        return;
    std::error_code denied;
    // perm_options::add keeps the existing read and write bits and only adds execute for owner,
    // group and others. Only the desktop shortcut asks for this.
    std::filesystem::permissions(Path,
                                 std::filesystem::perms::owner_exec | std::filesystem::perms::group_exec |
                                     std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add, denied);
    if (denied)
        throw std::runtime_error(Path.string() + ": " + denied.message());
}

// The text of one of the desktop's files; empty when it cannot be read.
std::string ReadText(const std::filesystem::path& Path)
{
    std::string text;
    std::string error;
    // The reading error is dropped, because callers treat unreadable text the same as a missing
    // file.
    TryReadInputFile(Path, TInputKind::Text, text, error);
    return text;
}

// True when the desktop entry text has the key with a list value holding Item.
bool EntryListHas(const std::string& Entry, std::string_view Key, std::string_view Item)
{
    std::istringstream lines(Entry);
    std::string line;
    // The prefix includes "=", so "MimeTypeX=" does not match "MimeType"; keys written with spaces
    // around "=" are not recognised.
    const std::string prefix = std::string(Key) + "=";
    while (std::getline(lines, line)) {
        if (!line.starts_with(prefix))
            continue;
        std::istringstream items(line.substr(prefix.size()));
        std::string item;
        // Items are split on ';', so "MimeType=application/x-quorvantinumerix;" yields that one
        // item; the trailing separator produces no empty item.
        while (std::getline(items, item, ';'))
            if (item == Item)
                return true;
    }
    return false;
}

std::string MimePackage()
{
    // IsAssociated searches this text for the type attribute and the glob pattern, so the two must
    // be written exactly as shown here.
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                       "  <mime-type type=\"") +
           DocumentMimeType +
           "\">\n"
           "    <comment>Quorvantinumerix document</comment>\n"
           "    <glob pattern=\"*.qv\"/>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
}

} // namespace

void RunInstalledTool(const std::string& Program, const std::vector<std::string>& Arguments)
{
    // An OutputFd of -1 sends the tool's output to /dev/null; a tool that cannot be started
    // returns -1 and is not waited for.
    const pid_t pid = Spawn(Program, Arguments, -1);
    if (pid > 0)
        Wait(pid);
}

std::string XdgUserFolder(const char* Kind)
{
    // Only the first line of output is kept; an empty result means the tool could not be started
    // or printed nothing.
    return FirstOutputLine("xdg-user-dir", {Kind});
}

TDesktopFolders UserDesktopFolders()
{
    const std::filesystem::path home = HomeFolder();
    TDesktopFolders folders;
    folders.DataHome = AbsoluteVariable("XDG_DATA_HOME");
    // An unset or non-absolute XDG_DATA_HOME falls back to ~/.local/share, the data home that
    // desktop tools use.
    if (folders.DataHome.empty())
        folders.DataHome = home / ".local" / "share";
    const std::string desktop = XdgUserFolder("DESKTOP");
    // Only an absolute answer is trusted; an empty answer from a missing tool gives home/Desktop.
    folders.Desktop = desktop.starts_with('/') ? std::filesystem::path(desktop) : home / "Desktop";
    return folders;
}

std::string DesktopExecLine(const std::filesystem::path& Executable)
{
    std::string quoted = "\"";
    for (const char c : Executable.string()) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        if (c == '%')
            quoted += '%';
        quoted += c;
    }
    quoted += "\" %f";
    return EntryString(quoted);
}

TFreedesktopIntegration::TFreedesktopIntegration(std::filesystem::path Executable, std::string Icon,
                                                 TDesktopFolders Folders, TToolRunner RunTool)
    : FExecutable(std::move(Executable)), FIcon(std::move(Icon)), FFolders(std::move(Folders)),
      FRunTool(std::move(RunTool))
{
}

std::filesystem::path TFreedesktopIntegration::MimePackageFile() const
{
    // Every file path is derived from the folders given at construction, so all queries and
    // setters act on the same four files.
    return FFolders.DataHome / "mime" / "packages" / (std::string(EntryName) + ".xml");
}

std::filesystem::path TFreedesktopIntegration::OpenEntryFile() const
{
    return FFolders.DataHome / "applications" / (std::string(EntryName) + "-open.desktop");
}

std::filesystem::path TFreedesktopIntegration::MenuEntryFile() const
{
    return FFolders.DataHome / "applications" / (std::string(EntryName) + "-menu.desktop");
}

std::filesystem::path TFreedesktopIntegration::ShortcutFile() const
{
    return FFolders.Desktop / (std::string(EntryName) + ".desktop");
}

std::string TFreedesktopIntegration::DesktopEntry(bool ForDocuments) const
{
    // Exec and Icon go through the escaping helpers; the other values are fixed text that has
    // nothing to escape.
    std::string entry = "[Desktop Entry]\n"
                        "Type=Application\n"
                        "Name=" +
                        std::string(ProgramName) +
                        "\n"
                        "GenericName=Calculator simulator\n"
                        "Comment=Soviet Elektronika calculators on the desktop\n"
                        "Exec=" +
                        DesktopExecLine(FExecutable) + "\nIcon=" + EntryString(FIcon) +
                        "\n"
                        "Terminal=false\n"
                        "Categories=Utility;Calculator;\n";
    if (ForDocuments)
        entry += "MimeType=" + std::string(DocumentMimeType) + ";\nNoDisplay=true\n";
    return entry;
}

bool TFreedesktopIntegration::IsAssociated() const
{
    // All three pieces must be present: the type and the glob in the MIME package, and the type in
    // the MimeType list of the open entry. A file that was edited so one of them is missing counts
    // as not associated.
    const std::string package = ReadText(MimePackageFile());
    return package.find("type=\"" + std::string(DocumentMimeType) + "\"") != std::string::npos &&
           package.find("pattern=\"*.qv\"") != std::string::npos &&
           EntryListHas(ReadText(OpenEntryFile()), "MimeType", DocumentMimeType);
}

void TFreedesktopIntegration::SetAssociated(bool On)
{
    if (On) {
        // The MIME package is written first; when it fails, nothing has been written and the
        // exception propagates without refreshing any cache.
        WriteWhole(MimePackageFile(), MimePackage());
        try {
            WriteWhole(OpenEntryFile(), DesktopEntry(true));
        } catch (...) {
            // A document type without the entry that opens it would be half an association.
            std::error_code ignored;
            std::filesystem::remove(MimePackageFile(), ignored);
            throw;
        }
    } else {
        // When neither file is present, there is nothing to remove and the caches are not
        // refreshed for nothing.
        if (!IsRegularFile(MimePackageFile()) && !IsRegularFile(OpenEntryFile()))
            return;
        // The first removal that fails throws, and the second one and the cache refresh are then
        // skipped.
        RemoveFile(MimePackageFile());
        RemoveFile(OpenEntryFile());
    }
    // Both caches are refreshed, because the association spans the MIME database and the desktop
    // entries.
    RefreshMimeCache();
    RefreshEntryCache();
}

bool TFreedesktopIntegration::HasDesktopShortcut() const
{
    return IsRegularFile(ShortcutFile());
}

void TFreedesktopIntegration::SetDesktopShortcut(bool On)
{
    // Asking for the state that is already on disk does nothing, so an existing launcher is not
    // rewritten.
    if (On == HasDesktopShortcut())
        return;
    if (On)
        WriteWhole(ShortcutFile(), DesktopEntry(false), true);
    else
        RemoveFile(ShortcutFile());
}

bool TFreedesktopIntegration::HasProgramGroup() const
{
    return IsRegularFile(MenuEntryFile());
}

void TFreedesktopIntegration::SetProgramGroup(bool On)
{
    if (On == HasProgramGroup())
        return;
    if (On)
        WriteWhole(MenuEntryFile(), DesktopEntry(false));
    else
        RemoveFile(MenuEntryFile());
    // The menu entry lives in applications/, so only the desktop-entry cache needs refreshing
    // after a change.
    RefreshEntryCache();
}

void TFreedesktopIntegration::RefreshMimeCache() const
{
    // Each tool gets the folder it indexes as its only argument; with RunInstalledTool, a tool
    // that is not installed is skipped.
    FRunTool("update-mime-database", {(FFolders.DataHome / "mime").string()});
}

void TFreedesktopIntegration::RefreshEntryCache() const
{
    FRunTool("update-desktop-database", {(FFolders.DataHome / "applications").string()});
}

} // namespace qv
