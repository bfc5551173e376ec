#pragma once

#include "machine/ElektronikaMachine.h"
#include "models/B334.h"
#include "models/B334Keyboard.h"

#include <string_view>

// The B3-34 calculator: display "Indicator", 98-step "ProgramMemory", processor
// "Processor" and "Keyboard", in that order; a power switch and an angle switch.

namespace qv {

// Control ids of the switches.
inline constexpr int B334PowerSwitch = 30;
inline constexpr int B334AngleSwitch = 31;
inline constexpr int B334ProgramSize = 98;

class TB334Machine : public TElektronikaProgrammableMachine {
public:
    static constexpr std::string_view StaticClassName = "TB334Machine";

    TB334Machine();

    std::string_view ClassName() const override { return StaticClassName; }
    // Id 30: the power switch (position 1 on), which resets the machine. Id 31: the angle
    // switch, 0 radians, 1 degrees, other positions ignored. Any other id is a key press,
    // handled while the display is on and the machine active; the display places are
    // rebuilt after it.
    void Control(int Id, int Value) override;
    int SwitchCount() const override { return 2; }
    // Switch 0: id 30, position 1 when the display is on. Switch 1: id 31, position 1 for
    // degrees, 0 for radians, untouched for grads.
    void GetSwitch(int Index, int& Id, int& Position) const override;
    // The inherited mode change; leaving for calculation mode or entering programming
    // mode finishes a number being entered.
    void SetMode(int Mode) override;
    // Calculation and running modes show X (or the number being entered, or the error);
    // programming mode shows the three steps before IP and IP.
    void BuildIndicator(TIndicatorText& Text) override;

    TB334& B334() const { return FProcessor; }
    TB334Keyboard& Keyboard() const { return FKeyboard; }

private:
    TB334& FProcessor;
    TB334Keyboard& FKeyboard;
};

} // namespace qv
