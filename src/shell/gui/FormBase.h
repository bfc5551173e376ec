#pragma once

#include <QDialog>
#include <QWidget>

#include <string>

// What every window shares beyond its constraints: its placement in the settings store, the
// zoom of all windows and the confirmation question.

namespace qv {

class TConfigFile;

// Writes the window's placement under its object name and a full stop: "Left", "Top",
// "Width", "Height", "WindowState" (0 normal, 1 minimised, 2 maximised), with
// WithVisibility "Visible", and the restored rectangle "NormalLeft" … "NormalBottom".
void SavePlacement(const QWidget& Form, TConfigFile& Settings, bool WithVisibility);
// Restores what SavePlacement wrote; missing keys keep the window as it is. A window of
// fixed size takes only its position. The window is moved back onto a screen when the
// stored place lies outside every screen.
void LoadPlacement(QWidget& Form, TConfigFile& Settings, bool WithVisibility);

// Rescales every top-level window from the current zoom (App().ScaleM / App().ScaleD) to
// M / D and makes M / D the zoom; the same zoom twice changes nothing.
void RescaleAllForms(int M, int D);

// The language keys of the confirmation dialog's buttons and check box; set once at start.
void SetConfirmationKeys(const std::string& YesKey, const std::string& NoKey, const std::string& CheckBoxKey);

// Asks a yes/no question with a "show next time" check box, which starts ticked; its state
// is stored in the boolean setting SettingKey whatever the answer. Caption is shown as it
// is; MessageKey is a language key. True for yes.
bool Confirm(const std::string& Caption, const std::string& MessageKey, const std::string& SettingKey);

// The confirmation dialog itself, for the tests.
class TFormConfirmation : public QDialog {
    Q_OBJECT
public:
    TFormConfirmation(const std::string& Caption, const std::string& MessageKey, QWidget* Parent = nullptr);
    bool ShowNextTime() const;
    void SetShowNextTime(bool Value);
};

} // namespace qv
