/*
 * Builds the main window's menu bar from one static table of rows and runs the commands behind it.
 * MenuRows lists every menu, item and separator with its text key, kind, shortcut, picture and
 * command. CreateMenus turns each row into one QAction, so FMenuActions[i] always belongs to
 * MenuRows()[i]; MenuAction, LoadMenuImages, UpdateTexts and MenuFontSizePopup all rely on that
 * index match. Menus whose contents change (recent files, tools, windows, languages, font sizes,
 * the pause item and the help links) are rebuilt or refreshed by their popup handlers just before
 * they show. The file commands pass the document's import and export filters to the file dialog
 * and map the chosen filter back to an importer or exporter.
 */
#include "files/Filers.h"
#include "graphics/gui/PictureInput.h"
#include "platform/FileContents.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/QtFileFilter.h"
#include "shell/ConfigFile.h"
#include "shell/Languages.h"
#include "shell/QvApp.h"
#include "shell/RecentFolders.h"
#include "shell/ReplacedWork.h"
#include "shell/Simulator.h"
#include "dialogs/gui/FilePropertiesForm.h"
#include "dialogs/gui/FormAbout.h"
#include "dialogs/gui/FormTips.h"
#include "dialogs/gui/MachinesForm.h"
#include "forms/gui/FormBase.h"
#include "shell/SimulatorSettings.h"
#include "windows/gui/MainForm.h"
#include "platform/gui/MenuPictures.h"
#include "dialogs/gui/ProgramBrowserForm.h"
#include "dialogs/gui/SettingsForm.h"
#include "forms/gui/SimulatorForm.h"
#include "dialogs/gui/TricksForm.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMenuBar>
#include <QUrl>

#include <algorithm>
#include <optional>

