/*
 * Keeps one window's size rules and turns a proposed rectangle into an allowed one. Setters
 * normalize each stored value and report through Changed, which BeginUpdate/EndUpdate can defer to
 * a single call. ConstrainRect drives the work: it clamps to the actual limits, snaps to the
 * working rectangle, then calls ApplyProportion and ApplyDiscrete, which read the minimums and the
 * host's non-client sizes. The host supplies every system measurement, and the rules themselves
 * keep no state besides the stored properties.
 */
#include "windows/SizeConstraints.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace qv {

namespace {

// Nearest integer, halves to the even one.
int RoundEven(long double Value)
{
    // std::nearbyintl follows the current rounding mode, which is round-half-to-even by default:
    // 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyintl(Value));
}

} // namespace

TQvSizeConstraints::TQvSizeConstraints(ISizeConstraintsHost& Host) : FHost(Host), FWorkingArea(!Host.HasParent()) {}

void TQvSizeConstraints::SetMinWidth(int Value)
{
    // The clamp comes before the equality test, so setting -5 when the value is already 0 does not
    // call Changed.
    Value = std::max(Value, 0);
    if (Value == FMinWidth)
        return;
    FMinWidth = Value;
    // Example: with a maximum of 300, setting the minimum to 400 raises the maximum to 400. A
    // maximum of 0 means no maximum and is left alone.
    if (FMinWidth > 0 && FMaxWidth > 0 && FMaxWidth < FMinWidth)
        FMaxWidth = FMinWidth;
    Changed();
}

void TQvSizeConstraints::SetMinHeight(int Value)
{
    Value = std::max(Value, 0);
    if (Value == FMinHeight)
        return;
    FMinHeight = Value;
    if (FMinHeight > 0 && FMaxHeight > 0 && FMaxHeight < FMinHeight)
        FMaxHeight = FMinHeight;
    Changed();
}

void TQvSizeConstraints::SetMaxWidth(int Value)
{
    Value = std::max(Value, 0);
    if (Value == FMaxWidth)
        return;
    FMaxWidth = Value;
    // A maximum of 0 lifts the limit, so it leaves the minimum untouched.
    if (FMaxWidth > 0 && FMinWidth > FMaxWidth)
        FMinWidth = FMaxWidth;
    Changed();
}

void TQvSizeConstraints::SetMaxHeight(int Value)
{
    Value = std::max(Value, 0);
    if (Value == FMaxHeight)
        return;
    FMaxHeight = Value;
    if (FMaxHeight > 0 && FMinHeight > FMaxHeight)
        FMinHeight = FMaxHeight;
    Changed();
}

int TQvSizeConstraints::MinClientWidth() const
{
    // A minimum of 0 stays 0 instead of turning negative after the non-client size is subtracted.
    return FMinWidth > 0 ? FMinWidth - FHost.NonClientWidth() : FMinWidth;
}

int TQvSizeConstraints::MinClientHeight() const
{
    return FMinHeight > 0 ? FMinHeight - FHost.NonClientHeight() : FMinHeight;
}

int TQvSizeConstraints::MaxClientWidth() const
{
    return FMaxWidth > 0 ? FMaxWidth - FHost.NonClientWidth() : FMaxWidth;
}

int TQvSizeConstraints::MaxClientHeight() const
{
    return FMaxHeight > 0 ? FMaxHeight - FHost.NonClientHeight() : FMaxHeight;
}

void TQvSizeConstraints::SetWorkingArea(bool Value)
{
    if (Value == FWorkingArea)
        return;
    FWorkingArea = Value;
    Changed();
}

void TQvSizeConstraints::SetWorkingAreaLeft(int Value)
{
    Value = std::max(Value, 0);
    if (Value == FWorkingAreaRect.Left)
        return;
    FWorkingAreaRect.Left = Value;
    // Example: with Right at 300, setting Left to 500 moves Right to 500, which leaves a
    // zero-width rectangle.
    FWorkingAreaRect.Right = std::max(FWorkingAreaRect.Right, Value);
    Changed();
}

void TQvSizeConstraints::SetWorkingAreaTop(int Value)
{
    Value = std::max(Value, 0);
    if (Value == FWorkingAreaRect.Top)
        return;
    FWorkingAreaRect.Top = Value;
    FWorkingAreaRect.Bottom = std::max(FWorkingAreaRect.Bottom, Value);
    Changed();
}

void TQvSizeConstraints::SetWorkingAreaRight(int Value)
{
    Value = std::max(Value, 0);
    if (Value == FWorkingAreaRect.Right)
        return;
    FWorkingAreaRect.Right = Value;
    FWorkingAreaRect.Left = std::min(FWorkingAreaRect.Left, Value);
    Changed();
}

