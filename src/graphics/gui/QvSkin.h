#pragma once

#include "config/MachineConfig.h"
#include "graphics/gui/QvBitmap.h"

#include <QImage>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The calculator face: the photograph of the calculator stretched over the main window's
// client area, with one child control per key, switch and lamp tied to a rectangle of the
// photograph. Keys do not draw themselves: each shows its rectangle cut from one of three
// photographs of the whole calculator (keys up, keys pressed, keys highlighted).

namespace qv {

class TMachine;
class TQvSkin;

// A rectangle in pixels of the unstretched up photograph.
struct TSkinRect {
    long double Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// What the skin's controls share: the name the skin reports, the photograph rectangle
// and the index of the control's entry in the configuration (Tag).
class TQvSkinControl : public QWidget {
    Q_OBJECT
public:
    explicit TQvSkinControl(TQvSkin* Skin);

    std::string SkinName;
    const TSkinRect& SkinRect() const { return FSkinRect; }
    // Repaints.
    void SetSkinRect(const TSkinRect& Rect);
    int Tag = 0;
    // Track bars take the keyboard focus and are found by the skin's FindControl.
    virtual bool Windowed() const { return false; }

    // The parent skin's unstretched photograph "UpBitmap", "DownBitmap" or
    // "SelectedBitmap"; nullptr for any other name or without a parent skin.
    const QImage* GetSkinBitmap(std::string_view Name) const;
    TQvSkin* Skin() const;

private:
    TSkinRect FSkinRect;
};

enum class TQvSkinButtonStyle { qsbsNormal, qsbsSwitch, qsbsRadio };

// What a click does to the window besides OnClick.
enum class TQvSkinButtonAction { qsbaNone, qsbaMinimize, qsbaMaximize, qsbaClose, qsbaPopup };

class TEffectsLayer;

// A key. It shows its rectangle of the photograph named for its state: pressed while the
// mouse holds it down over it or a PC key holds it, highlighted while the mouse is over it.
// A click (mouse released over the key, or the PC key released) fires OnClick once.
class TQvSkinButton : public TQvSkinControl {
    Q_OBJECT
public:
    explicit TQvSkinButton(TQvSkin* Skin);

    ~TQvSkinButton() override;

    TQvSkinButtonStyle Style = TQvSkinButtonStyle::qsbsNormal;
    // A click first minimises the window, toggles it between maximised and restored,
    // closes it or shows PopupMenu under the key; with qsbaNone a dialog parent ends with
    // ModalResult when that is not 0.
    TQvSkinButtonAction Action = TQvSkinButtonAction::qsbaNone;
    int ModalResult = 0;
    QMenu* PopupMenu = nullptr;
    bool Pushed() const { return FPushed; }
    void SetPushed(bool Value);
    std::string UpBitmapName, DownBitmapName, FocusedUpBitmapName, FocusedDownBitmapName, OverUpBitmapName,
        OverDownBitmapName, SelectedUpBitmapName, SelectedDownBitmapName, DisabledUpBitmapName, DisabledDownBitmapName;
    // A picture file; when it exists it is the button's own pressed picture.
    void SetStateDownBitmapName(const std::string& FileName);

    // The PC keyboard: PressKey holds the key (OnPress); ReleaseKey, when held, fires
    // OnRelease and the click.
    void PressKey();
    void ReleaseKey();
    bool KeyHeld() const { return FKeyHeld; }
    bool MouseHeld() const { return FMouseHeld; }

    std::function<void()> OnPress;
    std::function<void()> OnRelease;
    std::function<void()> OnClick;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    void Enter();
    void Leave();
    void Click();
    // Draws the named photograph's region; false when there is no such photograph.
    bool DrawVariant(QPainter& Painter, const std::string& Name, bool Inverted);
    // The normal up or down picture with its fallbacks, down to the button-face colour.
    void DrawNormal(QPainter& Painter, bool Pushed);
    // The normal picture recoloured by Pass (the highlight or the darkening layer).
    void DrawNormalThrough(QPainter& Painter, bool Pushed, TEffectsLayer& Pass);
    TEffectsLayer& HighlightPass();
    TEffectsLayer& DarkeningPass();
    void WindowAction();