namespace qv {

namespace {

QString Q(const std::string& Text)
{
    return QString::fromStdString(Text);
}

// The pictures of the pause item: running and paused.
constexpr int FreezePicture = 15;
constexpr int UnfreezePicture = 14;

// The entry (counted from 1) of a Qt filter; 0 when it is not among them.
int FilterEntry(const QString& Filters, const QString& Chosen)
{
    // Qt separates the filters with ";;", so the chosen filter's position in the split list, plus
    // one, is its entry; indexOf gives -1 when it is absent, which becomes 0. For example, with "A
    // (*.a);;B (*.b)" and "B (*.b)" chosen, the result is 2.
    return static_cast<int>(Filters.split(";;").indexOf(Chosen)) + 1;
}

} // namespace

const std::vector<TMainForm::TMenuRow>& TMainForm::MenuRows()
{
    using K = TMenuKind;
    static constexpr const char* File = "SFileMenuHint";
    static constexpr const char* Recent = "SRecentFilesItem";
    static constexpr const char* Additions = "SAdditionsMenuHint";
    static constexpr const char* Font = "SMenuFont";
    static constexpr const char* Windows = "SWindowsMenuHint";
    static constexpr const char* Help = "SMenuHelp";
    // A menu's rows need not be next to each other. Each row is appended to the menu named in its
    // first field when CreateMenus reaches it, so the settings rows listed after the help menu
    // still end up at the bottom of the additions menu. A row with no key and a kind other than
    // Menu is a separator.
    static const std::vector<TMenuRow> rows = {
        // menu, key, kind, shortcut, picture, command
        {nullptr, File, K::Menu, {}, -1, [](TMainForm& F) { F.FileItemPopup(); }},
        {File, "SNewItem", K::Dots, QKeySequence::New, 12, [](TMainForm& F) { F.NewItemClick(); }},
        {File, "SLoadStateItem", K::Dots, QKeySequence::Open, 9, [](TMainForm& F) { F.OpenStateItemClick(); }},
        {File, "SProgramBrowserItem", K::Dots, Qt::CTRL | Qt::Key_B, 8,
         [](TMainForm& F) {
             const std::filesystem::path file = RunProgramBrowserForm(F.FSimulator, &F);
             if (!file.empty())
                 F.FSimulator.Open(file, -1);
         }},
        // Filled with the recent files when the file menu opens (FileItemPopup).
        {File, Recent, K::Menu, {}, 10, nullptr},
        {Recent, nullptr, K::Item, {}, -1, nullptr},
        {Recent, "SItemRemoveObsolete", K::Item, {}, -1,
         [](TMainForm& F) { F.FSimulator.RecentFiles.RemoveMissing(); }},
        {Recent, "SItemClearMRU", K::Item, {}, -1, [](TMainForm& F) { F.FSimulator.RecentFiles.Clear(); }},
        {File, "SReplacedWorkItem", K::Dots, {}, -1, [](TMainForm& F) { F.ReplacedWorkItemClick(); }},
        {File, "SSaveStateItem", K::Item, QKeySequence::Save, 11, [](TMainForm& F) { F.SaveStateItemClick(); }},
        {File, "SSaveAsItem", K::Dots, QKeySequence::SaveAs, 16, [](TMainForm& F) { F.SaveAsItemClick(); }},
        {File, nullptr, K::Item, {}, -1, nullptr},
        {File, "SItemFileProperties", K::Dots, Qt::ALT | Qt::Key_Return, FilePropertiesPicture,
         [](TMainForm& F) { RunFilePropertiesForm(F.FSimulator, &F); }},
        {File, nullptr, K::Item, {}, -1, nullptr},
        {File, "SItemExit", K::Item, Qt::ALT | Qt::Key_X, 2, [](TMainForm& F) { F.close(); }},
        // Filled with the tool windows (RebuildToolsMenu).
        {nullptr, "SToolsMenuHint", K::Menu, {}, -1, nullptr},
        {nullptr, Additions, K::Menu, {}, -1, [](TMainForm& F) { F.AdditionsItemPopup(); }},
        {Additions, "SItemOtherCalculators", K::Dots, Qt::Key_F2, 13,
         [](TMainForm& F) { F.ItemOtherCalculatorsClick(); }},
        {Additions, "SItemSimilarCalculators", K::Dots, Qt::SHIFT | Qt::Key_F2, 30,
         [](TMainForm& F) { F.ItemSimilarCalculatorsClick(); }},
        {Additions, nullptr, K::Item, {}, -1, nullptr},
        // Its text and picture follow the machine: pause or resume (AdditionsItemPopup).
        {Additions, "SFreezeItem", K::Item, Qt::Key_Pause, FreezePicture,
         [](TMainForm& F) { F.FreezeUnfreezeItemClick(); }},
        {Additions, "SRestartItem", K::Item, Qt::CTRL | Qt::Key_R, 17, [](TMainForm& F) { F.RestartItemClick(); }},
        {Additions, nullptr, K::Item, {}, -1, nullptr},
        {Additions, "SMenuLanguage", K::Menu, {}, 7, [](TMainForm& F) { F.MenuLanguagePopup(); }},
        {Additions, Font, K::Menu, {}, FontSizePicture, [](TMainForm& F) { F.MenuFontSizePopup(); }},
        // The font sizes 0, 1 and 2, in this order.
        {Font, "SActionFontNormal", K::Check, {}, -1, [](TMainForm& F) { F.SetFontSize(0); }},
        {Font, "SActionFontLarge", K::Check, {}, -1, [](TMainForm& F) { F.SetFontSize(1); }},
        {Font, "SActionFontVeryLarge", K::Check, {}, -1, [](TMainForm& F) { F.SetFontSize(2); }},
        {nullptr, Windows, K::Menu, {}, -1, [](TMainForm& F) { F.WindowsItemPopup(); }},
        {Windows, "SMinimizeItem", K::Item, Qt::CTRL | Qt::Key_M, 18, [](TMainForm& F) { F.showMinimized(); }},
        {nullptr, Help, K::Menu, {}, -1, [](TMainForm& F) { F.HelpMenuPopup(); }},
        {Additions, nullptr, K::Item, {}, -1, nullptr},
        {Additions, "SItemSettings", K::Dots, Qt::CTRL | Qt::Key_Comma, 4, [](TMainForm& F) { F.ItemSettingsClick(); }},
        {Help, "STipsItem", K::Item, Qt::SHIFT | Qt::Key_F1, 5, [](TMainForm& F) { F.TipsItemClick(); }},
        {Help, "STricksItem", K::Item, Qt::Key_F1, 6, [](TMainForm& F) { F.TricksItemClick(); }},
        {Help, nullptr, K::Item, {}, -1, nullptr},
        {Help, "SItemWebSite", K::Dots, {}, 0, [](TMainForm& F) { F.ItemWebSiteClick(); }},
        {Help, "SItemSendMail", K::Dots, {}, 3, [](TMainForm& F) { F.ItemSendMailClick(); }},
        {Help, nullptr, K::Item, {}, -1, nullptr},
        {Help, "SItemAbout", K::Dots, {}, 1, [](TMainForm& F) { F.ItemAboutClick(); }},
    };
    return rows;
}

QAction& TMainForm::MenuAction(std::string_view Key) const
{
    const std::vector<TMenuRow>& rows = MenuRows();
    const auto row =
        std::find_if(rows.begin(), rows.end(), [Key](const TMenuRow& Row) { return Row.Key && Key == Row.Key; });
    // MenuRows and FMenuActions have the same order, so the row's offset in the table is its
    // action's index. A key that matches no row gives the offset one past the end, and at() throws
    // std::out_of_range. With duplicate keys, the first row wins.
    return *FMenuActions.at(static_cast<std::size_t>(row - rows.begin()));
}

void TMainForm::CreateMenus()
{
    // Every row adds exactly one entry to FMenuActions, separators and submenus included, so the
    // index match between rows and actions holds. This must run once, before any method that
    // indexes FMenuActions.
    for (const TMenuRow& row : MenuRows()) {
        QAction* action = nullptr;
        if (row.Kind == TMenuKind::Menu) {
            // A row with no parent menu goes on the menu bar. Any other row is nested in the menu
            // named by its first field, which must already have been created by an earlier row.
            QMenu* menu = row.Menu ? Menu(row.Menu).addMenu(QString()) : menuBar()->addMenu(QString());
            // A menu row's command runs on aboutToShow, so the popup handlers refresh the menu's
            // contents each time it opens. The recent-files and tools submenus have no command:
            // they are filled by FileItemPopup and RebuildToolsMenu.
            if (row.Command)
                connect(menu, &QMenu::aboutToShow, this, [this, command = row.Command] { command(*this); });
            action = menu->menuAction();
            // A menu of the bar with no rows of its own (tools, help) shows once it has items.
            const auto inMenu = [&row](const TMenuRow& Other) {
                return Other.Menu && row.Key == std::string_view(Other.Menu);
            };
            // In this table, the tools menu is the only bar menu that no row names as its parent,
            // so it starts hidden.
            if (!row.Menu && std::none_of(MenuRows().begin(), MenuRows().end(), inMenu))
                action->setVisible(false);
        } else if (!row.Key) {
            action = Menu(row.Menu).addSeparator();
        } else {
            action = Menu(row.Menu).addAction(QString());
            action->setShortcut(row.Shortcut);
            action->setCheckable(row.Kind == TMenuKind::Check);
            // Item commands run through Guarded. The lambda copies the command so it does not
            // depend on the row it was made from.
            connect(action, &QAction::triggered, this,
                    [this, command = row.Command] { Guarded([&] { command(*this); }); });
        }
        FMenuActions.push_back(action);
    }
}

void TMainForm::LoadMenuImages()
{
    const std::vector<TMenuRow>& rows = MenuRows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Picture >= 0)
            FMenuActions[i]->setIcon(MenuPicture(rows[i].Picture));
    // The generic loop gave the pause item FreezePicture; this call replaces it with the picture
    // that matches whether the machine is running.
    AdditionsItemPopup();
}

