#pragma once

#include "graphics/gui/QvControls.h"
#include "machine/DeviceModel.h"
#include "machine/Devices.h"
#include "platform/ClassRegistry.h"

#include <string>
#include <string_view>

// The controls of the face that show the machine's display and relay its lamps, and the
// list the face construction creates them from by class name.

namespace qv {

// The display: draws the shared graphic "Indicator" (its own graphic borrows it with
// stReplace) from the machine's first TIndicator, at double resolution, slanted, blurred
// and stretched back to the control's size. The device must outlive the control.
class TSimulatorIndicator : public TQvCustomControl {
    Q_OBJECT
public:
    static constexpr std::string_view StaticClassName = "TSimulatorIndicator";

    // Binds to the machine's first TIndicator (if any) as its change handler: each change
    // refreshes the layer and repaints at once.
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
    void paintEvent(QPaintEvent* Event) override;

private:
    TIndicator* FIndicator = nullptr;
    TQvBitmap FWork;
    bool FUpdating = false;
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
