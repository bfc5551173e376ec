#pragma once

#include <functional>

// The size rules of the application's windows: minimum and maximum size, a fixed aspect
// ratio of the window or its client area, whole size steps, and snapping to the edges of
// the working area when a window comes within 10 pixels of them. The rules are plain
// functions of the proposed rectangle; the window applies them through its toolkit.

namespace qv {

// A window rectangle in screen pixels, Right and Bottom exclusive.
struct TWindowRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    // A rectangle whose four coordinates are all 0 stands for "no rectangle".
    bool IsNone() const { return Left == 0 && Top == 0 && Right == 0 && Bottom == 0; }
    friend bool operator==(const TWindowRect&, const TWindowRect&) = default;
};

// What the constraints ask of the window and its environment.
class ISizeConstraintsHost {
public:
    virtual ~ISizeConstraintsHost() = default;
    // Window size minus client size.
    virtual int NonClientWidth() const = 0;
    virtual int NonClientHeight() const = 0;
    // The smallest window the system allows.
    virtual int MinTrackWidth() const = 0;
    virtual int MinTrackHeight() const = 0;
    // The size of a maximized window, used when there is no working rectangle.
    virtual int MaximizedWidth() const = 0;
    virtual int MaximizedHeight() const = 0;
    // Whether the window lies inside another window, and that window's client rectangle.
    virtual bool HasParent() const = 0;
    virtual TWindowRect ParentClientRect() const = 0;
    // Whether the window stays on top; such a window snaps to the whole screen.
    virtual bool StayOnTop() const = 0;
    virtual TWindowRect ScreenRect() const = 0;
    // The desktop less the task bar and panels.
    virtual TWindowRect WorkArea() const = 0;
};

// The constraint object of one window. Setters keep the stored values consistent as the
// comments say and end with Changed when a stored value changes.
class TQvSizeConstraints {
public:
    // WorkingArea starts true for a window without parent, false otherwise.
    explicit TQvSizeConstraints(ISizeConstraintsHost& Host);

    static constexpr int SnapDistance = 10;

    int MinWidth() const { return FMinWidth; }
    int MinHeight() const { return FMinHeight; }
    int MaxWidth() const { return FMaxWidth; }
    int MaxHeight() const { return FMaxHeight; }
    // Negative values are stored as 0 (the system or the working area decides). A positive
    // minimum raises a smaller positive maximum to it; a positive maximum lowers a larger
    // positive minimum to it.
    void SetMinWidth(int Value);
    void SetMinHeight(int Value);
    void SetMaxWidth(int Value);
    void SetMaxHeight(int Value);
    // The same limits for the client area: the outer value less the non-client size when
    // it is positive; writing sets the outer value to the value plus the non-client size.
    int MinClientWidth() const;
    int MinClientHeight() const;
    int MaxClientWidth() const;
    int MaxClientHeight() const;
    void SetMinClientWidth(int Value) { SetMinWidth(Value + FHost.NonClientWidth()); }
    void SetMinClientHeight(int Value) { SetMinHeight(Value + FHost.NonClientHeight()); }
    void SetMaxClientWidth(int Value) { SetMaxWidth(Value + FHost.NonClientWidth()); }
    void SetMaxClientHeight(int Value) { SetMaxHeight(Value + FHost.NonClientHeight()); }

    bool WorkingArea() const { return FWorkingArea; }
    void SetWorkingArea(bool Value);
    // An explicit working rectangle, in use when any side is not 0. Negative values are
    // stored as 0; Left above Right raises Right, Right below Left lowers Left, and the
    // same for Top and Bottom.
    const TWindowRect& WorkingAreaRect() const { return FWorkingAreaRect; }
    void SetWorkingAreaLeft(int Value);
    void SetWorkingAreaTop(int Value);
    void SetWorkingAreaRight(int Value);
    void SetWorkingAreaBottom(int Value);

    // The aspect ratio PropWidth : PropHeight, in force when both are positive. Negative
    // values are stored as 0; 0 in either switches the other to 0 too.
    int PropWidth() const { return FPropWidth; }
    int PropHeight() const { return FPropHeight; }
    void SetPropWidth(int Value);
    void SetPropHeight(int Value);
    // The ratio applies to the client area.
    bool PropClient() const { return FPropClient; }
    void SetPropClient(bool Value);
    // The scale factor becomes a whole multiple or a whole fraction.
    bool PropRational() const { return FPropRational; }
    void SetPropRational(bool Value);
    // Fixed parts outside the proportional part; plain fields.
    int PropDeltaX = 0;
    int PropDeltaY = 0;
    // Size steps counted from the minimum; 0 or less is stored as 1.
    int DiscreteWidth() const { return FDiscreteWidth; }
    int DiscreteHeight() const { return FDiscreteHeight; }
    void SetDiscreteWidth(int Value);
    void SetDiscreteHeight(int Value);

    // Copies every stored property of Source, then Changed.
    void Assign(const TQvSizeConstraints& Source);

    // The limits in force: a positive minimum, else the system's; a positive maximum,
    // else the largest proportional, discrete size that fits the working rectangle (or
    // the maximized size without one).
    int ActualMinWidth() const;
    int ActualMinHeight() const;
    int ActualMaxWidth() const;
    int ActualMaxHeight() const;

    // The explicit rectangle; else none without WorkingArea; else the parent's client
    // rectangle, the screen for a stay-on-top window, or the work area.
    TWindowRect GetWorkingRect() const;

    // Fits W × H to the ratio. The flags name the edges being dragged: a left or right
    // edge decides by the width, a top or bottom edge by the height, none fits the ratio
    // inside the proposed size. Never below the minimum size.
    void ApplyProportion(int& W, int& H, bool Left, bool Top, bool Right, bool Bottom) const;
    // Cuts W and H down to whole steps above the minimum.
    void ApplyDiscrete(int& W, int& H) const;
    // The whole rule for a proposed window rectangle: limits, snapping to the working
    // rectangle within SnapDistance, ratio and steps. The edge opposite a dragged one
    // stays where it is; a moved window keeps its size.
    void ConstrainRect(TWindowRect& R, bool Left, bool Top, bool Right, bool Bottom) const;

    // The lock: while held, changes only mark a change pending; releasing the last lock
    // with a pending change calls Changed once.
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }
    // Calls OnChange, or marks it pending while the lock is held.
    void Changed();

    std::function<void()> OnChange;

private:
    ISizeConstraintsHost& FHost;
    int FUpdateCount = 0;
    bool FChangePending = false;
    int FMinWidth = 0, FMinHeight = 0, FMaxWidth = 0, FMaxHeight = 0;
    bool FWorkingArea = false;
    TWindowRect FWorkingAreaRect;
    int FPropWidth = 0, FPropHeight = 0;
    bool FPropClient = false;
    bool FPropRational = false;
    int FDiscreteWidth = 1, FDiscreteHeight = 1;
};

} // namespace qv