void TMainForm::UpdateTexts()
{
    TQvForm::UpdateTexts();
    if (LanguageManager())
        App().SetFontCharset(LanguageManager()->CurrentCharset());
    QApplication::setApplicationDisplayName(QString());
    const std::vector<TMenuRow>& rows = MenuRows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Key)
            FMenuActions[i]->setText(Q(GetText(rows[i].Key) + (rows[i].Kind == TMenuKind::Dots ? "..." : "")));
    // The loop above set the pause item's text from "SFreezeItem" whatever the machine's state, so
    // it is corrected here.
    AdditionsItemPopup();
    RefreshConstraints();
    UpdateCaption();
    RebuildToolsMenu();
}

void TMainForm::RebuildToolsMenu()
{
    // The items of the tool windows are made afresh each time; the windows own them.
    for (const QPointer<QAction>& action : FToolsActions)
        delete action.data();
    FToolsActions.clear();
    QMenu& tools = Menu("SToolsMenuHint");
    std::optional<std::string_view> group;
    // A separator goes between two consecutive items whose form classes have different menu
    // groups. For example, groups A, A, B give A, A, separator, B. Forms that are not
    // TSimulatorForm, or that make no item, are skipped, and a class missing from FormClasses
    // counts as the empty group.
    for (const auto& connected : FSimulator.Forms()) {
        auto* form = dynamic_cast<TSimulatorForm*>(connected.get());
        QAction* item = form ? form->CreateMenuItem() : nullptr;
        if (!item)
            continue;
        const TFormClass* formClass = FormClasses().Find(form->ClassName());
        const std::string_view itemGroup = formClass ? formClass->MenuGroup : std::string_view();
        if (group && *group != itemGroup)
            FToolsActions.push_back(tools.addSeparator());
        group = itemGroup;
        tools.addAction(item);
        FToolsActions.push_back(item);
    }
    // The tools menu shows only when at least one item or separator was added.
    tools.menuAction()->setVisible(!tools.isEmpty());
}

