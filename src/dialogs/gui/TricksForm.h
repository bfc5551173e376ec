#pragma once

#include "forms/gui/SimulatorForm.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <filesystem>
#include <string>
#include <vector>

// The tricks window: longer texts about using the calculators, read from the tricks
// archive of the current language.

namespace qv {

class TTricksForm : public TSimulatorForm {
    Q_OBJECT
public:
    explicit TTricksForm(TSimulator& Simulator);

    // The inherited texts, the caption, the buttons and the check box; Memo1 takes the
    // application's fixed font. When the language names another tricks archive than the
    // one loaded, the tricks become those of "Tricks/<archive>" (none when it is missing
    // or cannot be read).
    void UpdateTexts() override;
    // At least 450 × 300.
    void UpdateConstraints() override;

    // The neighbouring trick, wrapping around; nothing without tricks.
    void PreviousButtonClick();
    void NextButtonClick();

    // Makes the window wide enough for the longest line of the tricks in Memo1's font,
    // within nine tenths of the screen's work area.
    void FitToTricks();

    const std::vector<std::string>& Tricks() const { return FTricks; }
    int Index() const { return FIndex; }
    const std::string& TricksFile() const { return FTricksFile; }

    QPlainTextEdit& Memo1() const { return *FMemo; }
    QLabel& TipsCountLabel() const { return *FTipsCountLabel; }
    QCheckBox& ShowTipsCheck() const { return *FShowTipsCheck; }
    QPushButton& PreviousButton() const { return *FPreviousButton; }
    QPushButton& NextButton() const { return *FNextButton; }

protected:
    // Becoming visible: the index from the application's LastTrick, the check box from
    // its ShowTricksAtStartup.
    void showEvent(QShowEvent* Event) override;
    // Hidden: the check box goes to ShowTricksAtStartup, the trick after the shown one
    // (the first after the last) to LastTrick.
    void hideEvent(QHideEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    // Shows the trick at the index, brought into the list, with its number.
    void ShowTrick();
    void Step(int Delta);

    std::vector<std::string> FTricks;
    int FIndex = 0;
    std::string FTricksFile;
    QPlainTextEdit* FMemo = nullptr;
    QLabel* FTipsCountLabel = nullptr;
    QCheckBox* FShowTipsCheck = nullptr;
    QPushButton* FPreviousButton = nullptr;
    QPushButton* FNextButton = nullptr;
};

// The help menu's command: the tricks window, shown modally and freed.
void RunTricksForm(TSimulator& Simulator, QWidget* Parent);

} // namespace qv
