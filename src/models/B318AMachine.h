#pragma once

#include "machine/Devices.h"
#include "machine/ElektronikaMachine.h"
#include "models/B318A.h"
#include "models/B318AKeyboard.h"

#include <string_view>

// The B3-18A calculator: display "Indicator", "Processor", "Keyboard" and the lamp
// "B318ABULB", in that order; a power switch and a degrees/radians switch.

namespace qv {

// Control ids of the switches.
inline constexpr int B318APowerSwitch = 20;
inline constexpr int B318AAngleSwitch = 21;

class TB318AMachine : public TElektronikaMachine {
public:
    static constexpr std::string_view StaticClassName = "TB318AMachine";

    explicit TB318AMachine(const TMachineContext& Context);

    std::string_view ClassName() const override { return StaticClassName; }
    // Id 20: the power switch (on in OnPosition), which resets the calculator. Id 21: the
    // angle switch, 0 degrees, 1 radians, other positions ignored. Any other id is a key
    // press, handled while the display is on and the machine active.
    void Control(int Id, int Value) override;
    int SwitchCount() const override { return 2; }
    // Switch 0: id 20 and the power switch's position. Switch 1: id 21 and AngleSwitch.
    void GetSwitch(int Index, int& Id, int& Position) const override;
    // The display text, then the lamp lit while the calculator is switched on.
    void UpdateIndicator() override;
    // After the range limits: the number with its sign in front; the overflow and error
    // states carry the mark (OverflowMark).
    void BuildIndicator(TIndicatorText& Text) override;

    TB318A& B318A() const { return FProcessor; }
    TB318AKeyboard& Keyboard() const { return FKeyboard; }
    TBulb& Bulb() const { return FBulb; }

protected:
    // The position of the power switch in which the calculator is on.
    virtual int OnPosition() const { return 0; }
    // The display character of the overflow and error mark.
    virtual char OverflowMark() const { return '*'; }

private:
    TB318A& FProcessor;
    TB318AKeyboard& FKeyboard;
    TBulb& FBulb;
};

} // namespace qv