void TQvSizeConstraints::SetWorkingAreaBottom(int Value)
{
    Value = std::max(Value, 0);
    if (Value == FWorkingAreaRect.Bottom)
        return;
    FWorkingAreaRect.Bottom = Value;
    FWorkingAreaRect.Top = std::min(FWorkingAreaRect.Top, Value);
    Changed();
}

void TQvSizeConstraints::SetPropWidth(int Value)
{
    Value = std::max(Value, 0);
    if (Value == FPropWidth)
        return;
    FPropWidth = Value;
    // Turning one side off also turns off the other, so the ratio is either fully set or off. A
    // nonzero value does not switch the other side back on.
    if (Value == 0)
        FPropHeight = 0;
    Changed();
}

void TQvSizeConstraints::SetPropHeight(int Value)
{
    Value = std::max(Value, 0);
    if (Value == FPropHeight)
        return;
    FPropHeight = Value;
    if (Value == 0)
        FPropWidth = 0;
    Changed();
}

void TQvSizeConstraints::SetPropClient(bool Value)
{
    if (Value == FPropClient)
        return;
    FPropClient = Value;
    Changed();
}

void TQvSizeConstraints::SetPropRational(bool Value)
{
    if (Value == FPropRational)
        return;
    FPropRational = Value;
    Changed();
}

void TQvSizeConstraints::SetDiscreteWidth(int Value)
{
    Value = std::max(Value, 1);
    if (Value == FDiscreteWidth)
        return;
    FDiscreteWidth = Value;
    Changed();
}

void TQvSizeConstraints::SetDiscreteHeight(int Value)
{
    Value = std::max(Value, 1);
    if (Value == FDiscreteHeight)
        return;
    FDiscreteHeight = Value;
    Changed();
}

void TQvSizeConstraints::Assign(const TQvSizeConstraints& Source)
{
    // The fields are copied directly, without the setters' adjustments. OnChange and the update
    // lock are not copied, and Changed runs once even when nothing differed.
    FMinWidth = Source.FMinWidth;
    FMinHeight = Source.FMinHeight;
    FMaxWidth = Source.FMaxWidth;
    FMaxHeight = Source.FMaxHeight;
    FWorkingArea = Source.FWorkingArea;
    FWorkingAreaRect = Source.FWorkingAreaRect;
    FPropWidth = Source.FPropWidth;
    FPropHeight = Source.FPropHeight;
    FPropClient = Source.FPropClient;
    FPropRational = Source.FPropRational;
    PropDeltaX = Source.PropDeltaX;
    PropDeltaY = Source.PropDeltaY;
    FDiscreteWidth = Source.FDiscreteWidth;
    FDiscreteHeight = Source.FDiscreteHeight;
    Changed();
}

int TQvSizeConstraints::ActualMinWidth() const
{
    return FMinWidth > 0 ? FMinWidth : FHost.MinTrackWidth();
}

int TQvSizeConstraints::ActualMinHeight() const
{
    return FMinHeight > 0 ? FMinHeight : FHost.MinTrackHeight();
}

int TQvSizeConstraints::ActualMaxWidth() const
{
    if (FMaxWidth > 0)
        return FMaxWidth;
    // These calls only consult the minimums and never the maximums, so computing the actual
    // maximum does not recurse.
    const TWindowRect area = GetWorkingRect();
    int w = area.IsNone() ? FHost.MaximizedWidth() : area.Width();
    int h = area.IsNone() ? FHost.MaximizedHeight() : area.Height();
    // No edge flags are passed, so the ratio fits inside the available size. Discrete steps then
    // cut the result down further.
    ApplyProportion(w, h, false, false, false, false);
    ApplyDiscrete(w, h);
    return w;
}

int TQvSizeConstraints::ActualMaxHeight() const
{
    if (FMaxHeight > 0)
        return FMaxHeight;
    const TWindowRect area = GetWorkingRect();
    int w = area.IsNone() ? FHost.MaximizedWidth() : area.Width();
    int h = area.IsNone() ? FHost.MaximizedHeight() : area.Height();
    ApplyProportion(w, h, false, false, false, false);
    ApplyDiscrete(w, h);
    return h;
}

TWindowRect TQvSizeConstraints::GetWorkingRect() const
{
    // An explicit rectangle takes precedence even when WorkingArea is false.
    if (!FWorkingAreaRect.IsNone())
        return FWorkingAreaRect;
    if (!FWorkingArea)
        return {};
    if (FHost.HasParent())
        return FHost.ParentClientRect();
    if (FHost.StayOnTop())
        return FHost.ScreenRect();
    return FHost.WorkArea();
}

