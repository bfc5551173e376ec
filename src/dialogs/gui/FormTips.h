#pragma once

#include "forms/gui/FormBase.h"
#include "platform/gui/QvLabel.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>

#include <filesystem>
#include <string>
#include <vector>

// The tips dialog: one short hint per page, offered when the program starts.

namespace qv {

// The language keys and names of the tips dialog, set once at start: the caption, the
// title (shown with "..."), the check box and the button; the folder of the tips files;
// the settings of the last tip and of the showing at start, which name rows of the
// settings table (SimulatorSettings).
struct TTipsKeys {
    std::string Caption;
    std::string Title;
    std::string ShowCheck;
    std::string Okay;
    std::filesystem::path Folder;
    std::string IndexSetting;
    std::string ShowSetting;
};

// The application's tips keys: "SFormTips", "SDidYouKnowThat", "SShowTipsAtStartup",
// "SButtonOkay", the folder "Languages/Tips/" of ApplicationFolder, "LastTip" and
// "ShowTipsAtStartup".
TTipsKeys ApplicationTipsKeys(const std::filesystem::path& ApplicationFolder);

// Gives every tips dialog made afterwards these keys. Until it is called the keys are
// empty: no texts, no tips and no settings.
void SetTipsKeys(TTipsKeys Keys);
const TTipsKeys& TipsKeys();

class TFormTips : public TFormBase {
    Q_OBJECT
public:
    // Reads the check box from the show setting and the index from the index setting
    // (their rows' defaults when missing), loads the tips file that the language of the
    // texts names in the keys' folder, and shows the tip.
    explicit TFormTips(QWidget* Parent = nullptr);
    // Stores the check box in the show setting and the tip after the shown one in the
    // index setting (the first after the last).
    ~TFormTips() override;

    // The caption, the title in bold at one and a half times the dialog's font, the check
    // box and the button.
    void UpdateTexts() override;

    // The neighbouring tip, wrapping around; nothing without tips.
    void ButtonPreviousClick();
    void ButtonNextClick();

    const std::vector<std::string>& Tips() const { return FTips; }
    int Index() const { return FIndex; }

    TQvLabel& LabelTitle() const { return *FLabelTitle; }
    TQvLabel& LabelTip() const { return *FLabelTip; }
    TQvLabel& LabelNumber() const { return *FLabelNumber; }
    QCheckBox& CheckShowTips() const { return *FCheckShowTips; }
    QPushButton& ButtonPrevious() const { return *FButtonPrevious; }
    QPushButton& ButtonNext() const { return *FButtonNext; }
    QPushButton& ButtonOkay() const { return *FButtonOkay; }

private:
    // Brings the index into the list and shows its tip and number.
    void ShowTip();
    void Step(int Delta);

    std::vector<std::string> FTips;
    int FIndex = 0;
    TQvLabel* FLabelTitle = nullptr;
    QFrame* FPanelTip = nullptr;
    TQvLabel* FLabelTip = nullptr;
    TQvLabel* FLabelNumber = nullptr;
    QCheckBox* FCheckShowTips = nullptr;
    QPushButton* FButtonPrevious = nullptr;
    QPushButton* FButtonNext = nullptr;
    QPushButton* FButtonOkay = nullptr;
};

} // namespace qv
