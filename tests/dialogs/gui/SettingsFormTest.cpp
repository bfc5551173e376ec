/*
 * Tests the settings dialog against a text-only application. The fixture constructor presets the
 * simulator and the store to known values and puts in a recording shell integration, so each
 * desktop change is logged in Calls. Snapshot gathers every edited setting into one comparable
 * value. EditAll changes every editor, and PressInDialog drives a modal run by keystrokes through
 * timers. Most tests compare a snapshot taken before OK, Cancel or a key with one taken after, to
 * tell whether the dialog applied anything, and check Calls to see which integration setters ran.
 */
#include "dialogs/gui/SettingsForm.h"

#include "platform/TextLookup.h"
#include "shell/ShellIntegration.h"
#include "support/TempFolder.h"
#include "support/TextsApp.h"
#include "platform/gui/QvSpinEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace qv {
namespace {

// A desktop that answers from its own flags and records every setter called.
class TRecordingIntegration final : public IShellIntegration {
public:
    // Calls is held by reference, so each Record appends to the fixture's own list, which the
    // tests read after the dialog is gone.
    explicit TRecordingIntegration(std::vector<std::string>& Calls) : Calls(Calls) {}
    bool IsAssociated() const override { return Associated; }
    void SetAssociated(bool On) override { Record("SetAssociated", On, Associated); }
    bool HasDesktopShortcut() const override { return Shortcut; }
    void SetDesktopShortcut(bool On) override { Record("SetDesktopShortcut", On, Shortcut); }
    bool HasProgramGroup() const override { return Group; }
    void SetProgramGroup(bool On) override { Record("SetProgramGroup", On, Group); }

    // Shortcut starts true and the others false, so after EditAll flips them an applied dialog
    // must call SetAssociated(true), SetDesktopShortcut(false) and SetProgramGroup(true).
    bool Associated = false;
    bool Shortcut = true;
    bool Group = false;

private:
    // Logs the call as, for example, "SetDesktopShortcut(false)" and then stores the value, so the
    // matching getter answers with the new state on its next read.
    void Record(const std::string& Name, bool On, bool& Flag)
    {
        Calls.push_back(Name + (On ? "(true)" : "(false)"));
        Flag = On;
    }
    std::vector<std::string>& Calls;
};

// Every setting the dialog edits, as the application object and the store hold it.
struct TSnapshot {
    // Members are filled by position, both in Snapshot and in the expected value of
    // OkAppliesEveryEditorInTheTablesOrder, so their order must match those brace lists.
    bool Filtering, ShowTips, ShowTricks, Backup;
    int RecentCount;
    std::string Author;
    bool TrueAddresses, ImprovedRandom, ExitQuestion, ResetQuestion, Associated, Shortcut, Group, DefaultFolder;
    std::string Folder;

    // The defaulted comparison checks every member, so one == tells whether any edited setting
    // changed.
    bool operator==(const TSnapshot&) const = default;
};

class SettingsFormTest : public ::testing::Test {
protected:
    // Presets one value per setting, so every test starts from known editors.
    // DefaultProgramsDirectory is true with Before's path, so the folder editor starts disabled.
    SettingsFormTest()
    {
        auto integration = std::make_unique<TRecordingIntegration>(Calls);
        // The simulator takes ownership on the next line, so a raw pointer is kept first.
        Integration = integration.get();
        S().SetShellIntegration(std::move(integration));
        S().BilinearFiltering = false;
        S().ShowTricksAtStartup = false;
        S().SetMakeBackupCopy(true);
        S().RecentFiles.SetMaxCount(4);
        S().SetDefaultDocumentAuthor("Ann");
        S().ShowTrueAddressesB321 = true;
        S().SetImprovedRandomMK61Ident(false);
        S().DefaultProgramsDirectory = true;
        S().SetProgramsDirectory(Before.Path());
        // Written to the store because Snapshot reads this question with a default of true;
        // without it ExitQuestion would read true, and the first test expects false.
        App.Store->WriteBool("ExitConfirmation", false);
    }

    TSimulator& S() { return *App.Simulator; }

