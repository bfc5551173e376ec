#pragma once

#include "forms/gui/SimulatorForm.h"

class QPushButton;
class QVBoxLayout;
class QWidget;

// The tool windows that a menu command of the main window creates, shows modally and
// frees: the catalogue of models, the similar models and the program browser.

namespace qv {

// A modal tool window: its contents above a bottom panel with OK and Cancel. It reads
// its placement at the end of its creation (DoCreate) and writes it when it goes, and
// follows a change of language through UpdateTexts like every tool window.
class TModalForm : public TSimulatorForm {
    Q_OBJECT
public:
    // A window of its own, kept above Parent when there is one.
    explicit TModalForm(TSimulator& Simulator, QWidget* Parent = nullptr);
    // Writes the placement (WriteToConfig).
    ~TModalForm() override;

    // The inherited creation, then ReadFromConfig.
    void DoCreate() override;
    // Opened for the first time, the window is centred on its owner (the main window
    // without one).
    void PlaceFirstTime() override;
    // The inherited texts and the buttons' "SButtonOkay" and "SCancelButton".
    void UpdateTexts() override;

    // Shows the window modal to the whole application and returns when it closes: true
    // when it was closed with OK.
    bool ShowModal();
    // Hides the window with the answer and ends ShowModal.
    void CloseModal(bool Ok);
    bool ModalResult() const { return FModalResult; }

    QPushButton& OkButton() const { return *FOkButton; }
    QPushButton& CancelButton() const { return *FCancelButton; }

protected:
    // OK, a double click on a row or Enter: the base closes with OK.
    virtual void OkButtonClick() { CloseModal(true); }
    // Where the window's contents go, above the buttons.
    QVBoxLayout& ContentLayout() const { return *FContentLayout; }

    // Closing the window is Cancel.
    void closeEvent(QCloseEvent* Event) override;
    // Enter is OK, Escape is Cancel.
    void keyPressEvent(QKeyEvent* Event) override;

private:
    QVBoxLayout* FContentLayout;
    QWidget* FPanelBottom;
    QPushButton* FOkButton;
    QPushButton* FCancelButton;
    bool FModalResult = false;
};

} // namespace qv
