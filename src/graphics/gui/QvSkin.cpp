/*
 * Implements the face's controls: keys, track bars (sliders and two-position switches) and lamps,
 * each a child widget of the skin. A key works out its shown state from its flags (enabled,
 * inside, hot, pushed, held) and draws its rectangle of the matching photograph through the skin's
 * DrawRegion. When that photograph is missing, it falls back to the normal picture, recoloured by
 * lazily built effects layers. Mouse and PC key share one path: OnPress, then OnRelease, then
 * Click, which runs the window action, toggles a switch and fires OnClick. Track bars clamp
 * Position to [Min, Max] and map the pointer linearly onto that range.
 */
#include "graphics/gui/QvSkin.h"

#include "graphics/gui/ColorLayer.h"
#include "graphics/gui/EffectsLayer.h"
#include "graphics/gui/PictureInput.h"

#include <QDialog>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace qv {

namespace {

// std::lround rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
int RoundNearest(long double Value)
{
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
    // nullptr when the parent is missing or is not a TQvSkin; every caller checks for that.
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
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

TQvSkinButton::~TQvSkinButton() = default;

void TQvSkinButton::SetPushed(bool Value)
{
    if (Value == FPushed)
        return;
    FPushed = Value;
    update();
}

void TQvSkinButton::SetStateDownBitmapName(const std::string& FileName)
{
    // An empty name clears the own pressed picture, so DrawNormal falls back to the photographs.
    FStateDown = FileName.empty() ? QImage() : ReadPictureFile(FileName);
}

void TQvSkinButton::PressKey()
{
    FKeyHeld = true;
    if (OnPress)
        OnPress();
}

void TQvSkinButton::ReleaseKey()
{
    // A release with no matching PressKey does nothing. This includes one after focus loss or an
    // enabled change cleared the hold, so no stray click fires.
    if (!FKeyHeld)
        return;
    if (OnRelease)
        OnRelease();
    // The hold is dropped before Click, so the handlers Click runs see the key as released.
    FKeyHeld = false;
    Click();
}

void TQvSkinButton::WindowAction()
{
    QWidget* form = window();
    switch (Action) {
    case TQvSkinButtonAction::qsbaNone:
        // Only a QDialog window is ended here, and only with a non-zero ModalResult; any other
        // window is left as it is.
        if (auto* dialog = qobject_cast<QDialog*>(form); dialog && ModalResult != 0)
            dialog->done(ModalResult);
        break;
    case TQvSkinButtonAction::qsbaMinimize: form->showMinimized(); break;
    case TQvSkinButtonAction::qsbaMaximize:
        if (form->isMaximized())
            form->showNormal();
        else
            form->showMaximized();
        break;
    case TQvSkinButtonAction::qsbaClose: form->close(); break;
    case TQvSkinButtonAction::qsbaPopup:
        // Held and hot are cleared before the menu opens, so the key is drawn released while the
        // menu is up.
        FMouseHeld = false;
        FHot = false;
        if (PopupMenu)
            PopupMenu->popup(mapToGlobal(rect().bottomLeft()));
        break;
    }
}

void TQvSkinButton::Click()
{
    // The window action runs first and the switch toggle before OnClick, so OnClick reads a
    // switch's new Pushed state.
    WindowAction();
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
    // Geometry is in stretched client pixels; dividing by the scale maps it back to photograph
    // pixels, which DrawRegion scales again. For example, left 300 at ScaleX 1.5 becomes 200. With
    // a zero scale (empty up photograph) the client coordinates stay as they are.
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
    // The inverted variant is rendered off screen at the button's size, inverted pixel by pixel,
    // then copied in. It stands in for the opposite state's missing photograph.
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
    // Holding flips the stored state. With FPushed true and the mouse held over the key, the
    // pressed look becomes the up picture.
    const bool pushed = ((FMouseHeld && FHot) || FKeyHeld) ? !FPushed : FPushed;
    enum class TPass { None, Highlight, Darkening };
    const std::string* name;
    // Priority runs disabled, then inside and hot (selected), inside only (focused), hot only
    // (over), then normal. The three middle states fall back through the highlight pass.
    TPass pass = TPass::Highlight;
    if (!isEnabled()) {
        name = pushed ? &DisabledDownBitmapName : &DisabledUpBitmapName;
        pass = TPass::Darkening;
    } else if (FInside && FHot) {
        name = pushed ? &SelectedDownBitmapName : &SelectedUpBitmapName;
    } else if (FInside) {
        name = pushed ? &FocusedDownBitmapName : &FocusedUpBitmapName;
    } else if (FHot) {
        name = pushed ? &OverDownBitmapName : &OverUpBitmapName;
    } else {
        name = pushed ? &DownBitmapName : &UpBitmapName;
        pass = TPass::None;
    }
    bool passUsed = false;
    if (!DrawVariant(painter, *name, false)) {
        // The state's own photograph is missing: the normal picture, recoloured for the
        // highlighted and disabled states.
        if (pass == TPass::None) {
            DrawNormal(painter, pushed);
        } else {
            passUsed = true;
            DrawNormalThrough(painter, pushed, pass == TPass::Highlight ? HighlightPass() : DarkeningPass());
        }
    }
    // The cached effect layers live only across paints that use them; any other paint frees them.
    if (!passUsed) {
        FHighlight.reset();
        FDarkening.reset();
    }
}

void TQvSkinButton::DrawNormal(QPainter& Painter, bool Pushed)
{
    // Pushed falls back through the own down picture, the down photograph, then the up photograph
    // inverted. Unpushed falls back through the up photograph, then the down one inverted. Last
    // comes the palette's button colour.
    if (Pushed) {
        if (!FStateDown.isNull()) {
            Painter.drawImage(rect(), FStateDown);
            return;
        }
        if (DrawVariant(Painter, DownBitmapName, false) || DrawVariant(Painter, UpBitmapName, true))
            return;
    } else if (DrawVariant(Painter, UpBitmapName, false) || DrawVariant(Painter, DownBitmapName, true)) {
        return;
    }
    Painter.fillRect(rect(), palette().button());
}

void TQvSkinButton::DrawNormalThrough(QPainter& Painter, bool Pushed, TEffectsLayer& Pass)
{
    // The normal picture is drawn into a work bitmap first, because the effects layer recolours a
    // bitmap area in place before the result is copied to the widget.
    TQvBitmap work(width(), height());
    {
        QPainter workPainter(&work.Image());
        DrawNormal(workPainter, Pushed);
    }
    Pass.Draw(work, {0, 0, width(), height()});
    Painter.drawImage(0, 0, work.Image());
}

TEffectsLayer& TQvSkinButton::HighlightPass()
{
    // A copy of the area through a colouring fill that keeps only each pixel's brightness.
    if (!FHighlight) {
        FHighlight = std::make_unique<TEffectsLayer>();
        FHighlight->SetEffectType(TEffectType::etCopy);
        // TColorLayer is one of the standard layers registered when the list is first used, so the
        // lookup yields that class.
        auto* colour = static_cast<TColorLayer*>(FHighlight->NestedGraphic().AddLayerByClassName("TColorLayer"));
        colour->SetStyle(TQvFillStyle::fsColorize);
        colour->SetColor1(0xFFFFFF);
    }
    return *FHighlight;
}

TEffectsLayer& TQvSkinButton::DarkeningPass()
{
    // A quarter of black put over the area: every channel scaled to 96/128.
    if (!FDarkening) {
        FDarkening = std::make_unique<TEffectsLayer>();
        FDarkening->SetEffectType(TEffectType::etPut);
        FDarkening->SetParam1(25);
        auto* colour = static_cast<TColorLayer*>(FDarkening->NestedGraphic().AddLayerByClassName("TColorLayer"));
        colour->SetStyle(TQvFillStyle::fsSolid);
        colour->SetColor1(0x000000);
    }
    return *FDarkening;
}

void TQvSkinButton::mousePressEvent(QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton)
        return;
    // All three flags are set together so the first repaint already shows the selected pushed
    // picture.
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
    // A release off the key first runs Leave, which clears hot, so no click follows.
    if (!rect().contains(Event->position().toPoint()))
        Leave();
    if (OnRelease)
        OnRelease();
    FMouseHeld = false;
    // Click only if the pointer is still over the key at release.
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
    // While the mouse holds the key, leaving and returning are tracked by position in
    // mouseMoveEvent instead.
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
    // Repeated calls neither repaint nor fire OnRelease again. Dragging off a held key releases
    // it, and Enter on coming back does not press it again.
    if (!FInside && !FHot)
        return;
    FInside = false;
    FHot = false;
    update();
    if (FMouseHeld && OnRelease)
        OnRelease();
}

void TQvSkinButton::changeEvent(QEvent* Event)
{
    if (Event->type() == QEvent::EnabledChange) {
        // Enabling or disabling drops both holds, so a pending release gives no click.
        FMouseHeld = false;
        FKeyHeld = false;
    }
    TQvSkinControl::changeEvent(Event);
}

void TQvSkinButton::focusOutEvent(QFocusEvent* Event)
{
    // After focus loss, ReleaseKey finds no hold and does nothing.
    FKeyHeld = false;
    TQvSkinControl::focusOutEvent(Event);
}

// ---- TQvSkinTrackBar ----

TQvSkinTrackBar::TQvSkinTrackBar(TQvSkin* Skin) : TQvSkinControl(Skin)
{
    // Strong focus lets the arrow keys in keyPressEvent reach the bar after a click or tab.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TQvSkinTrackBar::SetMin(int Value)
{
    // Min is not checked against Max, and OnChange fires even when Position stays unchanged.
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
    // Clamping to Max first and Min last means Min wins when Min > Max. For example, with Min 0
    // and Max 10, 15 gives 10 and -3 gives 0.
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
    // Always repaints, even when the value is unchanged.
    FPosition = std::max(std::min(Value, FMax), FMin);
    update();
}

void TQvSkinTrackBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (Style == TQvSkinTrackBarStyle::qstbsSwitch) {
        const QImage* photograph = GetSkinBitmap(UpBitmapName);
        if (!photograph || photograph->isNull())
            return;
        const TSkinRect& r = SkinRect();
        // Origin and size are rounded separately: Left 10.4 and Right 30.6 give x 10 and width
        // lround(20.2) = 20.
        const QRect source(RoundNearest(r.Left), RoundNearest(r.Top), RoundNearest(r.Right - r.Left),
                           RoundNearest(r.Bottom - r.Top));
        QImage picture =
            photograph->copy(source).scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Only the Max position mirrors; every other position shows the photograph as it is.
        if (FPosition == FMax)
            picture = picture.mirrored(true, false);
        painter.drawImage(0, 0, picture);
        return;
    }
    painter.fillRect(rect(), Qt::black);
    const bool vertical = Style == TQvSkinTrackBarStyle::qstbsVertical;
    const int length = vertical ? height() : width();
    // a is the thumb length and p its centre. For example, length 101, Min 0, Max 4 and Position 2
    // give p = lround(100/4*2) = 50, a = 101/5 = 20 and start 40. With Min equal to Max, the thumb
    // fills the bar.
    int a, p;
    if (FMin == FMax) {
        a = length;
        p = length / 2;
    } else {
        p = static_cast<int>(std::lround(double(length - 1) / (FMax - FMin) * (FPosition - FMin)));
        a = length / (FMax - FMin + 1);
    }
    int start = p - a / 2;
    // Keeps the thumb inside [0, length-1]; when a exceeds length-1, start ends at 0.
    if (start + a > length - 1)
        start = length - 1 - a;
    start = std::max(start, 0);
    const QRect thumb = vertical ? QRect(0, start, width(), a) : QRect(start, 0, a, height());
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 2));
    painter.setBrush(QColor(0xC0, 0xC0, 0xC0));
    painter.drawRect(thumb.adjusted(1, 1, -1, -1));
}

