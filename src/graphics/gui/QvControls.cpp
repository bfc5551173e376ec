/*
 * Widgets that paint from a layered graphic of their own. Each change of the graphic schedules a
 * repaint, and each paint pushes the caption, font and hover state into the graphic before drawing
 * it into a bitmap the size of the widget.
 */
#include "graphics/gui/QvControls.h"

#include <QEnterEvent>
#include <QPaintEvent>

namespace qv {

TQvCustomControl::TQvCustomControl(QWidget* Parent) : QWidget(Parent)
{
    FGraphic.OnChange = [this] { update(); };
}

TQvCustomControl::~TQvCustomControl()
{
    // Cleared so that changes while the graphic member is destroyed do not call back into this
    // widget.
    FGraphic.OnChange = nullptr;
}

void TQvCustomControl::SetAutoSize(bool Value)
{
    FAutoSize = Value;
    if (Value)
        resize(sizeHint());
}

void TQvCustomControl::SetCaptionString(const std::string& Key)
{
    FCaptionString = Key;
    setAccessibleName(QString::fromStdString(Key));
    UpdateGraphic();
}

void TQvCustomControl::SetHintString(const std::string& Key)
{
    FHintString = Key;
    setToolTip(QString::fromStdString(Key));
}

void TQvCustomControl::UpdateGraphic()
{
    TQvMessage text;
    text.Msg = QvmText;
    // The text sent is the accessible name, which SetCaptionString sets to the key.
    text.Text = accessibleName().toStdString();
    FGraphic.Broadcast(text);
    TQvMessage fontMessage;
    fontMessage.Msg = QvmFont;
    const QFont current = font();
    // The pointer refers to a local font, valid only during this Broadcast.
    fontMessage.Font = &current;
    FGraphic.Broadcast(fontMessage);
    TQvMessage hover;
    hover.Msg = QvmFocus;
    hover.Value = (FHover || hasFocus()) ? 1 : 0;
    FGraphic.Broadcast(hover);
}

QSize TQvCustomControl::sizeHint() const
{
    if (!FAutoSize)
        return QWidget::sizeHint();
    int w = 0, h = 0;
    FGraphic.MinSize(w, h);
    return {w, h};
}

void TQvCustomControl::paintEvent(QPaintEvent*)
{
    if (width() <= 0 || height() <= 0)
        return;
    FScreen.SetSize(width(), height());
    // SetSize leaves new pixels undefined, so the screen is cleared to the background colour
    // before the graphic draws.
    FScreen.Image().fill(palette().color(backgroundRole()));
    FGraphic.BeginUpdate();
    UpdateGraphic();
    FGraphic.EndUpdate();
    FGraphic.Draw(FScreen, {0, 0, width(), height()});
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), FScreen.Image());
}

void TQvCustomControl::enterEvent(QEnterEvent*)
{
    FHover = true;
    if (FocusOnMouseEnter)
        update();
    if (OnMouseEnter)
        OnMouseEnter();
}

void TQvCustomControl::leaveEvent(QEvent*)
{
    FHover = false;
    if (FocusOnMouseLeave)
        update();
    if (OnMouseLeave)
        OnMouseLeave();
}

} // namespace qv
