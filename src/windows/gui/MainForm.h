#pragma once

#include "graphics/gui/QvContainer.h"
#include "graphics/gui/QvSkin.h"
#include "machine/NotifyEvents.h"
#include "forms/gui/QvForm.h"
#include "platform/gui/FileDialog.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class TSimulator;
class TConfigFile;

// The main window: the face of the current calculator under a menu bar, a view over the
// application object. It builds the face whenever the machine changes, turns mouse
// clicks, switch moves and PC keys into input for the machine, and carries the file,
// tools, additions, windows and help menus. The settings, what to show at start and the
// readying of machines belong to the application object. The application object and the
// settings store must outlive the window.
class TMainForm : public TQvForm {
    Q_OBJECT
public:
    // Connects to the application's events, reads the application's settings and lets the
    // application show its first machine (TSimulator::Start, with the catalogue window as
    // the user's choice). CommandLine is the document to open at start, or empty.
    TMainForm(TSimulator& Simulator, TConfigFile& Settings, const std::filesystem::path& CommandLine = {});
    // Saves the automatic state (TSimulator::SaveAutoState) and disconnects the tool
    // windows.
    ~TMainForm() override;

    TQvSkin& Skin() { return *FSkin; }
    // The window's graphics: the shared "Indicator" graphic of the display.
    TQvContainerComponent& Graphics() { return FGraphics; }

    // Builds the face of the machine just created (the application's OnCreateMachine).
    // The machine already has its switch positions: the face's own reports while it is
    // built do not reach it. A face that cannot be built is a fatal error "Incorrect
    // configuration file ".
    void CreateMachine(int Index);
    void UpdateCaption();
    void UpdateConstraints() override;
    void UpdateTexts() override;
    // At the first start the calculator leaves room beside it for its tool windows
    // (PlaceMainFirstTime).
    void PlaceFirstTime() override;
    // Writes the application's settings, this window's placement and every tool window's.
    void SaveSettings();
    // Shows the window in front of the others, restored when it was minimised.
    void BringToFront();
    // Opens the document as File > Open does, telling the user when it cannot be opened,
    // and brings the window to the front.
    void OpenDocument(const std::filesystem::path& FileName);
    // Moves the face's switches to the machine's positions (the application's OnChange).
    void SyncSwitches();
    // Lists the tool windows in the tools menu, a separator between two menu groups
    // (TFormClass::MenuGroup).
    void RebuildToolsMenu();

    // Fired when the window has accepted its close: the program ends, whatever other
    // windows are open.
    Q_SIGNAL void Closed();

    // The PC keyboard, as the window receives it: a typed character (FormKeyPress), any
    // key released (FormKeyUp) and the Pause key (FormKeyDown). UsCharacter is what the
    // same key types with the US layout (UsLayoutCharacter), taken when the key map reads
    // nothing in Character: with any layout the keys act as their places say.
    void KeyTyped(const std::string& Character, const std::string& UsCharacter = {});
    void KeyReleased();
    const std::string& KeyBuffer() const { return FKeyBuffer; }

    // The skin's reports: a clicked key and a moved switch.
    void SkinButtonNotify(const std::string& Name);
    void SkinTrackBarNotify(const std::string& Name);

