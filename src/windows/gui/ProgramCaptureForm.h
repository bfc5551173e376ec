#pragma once

#include "graphics/gui/QvGraphic.h"
#include "windows/ProgramCapture.h"
#include "forms/gui/SimulatorForm.h"

#include <QCheckBox>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

#include <optional>
#include <string_view>
#include <vector>

// The program picture: the listing of the program memory as a table of numbered commands
// in their colours, drawn on white at a chosen size, for printing or publishing a program,
// and saved as PNG or as a Windows bitmap.

namespace qv {

class TQvSpinEdit;

class TProgramCaptureForm : public TSimulatorForm {
    Q_OBJECT
public:
    // The settings panel with the defaults of TProgramCaptureSettings, the picture below
    // it in a scroll box; the listing font Courier New, 10 points, bold.
    explicit TProgramCaptureForm(TSimulator& Simulator);

    // Names the window "ProgramCaptureForm", the inherited creation, UpdateView (a hidden
    // window renders at its first show; the picture's place takes the picture's size now),
    // then the default size within the screen.
    void DoCreate() override;
    // The inherited font, the caption and the controls' texts.
    void UpdateTexts() override;
    // The whole picture in view below the settings, as far as the screen allows
    // (PictureWindowSize).
    void GetDefaultSize(int& Width, int& Height) const override;
    // Renders the picture again from the machine's program memory; a hidden window does it
    // when it is next shown.
    void UpdateView() override;
    // "Program picture", picture 27, tag 1, Alt+P.
    QAction* CreateMenuItem() override;

    static constexpr std::string_view MenuGroup = "Pictures";
    // A programmable Elektronika machine.
    static bool IsAvailable(TSimulator& Simulator);

    // Draws the picture from the settings and the program memory and shows it. Nothing
    // while an update is under way, without a program memory, with an empty size or with a
    // Count below 1 (the picture before stays).
    void Render();

    // The settings as the controls hold them; a control whose text is no number within its
    // limits keeps the value it had (a Count of 0 thus leaves the picture as it was).
    const TProgramCaptureSettings& Settings() const { return FSettings; }
    // Shows Value in the controls and renders once.
    void SetSettings(const TProgramCaptureSettings& Value);
    const QFont& ListingFont() const { return FListingFont; }
    // Takes the listing font, grows the picture where its cells are too small for the
    // font's texts (FitProgramCapture) and renders.
    void SetListingFont(const QFont& Value);
    // The listing font as drawn: the family and style the system found for it (Courier
    // New, where it is missing, is drawn in another fixed-pitch family).
    QFont FontInUse() const;
    // Drawn over the white picture before the listing; empty at creation.
    TQvGraphic& Background() { return FBackground; }
    // The picture as shown.
    const QImage& Picture() const { return FPicture; }

    // Opens the font dialog on the listing font in use (FontInUse); every font chosen in it
    // shows at once (SetListingFont), OK keeps the last, Cancel brings back the font and
    // the picture size from before.
    void ChangeFont();
    // Asks for a file name and saves the picture there.
    void SavePicture();

private:
    // The cells of the picture Render would draw, or nothing when it would draw none.
    std::optional<std::vector<TProgramCaptureCell>> Cells() const;
    // Grows the picture's size where a cell is too small for its text in the listing
    // font, and shows the size in the controls.
    void FitToFont();
    // Takes the controls' values into the settings and renders.
    void ControlsChanged();
    void ShowSettings();

    TProgramCaptureSettings FSettings;
    QFont FListingFont;
    TQvGraphic FBackground;
    QImage FPicture;
    int FUpdateCount = 0;

    QLabel* FWidthLabel = nullptr;
    TQvSpinEdit* FWidthSpinEdit = nullptr;
    QLabel* FHeightLabel = nullptr;
    TQvSpinEdit* FHeightSpinEdit = nullptr;
    QCheckBox* FOrientationCheckBox = nullptr;
    QLabel* FBeginLabel = nullptr;
    TQvSpinEdit* FBeginSpinEdit = nullptr;
    QLabel* FEndLabel = nullptr;
    TQvSpinEdit* FEndSpinEdit = nullptr;
    QLabel* FCountLabel = nullptr;
    TQvSpinEdit* FCountSpinEdit = nullptr;
    QCheckBox* FLeadingZerosCheckBox = nullptr;
    QLabel* FAddressLengthLabel = nullptr;
    TQvSpinEdit* FAddressLengthSpinEdit = nullptr;
    QPushButton* FChangeFontButton = nullptr;
    QPushButton* FSavePictureButton = nullptr;
    QScrollArea* FPanelRender = nullptr;
    QLabel* FRenderImage = nullptr;
};

} // namespace qv
