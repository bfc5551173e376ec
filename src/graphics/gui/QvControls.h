#pragma once

#include "graphics/gui/QvGraphic.h"

#include <QWidget>

#include <functional>
#include <string>

// Controls that paint themselves from a layered graphic: the base of the skin controls and
// of the display control.

namespace qv {

// A control owning one graphic; the graphic's changes repaint it. CaptionString and
// HintString are language keys; their texts become the control's accessible name and tool
// tip (a key without a text shows as itself).
class TQvCustomControl : public QWidget {
    Q_OBJECT
public:
    explicit TQvCustomControl(QWidget* Parent = nullptr);
    ~TQvCustomControl() override;

    TQvGraphic& Graphic() { return FGraphic; }

    bool AutoSize() const { return FAutoSize; }
    // With AutoSize on, the control takes the graphic's minimum size.
    void SetAutoSize(bool Value);
    bool EraseBackground = false;
    bool Transparent = false;
    bool FocusOnMouseEnter = true;
    bool FocusOnMouseLeave = true;
    const std::string& CaptionString() const { return FCaptionString; }
    void SetCaptionString(const std::string& Key);
    const std::string& HintString() const { return FHintString; }
    void SetHintString(const std::string& Key);

    // Pushes the caption, the font and the hover state into the graphic by Broadcast.
    virtual void UpdateGraphic();

    std::function<void()> OnMouseEnter;
    std::function<void()> OnMouseLeave;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;

    // The bitmap the control paints through, the size of the control.
    TQvBitmap& Screen() { return FScreen; }

private:
    TQvGraphic FGraphic;
    TQvBitmap FScreen;
    bool FAutoSize = false;
    bool FHover = false;
    std::string FCaptionString;
    std::string FHintString;
};

// The same for controls without a window of their own; in Qt both are widgets.
class TQvGraphicControl : public TQvCustomControl {
    Q_OBJECT
public:
    using TQvCustomControl::TQvCustomControl;
};

} // namespace qv