    // Commands.
    void NewItemClick();
    void OpenStateItemClick();
    // Opens one of the documents kept in the replaced-work folder, chosen in a file dialog
    // that starts there.
    void ReplacedWorkItemClick();
    void SaveStateItemClick();
    void SaveAsItemClick();
    void MRUListClick(const std::string& FileName);
    void FreezeUnfreezeItemClick();
    void RestartItemClick();
    void ItemOtherCalculatorsClick();
    void ItemSimilarCalculatorsClick();
    // The tips dialog, the tricks window and the about box, each shown modally and freed.
    void TipsItemClick();
    void TricksItemClick();
    void ItemAboutClick();
    // The settings dialog, shown modally; afterwards the face takes the filtering and the
    // smooth segments again.
    void ItemSettingsClick();
    // Opens the product's web page, or a new mail to its makers, with the desktop's
    // handler; nothing when the data configures no address.
    void ItemWebSiteClick();
    void ItemSendMailClick();
    // What greets the user once the window is on the screen: the tips dialog when the
    // setting of the tips keys says so, then the tricks window when the application's
    // ShowTricksAtStartup does. Nothing while the window is hidden.
    void ShowStartupDialogs();
    // Sets both application fonts to 10, 12 or 14 points (Size 0, 1, 2), rescales the
    // windows and remembers the choice as "LastFont".
    void SetFontSize(int Size);

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    // The face's first paint lets ShowStartupDialogs follow, so that the face is on the
    // screen before the dialogs are built.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    enum class TMenuKind { Item, Dots, Check, Menu };
    // One row of the menus. Menu is the language key of the menu the row stands in,
    // nullptr for the menu bar; Key is the language key of the row's text, nullptr for a
    // separator. An Item runs Command when chosen (a Dots item shows "..." after its
    // text, a Check item a check mark); a Menu holds the rows that name its Key and runs
    // Command, if any, just before it opens. Picture is the index of the menu picture,
    // -1 for none.
    struct TMenuRow {
        const char* Menu;
        const char* Key;
        TMenuKind Kind;
        QKeySequence Shortcut;
        int Picture;
        void (*Command)(TMainForm& Form);
    };
    // The menus, in the order they are built: a menu before its rows.
    static const std::vector<TMenuRow>& MenuRows();
    // The action of the row with this language key (for a menu, the menu's own action).
    QAction& MenuAction(std::string_view Key) const;
    QMenu& Menu(std::string_view Key) const { return *MenuAction(Key).menu(); }

    void Load(const std::filesystem::path& CommandLine);
    // The size a first start takes, before any placement is saved: the face at its
    // photograph's size, made smaller to fit 85 % of the screen's free area.
    void FitFaceToScreen();
    void CreateMenus();
    void LoadMenuImages();
    void FileItemPopup();
    void AdditionsItemPopup();
    void WindowsItemPopup();
    void MenuLanguagePopup();
    void MenuFontSizePopup();
    // The web and mail items show only for an address the data configures.
    void HelpMenuPopup();
    void RefreshTick(TSimulatorNotifyEvents& Sender);
    // Over the top of the face while the machine is paused: that it takes no keys and
    // what goes on (Pause; F7, F8, F9 for a program paused before a step), the step named.
    void ShowPausedBanner();
    // F4, F7, F8 and F9 run the program editor's command of that key, as in the editor;
    // false for other keys and without a program editor.
    bool DebugKeyPressed(int Key);
    bool CloseQuery();
    void ApplyKeyHints();
    // A document dialog with Filters that starts at Start, offering the programs folder
    // and the shipped samples as places.
    TFileDialogSetup DocumentDialog(const QString& Filters, const std::filesystem::path& Start) const;
    // The folder the open dialogs start in: the last one a document was opened from or
    // saved into, or the programs folder (made on first use). Save As starts at the
    // document's own file, or proposes a new name in the programs folder.
    std::filesystem::path DocumentsFolder() const;
    // Runs a command; an exception goes to the message box, the window stays usable.
    void Guarded(const std::function<void()>& Command);

    TSimulator& FSimulator;
    TConfigFile& FSettings;
    TQvContainerComponent FGraphics;
    TQvSkin* FSkin = nullptr;
    QLabel* FPausedBanner = nullptr;
    std::string FKeyBuffer;
    bool FBuildingFace = true;

    // The actions of MenuRows, row by row.
    std::vector<QAction*> FMenuActions;
    std::vector<QAction*> FRecentActions;
    // The tool windows' items and separators in the tools menu, and the Windows menu's
    // items of the visible tool windows.
    std::vector<QPointer<QAction>> FToolsActions;
    std::vector<QAction*> FWindowActions;
};

} // namespace qv
