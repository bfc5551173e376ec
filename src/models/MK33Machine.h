#pragma once

#include "machine/ElektronikaMachine.h"
#include "models/MK33.h"
#include "models/MK33Keyboard.h"

#include <string_view>

// The MK-33 calculator: display "Indicator", "Processor" and "Keyboard", in that order; no
// switch and no lamp, the display on from the start.

namespace qv {

class TMK33Machine : public TElektronikaMachine {
public:
    static constexpr std::string_view StaticClassName = "TMK33Machine";

    explicit TMK33Machine(const TMachineContext& Context);

    std::string_view ClassName() const override { return StaticClassName; }
    // Every control event is a key press, handled while the display is on and the machine
    // active; afterwards, in every case, the application refreshes everything
    // (Host().UpdateAll()).
    void Control(int Id, int Value) override;
    // After the range limits: the number with its sign behind it; the error shows as eight
    // blanks and "-". The overflow has no mark of its own.
    void BuildIndicator(TIndicatorText& Text) override;

    TMK33& MK33() const { return FProcessor; }
    TMK33Keyboard& Keyboard() const { return FKeyboard; }

private:
    TMK33& FProcessor;
    TMK33Keyboard& FKeyboard;
};

} // namespace qv
