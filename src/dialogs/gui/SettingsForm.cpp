/*
 * Builds the settings window from the SettingsEditors table. Each table row's page and kind choose
 * the widget placed on one of six grid pages, and the category tree picks which page is visible.
 * FEditors and FLabels follow the table's order, so entry i of each belongs to table row i;
 * Editor, UpdateTexts and OkButtonClick rely on this. OK reads every editor in table order, hands
 * the values to ApplySettingsEditors, closes the window and then reports any failures. ShowModal
 * tells whether OK was pressed.
 */
#include "dialogs/gui/SettingsForm.h"

#include "platform/MessageSink.h"

#include "shell/ConfigFile.h"
#include "shell/Languages.h"
#include "shell/Simulator.h"
#include "forms/gui/FormBase.h"
#include "platform/gui/QvSpinEdit.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <filesystem>
#include <stdexcept>

namespace qv {

namespace {

QString Q(const std::string& Text)
{
    return QString::fromStdString(Text);
}

// The categories of the tree, in the order of the pages (TSettingsPage).
constexpr const char* CategoryKeys[] = {"SGeneralCategory",       "SCalculatorsCategory", "SIndicatorsCategory",
                                        "SSwitchesCategory",      "SConfirmationsCategory", "SIntegrationCategory"};

// The object name of an editor's label or button: "ProgDirEdit" gives "ProgDirLabel".
QString CompanionName(const char* EditorName, const char* Role)
{
    // chop(4) drops the last four characters, the "Edit" of a line edit's name; a name shorter
    // than four characters becomes empty before Role is added.
    QString name(EditorName);
    name.chop(4);
    return name + Role;
}

} // namespace

TSettingsForm::TSettingsForm(TSimulator& Simulator, QWidget* Parent) : TQvForm(Parent), FSimulator(Simulator)
{
    setObjectName("SettingsForm");
    setWindowFlag(Qt::Dialog);
    FormDragging = false;
    auto* client = new QWidget(this);

    FCategoryLabel = new QLabel(client);
    FCategoryLabel->setObjectName("CategoryLabel");
    FOptionsTree = new QTreeWidget(client);
    FOptionsTree->setObjectName("OptionsTree");
    FOptionsTree->setHeaderHidden(true);
    FOptionsTree->setRootIsDecorated(false);
    FOptionsTree->setFixedWidth(190);
    // One item per category, in page order; their texts come from UpdateTexts.
    for (std::size_t i = 0; i < std::size(CategoryKeys); ++i)
        new QTreeWidgetItem(FOptionsTree);

    FPanelBackground = new QLabel(client);
    FPanelBackground->setObjectName("PanelBackground");
    FPanelBackground->setAutoFillBackground(true);
    QPalette title = FPanelBackground->palette();
    // The title bar shows the chosen category's name in white on a fixed dark colour, whatever the
    // palette around it.
    title.setColor(QPalette::Window, QColor(0x3B, 0x4A, 0x5E));
    title.setColor(QPalette::WindowText, Qt::white);
    FPanelBackground->setPalette(title);
    FPanelBackground->setMinimumHeight(28);

    FNotebook = new QStackedWidget(client);
    FNotebook->setObjectName("Notebook");
    std::vector<QGridLayout*> pages;
    for (std::size_t i = 0; i < std::size(CategoryKeys); ++i) {
        auto* page = new QWidget(FNotebook);
        auto* grid = new QGridLayout(page);
        grid->setContentsMargins(12, 12, 12, 12);
        // Column 1, which holds the editors, takes the extra width.
        grid->setColumnStretch(1, 1);
        FNotebook->addWidget(page);
        pages.push_back(grid);
    }

    // Each setting is appended as the next row of its page's grid, in table order.
    for (const TSimulatorSetting* setting : SettingsEditors()) {
        const TSettingEditor& row = setting->Editor;
        QGridLayout& grid = *pages[static_cast<std::size_t>(row.Page)];
        QWidget* page = grid.parentWidget();
        const int line = grid.rowCount();
        QWidget* editor = nullptr;
        QLabel* label = nullptr;
        // The value's variant alternative must match the kind: bool for a check box, std::int32_t
        // for a number, std::string otherwise. On a mismatch, std::get throws
        // std::bad_variant_access.
        const TSettingValue value = CurrentSetting(*setting, FSimulator, Settings());
        if (row.Kind == TEditorKind::Check) {
            auto* check = new QCheckBox(page);
            check->setChecked(std::get<bool>(value));
            // A check box carries its own text across all three columns, so its FLabels entry
            // stays null.
            grid.addWidget(check, line, 0, 1, 3);
            editor = check;
        } else {
            label = new QLabel(page);
            label->setObjectName(CompanionName(row.Name, "Label"));
            grid.addWidget(label, line, 0);
            if (row.Kind == TEditorKind::Number) {
                auto* spin = new TQvSpinEdit(page);
                spin->MinValue = setting->Range.Min;
                spin->MaxValue = setting->Range.Max;
                spin->SetValue(std::get<std::int32_t>(value));
                spin->setMaximumWidth(80);
                grid.addWidget(spin, line, 1, Qt::AlignLeft);
                editor = spin;
            } else {
                auto* edit = new QLineEdit(Q(std::get<std::string>(value)), page);
                // Folder edits take only column 1, leaving column 2 for the browse button; plain
                // text edits span both columns.
                grid.addWidget(edit, line, 1, 1, row.Kind == TEditorKind::Folder ? 1 : 2);
                editor = edit;
                label->setBuddy(edit);
            }
            if (row.Kind == TEditorKind::Folder) {
                auto* browse = new QToolButton(page);
                browse->setObjectName(CompanionName(row.Name, "Button"));
                browse->setText("...");
                // Every Folder row's button runs ProgDirButtonClick, which always fills
                // ProgDirEdit.
                connect(browse, &QToolButton::clicked, this, [this] { ProgDirButtonClick(); });
                grid.addWidget(browse, line, 2);
            }
        }
        editor->setObjectName(row.Name);
        // One editor and one label or null are pushed for every table row, which keeps both
        // vectors parallel to the table.
        FEditors.push_back(editor);
        FLabels.push_back(label);
    }
    for (QGridLayout* grid : pages)
        grid->setRowStretch(grid->rowCount(), 1);

    FOkButton = new QPushButton(client);
    FOkButton->setObjectName("OkButton");
    FOkButton->setDefault(true);
    FCancelButton = new QPushButton(client);
    FCancelButton->setObjectName("CancelButton");
    connect(FOkButton, &QPushButton::clicked, this, [this] { OkButtonClick(); });
    connect(FCancelButton, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
    connect(FOptionsTree, &QTreeWidget::itemSelectionChanged, this, [this] { CategoryChanged(); });
    // The table must hold a check box named DefProgDirCheck. Editor throws std::out_of_range when
    // the name is absent, and the reference dynamic_cast throws std::bad_cast for any other widget
    // type.
    connect(&dynamic_cast<QCheckBox&>(Editor("DefProgDirCheck")), &QCheckBox::toggled, this,
            [this] { UpdateProgramsFolder(); });

    auto* left = new QVBoxLayout;
    left->addWidget(FCategoryLabel);
    left->addWidget(FOptionsTree, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(FPanelBackground);
    right->addWidget(FNotebook, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FOkButton);
    buttons->addWidget(FCancelButton);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right, 1);
    auto* layout = new QVBoxLayout(client);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    setCentralWidget(client);
    resize(640, 360);

    // Run once here because toggled fires only on changes, so the loaded state must set up the
    // folder editors at start.
    UpdateProgramsFolder();
    // Selecting the first category shows its page through CategoryChanged. Its title stays empty
    // until UpdateTexts sets the texts and calls CategoryChanged again.
    FOptionsTree->setCurrentItem(FOptionsTree->topLevelItem(0));
    DoCreate();
}

QWidget& TSettingsForm::Editor(const char* Name) const
{
    // Searches the table by name and returns the editor at the same index.
    const auto rows = SettingsEditors();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (std::string_view(rows[i]->Editor.Name) == Name)
            return *FEditors[i];
    throw std::out_of_range(std::string("No settings editor ") + Name);
}

void TSettingsForm::UpdateTexts()
{
    TQvForm::UpdateTexts();
    setWindowTitle(Q(GetText("SSettingsFormCaption")));
    FCategoryLabel->setText(Q(GetText("SCategory")));
    FOkButton->setText(Q(GetText("SButtonOkay")));
    FCancelButton->setText(Q(GetText("SCancelButton")));
    for (int i = 0; i < FOptionsTree->topLevelItemCount(); ++i)
        FOptionsTree->topLevelItem(i)->setText(0, Q(GetText(CategoryKeys[i])));
    const auto rows = SettingsEditors();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QString text = Q(GetText(rows[i]->Editor.TextKey));
        // Check boxes take the text themselves; other editors give it to their label.
        if (auto* check = qobject_cast<QCheckBox*>(FEditors[i]))
            check->setText(text);
        else if (FLabels[i])
            FLabels[i]->setText(text);
    }
    // Refreshes the title bar with the category name in the new language.
    CategoryChanged();
}

void TSettingsForm::CategoryChanged()
{
    const QList<QTreeWidgetItem*> selected = FOptionsTree->selectedItems();
    // With nothing selected, the title is cleared and the first page is shown.
    if (selected.isEmpty()) {
        FPanelBackground->clear();
        FNotebook->setCurrentIndex(0);
        return;
    }
    FPanelBackground->setText("  " + selected.front()->text(0));
    // The tree's top-level order equals the page order, so the item's index is the page index.
    FNotebook->setCurrentIndex(FOptionsTree->indexOfTopLevelItem(selected.front()));
}

void TSettingsForm::UpdateProgramsFolder()
{
    // A checked DefProgDirCheck means the default folder is used, so the edit, its label and its
    // button are disabled. Companions not found by name are skipped.
    const bool custom = !dynamic_cast<QCheckBox&>(Editor("DefProgDirCheck")).isChecked();
    Editor("ProgDirEdit").setEnabled(custom);
    for (const char* role : {"Label", "Button"})
        if (QWidget* companion = findChild<QWidget*>(CompanionName("ProgDirEdit", role)))
            companion->setEnabled(custom);
}

TSettingValue TSettingsForm::EditorValue(const TSimulatorSetting& Row, QWidget& Editor) const
{
    switch (Row.Editor.Kind) {
    case TEditorKind::Check: return dynamic_cast<QCheckBox&>(Editor).isChecked();
    case TEditorKind::Number: {
        auto& spin = dynamic_cast<TQvSpinEdit&>(Editor);
        // The spin's value goes through CheckValue before it is returned as std::int32_t.
        return static_cast<std::int32_t>(spin.CheckValue(spin.Value()));
    }
    case TEditorKind::Text:
    // Text and Folder editors are line edits, read as their text below.
    case TEditorKind::Folder: break;
    }
    return dynamic_cast<QLineEdit&>(Editor).text().toStdString();
}

void TSettingsForm::OkButtonClick()
{
    const auto rows = SettingsEditors();
    std::vector<TSettingValue> values;
    for (std::size_t i = 0; i < rows.size(); ++i)
        values.push_back(EditorValue(*rows[i], *FEditors[i]));
    // values holds one entry per table row, in table order, which is the order
    // ApplySettingsEditors receives.
    const std::vector<std::string> failures = ApplySettingsEditors(FSimulator, Settings(), values);
    // OK counts as accepted even when some settings failed; the window closes before the failures
    // are shown.
    FAccepted = true;
    close();
    if (failures.empty())
        return;
    std::string text = GetText("SSettingsNotApplied");
    // Each failure follows the heading text after a blank line.
    for (const std::string& failure : failures)
        text += "\n\n" + failure;
    MessageSink().ShowError(GetText("SError"), text);
}

void TSettingsForm::CancelButtonClick()
{
    close();
}

void TSettingsForm::keyPressEvent(QKeyEvent* Event)
{
    // Escape cancels; keys other than Escape, Return and Enter go to the base form.
    switch (Event->key()) {
    case Qt::Key_Escape:
        CancelButtonClick();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // As in a dialog: Enter presses the button that has the focus, else OK.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
            button->click();
        else
            OkButtonClick();
        break;
    default:
        TQvForm::keyPressEvent(Event);
    }
}

void TSettingsForm::ProgDirButtonClick()
{
    auto& edit = dynamic_cast<QLineEdit&>(Editor("ProgDirEdit"));
    // The error_code keeps is_directory from throwing on a bad path; such a path only leaves the
    // dialog without a start folder.
    std::error_code ignored;
    const std::filesystem::path current = edit.text().toStdString();
    const QString start = std::filesystem::is_directory(current, ignored) ? edit.text() : QString();
    const QString chosen = QFileDialog::getExistingDirectory(
        this, Q(GetText("SSelectProgramsDirectory")), start, QFileDialog::ShowDirsOnly);
    // A cancelled dialog returns an empty string, which leaves the edit unchanged.
    if (!chosen.isEmpty())
        edit.setText(chosen);
}

bool TSettingsForm::ShowModal()
{
    // Reset before each showing, so only an OK during this showing returns true; Cancel, Escape or
    // closing the window leave it false.
    FAccepted = false;
    ExecModal();
    return FAccepted;
}

bool RunSettingsForm(TSimulator& Simulator, QWidget* Parent)
{
    // Returns true only when the window closed through OK.
    TSettingsForm form(Simulator, Parent);
    return form.ShowModal();
}

} // namespace qv
