#pragma once

#include "windows/SizeConstraints.h"
#include "shell/LanguageManager.h"

#include <QMainWindow>
#include <QTimer>

class QEventLoop;

#include <string>

// The base of the application's windows: size constraints applied whenever the user moves
// or resizes the window, dragging by the bare background, the application's zoom at
// creation and the texts re-applied when the language changes.

namespace qv {

class TQvForm : public QMainWindow, public ISizeConstraintsHost {
    Q_OBJECT
public:
    explicit TQvForm(QWidget* Parent = nullptr);
    ~TQvForm() override;

    TQvSizeConstraints& SizeConstraints() { return FSizeConstraints; }
    // Applied only while on and while the constraint lock is free.
    bool ConstraintsEnabled = true;
    // A left press on the bare window moves it.
    bool FormDragging = true;

    // Sets the limits on SizeConstraints; runs inside the constraint lock. The base sets
    // nothing.
    virtual void UpdateConstraints() {}
    // Re-applies the window's texts; the base takes the application font, which also
    // becomes the font of the windows without one of their own (menus, tool tips,
    // message boxes).
    virtual void UpdateTexts();
    // After the zoom changed (RescaleAllForms, with the new fonts in force): the window
    // lays itself out again for its new font. The base does nothing.
    virtual void ZoomChanged() {}
    // UpdateConstraints inside the constraint lock; the window is fitted once afterwards.
    void RefreshConstraints();
    // Fits the window's rectangle to the constraints.
    void ConstraintsChanged();
    // Ends the creation: the zoom, the texts and the first constraints. The most derived
    // class's constructor calls it at its end (tool windows: their class's Create does);
    // descendants that must finish their creation with their own virtual operations in
    // force override it and call the inherited one.
    virtual void DoCreate();

    // Shows the window modal to the whole application and returns once it is hidden again
    // (closed, or hidden by its own buttons).
    void ExecModal();

    // The window rectangle, frame included (FrameRect), and setting it (SetFrameRect).
    TWindowRect WindowRect() const;
    void SetWindowRect(const TWindowRect& Rect);

    // True once the window has a place: restored from the settings store or given at its
    // first show. A window without one is placed by PlaceFirstTime when it shows.
    bool HasPlace = false;
    // True once the window has been shown since it was created.
    bool ShownOnce() const { return FShownOnce; }
    // The place of a window shown for the first time: the base centres it on its owner, or
    // on the work area when it has none.
    virtual void PlaceFirstTime();

    // The program's main window, beside which tool windows open; none until set.
    static TQvForm* MainForm();
    static void SetMainForm(TQvForm* Form);

    // ISizeConstraintsHost: the client area is the central widget.
    int NonClientWidth() const override;
    int NonClientHeight() const override;
    int MinTrackWidth() const override { return 120; }
    int MinTrackHeight() const override { return 40; }
    int MaximizedWidth() const override;
    int MaximizedHeight() const override;
    bool HasParent() const override { return parentWidget() != nullptr && !isWindow(); }
    TWindowRect ParentClientRect() const override;
    bool StayOnTop() const override;
    TWindowRect ScreenRect() const override;
    TWindowRect WorkArea() const override;

protected:
    // The frame and the client area have their sizes only once the window shows, so the
    // window is fitted to its constraints again then (its size; its place stays), and a
    // window without a place gets one (PlaceFirstTime).
    void showEvent(QShowEvent* Event) override;
    // Ends ExecModal.
    void hideEvent(QHideEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    // A move by the window system (the user's drag) snaps the window to the work area's
    // edges once the moves have settled (SnapDelay): while the window manager frames a
    // window it reports a passing place or two, which must not stick.
    void moveEvent(QMoveEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;

private:
    // Snaps the window's place to the work area's edges, its size kept.
    void SnapToEdges();
    bool Active() const { return ConstraintsEnabled && FSizeConstraints.UpdateCount() == 0; }
    // Fits the window to the constraints; with KeepPlace only its size changes.
    void FitToConstraints(bool KeepPlace);
    // Frame size outside the window's own area (the window manager's decoration).
    int NonClientWidthOuter() const;
    int NonClientHeightOuter() const;
    // The client area, laid out first to the window's present size while the window is
    // hidden.
    const QWidget* LaidOutClient() const;
    void LanguageChanged(TLanguageManager&) { UpdateTexts(); }

    TQvSizeConstraints FSizeConstraints;
    bool FFitting = false;
    bool FShownOnce = false;
    QTimer* FSnapTimer = nullptr;
    QEventLoop* FModalLoop = nullptr;
};

// Scales a window's size and fonts by M / D.
void ScaleForm(QWidget& Form, int M, int D);

} // namespace qv
