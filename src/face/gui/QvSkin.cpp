/*
 * Draws the skin's interactive pieces (buttons, track bars and bulbs) from named photographs held
 * by the parent TQvSkin. Each control keeps a source rectangle in skin coordinates and looks
 * photographs up through its parent; both lookups yield null when the parent is not a TQvSkin. A
 * button tracks separate mouse-held, key-held, hot and inside flags and uses them to pick one of
 * ten photograph names. Its callbacks fire in the order OnPress, OnRelease, then OnClick. A track
 * bar keeps its position within [FMin, FMax] and reports changes through OnChange.
 */
#include "face/gui/QvSkin.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace qv {

namespace {

int RoundNearest(long double Value)
{
    // Rounds halves away from zero and converts skin rectangle coordinates to whole pixels.
    return static_cast<int>(std::lround(Value));
}

} // namespace

// ---- TQvSkinControl ----

TQvSkinControl::TQvSkinControl(TQvSkin* Skin) : QWidget(Skin) {}

void TQvSkinControl::SetSkinRect(const TSkinRect& Rect)
{
    FSkinRect = Rect;
    update();
}

TQvSkin* TQvSkinControl::Skin() const
{
    // qobject_cast yields null when there is no parent or the parent is not a TQvSkin, so callers
    // must check for null.
    return qobject_cast<TQvSkin*>(parentWidget());
}

const QImage* TQvSkinControl::GetSkinBitmap(std::string_view Name) const
{
    const TQvSkin* skin = Skin();
    return skin ? skin->PhotographByName(Name) : nullptr;
}

// ---- TQvSkinButton ----

