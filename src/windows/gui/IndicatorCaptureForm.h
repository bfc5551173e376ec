#pragma once

#include "forms/gui/SimulatorForm.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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

    // Names the window "IndicatorCaptureForm", the inherited creation, then the default size.
    void DoCreate() override;
    // The inherited font, the caption and the controls' texts.
    void UpdateTexts() override;
    // As wide as the settings need, at least 400, with room for a picture below them.
    void GetDefaultSize(int& Width, int& Height) const override;
    // Renders the picture again.
    void UpdateView() override;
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
    QImage FPicture;
    int FUpdateCount = 0;

    QLabel* FWidthLabel = nullptr;
    QLineEdit* FWidthEdit = nullptr;
    QLabel* FHeightLabel = nullptr;
    QLineEdit* FHeightEdit = nullptr;
    QCheckBox* FSymmetricCheck = nullptr;
    QPushButton* FPreviewButton = nullptr;
    QPushButton* FCaptureButton = nullptr;
    QLabel* FIndicatorImage = nullptr;
};

} // namespace qv