void TMainForm::FileItemPopup()
{
    for (QAction* action : FRecentActions)
        delete action;
    FRecentActions.clear();
    QMenu& recent = Menu("SRecentFilesItem");
    // The recent menu's first action is the separator from the table. Inserting each file before
    // it keeps the files above the separator and the remove and clear items. An empty menu gives
    // nullptr here, and inserting before nullptr appends.
    QAction* fixed = recent.actions().value(0);
    const std::vector<std::string>& items = FSimulator.RecentFiles.Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string file = items[i];
        // The files are numbered from 1 with an ampersand, so the number is the item's mnemonic:
        // "&1 path", "&2 path", and so on.
        auto* action = new QAction(QString("&%1 %2").arg(i + 1).arg(Q(file)), &recent);
        recent.insertAction(fixed, action);
        // The file name is captured by value, so the click still opens the right file after the
        // list changes.
        connect(action, &QAction::triggered, this, [this, file] { Guarded([this, file] { MRUListClick(file); }); });
        FRecentActions.push_back(action);
    }
    recent.menuAction()->setVisible(!items.empty());
}

void TMainForm::AdditionsItemPopup()
{
    const TMachine* machine = FSimulator.Machine();
    // A missing machine counts as not running, so the item then offers to resume.
    const bool running = machine && machine->Active();
    QAction& freeze = MenuAction("SFreezeItem");
    freeze.setText(Q(GetText(running ? "SFreezeItem" : "SUnfreezeItem")));
    freeze.setIcon(MenuPicture(running ? FreezePicture : UnfreezePicture));
}
void TMainForm::WindowsItemPopup()
{
    for (QAction* action : FWindowActions)
        delete action;
    FWindowActions.clear();
    const auto& forms = FSimulator.Forms();
    // Only visible simulator forms are listed. They are appended after the fixed minimize item,
    // and the items from the last popup are deleted first.
    for (std::size_t p = 0; p < forms.size(); ++p) {
        auto* form = dynamic_cast<TSimulatorForm*>(forms[p].get());
        if (!form || !form->isVisible())
            continue;
        QAction* action = Menu("SWindowsMenuHint").addAction(form->windowTitle());
        // The form's own tools-menu item is made only to borrow its icon, and is then deleted.
        if (QAction* own = form->CreateMenuItem()) {
            action->setIcon(own->icon());
            delete own;
        }
        connect(action, &QAction::triggered, this, [this, p] {
            // The click captures the form's index, not its pointer, so the index is checked
            // against the current list when the click happens.
            if (p < FSimulator.Forms().size())
                if (auto* target = dynamic_cast<TSimulatorForm*>(FSimulator.Forms()[p].get()))
                    target->ToggleVisible();
        });
        FWindowActions.push_back(action);
    }
}