    // ShowTips, ExitQuestion and ResetQuestion are read from the store with a default of true.
    // Every other field comes from the simulator, and the desktop flags come through it from
    // whichever integration it currently holds.
    TSnapshot Snapshot()
    {
        TConfigFile& store = *App.Store;
        return {S().BilinearFiltering,
                store.ReadBool("ShowTipsAtStartup", true),
                S().ShowTricksAtStartup,
                S().MakeBackupCopy(),
                S().RecentFiles.MaxCount(),
                S().DefaultDocumentAuthor(),
                S().ShowTrueAddressesB321,
                S().ImprovedRandomMK61Ident(),
                store.ReadBool("ExitConfirmation", true),
                store.ReadBool("ResetConfirmation", true),
                S().IsAssociated(),
                S().HasDesktopShortcut(),
                S().HasProgramGroup(),
                S().DefaultProgramsDirectory,
                S().ProgramsDirectory.string()};
    }

    // Changes every editor of the dialog.
    void EditAll(TSettingsForm& Form)
    {
        // Flipping every check box reverses each boolean row, DefProgDirCheck included. The
        // default-folder flag therefore goes from true to false, and the folder text set below is
        // what gets applied.
        for (const TSimulatorSetting* row : SettingsEditors()) {
            QWidget& editor = Form.Editor(row->Editor.Name);
            if (auto* check = qobject_cast<QCheckBox*>(&editor))
                check->setChecked(!check->isChecked());
        }
        // 9, "Boris" and After all differ from the fixture's 4, "Ann" and Before, so an applied
        // dialog changes every snapshot field.
        dynamic_cast<TQvSpinEdit&>(Form.Editor("MaxRecentEdit")).SetValue(9);
        dynamic_cast<QLineEdit&>(Form.Editor("DefAuthorEdit")).setText("Boris");
        // After is a real temporary folder, so the path exists and is accepted;
        // AMissingProgramsFolderKeepsTheOldOne shows that a missing path is refused.
        dynamic_cast<QLineEdit&>(Form.Editor("ProgDirEdit")).setText(QString::fromStdString(After.Path().string()));
    }

    // Shows a dialog with every editor changed, presses Key on the control named Focus and
    // returns what the dialog's run returned; LeftOpen tells whether it was still shown
    // five seconds later (and then closed).
    bool PressInDialog(const char* Focus, Qt::Key Key, bool& LeftOpen)
    {
        TSettingsForm form(S());
        EditAll(form);
        // A zero-delay timer fires only once ShowModal's event loop runs, so the key reaches the
        // shown dialog. ASSERT_NE inside the lambda returns only from the lambda.
        QTimer::singleShot(0, &form, [&] {
            QWidget* target = form.findChild<QWidget*>(Focus);
            ASSERT_NE(target, nullptr);
            target->setFocus();
            QTest::keyClick(target, Key);
        });
        LeftOpen = false;
        // Guards against a key that does not close the dialog: it records that, then closes the
        // form so ShowModal returns instead of hanging. With the form as context, the timer is
        // dropped if the form goes first.
        QTimer::singleShot(5000, &form, [&] {
            LeftOpen = form.isVisible();
            form.close();
        });
        return form.ShowModal();
    }