TQvSkinButton::TQvSkinButton(TQvSkin* Skin) : TQvSkinControl(Skin)
{
    // The opaque-paint attribute stops Qt clearing the background; paintEvent covers the whole
    // rectangle itself, ending in a plain fill if no photograph can be drawn.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void TQvSkinButton::SetPushed(bool Value)
{
    if (Value == FPushed)
        return;
    FPushed = Value;
    update();
}

void TQvSkinButton::SetStateDownBitmapName(const std::string& FileName)
{
    // The image is reset before loading, so an empty name or a failed load leaves a null image,
    // which paintEvent treats as having no such picture.
    FStateDown = QImage();
    if (!FileName.empty())
        FStateDown.load(QString::fromStdString(FileName));
}

void TQvSkinButton::PressKey()
{
    FKeyHeld = true;
    if (OnPress)
        OnPress();
}

void TQvSkinButton::ReleaseKey()
{
    // A release without a matching PressKey does nothing. This also covers the case where losing
    // focus or an enable change has already cleared FKeyHeld.
    if (!FKeyHeld)
        return;
    if (OnRelease)
        OnRelease();
    FKeyHeld = false;
    // Runs after FKeyHeld is cleared, so the repaint from a switch's SetPushed shows the settled
    // state.
    Click();
}

void TQvSkinButton::Click()
{
    // A switch toggles before OnClick runs, so the handler already sees the new pushed state.
    if (Style == TQvSkinButtonStyle::qsbsSwitch)
        SetPushed(!FPushed);
    if (OnClick)
        OnClick();
}

bool TQvSkinButton::DrawVariant(QPainter& Painter, const std::string& Name, bool Inverted)
{
    const QImage* photograph = GetSkinBitmap(Name);
    TQvSkin* skin = Skin();
    if (!photograph || photograph->isNull() || !skin)
        return false;
    // Converts the button's widget geometry back into unscaled skin coordinates. Example: geometry
    // (200,100)-(260,130) at scale 2 gives (100,50)-(130,65). A zero scale leaves the coordinates
    // unchanged.
    const float sx = skin->ScaleX(), sy = skin->ScaleY();
    const QRect bounds = geometry();
    TSkinRect rect{static_cast<long double>(bounds.left()), static_cast<long double>(bounds.top()),
                   static_cast<long double>(bounds.left() + bounds.width()),
                   static_cast<long double>(bounds.top() + bounds.height())};
    if (sx != 0 && sy != 0)
        rect = {std::round(rect.Left / sx), std::round(rect.Top / sy), std::round(rect.Right / sx),
                std::round(rect.Bottom / sy)};
    if (!Inverted) {
        skin->DrawRegion(Painter, this->rect(), Name, rect);
        return true;
    }
    // The inverted variant is drawn into an off-screen RGB32 image, its pixels are inverted, and
    // the result is painted at the origin.
    QImage work(size(), QImage::Format_RGB32);
    QPainter workPainter(&work);
    skin->DrawRegion(workPainter, work.rect(), Name, rect);
    workPainter.end();
    work.invertPixels();
    Painter.drawImage(0, 0, work);
    return true;
}

void TQvSkinButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // While the mouse is held over the button or the key is held, the opposite of FPushed is
    // drawn. A plain button therefore shows down, and a switch previews its toggled state.
    // Example: FPushed false, mouse held and hot gives pushed true.
    const bool pushed = ((FMouseHeld && FHot) || FKeyHeld) ? !FPushed : FPushed;
    const std::string* name;
    // The order is: disabled, then pointer inside and hot (Selected), then inside only (Focused),
    // then hot only (Over), then the plain pictures.
    if (!isEnabled())
        name = pushed ? &DisabledDownBitmapName : &DisabledUpBitmapName;
    else if (FInside && FHot)
        name = pushed ? &SelectedDownBitmapName : &SelectedUpBitmapName;
    else if (FInside)
        name = pushed ? &FocusedDownBitmapName : &FocusedUpBitmapName;
    else if (FHot)
        name = pushed ? &OverDownBitmapName : &OverUpBitmapName;
    else
        name = pushed ? &DownBitmapName : &UpBitmapName;
    if (DrawVariant(painter, *name, false))
        return;
    // The state's own photograph is missing: the normal picture of the same variant,
    // then the other variant inverted, then the button-face colour.
    if (pushed) {
        // A down picture loaded from a file takes precedence over the skin's down photographs.
        if (!FStateDown.isNull()) {
            painter.drawImage(rect(), FStateDown);
            return;
        }
        if (DrawVariant(painter, DownBitmapName, false) || DrawVariant(painter, UpBitmapName, true))
            return;
    } else if (DrawVariant(painter, UpBitmapName, false) || DrawVariant(painter, DownBitmapName, true)) {
        return;
    }
    painter.fillRect(rect(), palette().button());
}

void TQvSkinButton::mousePressEvent(QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton)
        return;
    // All three flags are set together so the held look appears on the very press that fires
    // OnPress.
    FMouseHeld = true;
    FHot = true;
    FInside = true;
    update();
    if (OnPress)
        OnPress();
}

void TQvSkinButton::mouseReleaseEvent(QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton || !FMouseHeld)
        return;
    // A release outside the button clears FHot, so Click below is skipped and dragging off the
    // button cancels the click.
    if (!rect().contains(Event->position().toPoint()))
        Leave();
    if (OnRelease)
        OnRelease();
    FMouseHeld = false;
    if (FHot)
        Click();
    update();
}

void TQvSkinButton::mouseMoveEvent(QMouseEvent* Event)
{
    // While the mouse button is down the key keeps the mouse, so leaving and coming back
    // are seen here.
    if (!FMouseHeld)
        return;
    const bool inside = rect().contains(Event->position().toPoint());
    // Only while the mouse is held; without a held button, enterEvent and leaveEvent track the
    // pointer.
    if (inside && !FInside)
        Enter();
    else if (!inside && FInside)
        Leave();
}

void TQvSkinButton::enterEvent(QEnterEvent*)
{
    Enter();
}

void TQvSkinButton::leaveEvent(QEvent*)
{
    // While the mouse is held, leaving is left to mouseMoveEvent, which compares the pointer with
    // the button's own rectangle.
    if (!FMouseHeld)
        Leave();
}

