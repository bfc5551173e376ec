/*
 * Places top-level windows in coordinates that include the window manager's frame; FrameRect and
 * SetFrameRect convert between a widget's client geometry and its outer frame using frame margins
 * remembered from the first framed window that reports them. Rectangle-only helpers choose a
 * screen area, a cascaded place beside the main window, a centred place, and whether a title strip
 * is still reachable. The widget-level functions collect the screens and open windows, call those
 * helpers, and apply the result through SetFrameRect.
 */
#include "platform/gui/DialogPlacement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <limits>

namespace qv {

namespace {

// The distance between the main window and a window beside it, and one cascade step.
constexpr int Gap = 8;
// Each slot moves the window this many pixels further from the main window and the same distance
// down.
constexpr int CascadeStep = 28;
// Up to this many slots are tried; when all are taken, the last one is used anyway.
constexpr int CascadeSlots = 10;
// The part of a title bar that must lie on a screen for the user to take it: its height
// and the width of a grip.
constexpr int TitleStrip = 20;
// A title strip narrower than Grip must lie wholly on a screen; a wider one needs at least Grip
// pixels of it there.
constexpr int Grip = 64;

// The frame of the first framed window; all windows of the program share the window
// manager's decoration.
QMargins& KnownFrameMargins()
{
    // While a window reports equal frame and client geometry, the margins measured last are
    // returned, and they are zero until one is measured.
    static QMargins margins;
    return margins;
}

// Left within [Low, High - Size], Low when the size does not fit.
int Within(int Value, int Size, int Low, int High)
{
    // Example: Value 900, Size 200, Low 0, High 1000 gives min(900, 800) = 800; with Size 1200 it
    // gives max(0, -200) = 0, so the low edge wins.
    return std::max(Low, std::min(Value, High - Size));
}

QPoint Inside(const QPoint& TopLeft, const QSize& Frame, const QRect& Area)
{
    // Uses left plus width rather than QRect::right(), which is one less, so High is the first
    // pixel past the area.
    return {Within(TopLeft.x(), Frame.width(), Area.left(), Area.left() + Area.width()),
            Within(TopLeft.y(), Frame.height(), Area.top(), Area.top() + Area.height())};
}

QRect PrimaryArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

bool Shown(const QWidget* Window)
{
    return Window && Window->isVisible() && !Window->isMinimized();
}

} // namespace

QMargins WindowFrameMargins(const QWidget& Window)
{
    // Child widgets and frameless windows have no frame, and they never update the remembered
    // margins.
    if (!Window.isWindow() || Window.windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    const QRect frame = Window.frameGeometry(), client = Window.geometry();
    if (frame != client)
        KnownFrameMargins() = QMargins(client.left() - frame.left(), client.top() - frame.top(),
                                       frame.right() - client.right(), frame.bottom() - client.bottom());
    return KnownFrameMargins();
}

QRect FrameRect(const QWidget& Window)
{
    return Window.geometry().marginsAdded(WindowFrameMargins(Window));
}

void SetFrameRect(QWidget& Window, const QRect& Frame)
{
    const QRect client = Frame.marginsRemoved(WindowFrameMargins(Window));
    // The size is kept at least 1, so a frame no larger than its margins still gives a usable
    // geometry.
    Window.setGeometry(client.left(), client.top(), std::max(client.width(), 1), std::max(client.height(), 1));
}

QRect AreaOf(const QRect& Frame, const QList<QRect>& Areas)
{
    QRect best;
    // nearest decides only while no area overlaps at all, so a frame wholly off screen goes to the
    // area whose centre is closest; with no areas the result is an invalid QRect.
    long long most = 0;
    long long nearest = std::numeric_limits<long long>::max();
    for (const QRect& area : Areas) {
        const QRect common = area & Frame;
        const long long overlap = common.isValid() ? static_cast<long long>(common.width()) * common.height() : 0;
        const QPoint d = area.center() - Frame.center();
        const long long distance = static_cast<long long>(d.x()) * d.x() + static_cast<long long>(d.y()) * d.y();
        if (overlap > most || (most == 0 && overlap == 0 && distance < nearest)) {
            best = area;
            most = overlap;
            nearest = distance;
        }
    }
    return best;
}

QPoint PlaceBeside(const QRect& Main, const QSize& Frame, const QRect& Area, int Slot)
{
    const int areaRight = Area.left() + Area.width(), mainRight = Main.left() + Main.width();
    const int roomRight = areaRight - mainRight - Gap, roomLeft = Main.left() - Gap - Area.left();
    // Right when the frame fits there, or when it fits on neither side and the right has at least
    // as much room. Example: width 300, roomRight 100, roomLeft 50 gives right.
    const bool right = roomRight >= Frame.width() || (roomLeft < Frame.width() && roomRight >= roomLeft);
    const int step = Slot * CascadeStep;
    const int x = right ? mainRight + Gap + step : Main.left() - Gap - Frame.width() - step;
    // Clamping into Area keeps a far cascade slot against the area's edge instead of off it.
    return Inside({x, Main.top() + step}, Frame, Area);
}

QPoint PlaceMainFirstTime(const QSize& Frame, const QRect& Area, const QList<int>& ToolWidths)
{
    const QPoint centred = CentreIn(Area, Frame, Area);
    // Only tool widths that fit beside the main frame, with two gaps, count; the widest of them
    // decides how far left the main window moves.
    const int mostRoom = Area.width() - Frame.width() - 2 * Gap;
    int room = 0;
    for (const int width : ToolWidths)
        if (width <= mostRoom)
            room = std::max(room, width);
    if (room == 0)
        return centred;
    const int areaRight = Area.left() + Area.width();
    // Moves left just enough to leave that room and a gap on the right, never right of centre and
    // never nearer than Gap to the area's left edge.
    const int x = std::min(centred.x(), areaRight - room - Gap - Frame.width());
    return {std::max(x, Area.left() + Gap), centred.y()};
}

QPoint CentreIn(const QRect& Owner, const QSize& Frame, const QRect& Area)
{
    const QPoint topLeft(Owner.left() + (Owner.width() - Frame.width()) / 2,
                         Owner.top() + (Owner.height() - Frame.height()) / 2);
    return Inside(topLeft, Frame, Area);
}

QPoint KeepOnScreen(const QRect& Frame, const QList<QRect>& Areas)
{
    // Only the top TitleStrip pixels count; a shorter frame uses its whole height.
    const QRect title(Frame.left(), Frame.top(), Frame.width(), std::min(Frame.height(), TitleStrip));
    for (const QRect& area : Areas) {
        const QRect common = area & title;
        if (common.isValid() && common.top() == title.top() && common.height() == title.height() &&
            common.width() >= std::min(Frame.width(), Grip))
            return Frame.topLeft();
    }
    const QRect area = AreaOf(Frame, Areas);
    // Otherwise the whole frame moves into the area it overlaps most or lies nearest; with no area
    // it stays where it is.
    return area.isValid() ? Inside(Frame.topLeft(), Frame.size(), area) : Frame.topLeft();
}

QList<QRect> ScreenAreas()
{
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    if (areas.isEmpty())
        areas << PrimaryArea();
    return areas;
}

void CentreOverOwner(QWidget& Dialog, const QWidget* Owner)
{
    const QRect frame = FrameRect(Dialog);
    // A hidden or minimised owner gives no reference, so the dialog is centred on the primary
    // screen.
    if (!Shown(Owner)) {
        const QRect area = PrimaryArea();
        SetFrameRect(Dialog, QRect(CentreIn(area, frame.size(), area), frame.size()));
        return;
    }
    const QRect owner = FrameRect(*Owner);
    const QRect area = AreaOf(owner, ScreenAreas());
    SetFrameRect(Dialog, QRect(CentreIn(owner, frame.size(), area), frame.size()));
}

void PlaceBesideMain(QWidget& Window, const QWidget* Main)
{
    if (!Shown(Main)) {
        CentreOverOwner(Window, nullptr);
        return;
    }
    const QRect main = FrameRect(*Main);
    const QRect area = AreaOf(main, ScreenAreas());
    const QSize size = FrameRect(Window).size();
    QList<QPoint> taken;
    // The top-left corners of the other visible windows mark the cascade slots already in use.
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != &Window && other != Main && Shown(other))
            taken << FrameRect(*other).topLeft();
    // A slot is taken by a window within half a cascade step of it: one placed a few
    // pixels off by its frame still hides the slot.
    const auto isTaken = [&taken](const QPoint& Place) {
        return std::any_of(taken.begin(), taken.end(), [&Place](const QPoint& Other) {
            return (Other - Place).manhattanLength() < CascadeStep / 2;
        });
    };
    QPoint place = PlaceBeside(main, size, area, 0);
    // The first free slot wins, and if every slot is taken, the last slot's place is kept.
    for (int slot = 0; slot < CascadeSlots; ++slot) {
        place = PlaceBeside(main, size, area, slot);
        if (!isTaken(place))
            break;
    }
    SetFrameRect(Window, QRect(place, size));
}

void BringOntoScreen(QWidget& Window)
{
    const QRect frame = FrameRect(Window);
    const QPoint place = KeepOnScreen(frame, ScreenAreas());
    // Moves the window only when needed, so one that is already reachable keeps its exact
    // geometry.
    if (place != frame.topLeft())
        SetFrameRect(Window, QRect(place, frame.size()));
}

} // namespace qv
