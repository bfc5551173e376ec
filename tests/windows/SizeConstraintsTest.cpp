/*
 * Tests TQvSizeConstraints against a fake host whose screen, work area, frame and minimum track
 * size are fixed, so every expected rectangle can be worked out by hand. The cases cover snapping
 * a moved window to the edges of the working rectangle, sizing by proportion from the dragged
 * edge, rational and discrete sizes, minimum and maximum limits that push each other, the choice
 * of working rectangle, and OnChange notifications grouped by BeginUpdate and EndUpdate.
 */
#include "windows/SizeConstraints.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// A window on a 1000 × 800 work area (the task bar takes the bottom 40 pixels of the
// 1000 × 840 screen), with no frame unless a test gives it one.
struct TFakeHost : ISizeConstraintsHost {
    // The frame sizes start at zero, so window and client sizes are the same unless a test sets
    // them.
    int NonClientW = 0, NonClientH = 0;
    bool Parent = false, OnTop = false;
    int NonClientWidth() const override { return NonClientW; }
    int NonClientHeight() const override { return NonClientH; }
    // A minimum track size of 20 sets the floor in the proportional case: at 3:2 a 3 × 2 request
    // becomes 30 × 20.
    int MinTrackWidth() const override { return 20; }
    int MinTrackHeight() const override { return 20; }
    int MaximizedWidth() const override { return 1000; }
    int MaximizedHeight() const override { return 800; }
    bool HasParent() const override { return Parent; }
    TWindowRect ParentClientRect() const override { return {0, 0, 300, 200}; }
    bool StayOnTop() const override { return OnTop; }
    TWindowRect ScreenRect() const override { return {0, 0, 1000, 840}; }
    TWindowRect WorkArea() const override { return {0, 0, 1000, 800}; }
};

// A window 200 wide at left 790 has its right edge at 990, 10 inside 1000, so it moves to left
// 800. At 789 its right edge is 11 away and the window stays. Snapping moves the window without
// changing its width.
TEST(SizeConstraints, MovedWindowSnapsToAnEdgeWithinTenPixelsAndKeepsItsSize)
{
    TFakeHost host;
    TQvSizeConstraints c(host);
    struct Row {
        int Left;       // proposed left of a 200-wide window
        int Expected;   // left after snapping
    };
    const Row rows[] = {
        {790, 800},  // right edge 10 inside the work area's right edge
        {810, 800},  // right edge 10 outside
        {789, 789},  // 11 inside: stays
        {811, 811},  // 11 outside: stays
        {-10, 0},    // left edge
        {400, 400},  // nowhere near
    };
    for (const Row& row : rows) {
        TWindowRect r{row.Left, 300, row.Left + 200, 400};
        c.ConstrainRect(r, false, false, false, false);
        EXPECT_EQ(r, (TWindowRect{row.Expected, 300, row.Expected + 200, 400})) << row.Left;
    }
}

TEST(SizeConstraints, StayOnTopWindowSnapsToTheScreenNotTheWorkArea)
{
    TFakeHost host;
    host.OnTop = true;
    TQvSizeConstraints c(host);
    // The bottom at 835 is 5 above the screen's 840, so the window moves down to 740..840.
    // Snapping measures against the screen here, not against the work area's bottom at 800.
    TWindowRect r{100, 735, 300, 835};
    c.ConstrainRect(r, false, false, false, false);
    EXPECT_EQ(r, (TWindowRect{100, 740, 300, 840}));
}

TEST(SizeConstraints, DraggedEdgeDecidesTheProportionalSize)
{
    TFakeHost host;
    TQvSizeConstraints c(host);
    c.SetPropWidth(3);
    c.SetPropHeight(2);
    struct Row {
        int W, H;
        bool Left, Top, Right, Bottom;
        int ExpectedW, ExpectedH;
    };
    // At 3:2: dragging the right edge to width 300 gives height 200, and dragging the bottom to
    // height 100 gives width 150. At a corner the width decides. With no edge dragged, the size
    // must fit inside 300 × 120, so height 120 gives width 180.
    const Row rows[] = {
        {300, 120, false, false, true, false, 300, 200},  // right edge by the width
        {400, 100, false, false, false, true, 150, 100},  // bottom edge by the height
        {300, 500, false, false, true, true, 300, 200},   // corner by the width
        {300, 120, false, false, false, false, 180, 120}, // programmatic: fits inside
        {3, 2, false, false, false, false, 30, 20},       // never below the minimum
    };
    for (const Row& row : rows) {
        int w = row.W, h = row.H;
        c.ApplyProportion(w, h, row.Left, row.Top, row.Right, row.Bottom);
        EXPECT_EQ(w, row.ExpectedW) << row.W << "x" << row.H;
        EXPECT_EQ(h, row.ExpectedH) << row.W << "x" << row.H;
    }
}