    bool FPushed = false;
    bool FInside = false;
    bool FHot = false;
    bool FMouseHeld = false;
    bool FKeyHeld = false;
    QImage FStateDown;
    // Made on first use, kept while paints need them.
    std::unique_ptr<TEffectsLayer> FHighlight, FDarkening;
};

enum class TQvSkinTrackBarStyle { qstbsHorizontal, qstbsVertical, qstbsSwitch };

// A switch or slider. A switch shows its photograph rectangle, mirrored left to right at
// Max; the other styles draw a black bar with a silver thumb.
class TQvSkinTrackBar : public TQvSkinControl {
    Q_OBJECT
public:
    explicit TQvSkinTrackBar(TQvSkin* Skin);
    bool Windowed() const override { return true; }

    TQvSkinTrackBarStyle Style = TQvSkinTrackBarStyle::qstbsHorizontal;
    int Min() const { return FMin; }
    int Max() const { return FMax; }
    int Position() const { return FPosition; }
    // Raises Position to Min when below; fires OnChange.
    void SetMin(int Value);
    // Lowers Position to Max when above; fires OnChange.
    void SetMax(int Value);
    // Clamped to [Min, Max]; a change fires OnChange and repaints.
    void SetPosition(int Value);
    // Clamped and repainted without OnChange: the machine moved the switch itself.
    void SetQuickPosition(int Value);
    std::string UpBitmapName = "UpBitmap";

    std::function<void()> OnChange;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void PositionAt(const QPoint& Point);

    int FMin = 0, FMax = 100, FPosition = 0;
    bool FDragging = false;
};

// A lamp: unlit it draws nothing; lit it draws its picture, or without one its region of
// the named photograph. The machine's lamp relay sets Lit.
class TQvSkinBulb : public TQvSkinControl {
    Q_OBJECT
    Q_PROPERTY(bool Lit READ Lit WRITE SetLit)
public:
    explicit TQvSkinBulb(TQvSkin* Skin);

    bool Lit() const { return FLit; }
    // Repaints only on a change.
    void SetLit(bool Value);
    // A missing file leaves the lamp without picture.
    void SetPictureFile(const std::string& FileName);
    const QImage& Picture() const { return FPicture; }
    std::string BitmapName = "UpBitmap";

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    bool FLit = false;
    QImage FPicture;
};

// Finishes a smooth stretch of one photograph in small steps, a quarter of each 55 ms
// tick, while the face shows a quick stretch.
class TSkinTimer : public QObject {
    Q_OBJECT
public:
    TSkinTimer(TQvSkin& Skin, int Slot, const QImage& Photograph, QSize Size);
    // Runs one step; true when the stretch is complete.
    bool Step();
    static constexpr int Interval = 55;

private:
    TQvSkin& FSkin;
    int FSlot;
    QTimer FTimer;
    TQvBitmap FSource;
    TQvBitmap FWork;
    int FRowsDone = 0;
};

// The face control.
class TQvSkin : public QWidget {
    Q_OBJECT
public:
    explicit TQvSkin(QWidget* Parent = nullptr);
    ~TQvSkin() override;

    // The photographs by slot: 0 up, 1 selected, 2 down.
    enum { UpSlot = 0, SelectedSlot = 1, DownSlot = 2 };

    bool AutoAlign() const { return FAutoAlign; }
    // Setting it true realigns.
    void SetAutoAlign(bool Value);
    bool FilterStretch() const { return FFilterStretch; }
    // Stretched copies are filtered smoothly; switching it off drops the copies.
    void SetFilterStretch(bool Value);
    bool BackgroundFilter = true;
    // The skin paints the up photograph as its own background.
    bool InternalFilterStretch = false;
    bool SmoothBulbs = false;

