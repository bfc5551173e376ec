#pragma once

#include "shell/LanguageManager.h"

#include <QDialog>
#include <QWidget>

#include <string>

// What every window shares beyond its constraints: its placement in the settings store, the
// zoom of all windows, the small application dialogs and the confirmation question.

namespace qv {

class TConfigFile;

// How a window's frame behaves. Placement and zoom treat a sizeable window (Sizeable,
// SizeToolWin) differently from the others, and leave a borderless one alone.
enum class TBorderStyle { None, Single, Sizeable, Dialog, ToolWindow, SizeToolWin };

// Where a window places itself: where it was put, or centred on the screen.
enum class TFormPosition { Designed, ScreenCenter };

// The border style of a window. Without one set, a window whose minimum and maximum size
// differ is Sizeable, any other Single. None also takes the window's frame away.
TBorderStyle BorderStyle(const QWidget& Form);
void SetBorderStyle(QWidget& Form, TBorderStyle Style);
bool IsSizeable(const QWidget& Form);

// Designed unless set.
TFormPosition FormPosition(const QWidget& Form);
void SetFormPosition(QWidget& Form, TFormPosition Position);

// Moves the window to the centre of its screen's work area (integer halves).
void CentreOnWorkArea(QWidget& Form);

// Writes the window's placement under its object name and a full stop: "Left", "Top",
// "Width", "Height", "WindowState" (0 normal, 1 minimised, 2 maximised), with
// WithVisibility "Visible", and the restored rectangle "NormalLeft" … "NormalBottom". The
// rectangles are those of the client area, the one Qt keeps whether or not the window
// manager has framed the window yet.
void SavePlacement(const QWidget& Form, TConfigFile& Settings, bool WithVisibility);
// Restores what SavePlacement wrote; missing keys keep the window as it is (a centred
// window defaults to the centre of the work area), and a window without a stored place
// is not given one, so that it is placed when it first shows. Nothing happens for a
// borderless window nor for a centred dialog. The window becomes Designed; a sizeable one
// takes its size and restored rectangle, any other only its position. With
// WithVisibility the window is shown or hidden as stored (hidden without a stored
// value). A window whose stored title bar lies off every screen is brought back
// (BringOntoScreen). True when a stored place was read; a TQvForm then has its place
// (HasPlace).
bool LoadPlacement(QWidget& Form, TConfigFile& Settings, bool WithVisibility);

// Rescales every window of the application (TQvForm or TFormBase) from the current zoom
// (App().ScaleM / App().ScaleD) to M / D and makes M / D the zoom. A TFormBase is held
// under its update lock meanwhile and runs UpdateTexts afterwards, also when the factor
// is 1.
void RescaleAllForms(int M, int D);

// A small application dialog that does not depend on the machine (about box, tips,
// confirmation). It follows language changes, takes the application's zoom and font at
// creation and keeps its placement (without visibility) in the settings store.
class TFormBase : public QDialog {
    Q_OBJECT
public:
    explicit TFormBase(QWidget* Parent = nullptr);
    ~TFormBase() override;

    // Ends the creation: the placement from the settings store (when there is one), then
    // ScaleForm with the application's zoom, not relative. Descendants call it at the end
    // of their constructor.
    void DoCreate();

    // Re-applies the window's texts; the base takes the application font. Runs under the
    // update lock when the language changes.
    virtual void UpdateTexts();
    // Scales the window by M / D (relative: by M / D of the current zoom, under the update
    // lock). A sizeable window scales only its controls; another scales itself too and, if
    // centred, moves to the centre again. The application fonts then take 10 · M / D
    // points, the window takes App().Font and UpdateTexts runs; finally M / D becomes the
    // application's zoom.
    virtual void ScaleForm(int M, int D, bool Relative);

    // The nested update lock: the first lock stops redrawing and relayout of the window,
    // the last unlock restores both (and the window is redrawn once). Unlocking without a
    // lock does nothing.
    void LockUpdate();
    void UnlockUpdate();
    int UpdateLockCount() const { return FUpdateLock; }

    // Saves the placement when the dialog ends.
    void done(int Result) override;

protected:
    void closeEvent(QCloseEvent* Event) override;

private:
    void LanguageChanged(TLanguageManager&);
    void SavePlacementOnClose();

    int FUpdateLock = 0;
};

// Asks a yes/no question with a "show next time" check box, which starts ticked; its state
// is stored in the boolean setting SettingKey whatever the answer. Caption and MessageKey
// are language keys (a plain title passes unchanged). True for yes. Whether to ask at all
// is the caller's decision, by that setting.
bool Confirm(const std::string& Caption, const std::string& MessageKey, const std::string& SettingKey);

// The confirmation dialog: a fixed 470 × 110 client area, centred on the screen.
class TFormConfirmation : public TFormBase {
    Q_OBJECT
public:
    TFormConfirmation(const std::string& Caption, const std::string& MessageKey, QWidget* Parent = nullptr);
    bool ShowNextTime() const;
    void SetShowNextTime(bool Value);
};

} // namespace qv