void TMainForm::MenuLanguagePopup()
{
    QMenu& menu = Menu("SMenuLanguage");
    menu.clear();
    TLanguageManager* languages = LanguageManager();
    if (!languages)
        return;
    // The menu is rebuilt from the language files under the application's Languages folder each
    // time it opens. With no language manager, it stays empty.
    for (const TLanguageMenuItem& entry : languages->MenuItems(FSimulator.ApplicationFolder() / "Languages")) {
        QAction* action = menu.addAction(Q(entry.Caption));
        if (!entry.FlagFile.empty())
            action->setIcon(QIcon(QPixmap::fromImage(ReadPictureFile(entry.FlagFile.string()))));
        // The current language is shown in bold, not with a check mark.
        if (languages->IsCurrentItem(entry.Tag)) {
            QFont bold = action->font();
            bold.setBold(true);
            action->setFont(bold);
        }
        const int tag = entry.Tag;
        connect(action, &QAction::triggered, this, [tag] {
            if (LanguageManager())
                LanguageManager()->SelectFromMenu(tag);
        });
    }
}

void TMainForm::MenuFontSizePopup()
{
    const int last = ReadStoredInteger(FSettings, SettingKeys::LastFont);
    const std::vector<TMenuRow>& rows = MenuRows();
    int size = 0;
    // The font-size rows are counted in table order, and the one whose position equals the stored
    // size is checked. For example, a stored 1 checks the second row, "SActionFontLarge".
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Menu && std::string_view(rows[i].Menu) == "SMenuFont")
            FMenuActions[i]->setChecked(size++ == last);
}

void TMainForm::SetFontSize(int Size)
{
    // Sizes 0, 1 and 2 give 10, 12 and 14 points. The stored setting keeps the size number, not
    // the points.
    const int points = 10 + 2 * Size;
    App().SetFontSize(points);
    RescaleAllForms(points, 10);
    WriteStoredInteger(FSettings, SettingKeys::LastFont, Size);
}

void TMainForm::NewItemClick()
{
    FSimulator.NewDocument();
}

TFileDialogSetup TMainForm::DocumentDialog(const QString& Filters, const std::filesystem::path& Start) const
{
    return {QString(), Filters, Q(Start.string()),
            {Q(FSimulator.ProgramsFolder().string()), Q(FSimulator.SampleProgramsFolder().string())}};
}

std::filesystem::path TMainForm::DocumentsFolder() const
{
    return LastFolder(FSettings, TFileKind::Documents, FSimulator.MakeProgramsFolder());
}

void TMainForm::OpenStateItemClick()
{
    std::vector<int> indexes;
    const QString filters = QtFileFilter(ImportFilter(FSimulator.Document(), indexes));
    const TFileDialogChoice choice =
        RunFileDialog(this, QFileDialog::AcceptOpen, DocumentDialog(filters, DocumentsFolder()));
    if (choice.FileName.isEmpty())
        return;
    // The folder is remembered before the open is attempted, so it is kept even if opening fails.
    RememberFolder(FSettings, TFileKind::Documents, choice.FileName.toStdString());
    const int entry = FilterEntry(filters, choice.Filter);
    // The chosen filter's entry selects the importer through the indexes filled by ImportFilter.
    // Entry 0 means the filter was not found.
    FSimulator.Open(choice.FileName.toStdString(), ImporterIndexOfFilter(indexes, entry));
}

void TMainForm::ReplacedWorkItemClick()
{
    std::vector<int> indexes;
    const QString filters = QtFileFilter(ImportFilter(FSimulator.Document(), indexes));
    // The dialog starts in the folder that ReplacedWorkFolder derives from the auto-save file, not
    // in the last documents folder, and the chosen file is opened with importer -1.
    const std::filesystem::path folder = ReplacedWorkFolder(FSimulator.AutoSaveFile());
    TFileDialogSetup setup = DocumentDialog(filters, folder);
    setup.Title = Q(GetText("SReplacedWorkItem"));
    const TFileDialogChoice choice = RunFileDialog(this, QFileDialog::AcceptOpen, setup);
    if (!choice.FileName.isEmpty())
        FSimulator.Open(choice.FileName.toStdString(), -1);
}

void TMainForm::SaveStateItemClick()
{
    // A document that still needs a name goes through the Save As dialog.
    if (FSimulator.SaveNeedsName())
        SaveAsItemClick();
    else
        FSimulator.Save();
}