    test::TTextsApp App;
    // Two existing temporary folders, the programs folder before and after editing.
    test::TTempFolder Before, After;
    std::vector<std::string> Calls;
    TRecordingIntegration* Integration = nullptr;
};

TEST_F(SettingsFormTest, EditorsShowTheSettingsWhenTheDialogOpens)
{
    TSettingsForm form(S());
    const TSnapshot initial = Snapshot();
    EXPECT_EQ(initial.ExitQuestion, false);
    EXPECT_EQ(initial.Shortcut, true);
    for (const TSimulatorSetting* row : SettingsEditors()) {
        if (auto* check = qobject_cast<QCheckBox*>(&form.Editor(row->Editor.Name))) {
            // CurrentSetting gives a variant, and a check-box row is read as its bool alternative.
            EXPECT_EQ(check->isChecked(), std::get<bool>(CurrentSetting(*row, S(), App.Store.get())))
                << row->Editor.Name;
        }
    }
    EXPECT_EQ(dynamic_cast<TQvSpinEdit&>(form.Editor("MaxRecentEdit")).Value(), 4);
    EXPECT_EQ(dynamic_cast<QLineEdit&>(form.Editor("DefAuthorEdit")).text(), "Ann");
    EXPECT_EQ(dynamic_cast<QLineEdit&>(form.Editor("ProgDirEdit")).text().toStdString(), S().ProgramsDirectory.string());
    EXPECT_FALSE(form.Editor("ProgDirEdit").isEnabled()) << "the default folder is in use";
    EXPECT_FALSE(form.findChild<QWidget*>("ProgDirLabel")->isEnabled());
    EXPECT_FALSE(form.findChild<QWidget*>("ProgDirButton")->isEnabled());
    // Unchecking the default folder enables the folder editor and its button at once, before any
    // OK.
    dynamic_cast<QCheckBox&>(form.Editor("DefProgDirCheck")).setChecked(false);
    EXPECT_TRUE(form.Editor("ProgDirEdit").isEnabled());
    EXPECT_TRUE(form.findChild<QWidget*>("ProgDirButton")->isEnabled());
}

// Every setting with an editor stands in the dialog with its text, its value and, for a
// number, its range; OK on an untouched dialog writes back what it shows.
TEST_F(SettingsFormTest, ShowsEveryEditorOfTheTableAndWritesBackWhatItShows)
{
    TSettingsForm form(S());
    std::vector<TSettingValue> shown;
    for (const TSimulatorSetting* row : SettingsEditors()) {
        const TSettingEditor& editor = row->Editor;
        SCOPED_TRACE(editor.Name);
        const QString text = QString::fromStdString(GetText(editor.TextKey));
        QWidget& widget = form.Editor(editor.Name);
        if (auto* check = qobject_cast<QCheckBox*>(&widget)) {
            ASSERT_EQ(editor.Kind, TEditorKind::Check);
            EXPECT_EQ(check->text(), text);
            shown.emplace_back(check->isChecked());
            continue;
        }
        // Drops the last four characters of the editor's name and appends "Label", for example
        // "DefAuthorEdit" gives "DefAuthorLabel"; the button name below is built the same way.
        auto* label = form.findChild<QLabel*>(QString(editor.Name).chopped(4) + "Label");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), text);
        if (auto* spin = dynamic_cast<TQvSpinEdit*>(&widget)) {
            ASSERT_EQ(editor.Kind, TEditorKind::Number);
            EXPECT_EQ(spin->MinValue, row->Range.Min);
            EXPECT_EQ(spin->MaxValue, row->Range.Max);
            // Wrapped as std::int32_t so the variant explicitly takes its integer alternative,
            // which is then compared with what CurrentSetting gives.
            shown.emplace_back(std::int32_t{spin->Value()});
        } else {
            ASSERT_TRUE(editor.Kind == TEditorKind::Text || editor.Kind == TEditorKind::Folder);
            shown.emplace_back(dynamic_cast<QLineEdit&>(widget).text().toStdString());
        }
        const QString button = QString(editor.Name).chopped(4) + "Button";
        // A browse button exists exactly when the row edits a folder, no more and no less.
        EXPECT_EQ(editor.Kind == TEditorKind::Folder, form.findChild<QWidget*>(button) != nullptr);
    }
    std::vector<TSettingValue> current;
    for (const TSimulatorSetting* row : SettingsEditors())
        current.push_back(CurrentSetting(*row, S(), App.Store.get()));
    EXPECT_EQ(shown, current);

    const TSnapshot before = Snapshot();
    // On an untouched dialog OK must leave the snapshot as it was, and every row must then hold
    // the value its editor showed.
    form.OkButtonClick();
    EXPECT_TRUE(Snapshot() == before);
    const auto rows = SettingsEditors();
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(CurrentSetting(*rows[i], S(), App.Store.get()), shown[i]) << rows[i]->Editor.Name;
}

