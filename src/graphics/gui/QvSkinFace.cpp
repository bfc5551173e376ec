/*
 * Builds and paints a skinned face from three photographs (up, selected, down) and lists of
 * control entries. LoadSkin decodes the photographs, converts nominal rectangles to photograph
 * pixels and creates the child controls. Realign then maps each child's photograph-space rectangle
 * through ScaleX and ScaleY into widget pixels. Painting reads stretched copies of the
 * photographs, which UpdateStretched rebuilds on demand; TSkinTimer objects can refine those
 * copies and report back through FilterProgress and FilterDone. FBuilding holds off realignment,
 * drawing and late filter results while a face is being built.
 */
#include "graphics/FaceLayout.h"
#include "graphics/gui/QvSkin.h"
#include "graphics/gui/SimulatorIndicator.h"
#include "graphics/gui/PictureInput.h"
#include "platform/Text.h"
#include "platform/TextLookup.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWindow>

#include <cmath>
#include <filesystem>
#include <future>
#include <vector>
#include <stdexcept>

namespace qv {

namespace {

// Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
int RoundNearest(long double Value)
{
    return static_cast<int>(std::lround(Value));
}

// Each edge is rounded on its own and the size comes from the rounded edges, so rectangles that
// share an edge still meet exactly. For example, Left 10.4 and Right 20.6 give left 10 and width
// 21 - 10 = 11.
QRect RoundRect(const TSkinRect& Rect)
{
    const int left = RoundNearest(Rect.Left), top = RoundNearest(Rect.Top);
    return {left, top, RoundNearest(Rect.Right) - left, RoundNearest(Rect.Bottom) - top};
}

// An unreadable file gives a null image. Any other picture becomes RGB32, so scaling and filtering
// see one pixel format. LoadSkin runs this on worker threads.
QImage LoadPhotograph(const std::string& Path)
{
    const QImage picture = ReadPictureFile(Path);
    return picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
}

} // namespace

// ---- TSkinTimer ----

TSkinTimer::TSkinTimer(TQvSkin& Skin, int Slot, const QImage& Photograph, QSize Size)
    : FSkin(Skin), FSlot(Slot), FSource(Photograph), FWork(Size.width(), Size.height())
{
    FTimer.setInterval(Interval);
    connect(&FTimer, &QTimer::timeout, this, [this] { Step(); });
    FTimer.start();
}

// Each tick resamples more of FSource into FWork. With an empty source or target, every row counts
// as done, so the first tick finishes. Returns false while rows remain and true once the result
// has been handed over.
bool TSkinTimer::Step()
{
    if (!FSource.Empty() && !FWork.Empty())
        FSource.ResampleBilinearStep(FWork, Interval, FRowsDone);
    else
        FRowsDone = FWork.Height();
    // Skipped for a zero-height target to avoid dividing by zero; 30 rows done out of 120 report
    // 0.25.
    if (FWork.Height() > 0)
        FSkin.FilterProgress(FSlot, double(FRowsDone) / FWork.Height());
    if (FRowsDone < FWork.Height())
        return false;
    // Stopped before FilterDone schedules this timer's deletion, so no further tick runs.
    FTimer.stop();
    FSkin.FilterDone(FSlot, FWork.Image());
    return true;
}

// ---- TQvSkin ----

TQvSkin::TQvSkin(QWidget* Parent) : QWidget(Parent)
{
    resize(105, 105);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TQvSkin::~TQvSkin()
{
    FreeTimers();
}

// Switching on realigns at once. Switching off leaves controls where they are, but ScaleX and
// ScaleY then keep the aspect ratio.
void TQvSkin::SetAutoAlign(bool Value)
{
    FAutoAlign = Value;
    if (Value)
        Realign();
}

// Running timers belong to the old mode, so they are dropped. Switching off also drops the
// stretched copies, and FBitmapsChanged makes the next paint rebuild them.
void TQvSkin::SetFilterStretch(bool Value)
{
    if (Value == FFilterStretch)
        return;
    FFilterStretch = Value;
    FreeTimers();
    if (!Value)
        FStretched = {};
    FBitmapsChanged = true;
    update();
}

void TQvSkin::FreeTimers()
{
    for (auto& timer : FTimers)
        timer.reset();
}

// Any name other than these three gives nullptr, which DrawRegion paints in the palette's button
// colour.
const QImage* TQvSkin::PhotographByName(std::string_view Name) const
{
    if (Name == "UpBitmap")
        return &FPhotographs[UpSlot];
    if (Name == "SelectedBitmap")
        return &FPhotographs[SelectedSlot];
    if (Name == "DownBitmap")
        return &FPhotographs[DownSlot];
    return nullptr;
}

// Gives 0 when there is no up photograph. Without auto align, both axes take the larger factor: a
// 200x300 widget over a 100x100 photograph scales 2 by 3 with auto align and 3 by 3 without.
float TQvSkin::ScaleX() const
{
    const QImage& up = UpBitmap();
    if (up.width() == 0 || up.height() == 0)
        return 0;
    const float x = float(width()) / float(up.width()), y = float(height()) / float(up.height());
    return FAutoAlign ? x : std::max(x, y);
}

float TQvSkin::ScaleY() const
{
    const QImage& up = UpBitmap();
    if (up.width() == 0 || up.height() == 0)
        return 0;
    const float x = float(width()) / float(up.width()), y = float(height()) / float(up.height());
    return FAutoAlign ? y : std::max(x, y);
}

TSkinRect TQvSkin::ScaleRect(const TSkinRect& Rect) const
{
    const long double sx = ScaleX(), sy = ScaleY();
    return {Rect.Left * sx, Rect.Top * sy, Rect.Right * sx, Rect.Bottom * sy};
}

// The control keeps its rectangle in photograph pixels so Realign can rescale it later. An empty
// hint sets no tooltip; any other hint goes through GetText.
void TQvSkin::Place(TQvSkinControl& Control, const std::string& Name, const TSkinRect& Rect, const std::string& Hint)
{
    Control.SkinName = Name;
    Control.SetSkinRect(Rect);
    Control.setGeometry(RoundRect(ScaleRect(Rect)));
    if (!Hint.empty())
        Control.setToolTip(QString::fromStdString(GetText(Hint)));
    Control.show();
}

// The button is owned by the skin as its Qt child. Hover and focus show SelectedBitmap, and
// pressed states show DownBitmap. Each callback reports the button's SkinName and does nothing
// while its notifier is unset.
TQvSkinButton& TQvSkin::AddButton(const std::string& Name, const TSkinRect& Rect, const std::string& Hint)
{
    auto* button = new TQvSkinButton(this);
    Place(*button, Name, Rect, Hint);
    button->UpBitmapName = "UpBitmap";
    button->FocusedUpBitmapName = "SelectedBitmap";
    button->FocusedDownBitmapName = "DownBitmap";
    button->SelectedUpBitmapName = "SelectedBitmap";
    button->SelectedDownBitmapName = "DownBitmap";
    button->OverUpBitmapName = "SelectedBitmap";
    button->OverDownBitmapName = "DownBitmap";
    button->DownBitmapName = "DownBitmap";
    button->OnClick = [this, button] {
        if (OnButtonNotify)
            OnButtonNotify(button->SkinName);
    };
    button->OnPress = [this, button] {
        if (OnButtonDownNotify)
            OnButtonDownNotify(button->SkinName);
    };
    button->OnRelease = [this, button] {
        if (OnButtonUpNotify)
            OnButtonUpNotify(button->SkinName);
    };
    return *button;
}

TQvSkinTrackBar& TQvSkin::AddTrackBar(const std::string& Name, const TSkinRect& Rect, const std::string& Hint)
{
    auto* bar = new TQvSkinTrackBar(this);
    Place(*bar, Name, Rect, Hint);
    bar->OnChange = [this, bar] {
        if (OnTrackBarNotify)
            OnTrackBarNotify(bar->SkinName);
    };
    return *bar;
}

TQvSkinBulb& TQvSkin::AddBulb(const std::string& Name, const TSkinRect& Rect, const std::string& Hint)
{
    auto* bulb = new TQvSkinBulb(this);
    Place(*bulb, Name, Rect, Hint);
    return *bulb;
}

// A name already present has its rectangle replaced, so each name is listed only once.
void TQvSkin::RegisterRect(const std::string& ComponentName, const TSkinRect& Rect)
{
    for (auto& entry : FRegistered)
        if (entry.first == ComponentName) {
            entry.second = Rect;
            return;
        }
    FRegistered.emplace_back(ComponentName, Rect);
}

// Searches only direct children that are track bars; the first matching SkinName wins.
TQvSkinTrackBar* TQvSkin::FindControl(std::string_view Name) const
{
    for (QObject* child : children())
        if (auto* control = qobject_cast<TQvSkinTrackBar*>(child); control && control->SkinName == Name)
            return control;
    return nullptr;
}

TQvSkinButton* TQvSkin::FindButton(std::string_view Name) const
{
    for (QObject* child : children())
        if (auto* button = qobject_cast<TQvSkinButton*>(child); button && button->SkinName == Name)
            return button;
    return nullptr;
}

std::vector<TQvSkinButton*> TQvSkin::Buttons() const
{
    std::vector<TQvSkinButton*> buttons;
    for (QObject* child : children())
        if (auto* button = qobject_cast<TQvSkinButton*>(child))
            buttons.push_back(button);
    return buttons;
}

// Returns at once during a build; LoadSkin calls it when building ends. Skin controls are placed
// from their own SkinRect, and other widgets from the rectangle registered under their objectName.
// Widgets with neither keep their geometry. The stretched copies are marked stale whether or not
// auto align is on.
void TQvSkin::Realign()
{
    if (FBuilding)
        return;
    if (FAutoAlign)
        for (QObject* child : children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (!widget)
                continue;
            if (auto* control = qobject_cast<TQvSkinControl*>(widget)) {
                control->setGeometry(RoundRect(ScaleRect(control->SkinRect())));
                continue;
            }
            const std::string name = widget->objectName().toStdString();
            for (const auto& entry : FRegistered)
                if (entry.first == name)
                    widget->setGeometry(RoundRect(ScaleRect(entry.second)));
        }
    FBitmapsChanged = true;
}

void TQvSkin::resizeEvent(QResizeEvent*)
{
    Realign();
}

void TQvSkin::UpdateStretched()
{
    for (int slot = 0; slot < 3; ++slot) {
        const QImage& photograph = FPhotographs[static_cast<std::size_t>(slot)];
        QImage& copy = FStretched[static_cast<std::size_t>(slot)];
        const QSize target = RoundRect(ScaleRect({0, 0, static_cast<long double>(photograph.width()),
                                                  static_cast<long double>(photograph.height())}))
                                 .size();
        if (!FBitmapsChanged && copy.size() == target)
            continue;
        if (photograph.isNull() || target.isEmpty()) {
            copy = QImage();
            continue;
        }
        if (!FFilterStretch) {
            copy = photograph.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        } else if (BackgroundFilter) {
            copy = photograph.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            // Assigning destroys any timer still running for this slot.
            FTimers[static_cast<std::size_t>(slot)] = std::make_unique<TSkinTimer>(*this, slot, photograph, target);
        } else {
            TQvBitmap stretched(target.width(), target.height());
            StretchFiltered(stretched, stretched.Image().rect(), photograph, photograph.rect());
            copy = stretched.Image();
        }
    }
    FBitmapsChanged = false;
}

// Only the up slot reports, so observers see one progress run per rebuild rather than three.
void TQvSkin::FilterProgress(int Slot, double Fraction)
{
    if (Slot == UpSlot && OnFilteringNotify)
        OnFilteringNotify(Fraction);
}

// The result is dropped during a build, or when a resize since the timer began has changed the
// size of the current copy. The deep copy shares no data with the timer's bitmap.
void TQvSkin::FilterDone(int Slot, const QImage& Copy)
{
    auto& timer = FTimers[static_cast<std::size_t>(Slot)];
    if (!FBuilding && Copy.size() == FStretched[static_cast<std::size_t>(Slot)].size()) {
        FStretched[static_cast<std::size_t>(Slot)] = Copy.copy();
        update();
        for (QObject* child : children())
            if (auto* widget = qobject_cast<QWidget*>(child))
                widget->update();
    }
    // The timer is inside its own tick: it goes once the tick is over.
    timer.release()->deleteLater();
}

// PhotoRect is in photograph pixels; once scaled, it picks the source area within the stretched
// copy. Nothing is drawn during a build. An unknown name or a missing photograph fills DestRect
// instead.
void TQvSkin::DrawRegion(QPainter& Painter, const QRect& DestRect, std::string_view Name, const TSkinRect& PhotoRect)
{
    if (FBuilding)
        return;
    const QImage* photograph = PhotographByName(Name);
    if (!photograph || photograph->isNull()) {
        Painter.fillRect(DestRect, palette().button());
        return;
    }
    UpdateStretched();
    const QImage& copy = Name == "UpBitmap" ? FStretched[UpSlot]
                         : Name == "SelectedBitmap" ? FStretched[SelectedSlot]
                                                    : FStretched[DownSlot];
    Painter.drawImage(DestRect, copy, RoundRect(ScaleRect(PhotoRect)));
}

void TQvSkin::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (InternalFilterStretch)
        DrawRegion(painter, rect(), "UpBitmap",
                   {0, 0, static_cast<long double>(UpBitmap().width()), static_cast<long double>(UpBitmap().height())});
    else
        painter.fillRect(rect(), palette().window());
    // The painter is ended before OnPaint runs, so no painter on this widget is active during the
    // callback.
    painter.end();
    if (OnPaint)
        OnPaint();
}

void TQvSkin::mousePressEvent(QMouseEvent* Event)
{
    // The bare face drags the window, as its caption would.
    if (Event->button() == Qt::LeftButton)
        if (QWindow* handle = window()->windowHandle())
            handle->startSystemMove();
    QWidget::mousePressEvent(Event);
}

void TQvSkin::Clear()
{
    // A deleted child leaves children() at once, so the controls are listed first; a
    // control that outlived its machine would keep pointers to the freed devices.
    std::vector<QPointer<QWidget>> controls;
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        controls.emplace_back(control);
    // A QPointer whose widget an earlier delete already destroyed reads null, and deleting null
    // does nothing.
    for (const QPointer<QWidget>& control : controls)
        delete control.data();
    FRegistered.clear();
}

void TQvSkin::LoadSkin(const std::string& Folder, const std::string& UpPath, const std::string& DownPath,
                       const std::string& SelectedPath, int NominalWidth, int NominalHeight, const T_Controls& Controls,
                       const T_Others& Others, const T_Grids& Grids, TMachine& Machine)
{
    // The guard clears FBuilding on every exit, including the throw for a second lamp.
    FBuilding = true;
    struct TBuildingEnd {
        bool& Building;
        ~TBuildingEnd() { Building = false; }
    } buildingEnd{FBuilding};

    FreeTimers();
    FStretched = {};
    Clear();

    // Decoding the photographs is the largest part of building a face: the other two are
    // decoded beside the first (QImage may be used from any thread).
    std::future<QImage> down = std::async(std::launch::async, LoadPhotograph, DownPath);
    std::future<QImage> selected = std::async(std::launch::async, LoadPhotograph, SelectedPath);
    FPhotographs[UpSlot] = LoadPhotograph(UpPath);
    // get() waits for each worker and rethrows anything it threw.
    FPhotographs[DownSlot] = down.get();
    FPhotographs[SelectedSlot] = selected.get();

    // These factors convert nominal units to photograph pixels, with 1 used for a zero nominal
    // size. A 600-pixel-wide up photograph over nominal width 300 gives sx 2, so nominal Left 10
    // becomes 20.
    const long double sx = NominalWidth == 0 ? 1.0L : static_cast<long double>(UpBitmap().width()) / NominalWidth;
    const long double sy = NominalHeight == 0 ? 1.0L : static_cast<long double>(UpBitmap().height()) / NominalHeight;

    // The grids' placement of the buttons, in nominal pixels.
    TMachineConfig layout;
    layout.Controls = Controls;
    layout.Grids = Grids;
    const std::vector<TFaceRect> rects = ControlRects(layout);

    // Tag is the entry's index in Controls. That index counts every entry, including those that
    // match no prefix and are skipped.
    for (std::size_t i = 0; i < Controls.size(); ++i) {
        const T_Control& entry = Controls[i];
        const TFaceRect& nominal = rects[i];
        const TSkinRect rect{nominal.Left * sx, nominal.Top * sy, nominal.Right * sx, nominal.Bottom * sy};
        if (entry.Control.starts_with("BUTTON")) {
            TQvSkinButton& button = AddButton(entry.Name, rect, "");
            button.Tag = static_cast<int>(i);
            button.Style = TQvSkinButtonStyle::qsbsNormal;
            if (!entry.Legend.empty())
                button.setAccessibleName(QString::fromStdString(entry.Legend));
        } else if (entry.Control.starts_with("TRACKBAR")) {
            TQvSkinTrackBar& bar = AddTrackBar(entry.Name, rect, entry.Hint);
            bar.Tag = static_cast<int>(i);
            // Style 2 gives a switch, 1 a vertical bar, and any other value a horizontal bar.
            bar.Style = entry.Style == 2   ? TQvSkinTrackBarStyle::qstbsSwitch
                        : entry.Style == 1 ? TQvSkinTrackBarStyle::qstbsVertical
                                           : TQvSkinTrackBarStyle::qstbsHorizontal;
            const std::string name = entry.Legend.empty() ? GetText(entry.Hint) : entry.Legend;
            bar.setAccessibleName(QString::fromStdString(name));
            bar.SetMin(entry.Min);
            bar.SetMax(entry.Max);
            bar.SetPosition(entry.Position);
        } else if (entry.Control.starts_with("BULB")) {
            TQvSkinBulb& bulb = AddBulb(entry.Name, rect, entry.Hint);
            bulb.Tag = static_cast<int>(i);
            bulb.SetLit(true);
            if (!entry.BulbBitmap.empty())
                bulb.SetPictureFile((std::filesystem::path(Folder) / entry.BulbBitmap).string());
            // One hidden "Bulb" relay serves the whole face, so a second BULB entry throws;
            // controls built so far stay.
            if (findChild<QWidget*>("Bulb", Qt::FindDirectChildrenOnly))
                throw std::runtime_error("a second lamp on the face");
            QWidget* relay = NewFaceControl(TSimulatorBulb::StaticClassName, Machine, this);
            relay->setObjectName("Bulb");
            const QRect bounds = relay->geometry();
            // QRect's right and bottom are inclusive. Adding 1 gives the exclusive edges that
            // RoundRect expects, since it takes the width as Right - Left.
            RegisterRect("Bulb", {static_cast<long double>(bounds.left()), static_cast<long double>(bounds.top()),
                                  static_cast<long double>(bounds.right() + 1),
                                  static_cast<long double>(bounds.bottom() + 1)});
        }
    }

    for (const T_Other& other : Others) {
        QWidget* control = NewFaceControl(other.ClassName, Machine, this);
        if (!control)
            continue;
        // The upper-cased name is used both as objectName and as the registered name, which is how
        // Realign finds this widget.
        const std::string name = UpperAscii(other.Name);
        control->setObjectName(QString::fromStdString(name));
        const TSkinRect rect{other.Left * sx, other.Top * sy, (other.Left + other.Width) * sx,
                             (other.Top + other.Height) * sy};
        // Placed in photograph pixels here; Realign rescales it when auto align is on.
        const QRect bounds = RoundRect(rect);
        control->setGeometry(bounds);
        control->show();
        RegisterRect(name, {static_cast<long double>(bounds.left()), static_cast<long double>(bounds.top()),
                            static_cast<long double>(bounds.left() + bounds.width()),
                            static_cast<long double>(bounds.top() + bounds.height())});
    }

    FBitmapsChanged = true;
    // Cleared before the guard runs at scope exit, because Realign returns early while FBuilding
    // is set.
    FBuilding = false;
    Realign();
    update();
}

} // namespace qv