void TQvSkinButton::Enter()
{
    FInside = true;
    FHot = true;
    update();
}

void TQvSkinButton::Leave()
{
    // Repeated leaves are ignored, so OnRelease fires at most once per exit.
    if (!FInside && !FHot)
        return;
    FInside = false;
    FHot = false;
    update();
    // Leaving during a mouse hold ends the press for the listener. Coming back calls Enter, which
    // does not fire OnPress again.
    if (FMouseHeld && OnRelease)
        OnRelease();
}

void TQvSkinButton::changeEvent(QEvent* Event)
{
    if (Event->type() == QEvent::EnabledChange) {
        // Dropping both holds means a button that is disabled mid-press neither keeps showing as
        // held nor clicks on a later release.
        FMouseHeld = false;
        FKeyHeld = false;
    }
    TQvSkinControl::changeEvent(Event);
}

void TQvSkinButton::focusOutEvent(QFocusEvent* Event)
{
    // Without this, a key release arriving after the focus moved away would still click.
    FKeyHeld = false;
    TQvSkinControl::focusOutEvent(Event);
}

// ---- TQvSkinTrackBar ----

TQvSkinTrackBar::TQvSkinTrackBar(TQvSkin* Skin) : TQvSkinControl(Skin)
{
    // StrongFocus lets a click or Tab give the track bar the keyboard, so the arrow keys in
    // keyPressEvent reach it.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TQvSkinTrackBar::SetMin(int Value)
{
    // Raises the position when needed, but FMax is left alone, and OnChange fires even when
    // nothing moved.
    FMin = Value;
    if (FPosition < FMin)
        FPosition = FMin;
    update();
    if (OnChange)
        OnChange();
}

void TQvSkinTrackBar::SetMax(int Value)
{
    FMax = Value;
    if (FPosition > FMax)
        FPosition = FMax;
    update();
    if (OnChange)
        OnChange();
}

void TQvSkinTrackBar::SetPosition(int Value)
{
    // The minimum is applied last, so with FMin > FMax the result is FMin.
    Value = std::max(std::min(Value, FMax), FMin);
    if (Value == FPosition)
        return;
    FPosition = Value;
    update();
    if (OnChange)
        OnChange();
}

void TQvSkinTrackBar::SetQuickPosition(int Value)
{
    // Same clamping, but with neither the equality check nor OnChange.
    FPosition = std::max(std::min(Value, FMax), FMin);
    update();
}

void TQvSkinTrackBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Two-state switch: the UpBitmap region stretched over the widget, mirrored left to right when
    // the position is at the maximum.
    if (Style == TQvSkinTrackBarStyle::qstbsSwitch) {
        const QImage* photograph = GetSkinBitmap(UpBitmapName);
        if (!photograph || photograph->isNull())
            return;
        const TSkinRect& r = SkinRect();
        const QRect source(RoundNearest(r.Left), RoundNearest(r.Top), RoundNearest(r.Right - r.Left),
                           RoundNearest(r.Bottom - r.Top));
        QImage picture =
            photograph->copy(source).scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (FPosition == FMax)
            picture = picture.mirrored(true, false);
        painter.drawImage(0, 0, picture);
        return;
    }
    painter.fillRect(rect(), Qt::black);
    const bool vertical = Style == TQvSkinTrackBarStyle::qstbsVertical;
    const int length = vertical ? height() : width();
    int a, p;
    // Example: length 100, range 0..4, position 2. Then p = lround(99/4·2) = 50, a = 100/5 = 20
    // and the thumb spans 40..60. At position 4, p = 99 gives start 89, which overruns and is
    // pulled back to 79. An empty range gives a full-length thumb at 0.
    if (FMin == FMax) {
        a = length;
        p = length / 2;
    } else {
        p = static_cast<int>(std::lround(double(length - 1) / (FMax - FMin) * (FPosition - FMin)));
        a = length / (FMax - FMin + 1);
    }
    int start = p - a / 2;
    if (start + a > length - 1)
        start = length - 1 - a;
    // Applied after the end correction, so a thumb as long as the track starts at 0 rather than at
    // -1.
    start = std::max(start, 0);
    const QRect thumb = vertical ? QRect(0, start, width(), a) : QRect(start, 0, a, height());
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 2));
    painter.setBrush(QColor(0xC0, 0xC0, 0xC0));
    // Inset by one pixel so the 2-pixel pen stays inside the thumb.
    painter.drawRect(thumb.adjusted(1, 1, -1, -1));
}