// Escape, wherever the focus is in the dialog, is Cancel.
TEST_F(SettingsFormTest, EscapeClosesWithoutApplying)
{
    const TSnapshot before = Snapshot();
    // Covers a line edit, the spin editor, a check box and the page tree, so Escape must cancel
    // from each kind of focus.
    for (const char* focus : {"DefAuthorEdit", "MaxRecentEdit", "TipsCheck", "OptionsTree"}) {
        SCOPED_TRACE(focus);
        bool leftOpen = false;
        EXPECT_FALSE(PressInDialog(focus, Qt::Key_Escape, leftOpen));
        EXPECT_FALSE(leftOpen);
        EXPECT_TRUE(Snapshot() == before);
        // Even though EditAll flipped the desktop check boxes, no integration setter may run on
        // cancel.
        EXPECT_TRUE(Calls.empty());
    }
}

// Enter is OK from the editors and the list of pages, and presses the button that has the
// focus (Cancel applies nothing).
TEST_F(SettingsFormTest, EnterIsOkUnlessAnotherButtonHasTheFocus)
{
    // Enter on the focused Cancel button presses Cancel; from every other focus it ends as OK.
    const struct {
        const char* Focus;
        bool Applied;
    } cases[] = {{"DefAuthorEdit", true}, {"MaxRecentEdit", true}, {"TipsCheck", true},
                 {"OptionsTree", true},   {"OkButton", true},      {"CancelButton", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Focus);
        // Taken again for each case, since an applied case leaves the settings changed and the
        // next EditAll flips from those.
        const TSnapshot before = Snapshot();
        bool leftOpen = false;
        EXPECT_EQ(PressInDialog(c.Focus, Qt::Key_Return, leftOpen), c.Applied);
        EXPECT_FALSE(leftOpen);
        // The editors were all turned from what the settings held, so an applied dialog
        // changes them.
        EXPECT_EQ(!(Snapshot() == before), c.Applied);
    }
}

TEST_F(SettingsFormTest, CancelAppliesNothing)
{
    const TSnapshot before = Snapshot();
    TSettingsForm form(S());
    EditAll(form);
    QTest::mouseClick(&form.CancelButton(), Qt::LeftButton);
    EXPECT_TRUE(Snapshot() == before);
    EXPECT_TRUE(Calls.empty());
}

TEST_F(SettingsFormTest, OkAppliesEveryEditorInTheTablesOrder)
{
    const TSnapshot before = Snapshot();
    TSettingsForm form(S());
    EditAll(form);
    QTest::mouseClick(&form.OkButton(), Qt::LeftButton);
    const TSnapshot after = Snapshot();
    // Built by position: each boolean is the negation of its value before, the count is 9, the
    // author "Boris" and the folder After.
    const TSnapshot expected{!before.Filtering,    !before.ShowTips,       !before.ShowTricks,   !before.Backup,
                             9,                    "Boris",                !before.TrueAddresses, !before.ImprovedRandom,
                             !before.ExitQuestion, !before.ResetQuestion, !before.Associated,    !before.Shortcut,
                             !before.Group,        !before.DefaultFolder,  After.Path().string()};
    EXPECT_TRUE(after == expected);
    // The setters run in the table's row order: association, then shortcut, then program group.
    const std::vector<std::string> calls = {"SetAssociated(true)", "SetDesktopShortcut(false)",
                                            "SetProgramGroup(true)"};
    EXPECT_EQ(Calls, calls);
}

// A folder that does not exist is not taken; the rest of the table still is.
TEST_F(SettingsFormTest, AMissingProgramsFolderKeepsTheOldOne)
{
    TSettingsForm form(S());
    dynamic_cast<QCheckBox&>(form.Editor("DefProgDirCheck")).setChecked(false);
    // A path under After that is never created.
    dynamic_cast<QLineEdit&>(form.Editor("ProgDirEdit")).setText(QString::fromStdString((After.Path() / "none").string()));
    dynamic_cast<QLineEdit&>(form.Editor("DefAuthorEdit")).setText("Vera");
    form.OkButtonClick();
    // The folder is refused and Before stays, while the unchecked default flag and the new author
    // are still applied.
    EXPECT_EQ(S().ProgramsDirectory, Before.Path());
    EXPECT_FALSE(S().DefaultProgramsDirectory);
    EXPECT_EQ(S().DefaultDocumentAuthor(), "Vera");
}

