#pragma once

#include "windows/SettingsEditors.h"
#include "forms/gui/QvForm.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

#include <vector>

// The settings dialog: every application setting in one window, grouped in categories.

namespace qv {

class TSimulator;

// The settings that have an editor (SettingsEditors), each on the page of its category.
// Each editor shows the setting's current value when the dialog is made; OK applies them
// all in the table's order, Cancel, Escape and closing the window apply nothing.
class TSettingsForm : public TQvForm {
    Q_OBJECT
public:
    explicit TSettingsForm(TSimulator& Simulator, QWidget* Parent = nullptr);

    // The inherited texts, the caption, the category tree, the buttons and the editors'
    // texts.
    void UpdateTexts() override;

    // Applies every editor's value in the table's order, then closes the dialog.
    void OkButtonClick();
    // Closes the dialog; nothing is applied.
    void CancelButtonClick();
    // The folder browser over the programs folder; a chosen folder replaces the edit's text.
    void ProgDirButtonClick();

    // Shows the dialog modally and returns when it is closed: true after OK.
    bool ShowModal();

    QTreeWidget& OptionsTree() const { return *FOptionsTree; }
    QStackedWidget& Notebook() const { return *FNotebook; }
    QLabel& PanelBackground() const { return *FPanelBackground; }
    QPushButton& OkButton() const { return *FOkButton; }
    QPushButton& CancelButton() const { return *FCancelButton; }
    // The editor of the table row with this object name (a check box, spin edit or edit).
    QWidget& Editor(const char* Name) const;

protected:
    // Escape is Cancel; Enter presses the button that has the focus, else OK.
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void CategoryChanged();
    // The programs folder's label, edit and button follow DefProgDirCheck.
    void UpdateProgramsFolder();
    TSettingValue EditorValue(const TSimulatorSetting& Row, QWidget& Editor) const;

    TSimulator& FSimulator;
    QTreeWidget* FOptionsTree = nullptr;
    QStackedWidget* FNotebook = nullptr;
    QLabel* FPanelBackground = nullptr;
    QLabel* FCategoryLabel = nullptr;
    QPushButton* FOkButton = nullptr;
    QPushButton* FCancelButton = nullptr;
    // The editors in the table's order, and the labels of those that have one.
    std::vector<QWidget*> FEditors;
    std::vector<QLabel*> FLabels;
    bool FAccepted = false;
};

// The settings command: the dialog shown modally and freed. True after OK.
bool RunSettingsForm(TSimulator& Simulator, QWidget* Parent);

} // namespace qv