void TQvSizeConstraints::ApplyProportion(int& W, int& H, bool Left, bool Top, bool Right, bool Bottom) const
{
    if (FPropWidth <= 0 || FPropHeight <= 0)
        return;
    long double dx = PropDeltaX, dy = PropDeltaY;
    if (FPropClient) {
        dx += FHost.NonClientWidth();
        dy += FHost.NonClientHeight();
    }
    // Example: with a 4:3 ratio, no deltas and a proposal of 500 × 300, fw is 125 and fh is 100.
    // With no dragged edge f is the smaller value, 100, which gives 400 × 300.
    const long double fw = (W - dx) / FPropWidth, fh = (H - dy) / FPropHeight;
    long double f = Left || Right ? fw : Top || Bottom ? fh : std::min(fw, fh);
    // A factor of 0 or less has no whole fraction; it is left to the minimum below.
    if (FPropRational && f > 0)
        f = f > 1 ? std::trunc(f) : 1 / std::max(std::trunc(1 / f), 1.0L);
    // The minimum bounds are applied after the rational step, so the result can come back off a
    // whole fraction to stay at the minimum size.
    f = std::max(f, (ActualMinWidth() - dx) / FPropWidth);
    f = std::max(f, (ActualMinHeight() - dy) / FPropHeight);
    // Only the proportional part is rounded. The deltas are added back as whole pixels.
    W = static_cast<int>(dx) + RoundEven(f * FPropWidth);
    H = static_cast<int>(dy) + RoundEven(f * FPropHeight);
}

void TQvSizeConstraints::ApplyDiscrete(int& W, int& H) const
{
    if (FDiscreteWidth > 1) {
        const int min = ActualMinWidth();
        // Example: with a minimum of 100 and a step of 8, a width of 123 gives 100 + 2 × 8 = 116.
        // A width of 95 gives a quotient of 0 because integer division truncates toward zero, so
        // the result is 100.
        W = min + (W - min) / FDiscreteWidth * FDiscreteWidth;
    }
    if (FDiscreteHeight > 1) {
        const int min = ActualMinHeight();
        H = min + (H - min) / FDiscreteHeight * FDiscreteHeight;
    }
}

void TQvSizeConstraints::ConstrainRect(TWindowRect& R, bool Left, bool Top, bool Right, bool Bottom) const
{
    int w = std::max(R.Width(), ActualMinWidth());
    int h = std::max(R.Height(), ActualMinHeight());
    // The maximum is applied after the minimum, so when the actual maximum falls below the actual
    // minimum, the maximum wins.
    w = std::min(w, ActualMaxWidth());
    h = std::min(h, ActualMaxHeight());
    R.Right = R.Left + w;
    R.Bottom = R.Top + h;

    const TWindowRect a = GetWorkingRect();
    if (!a.IsNone()) {
        // Example: with the area's right edge at 1000, a width of 200 and a window that is being
        // moved, a right edge at 995 snaps to 1000 and the left edge shifts to 800. When the right
        // edge itself is dragged, only that edge moves.
        if (std::abs(R.Right - a.Right) <= SnapDistance) {
            if (!Right)
                R.Left = a.Right - w;
            R.Right = a.Right;
        }
        if (std::abs(R.Bottom - a.Bottom) <= SnapDistance) {
            if (!Bottom)
                R.Top = a.Bottom - h;
            R.Bottom = a.Bottom;
        }
        // The left and top snaps run after the right and bottom ones, so when a window is close to
        // both sides, the left or top edge decides its position.
        if (std::abs(R.Left - a.Left) <= SnapDistance) {
            R.Left = a.Left;
            if (!Left)
                R.Right = a.Left + w;
        }
        if (std::abs(R.Top - a.Top) <= SnapDistance) {
            R.Top = a.Top;
            if (!Top)
                R.Bottom = a.Top + h;
        }
        // Snapping while dragging can change the size, so width and height are read again before
        // the ratio and steps are applied.
        w = R.Width();
        h = R.Height();
    }

    ApplyProportion(w, h, Left, Top, Right, Bottom);
    ApplyDiscrete(w, h);
    // The edge opposite the dragged one stays fixed. Without any flags the left and top edges stay
    // and the window keeps its position.
    if (Left)
        R.Left = R.Right - w;
    else
        R.Right = R.Left + w;
    if (Top)
        R.Top = R.Bottom - h;
    else
        R.Bottom = R.Top + h;
}

void TQvSizeConstraints::EndUpdate()
{
    // An EndUpdate with no matching BeginUpdate is ignored, so the count never goes below zero.
    if (FUpdateCount == 0)
        return;
    --FUpdateCount;
    if (FUpdateCount == 0 && FChangePending)
        Changed();
}

void TQvSizeConstraints::Changed()
{
    if (FUpdateCount != 0) {
        FChangePending = true;
        return;
    }
    // The pending mark is cleared before OnChange runs, so a change made from inside OnChange is
    // reported again.
    FChangePending = false;
    if (OnChange)
        OnChange();
}

} // namespace qv