void TMainForm::SaveAsItemClick()
{
    std::vector<int> indexes;
    const QString filters = QtFileFilter(ExportFilter(FSimulator.Document(), indexes));
    const TFileDialogChoice choice = RunFileDialog(
        this, QFileDialog::AcceptSave, DocumentDialog(filters, FSimulator.SaveProposal(FSimulator.MakeProgramsFolder())));
    if (choice.FileName.isEmpty())
        return;
    const int entry = FilterEntry(filters, choice.Filter);
    // The filter entry counts from 1, so entry 2 picks indexes[1]. Entry 0, or one beyond the
    // list, gives exporter -1.
    const int exporter = entry >= 1 && entry <= int(indexes.size()) ? indexes[std::size_t(entry - 1)] : -1;
    FSimulator.SaveAs(choice.FileName.toStdString(), exporter);
    RememberFolder(FSettings, TFileKind::Documents, choice.FileName.toStdString());
}

void TMainForm::MRUListClick(const std::string& FileName)
{
    // A recent entry whose file no longer exists is removed from the list instead of opened.
    if (IsRegularFile(FileName))
        FSimulator.Open(FileName, -1);
    else
        FSimulator.RecentFiles.Remove(FileName);
}

void TMainForm::FreezeUnfreezeItemClick()
{
    if (TMachine* machine = FSimulator.Machine())
        machine->SetActive(!machine->Active());
}

void TMainForm::RestartItemClick()
{
    // The question is asked only while the confirmation setting is on. Declining leaves the
    // machine untouched.
    if (ReadStoredBool(FSettings, SettingKeys::ResetConfirmation) &&
        !Confirm(GetText("SApplicationTitle"), "SAskResetConfirmation", std::string(SettingKeys::ResetConfirmation)))
        return;
    if (TMachine* machine = FSimulator.Machine()) {
        machine->Reset();
        FSimulator.UpdateAll();
    }
}

void TMainForm::ItemOtherCalculatorsClick()
{
    RunMachinesForm(FSimulator, this);
}

void TMainForm::ItemSimilarCalculatorsClick()
{
    RunSimilarMachinesForm(FSimulator, this);
}

void TMainForm::TipsItemClick()
{
    TFormTips tips(this);
    tips.exec();
}

void TMainForm::TricksItemClick()
{
    RunTricksForm(FSimulator, this);
}

void TMainForm::ItemAboutClick()
{
    TFormAbout about(this);
    about.SetAboutTexts(ApplicationAboutTexts(FSimulator.ApplicationFolder()));
    about.exec();
}

void TMainForm::ItemSettingsClick()
{
    RunSettingsForm(FSimulator, this);
    // The skin picks up the filtering and smooth-segment options from the simulator after the
    // dialog closes, whatever the user chose in it, and is then repainted.
    FSkin->SetFilterStretch(FSimulator.BilinearFiltering);
    FSkin->SmoothBulbs = FSimulator.SmoothSegments;
    FSkin->update();
}

void TMainForm::ItemWebSiteClick()
{
    const std::string address = ApplicationAboutTexts(FSimulator.ApplicationFolder()).WebAddress;
    // An empty address opens nothing. HelpMenuPopup hides the item in that case anyway.
    if (!address.empty())
        QDesktopServices::openUrl(QUrl(Q(address)));
}

void TMainForm::ItemSendMailClick()
{
    const std::string address = ApplicationAboutTexts(FSimulator.ApplicationFolder()).MailAddress;
    if (!address.empty())
        QDesktopServices::openUrl(QUrl("mailto:" + Q(address)));
}

void TMainForm::HelpMenuPopup()
{
    const TAboutTexts texts = ApplicationAboutTexts(FSimulator.ApplicationFolder());
    MenuAction("SItemWebSite").setVisible(!texts.WebAddress.empty());
    MenuAction("SItemSendMail").setVisible(!texts.MailAddress.empty());
}

void TMainForm::ShowStartupDialogs()
{
    // Startup dialogs are skipped while the main window is hidden.
    if (!isVisible())
        return;
    const TTipsKeys& keys = TipsKeys();
    // Tips show only when the tips have a setting key and that setting is on; tricks follow the
    // simulator's own flag.
    if (!keys.ShowSetting.empty() && ReadStoredBool(FSettings, keys.ShowSetting))
        Guarded([this] { TipsItemClick(); });
    if (FSimulator.ShowTricksAtStartup)
        Guarded([this] { TricksItemClick(); });
}

} // namespace qv
