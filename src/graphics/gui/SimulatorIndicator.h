#pragma once

#include "graphics/gui/QvControls.h"
#include "machine/DeviceModel.h"
#include "machine/Devices.h"
#include "platform/ClassRegistry.h"

#include <QElapsedTimer>
#include <QRect>
#include <QTimer>

#include <string>
#include <string_view>

// The controls of the face that show the machine's display and relay its lamps, and the
// list the face construction creates them from by class name.

namespace qv {

// The display: draws the shared graphic "Indicator" (its own graphic borrows it with
// stReplace) from the machine's first TIndicator, at double resolution, slanted, blurred
// and stretched back to the control's size. The device must outlive the control.
//
// Only what changed is painted again: a change of the device or of the graphic draws the
// segments anew, at most once per frame of the screen however often it changes, and
// repaints the columns whose pixels differ from those on the screen; a change that moves
// no pixel paints nothing.
class TSimulatorIndicator : public TQvCustomControl {
    Q_OBJECT
public:
    static constexpr std::string_view StaticClassName = "TSimulatorIndicator";

    // Binds to the machine's first TIndicator (if any) as its change handler: each change
    // refreshes the layer at once and the picture on the screen through the event loop.
    TSimulatorIndicator(TMachine& Machine, QWidget* Parent);
    ~TSimulatorIndicator() override;

    TIndicator* Indicator() const { return FIndicator; }
    // Copies the device's settings into the layer named "Indicator" of the graphic (or its
    // source), inside one update bracket of the layer; an off device gets an empty Value.
    // Nothing without a device or without such a layer.
    void UpdateGraphic() override;
    // Renders the display into Target at Target's size, exactly as the control paints.
    void Render(TQvBitmap& Target);

protected:
    // Paints the columns of the event's rectangle, from the segments as last drawn; drawn
    // anew first when a change is still waiting or the size changed.
    void paintEvent(QPaintEvent* Event) override;

private:
    // Asks the event loop for Refresh: at once when the last one is a frame ago, else at
    // the end of its frame. Changes until then are taken in by that one refresh.
    void ScheduleRefresh();
    // Draws the segments anew when a change is waiting and repaints what moved.
    void Refresh();
    // Draws the segments for the control's size into FShown and returns the part of the
    // control whose pixels changed (all of it after a change of size).
    QRect DrawShown();
    // The graphic drawn at twice Width × Height and slanted: the display before its blur.
    void Compose(TQvBitmap& Drawn, int Width, int Height);
    // Blurs the columns of Drawn under the control columns [Left, Right) and stretches them
    // onto those columns of Target (half Drawn's size), with the same pixels as a whole
    // picture gets: the blurred band is widened by the blur's radius.
    void Finish(TQvBitmap& Drawn, TQvBitmap& Target, int Left, int Right);

    TIndicator* FIndicator = nullptr;
    // The segments as on the screen; those drawn anew to compare with them (and Render's).
    TQvBitmap FShown;
    TQvBitmap FDrawn;
    // The columns being blurred.
    TQvBitmap FBand;
    bool FUpdating = false;
    // A change of the device or the graphic that FShown does not show yet.
    bool FStale = true;
    bool FRefreshQueued = false;
    QTimer FFrameTimer;
    QElapsedTimer FSinceRefresh;
};

// Relays the lamps: for every TBulb of the machine it is the change handler, and sets the
// "Lit" property of every skin lamp (a sibling widget declaring a Qt property "Lit") to
// the lit state of the machine's first TBulb. Invisible.
class TSimulatorBulb : public TQvCustomControl {
    Q_OBJECT
public:
    static constexpr std::string_view StaticClassName = "TSimulatorBulb";
    TSimulatorBulb(TMachine& Machine, QWidget* Parent);
    ~TSimulatorBulb() override;

private:
    void BulbChanged();
    TMachine& FMachine;
};

// A face control class: its name and its factory, which makes the control a child of Skin.
struct TFaceControlClass {
    std::string_view Name;
    QWidget* (*Create)(TMachine& Machine, QWidget* Skin);
};

// The face control classes by name, for building a face from its description.
using TFaceControlClasses = TClassRegistry<TFaceControlClass>;
// The process-wide list; TSimulatorIndicator and TSimulatorBulb are registered in it from
// the start.
TFaceControlClasses& FaceControlClasses();

// A new control of the registered class ClassName as a child of Skin; nullptr for an
// unknown class.
QWidget* NewFaceControl(std::string_view ClassName, TMachine& Machine, QWidget* Skin);

} // namespace qv
