#pragma once

#include "face/gui/QvContainer.h"

#include <QMainWindow>
#include <QWidget>

namespace qv {

// Paints the program's name on the calculator-case background; stands where the face
// will be until the face is built.
class TWelcomeView : public QWidget {
    Q_OBJECT
public:
    explicit TWelcomeView(QWidget* Parent = nullptr);

    static constexpr QRgb BackgroundColor = 0xFF2B2B2B;
    static constexpr QRgb TextColor = 0xFF00E060;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;
};

// The main window of the desktop program.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* Parent = nullptr);

    // The window's graphics, read from "Base/Indicator.qct" beside the executable: the
    // shared "Indicator" graphic of the display.
    TQvContainerComponent& Graphics() { return FGraphics; }

private:
    TQvContainerComponent FGraphics;
};

} // namespace qv
