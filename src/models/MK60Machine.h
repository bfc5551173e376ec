#pragma once

#include "machine/ElektronikaMachine.h"
#include "models/MK60.h"
#include "models/MK60Keyboard.h"

#include <string_view>

// The MK-60 calculator: display "Indicator", "Processor" and "Keyboard", in that order; no
// switch and no lamp, the display on from the start.

namespace qv {

class TMK60Machine : public TElektronikaMachine {
public:
    static constexpr std::string_view StaticClassName = "TMK60Machine";

    explicit TMK60Machine(const TMachineContext& Context);

    std::string_view ClassName() const override { return StaticClassName; }
    // Every control event is a key press, handled while the display is on and the machine
    // active; afterwards, in every case, the application refreshes everything
    // (Host().UpdateAll()).
    void Control(int Id, int Value) override;
    // After the range limits: the number with its sign behind it, then "e" in the error and
    // overflow states and "p" while the memory holds a number.
    void BuildIndicator(TIndicatorText& Text) override;

    TMK60& MK60() const { return FProcessor; }
    TMK60Keyboard& Keyboard() const { return FKeyboard; }

private:
    TMK60& FProcessor;
    TMK60Keyboard& FKeyboard;
};

} // namespace qv
