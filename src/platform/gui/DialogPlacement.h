#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

// Where windows go on the desktop. The rules work on frame rectangles (the window with
// the window manager's decoration) and the screens' available areas, as plain functions;
// the widget helpers below apply them. A window's client geometry is what Qt keeps and
// what the settings store holds; the frame around it is measured in one place,
// WindowFrameMargins.

namespace qv {

// The frame the window manager puts around the window: measured from the window itself
// once it is framed, and remembered, so that a window not yet framed is given the frame
// of those framed before it (none before the first, and none for a borderless window).
QMargins WindowFrameMargins(const QWidget& Window);
// The window's rectangle with its frame, from its client geometry and WindowFrameMargins.
QRect FrameRect(const QWidget& Window);
// Puts the window's frame at Frame: the client geometry inside it is set, so that a
// window not yet shown keeps its place exactly when the window manager frames it.
void SetFrameRect(QWidget& Window, const QRect& Frame);

// The area, of Areas, that holds the largest part of Frame; without any overlap the one
// whose centre is nearest. An empty list gives an empty rectangle.
QRect AreaOf(const QRect& Frame, const QList<QRect>& Areas);

// The frame's top-left corner for a window of size Frame opened beside the main window:
// on its right when there is room, else on its left, else on the side with more room;
// level with its top; the Slot-th window (from 0) cascades one step down and away from
// the main window. Always inside Area as far as the size allows.
QPoint PlaceBeside(const QRect& Main, const QSize& Frame, const QRect& Area, int Slot);
// The frame's top-left corner for the main window's first start: centred on Area, but
// moved left as far as it takes (not past the area's edge) to leave room on its right
// for the widest of ToolWidths (frame widths of the windows that open beside it) that
// can fit there at all.
QPoint PlaceMainFirstTime(const QSize& Frame, const QRect& Area, const QList<int>& ToolWidths);
// The frame's top-left corner that centres a window of size Frame over Owner, inside
// Area as far as the size allows.
QPoint CentreIn(const QRect& Owner, const QSize& Frame, const QRect& Area);
// Frame unchanged when its title bar can be taken with the mouse on some area (at least
// a grip's width of the bar's top inside it, the top not above the area's edge);
// otherwise the nearest place inside the area that holds the most of it.
QPoint KeepOnScreen(const QRect& Frame, const QList<QRect>& Areas);

// The available areas of every screen.
QList<QRect> ScreenAreas();

// Moves a dialog to the centre of its owner (of the primary screen's work area when the
// owner is missing or not shown), kept inside the work area of the owner's screen.
void CentreOverOwner(QWidget& Dialog, const QWidget* Owner);
// Places a window shown for the first time beside Main (PlaceBeside), in the first
// cascade slot that no other visible window occupies; centred on the work area when
// Main is missing or not shown.
void PlaceBesideMain(QWidget& Window, const QWidget* Main);
// Brings a window whose title bar lies off every screen back (KeepOnScreen).
void BringOntoScreen(QWidget& Window);

} // namespace qv