TEST(SizeConstraints, DraggingTheLeftOrTopEdgeKeepsTheOppositeEdge)
{
    TFakeHost host;
    TQvSizeConstraints c(host);
    c.SetPropWidth(3);
    c.SetPropHeight(2);
    // The left edge is dragged on a window 300 wide, giving height 200. The top stays at 100, so
    // the bottom moves from 150 to 300.
    TWindowRect left{100, 100, 400, 150};
    c.ConstrainRect(left, true, false, false, false);
    EXPECT_EQ(left, (TWindowRect{100, 100, 400, 300}));
    // The top edge is dragged on a window 100 high, giving width 150. The left stays at 200, so
    // the right becomes 350.
    TWindowRect top{200, 100, 500, 200};
    c.ConstrainRect(top, false, true, false, false);
    EXPECT_EQ(top, (TWindowRect{200, 100, 350, 200}));
}

TEST(SizeConstraints, ClientProportionAddsTheFrame)
{
    TFakeHost host;
    host.NonClientW = 10;
    host.NonClientH = 40;
    TQvSizeConstraints c(host);
    c.SetPropWidth(1);
    c.SetPropHeight(2);
    c.SetPropClient(true);
    // Only the client area keeps the 1:2 ratio. Width 210 minus a 10 frame gives a client 200 wide
    // and 400 high, and adding the 40 frame gives 440.
    int w = 210, h = 0;
    c.ApplyProportion(w, h, false, false, true, false);
    EXPECT_EQ(w, 210);
    EXPECT_EQ(h, 440);
}

TEST(SizeConstraints, RationalFactorIsAWholeMultipleOrFraction)
{
    TFakeHost host;
    TQvSizeConstraints c(host);
    c.SetPropWidth(100);
    c.SetPropHeight(100);
    c.SetPropRational(true);
    // The minimums are lowered so that they do not change the rounded results below.
    c.SetMinWidth(1);
    c.SetMinHeight(1);
    // At 100:100, a width of 290 is a factor of 2.9, which is cut to the whole multiple 2, giving
    // 200.
    int w = 290, h = 290;
    c.ApplyProportion(w, h, false, false, false, false);
    EXPECT_EQ(w, 200);
    w = 30, h = 30; // 0.3 becomes 1/3
    c.ApplyProportion(w, h, false, false, false, false);
    EXPECT_EQ(w, 33);
}

TEST(SizeConstraints, PropSettersSwitchTheRatioOffTogether)
{
    TFakeHost host;
    TQvSizeConstraints c(host);
    c.SetPropWidth(3);
    c.SetPropHeight(2);
    // Setting either proportion to zero clears the other too, and a negative value is stored as
    // zero.
    c.SetPropWidth(0);
    EXPECT_EQ(c.PropHeight(), 0);
    c.SetPropWidth(3);
    c.SetPropHeight(2);
    c.SetPropHeight(0);
    EXPECT_EQ(c.PropWidth(), 0);
    c.SetPropWidth(-5);
    EXPECT_EQ(c.PropWidth(), 0);
}

TEST(SizeConstraints, MaximumOfAProportionalWindowFitsTheWorkingRectangle)
{
    TFakeHost host;
    TQvSizeConstraints c(host);
    c.SetPropWidth(1);
    c.SetPropHeight(2);
    // At 1:2 the height is capped by the work area's 800, so the width can reach only 400. An
    // explicit maximum of 300 below that takes over.
    EXPECT_EQ(c.ActualMaxWidth(), 400);
    EXPECT_EQ(c.ActualMaxHeight(), 800);
    c.SetMaxWidth(300);
    EXPECT_EQ(c.ActualMaxWidth(), 300);
}

