#pragma once

#include "forms/gui/SimulatorForm.h"
#include "machine/NotifyEvents.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

#include <string>
#include <string_view>

// The display picture: the calculator's display drawn at a chosen size, exactly as the
// face draws it, and saved as PNG or as a Windows bitmap.

namespace qv {

class TSimulatorIndicator;

class TIndicatorCaptureForm : public TSimulatorForm {
    Q_OBJECT
public:
    // The two edits, empty (the display's own size), keep-proportions off, the buttons and
    // the picture below them.
    explicit TIndicatorCaptureForm(TSimulator& Simulator);

    ~TIndicatorCaptureForm() override;

    // Names the window "IndicatorCaptureForm", the inherited creation, then the default size.
    void DoCreate() override;
    // The inherited font, the caption and the controls' texts.
    void UpdateTexts() override;
    // The settings with the whole picture below them (PictureWindowSize): the picture of
    // the size the edits give, the display's own while they are empty; at least 400 wide.
    void GetDefaultSize(int& Width, int& Height) const override;
    // Renders the picture again.
    void UpdateView() override;
    // While connected, the picture follows the calculator: at every refresh tick of the
    // application a shown window renders again when the display shows something else.
    void Connect() override;
    void Disconnect() override;
    // "Display picture", picture 28, tag 1, Alt+I.
    QAction* CreateMenuItem() override;

    // The picture windows stand together in the tools menu.
    static constexpr std::string_view MenuGroup = "Pictures";
    // A machine with a display.
    static bool IsAvailable(TSimulator& Simulator);

    // The face's display control: the last one among the children of the top-level
    // windows; nullptr when there is none.
    static TSimulatorIndicator* FindDisplay();

    // Draws the display at the size of the edits (IndicatorCaptureSize, the edits showing
    // the size used) on black, as the display control paints itself, and shows it. Nothing
    // while an update is under way, while the window is hidden or without a display.
    void Render();
    // The picture as shown.
    const QImage& Picture() const { return FPicture; }
    // Asks for a file name and saves the picture there.
    void Capture();

    QLineEdit& WidthEdit() const { return *FWidthEdit; }
    QLineEdit& HeightEdit() const { return *FHeightEdit; }
    QCheckBox& SymmetricCheck() const { return *FSymmetricCheck; }

protected:
    void showEvent(QShowEvent* Event) override;

private:
    // The refresh tick of Connect.
    void FollowTick(TSimulatorNotifyEvents& Sender);
    // The display's size and what its device shows, to tell when the picture is behind.
    static std::string DisplayState(const TSimulatorIndicator& Display);

    QImage FPicture;
    std::string FRenderedState;
    // The picture has the display's size: both edits were empty when the user last
    // changed them (as at creation).
    bool FDisplaySize = true;
    int FUpdateCount = 0;

    QLabel* FWidthLabel = nullptr;
    QLineEdit* FWidthEdit = nullptr;
    QLabel* FHeightLabel = nullptr;
    QLineEdit* FHeightEdit = nullptr;
    QCheckBox* FSymmetricCheck = nullptr;
    QPushButton* FPreviewButton = nullptr;
    QPushButton* FCaptureButton = nullptr;
    QScrollArea* FPanelRender = nullptr;
    QLabel* FIndicatorImage = nullptr;
};

} // namespace qv