// A desktop whose applications folder is a file: the association fails, is reported once
// with the option, the file and the reason, leaves no half of itself, and every other row
// is applied.
TEST_F(SettingsFormTest, AnIntegrationThatFailsIsReportedAndTheRestApplied)
{
    // A freedesktop integration whose data folder holds a file named "applications" where a folder
    // is needed, so setting up the association fails. The command runner given to it does nothing.
    test::TTempFolder home;
    const TDesktopFolders folders{home.Path() / "share", home.Path() / "Desktop"};
    std::filesystem::create_directories(folders.DataHome);
    std::ofstream(folders.DataHome / "applications") << "not a folder";
    S().SetShellIntegration(std::make_unique<TFreedesktopIntegration>(
        "/opt/qv/quorvantinumerix", "icon", folders, [](const std::string&, const std::vector<std::string>&) {}));
    // Run twice, so a second OK after a failure must behave the same way: again one message and no
    // half-written files.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE("attempt " + std::to_string(attempt + 1));
        App.Messages.Messages.clear();
        TSettingsForm form(S());
        dynamic_cast<QCheckBox&>(form.Editor("AssociateWithQVCheck")).setChecked(true);
        dynamic_cast<QCheckBox&>(form.Editor("PutToDesktopCheck")).setChecked(true);
        dynamic_cast<QCheckBox&>(form.Editor("DefProgDirCheck")).setChecked(false);
        dynamic_cast<QLineEdit&>(form.Editor("ProgDirEdit")).setText(QString::fromStdString(After.Path().string()));
        form.OkButtonClick();

        // Exactly one message, even though two desktop options were changed.
        ASSERT_EQ(App.Messages.Messages.size(), 1U);
        const std::string& text = App.Messages.Messages[0].Text;
        EXPECT_NE(text.find(GetText("SAssociateWithQV")), std::string::npos) << text;
        EXPECT_NE(text.find((folders.DataHome / "applications").string() + " is a file"), std::string::npos) << text;
        // The reason names the path and "is a file" but must not carry the text "filesystem
        // error".
        EXPECT_EQ(text.find("filesystem error"), std::string::npos) << text;
        EXPECT_FALSE(S().IsAssociated());
        EXPECT_FALSE(std::filesystem::exists(folders.DataHome / "mime" / "packages" / "quorvantinumerix.xml"));
        // The shortcut and the programs folder are still applied although the association failed.
        EXPECT_TRUE(S().HasDesktopShortcut());
        EXPECT_EQ(S().ProgramsDirectory, After.Path());
    }
}

TEST_F(SettingsFormTest, CategoriesShowTheirPagesUnderTheirTitle)
{
    TSettingsForm form(S());
    QTreeWidget& tree = form.OptionsTree();
    // Six categories: selecting item i shows notebook page i, and the panel title is two spaces
    // followed by the item's text.
    ASSERT_EQ(tree.topLevelItemCount(), 6);
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        tree.setCurrentItem(tree.topLevelItem(i));
        EXPECT_EQ(form.Notebook().currentIndex(), i);
        EXPECT_EQ(form.PanelBackground().text(), "  " + tree.topLevelItem(i)->text(0));
    }
    // With nothing selected the notebook falls back to page 0 and the title is empty.
    tree.clearSelection();
    EXPECT_EQ(form.Notebook().currentIndex(), 0);
    EXPECT_TRUE(form.PanelBackground().text().isEmpty());
    // Each editor stands on the page of its category.
    for (const TSimulatorSetting* row : SettingsEditors()) {
        const TSettingEditor& editor = row->Editor;
        // An editor's Page value is used as its notebook page index.
        EXPECT_TRUE(form.Notebook().widget(static_cast<int>(editor.Page))->isAncestorOf(&form.Editor(editor.Name)))
            << editor.Name;
    }
}

} // namespace
} // namespace qv