TEST(SizeConstraints, DiscreteStepsCountFromTheMinimum)
{
    TFakeHost host;
    TQvSizeConstraints c(host);
    c.SetMinWidth(100);
    c.SetDiscreteWidth(10);
    int w = 139, h = 77;
    // With minimum 100 and step 10, width 139 is 3 whole steps above the minimum, giving 130. The
    // height keeps its step of 1, and a step of 0 is stored as 1.
    c.ApplyDiscrete(w, h);
    EXPECT_EQ(w, 130);
    EXPECT_EQ(h, 77);
    c.SetDiscreteHeight(0);
    EXPECT_EQ(c.DiscreteHeight(), 1);
}

TEST(SizeConstraints, MinimumAndMaximumPushEachOther)
{
    TFakeHost host;
    TQvSizeConstraints c(host);
    // Setting a minimum above the maximum raises the maximum, and a lower maximum pulls the
    // minimum down. A negative minimum is stored as 0.
    c.SetMaxWidth(400);
    c.SetMinWidth(500);
    EXPECT_EQ(c.MaxWidth(), 500);
    c.SetMaxWidth(300);
    EXPECT_EQ(c.MinWidth(), 300);
    c.SetMinHeight(-3);
    EXPECT_EQ(c.MinHeight(), 0);
}

TEST(SizeConstraints, LimitsClampTheProposedSize)
{
    TFakeHost host;
    TQvSizeConstraints c(host);
    c.SetMinWidth(200);
    c.SetMaxHeight(300);
    TWindowRect r{100, 100, 150, 600};
    // Width 50 is raised to the minimum of 200, and height 500 is lowered to the maximum of 300.
    // The left and top stay where they are.
    c.ConstrainRect(r, false, false, false, false);
    EXPECT_EQ(r, (TWindowRect{100, 100, 300, 400}));
}

TEST(SizeConstraints, WorkingRectangleChoice)
{
    TFakeHost host;
    TQvSizeConstraints top(host);
    EXPECT_EQ(top.GetWorkingRect(), host.WorkArea());
    // The left and right bounds push each other like the size limits: setting the left to 600
    // carries the right up to it, and setting the right to 550 pulls the left down.
    top.SetWorkingAreaRight(500);
    top.SetWorkingAreaLeft(600);
    EXPECT_EQ(top.GetWorkingRect(), (TWindowRect{600, 0, 600, 0}));
    top.SetWorkingAreaRight(550);
    EXPECT_EQ(top.GetWorkingRect(), (TWindowRect{550, 0, 550, 0}));

    host.Parent = true;
    TQvSizeConstraints child(host);
    // A window with a parent has no working rectangle until SetWorkingArea(true), which makes it
    // the parent's client rectangle.
    EXPECT_TRUE(child.GetWorkingRect().IsNone());
    child.SetWorkingArea(true);
    EXPECT_EQ(child.GetWorkingRect(), host.ParentClientRect());
}

TEST(SizeConstraints, ChangesUnderTheLockNotifyOnce)
{
    TFakeHost host;
    TQvSizeConstraints c(host);
    int changes = 0;
    c.OnChange = [&] { ++changes; };
    // Ten changes made under the lock give a single notification at EndUpdate. A lock with no
    // change in it gives none.
    c.BeginUpdate();
    for (int i = 1; i <= 10; ++i)
        c.SetMinWidth(100 + i);
    EXPECT_EQ(changes, 0);
    c.EndUpdate();
    EXPECT_EQ(changes, 1);
    c.SetMinWidth(110);
    EXPECT_EQ(changes, 1); // the same value changes nothing
    c.BeginUpdate();
    c.EndUpdate();
    EXPECT_EQ(changes, 1);
}

TEST(SizeConstraints, AssignCopiesAndNotifies)
{
    TFakeHost host;
    TQvSizeConstraints a(host), b(host);
    a.SetPropWidth(4);
    a.SetPropHeight(3);
    a.SetDiscreteWidth(5);
    a.PropDeltaX = 7;
    int changes = 0;
    b.OnChange = [&] { ++changes; };
    // Assign copies the proportions, the discrete steps and PropDeltaX, and it notifies once.
    b.Assign(a);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(b.PropWidth(), 4);
    EXPECT_EQ(b.PropHeight(), 3);
    EXPECT_EQ(b.DiscreteWidth(), 5);
    EXPECT_EQ(b.PropDeltaX, 7);
}

} // namespace
} // namespace qv
