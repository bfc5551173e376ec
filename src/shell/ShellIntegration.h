#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// How the application ties itself into the user's desktop: documents of its type open
// with it, a launcher on the desktop, an entry in the applications menu. Each is a query
// of what is there now and a setter that makes it so.

namespace qv {

class IShellIntegration {
public:
    virtual ~IShellIntegration() = default;

    // The setters act on the user's folders at once. One that cannot do its work throws
    // std::runtime_error naming the file or folder and the reason in plain words, and
    // leaves nothing half made.

    // Documents "*.qv" open with this program.
    virtual bool IsAssociated() const = 0;
    // With true, makes the association (again, so that it names this program); with false,
    // removes this program's association and leaves any other program's alone.
    virtual void SetAssociated(bool On) = 0;
    // A launcher of this program lies on the user's desktop.
    virtual bool HasDesktopShortcut() const = 0;
    virtual void SetDesktopShortcut(bool On) = 0;
    // The applications menu has an entry of this program.
    virtual bool HasProgramGroup() const = 0;
    virtual void SetProgramGroup(bool On) = 0;
};

// A desktop the program does not touch: every query says no, every setter does nothing.
// The application object holds it until it is given the desktop's own.
class TNoShellIntegration final : public IShellIntegration {
public:
    bool IsAssociated() const override { return false; }
    void SetAssociated(bool) override {}
    bool HasDesktopShortcut() const override { return false; }
    void SetDesktopShortcut(bool) override {}
    bool HasProgramGroup() const override { return false; }
    void SetProgramGroup(bool) override {}
};

// The user's folders a freedesktop integration writes into.
struct TDesktopFolders {
    // $XDG_DATA_HOME, or ~/.local/share: holds mime/ and applications/.
    std::filesystem::path DataHome;
    // The desktop folder that xdg-user-dir names, or ~/Desktop.
    std::filesystem::path Desktop;
};

// Runs a program found on the search path with these arguments, without a shell, and
// waits for it. A program that is not there is passed over.
using TToolRunner = std::function<void(const std::string& Program, const std::vector<std::string>& Arguments)>;

// The default tool runner: starts the program directly and waits; output is discarded.
void RunInstalledTool(const std::string& Program, const std::vector<std::string>& Arguments);

// The folder xdg-user-dir names for Kind ("DESKTOP", "DOCUMENTS" ...); it names HOME for
// a kind the user has not set. Empty when the tool is not installed.
std::string XdgUserFolder(const char* Kind);

// The folders of the user this process runs for, read from HOME, XDG_DATA_HOME and
// xdg-user-dir. An XDG variable that is empty or not absolute counts as unset.
TDesktopFolders UserDesktopFolders();

// The shell integration of freedesktop desktops, all in the user's own folders:
// - the association is the MIME type application/x-quorvantinumerix with the glob "*.qv"
//   (mime/packages/quorvantinumerix.xml) and a hidden desktop entry that opens it
//   (applications/quorvantinumerix-open.desktop);
// - the desktop shortcut is a launcher quorvantinumerix.desktop in the desktop folder;
// - the program group is the menu entry applications/quorvantinumerix-menu.desktop. It
//   has a name of its own so that it never hides the entry an installed package puts in
//   the system's applications folder, which also opens documents.
// After a change the MIME and desktop entry caches are refreshed with
// update-mime-database and update-desktop-database when they are installed.
class TFreedesktopIntegration final : public IShellIntegration {
public:
    // Executable is the program the entries start; Icon the icon entry (a file or a theme
    // icon name).
    TFreedesktopIntegration(std::filesystem::path Executable, std::string Icon, TDesktopFolders Folders,
                            TToolRunner RunTool = RunInstalledTool);

    bool IsAssociated() const override;
    void SetAssociated(bool On) override;
    bool HasDesktopShortcut() const override;
    void SetDesktopShortcut(bool On) override;
    bool HasProgramGroup() const override;
    void SetProgramGroup(bool On) override;

    std::filesystem::path MimePackageFile() const;
    std::filesystem::path OpenEntryFile() const;
    std::filesystem::path MenuEntryFile() const;
    std::filesystem::path ShortcutFile() const;

private:
    // The text of a desktop entry that starts the program; with a MIME type it opens
    // documents of that type and is kept out of the menu.
    std::string DesktopEntry(bool ForDocuments) const;
    void RefreshMimeCache() const;
    void RefreshEntryCache() const;

    std::filesystem::path FExecutable;
    std::string FIcon;
    TDesktopFolders FFolders;
    TToolRunner FRunTool;
};

// The MIME type of documents.
inline constexpr const char* DocumentMimeType = "application/x-quorvantinumerix";

// The Exec value that starts Executable with the document as its argument: the path
// quoted and escaped as desktop entries require, then "%f".
std::string DesktopExecLine(const std::filesystem::path& Executable);

} // namespace qv
