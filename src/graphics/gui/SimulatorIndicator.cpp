/*
 * Connects machine devices to face widgets. TSimulatorIndicator copies a TIndicator's settings
 * into its graphic's indicator layer and composes the picture at double size. On paint, it blurs
 * and halves only the exposed columns into Screen(). Changes are coalesced to at most one redraw
 * per screen frame, and DrawShown compares each new double-size picture with the previous one so
 * only changed columns repaint. TSimulatorBulb is a hidden relay for bulb devices, and
 * FaceControlClasses lets NewFaceControl build either control by class name.
 */
#include "graphics/gui/SimulatorIndicator.h"

#include "graphics/gui/IndicatorLayer.h"
#include "platform/Text.h"

#include <QPaintEvent>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <utility>

namespace qv {

namespace {

// The blur radius of the display's glass, in pixels of the double-size picture.
constexpr int BlurRadius = 3;

// The milliseconds of one frame of Screen (60 frames a second when it does not say).
int FrameMilliseconds(const QScreen* Screen)
{
    // A missing screen or a rate under 1 falls back to 60 Hz. At 144 Hz this gives ceil(6.94) = 7
    // ms; at 60 Hz it gives 17 ms.
    const qreal rate = Screen ? Screen->refreshRate() : 0;
    return static_cast<int>(std::ceil(1000 / (rate >= 1 ? rate : 60)));
}

// The first and the last column in which two pictures of the same size differ; {-1, -1}
// when they are equal.
std::pair<int, int> ChangedColumns(const TPixels& Old, const TPixels& New)
{
    // Each differing row is scanned from both ends, and the scans cannot run past the row because
    // the row is known to differ. A width of 10 with one row differing at columns 3 and 6 gives
    // {3, 6}.
    int first = Old.Width, last = -1;
    for (int y = 0; y < Old.Height; ++y) {
        const std::uint32_t* a = Old.Row(y);
        const std::uint32_t* b = New.Row(y);
        if (std::equal(a, a + Old.Width, b))
            continue;
        int x = 0;
        while (a[x] == b[x])
            ++x;
        first = std::min(first, x);
        x = Old.Width - 1;
        while (a[x] == b[x])
            --x;
        last = std::max(last, x);
    }
    return last < 0 ? std::pair{-1, -1} : std::pair{first, last};
}

// Columns [Left, Left + Width) of Pixels.
TPixels Columns(TPixels Pixels, int Left, int Width)
{
    // Pixels is a copy, so moving Bits and narrowing Width leave the caller's view unchanged.
    Pixels.Bits += Left;
    Pixels.Width = Width;
    return Pixels;
}

} // namespace

TSimulatorIndicator::TSimulatorIndicator(TMachine& Machine, QWidget* Parent) : TQvCustomControl(Parent)
{
    setObjectName(QString::fromUtf8(StaticClassName.data(), static_cast<int>(StaticClassName.size())));
    setAttribute(Qt::WA_OpaquePaintEvent);
    FFrameTimer.setSingleShot(true);
    connect(&FFrameTimer, &QTimer::timeout, this, [this] { Refresh(); });
    // Graphic and indicator changes only schedule a refresh; an indicator change first copies its
    // settings into the layer.
    Graphic().OnChange = [this] { ScheduleRefresh(); };
    Graphic().SetSourceName("Indicator");
    Graphic().SetSourceType(TQvSourceType::stReplace);
    FIndicator = Machine.FindDevice<TIndicator>();
    if (FIndicator)
        FIndicator->OnChange = [this] {
            UpdateGraphic();
            ScheduleRefresh();
        };
}

TSimulatorIndicator::~TSimulatorIndicator()
{
    // The callback captures this, so it is cleared before the control goes away.
    if (FIndicator)
        FIndicator->OnChange = nullptr;
}

void TSimulatorIndicator::UpdateGraphic()
{
    TQvCustomControl::UpdateGraphic();
    // FUpdating stops a nested call from starting a second copy while one is running.
    if (FUpdating || !FIndicator)
        return;
    FUpdating = true;
    if (auto* layer = dynamic_cast<TIndicatorLayer*>(Graphic().FindLayer("Indicator"))) {
        layer->BeginUpdate();
        layer->SetDigitNum(FIndicator->DigitNum());
        layer->SetDigitSpacing(FIndicator->DigitSpacing);
        layer->SetDotDisplay(FIndicator->DotDisplay != 0);
        layer->SetDotSpacing(FIndicator->DotSpacing);
        layer->SetGapX(FIndicator->GapX);
        layer->SetGapY(FIndicator->GapY);
        layer->SetOffColor(FIndicator->OffColor());
        layer->SetOnColor(FIndicator->OnColor());
        layer->SetSegmentSize(FIndicator->SegmentSize);
        layer->SetOffValue(FIndicator->OffValue());
        layer->SetValue(FIndicator->On() ? FIndicator->Value() : std::string());
        layer->EndUpdate();
    }
    FUpdating = false;
}

void TSimulatorIndicator::Render(TQvBitmap& Target)
{
    const int w = Target.Width(), h = Target.Height();
    if (w <= 0 || h <= 0)
        return;
    Compose(FDrawn, w, h);
    Finish(FDrawn, Target, 0, w);
}

void TSimulatorIndicator::Compose(TQvBitmap& Drawn, int Width, int Height)
{
    // The graphic is drawn at twice the control's size over the indicator's background, and then
    // its rows are slanted.
    Drawn.SetSize(2 * Width, 2 * Height);
    Graphic().BeginUpdate();
    UpdateGraphic();
    Graphic().EndUpdate();
    Drawn.Fill(FIndicator ? FIndicator->Background() : 0);
    Graphic().Draw(Drawn, {4, 4, 2 * Width - 4, 2 * Height - 4});
    SlantRows(Drawn.Pixels());
}

void TSimulatorIndicator::Finish(TQvBitmap& Drawn, TQvBitmap& Target, int Left, int Right)
{
    if (Right <= Left)
        return;
    const TPixels drawn = Drawn.Pixels();
    // The band takes columns 2·Left − radius to 2·Right + radius of the double picture, clamped,
    // so the blur near its edges sees real neighbours. For Left 10 and Right 20 on a 100-column
    // picture, the band covers columns 17 to 43, and its 20 columns from band column 3 are halved
    // into 10 target columns.
    const int from = std::max(0, 2 * Left - BlurRadius), to = std::min(drawn.Width, 2 * Right + BlurRadius);
    FBand.SetSize(to - from, drawn.Height);
    const TPixels band = FBand.Pixels();
    for (int y = 0; y < drawn.Height; ++y)
        std::copy(drawn.Row(y) + from, drawn.Row(y) + to, band.Row(y));
    BoxBlur(band, BlurRadius);
    StretchNearest(Columns(band, 2 * Left - from, 2 * (Right - Left)), Columns(Target.Pixels(), Left, Right - Left));
}

// FShown holds the picture on screen; after the swap, FDrawn holds the previous one. A size change
// repaints the whole control; otherwise only the changed columns are repainted, widened by the
// blur.
QRect TSimulatorIndicator::DrawShown()
{
    const int w = width(), h = height();
    FStale = false;
    Compose(FDrawn, w, h);
    std::swap(FShown, FDrawn);
    if (FDrawn.Width() != FShown.Width() || FDrawn.Height() != FShown.Height())
        return rect();
    const auto [first, last] = ChangedColumns(FDrawn.Pixels(), FShown.Pixels());
    if (last < 0)
        return {};
    // A control column shows the blur of the picture's columns 2x - radius .. 2x + radius.
    const int left = std::max(0, first - BlurRadius) / 2, right = std::min(w, (last + BlurRadius) / 2 + 1);
    return {left, 0, right - left, h};
}

void TSimulatorIndicator::ScheduleRefresh()
{
    FStale = true;
    // While a refresh is queued or the timer is running, a new request only marks the picture
    // stale.
    if (FRefreshQueued || FFrameTimer.isActive())
        return;
    const int frame = FrameMilliseconds(screen());
    if (!FSinceRefresh.isValid() || FSinceRefresh.elapsed() >= frame) {
        // A posted call runs before the timers waiting in the event loop, so the picture
        // follows even while a running program keeps the run timer always due.
        FRefreshQueued = true;
        QMetaObject::invokeMethod(this, [this] { Refresh(); }, Qt::QueuedConnection);
    } else {
        // With a 17 ms frame and 5 ms since the last refresh, the timer waits 12 ms.
        FFrameTimer.start(static_cast<int>(frame - FSinceRefresh.elapsed()));
    }
}

void TSimulatorIndicator::Refresh()
{
    FRefreshQueued = false;
    FFrameTimer.stop();
    // The frame clock restarts even when nothing ends up being drawn.
    FSinceRefresh.start();
    // A hidden control draws when it is shown again.
    if (!FStale || !isVisible() || width() <= 0 || height() <= 0)
        return;
    const QRect changed = DrawShown();
    if (!changed.isEmpty())
        update(changed);
}

void TSimulatorIndicator::paintEvent(QPaintEvent* Event)
{
    const int w = width(), h = height();
    if (w <= 0 || h <= 0)
        return;
    // Redraws when the picture is stale or the control has been resized. Any changed area reaching
    // outside this event is queued for another paint.
    if (FStale || FShown.Width() != 2 * w || FShown.Height() != 2 * h) {
        const QRect changed = DrawShown();
        if (!Event->rect().contains(changed))
            update(changed);
    }
    const QRect area = Event->rect() & rect();
    Screen().SetSize(w, h);
    // Only the event's columns are blurred and halved, over the full height.
    Finish(FShown, Screen(), area.left(), area.right() + 1);
    QPainter painter(this);
    painter.drawImage(area, Screen().Image(), area);
}

TSimulatorBulb::TSimulatorBulb(TMachine& Machine, QWidget* Parent) : TQvCustomControl(Parent), FMachine(Machine)
{
    setObjectName(QString::fromUtf8(StaticClassName.data(), static_cast<int>(StaticClassName.size())));
    hide();
    for (int i = 0; i < Machine.DeviceCount(); ++i)
        if (auto* bulb = dynamic_cast<TBulb*>(&Machine.Devices(i)))
            bulb->OnChange = [this] { BulbChanged(); };
}

TSimulatorBulb::~TSimulatorBulb()
{
    for (int i = 0; i < FMachine.DeviceCount(); ++i)
        if (auto* bulb = dynamic_cast<TBulb*>(&FMachine.Devices(i)))
            bulb->OnChange = nullptr;
}

void TSimulatorBulb::BulbChanged()
{
    // Every sibling with a Lit property takes the state of the first bulb device, whichever bulb
    // actually changed.
    const TBulb* first = FMachine.FindDevice<TBulb>();
    if (!first || !parentWidget())
        return;
    for (QObject* child : parentWidget()->children())
        if (child->metaObject()->indexOfProperty("Lit") >= 0)
            child->setProperty("Lit", first->Lit());
}

TFaceControlClasses& FaceControlClasses()
{
    static const TFaceControlClass indicator{
        TSimulatorIndicator::StaticClassName,
        [](TMachine& Machine, QWidget* Skin) -> QWidget* { return new TSimulatorIndicator(Machine, Skin); }};
    static const TFaceControlClass bulb{
        TSimulatorBulb::StaticClassName,
        [](TMachine& Machine, QWidget* Skin) -> QWidget* { return new TSimulatorBulb(Machine, Skin); }};
    // Built once on first use. The registry is returned by non-const reference, so callers can add
    // classes to it.
    static TFaceControlClasses classes = [] {
        TFaceControlClasses standard;
        standard.Register(indicator);
        standard.Register(bulb);
        return standard;
    }();
    return classes;
}

QWidget* NewFaceControl(std::string_view ClassName, TMachine& Machine, QWidget* Skin)
{
    const TFaceControlClass* controlClass = FaceControlClasses().Find(ClassName);
    // An unknown class name gives nullptr; otherwise the class's factory receives Machine and
    // Skin.
    return controlClass ? controlClass->Create(Machine, Skin) : nullptr;
}

} // namespace qv