void TQvSkinTrackBar::PositionAt(const QPoint& Point)
{
    // An empty or reversed range has no positions to map to.
    if (FMin >= FMax)
        return;
    const bool vertical = Style == TQvSkinTrackBarStyle::qstbsVertical;
    const int extent = (vertical ? height() : width()) - 1;
    // Points beyond the ends give fractions outside 0..1, which SetPosition clamps. Example: width
    // 101, x = 50, range 0..10 gives f = 0.5 and position 5.
    const double f = extent > 0 ? double(vertical ? Point.y() : Point.x()) / extent : 0;
    SetPosition(FMin + static_cast<int>(std::lround(f * (FMax - FMin))));
}

void TQvSkinTrackBar::mousePressEvent(QMouseEvent* Event)
{
    if (Event->button() == Qt::LeftButton) {
        FDragging = true;
        PositionAt(Event->position().toPoint());
    }
    // Any mouse button takes the focus, but only the left button drags.
    setFocus();
    update();
}

void TQvSkinTrackBar::mouseMoveEvent(QMouseEvent* Event)
{
    if (FDragging)
        PositionAt(Event->position().toPoint());
}

void TQvSkinTrackBar::mouseReleaseEvent(QMouseEvent*)
{
    FDragging = false;
    update();
}

void TQvSkinTrackBar::keyPressEvent(QKeyEvent* Event)
{
    const bool vertical = Style == TQvSkinTrackBarStyle::qstbsVertical;
    const int more = vertical ? Qt::Key_Down : Qt::Key_Right, less = vertical ? Qt::Key_Up : Qt::Key_Left;
    if (Event->key() == more)
        SetPosition(FPosition + 1);
    else if (Event->key() == less)
        SetPosition(FPosition - 1);
    else {
        // Other keys are ignored so they propagate to the parent.
        Event->ignore();
        return;
    }
    Event->accept();
}

// ---- TQvSkinBulb ----

TQvSkinBulb::TQvSkinBulb(TQvSkin* Skin) : TQvSkinControl(Skin)
{
    // A bulb lets clicks pass through to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TQvSkinBulb::SetLit(bool Value)
{
    if (Value == FLit)
        return;
    FLit = Value;
    update();
}

void TQvSkinBulb::SetPictureFile(const std::string& FileName)
{
    FPicture = QImage();
    if (!FileName.empty())
        FPicture.load(QString::fromStdString(FileName));
}

void TQvSkinBulb::paintEvent(QPaintEvent*)
{
    // An unlit bulb paints nothing, and since it has no opaque-paint attribute, the skin behind it
    // shows through.
    if (!FLit)
        return;
    QPainter painter(this);
    TQvSkin* skin = Skin();
    if (FPicture.isNull()) {
        if (skin)
            skin->DrawRegion(painter, rect(), BitmapName, SkinRect());
        return;
    }
    // The picture goes over the photograph beneath the lamp.
    QImage under(size(), QImage::Format_RGB32);
    // Black first, so any area that DrawRegion leaves untouched does not show uninitialised
    // pixels.
    under.fill(Qt::black);
    QPainter underPainter(&under);
    if (skin)
        skin->DrawRegion(underPainter, under.rect(), "UpBitmap", SkinRect());
    DrawFiltered(underPainter, under.rect(), FPicture, FPicture.rect());
    underPainter.end();
    painter.drawImage(0, 0, under);
}

} // namespace qv