void TQvSkinTrackBar::PositionAt(const QPoint& Point)
{
    // With no range to map onto, clicks and drags leave Position alone.
    if (FMin >= FMax)
        return;
    const bool vertical = Style == TQvSkinTrackBarStyle::qstbsVertical;
    const int extent = (vertical ? height() : width()) - 1;
    // 0 maps to Min and the far edge to Max. For example, width 201, x 50, Min 0 and Max 100 give
    // f 0.25 and Position 25. Points past the edges are clamped by SetPosition.
    const double f = extent > 0 ? double(vertical ? Point.y() : Point.x()) / extent : 0;
    SetPosition(FMin + static_cast<int>(std::lround(f * (FMax - FMin))));
}

void TQvSkinTrackBar::mousePressEvent(QMouseEvent* Event)
{
    if (Event->button() == Qt::LeftButton) {
        FDragging = true;
        PositionAt(Event->position().toPoint());
    }
    // Any mouse button takes focus; only the left one drags.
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
    // Right or Down steps up by one, Up or Left steps down by one. Other keys are ignored so they
    // propagate to the parent.
    const int more = vertical ? Qt::Key_Down : Qt::Key_Right, less = vertical ? Qt::Key_Up : Qt::Key_Left;
    if (Event->key() == more)
        SetPosition(FPosition + 1);
    else if (Event->key() == less)
        SetPosition(FPosition - 1);
    else {
        Event->ignore();
        return;
    }
    Event->accept();
}

// ---- TQvSkinBulb ----

TQvSkinBulb::TQvSkinBulb(TQvSkin* Skin) : TQvSkinControl(Skin)
{
    // Clicks pass through the lamp to the widget beneath.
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
    FPicture = FileName.empty() ? QImage() : ReadPictureFile(FileName);
}

void TQvSkinBulb::paintEvent(QPaintEvent*)
{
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
    under.fill(Qt::black);
    QPainter underPainter(&under);
    if (skin)
        skin->DrawRegion(underPainter, under.rect(), "UpBitmap", SkinRect());
    DrawFiltered(underPainter, under.rect(), FPicture, FPicture.rect());
    underPainter.end();
    painter.drawImage(0, 0, under);
}

} // namespace qv