    const QImage& UpBitmap() const { return FPhotographs[UpSlot]; }
    const QImage& SelectedBitmap() const { return FPhotographs[SelectedSlot]; }
    const QImage& DownBitmap() const { return FPhotographs[DownSlot]; }
    // The photograph of that name, or nullptr.
    const QImage* PhotographByName(std::string_view Name) const;

    std::function<void(const std::string& Name)> OnButtonNotify;
    std::function<void(const std::string& Name)> OnButtonDownNotify;
    std::function<void(const std::string& Name)> OnButtonUpNotify;
    std::function<void(const std::string& Name)> OnTrackBarNotify;
    std::function<void(double Fraction)> OnFilteringNotify;
    std::function<void()> OnPaint;

    // Factories; each control becomes a child placed at ScaleRect(Rect). Hint is a
    // language key shown as the control's tool tip.
    TQvSkinButton& AddButton(const std::string& Name, const TSkinRect& Rect, const std::string& Hint);
    TQvSkinTrackBar& AddTrackBar(const std::string& Name, const TSkinRect& Rect, const std::string& Hint);
    TQvSkinBulb& AddBulb(const std::string& Name, const TSkinRect& Rect, const std::string& Hint);
    // Keeps another child (by object name) glued to a photograph rectangle.
    void RegisterRect(const std::string& ComponentName, const TSkinRect& Rect);
    // The first track bar whose SkinName equals Name, or nullptr.
    TQvSkinTrackBar* FindControl(std::string_view Name) const;
    // The first button whose SkinName equals Name, or nullptr.
    TQvSkinButton* FindButton(std::string_view Name) const;
    std::vector<TQvSkinButton*> Buttons() const;

    // Client size over photograph size (both the larger ratio without AutoAlign); 0
    // for an empty up photograph.
    float ScaleX() const;
    float ScaleY() const;
    TSkinRect ScaleRect(const TSkinRect& Rect) const;

    // Rebuilds the face: photographs from the three files (a missing file gives an empty
    // photograph), a control per entry of Controls, the Others created by class name
    // (FaceControlClasses) for Machine, and the grids' placement of buttons. Nominal
    // positions are scaled by the photograph's size over NominalWidth × NominalHeight.
    // Throws EConfigError (or std::runtime_error) for a grid naming a track bar or lamp,
    // an index that is not a number or a second lamp.
    void LoadSkin(const std::string& Folder, const std::string& UpPath, const std::string& DownPath,
                  const std::string& SelectedPath, int NominalWidth, int NominalHeight, const T_Controls& Controls,
                  const T_Others& Others, const T_Grids& Grids, TMachine& Machine);

    // Frees every control and the registered rectangles; the photographs stay.
    void Clear();

    // Copies ScaleRect(PhotoRect) of the named photograph's stretched copy onto DestRect;
    // fills with the button-face colour when there is no such photograph.
    void DrawRegion(QPainter& Painter, const QRect& DestRect, std::string_view Name, const TSkinRect& PhotoRect);

    // Places every control at its scaled rectangle.
    void Realign();

    bool Building() const { return FBuilding; }
    // Called by a filter timer when its stretch is complete.
    void FilterDone(int Slot, const QImage& Copy);
    void FilterProgress(int Slot, double Fraction);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;

private:
    void UpdateStretched();
    void FreeTimers();
    void Place(TQvSkinControl& Control, const std::string& Name, const TSkinRect& Rect, const std::string& Hint);

    bool FAutoAlign = true;
    bool FFilterStretch = true;
    bool FBuilding = false;
    bool FBitmapsChanged = true;
    std::array<QImage, 3> FPhotographs;
    std::array<QImage, 3> FStretched;
    std::array<std::unique_ptr<TSkinTimer>, 3> FTimers;
    std::vector<std::pair<std::string, TSkinRect>> FRegistered;
};

} // namespace qv
