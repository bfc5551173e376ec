#pragma once

#include "machine/ElektronikaMachine.h"
#include "models/B319M.h"
#include "models/B319MKeyboard.h"

#include <string_view>

// The B3-19M calculator: display "Indicator", "Processor" and "Keyboard", in that order;
// a power switch. It has no angle switch: it computes in radians unless a document says
// otherwise.

namespace qv {

// Control id of the power switch.
inline constexpr int B319MPowerSwitch = 20;

class TB319MMachine : public TElektronikaMachine {
public:
    static constexpr std::string_view StaticClassName = "TB319MMachine";

    explicit TB319MMachine(const TMachineContext& Context);

    std::string_view ClassName() const override { return StaticClassName; }
    // Id 20: the power switch (on in position 0), which resets the calculator. Any other
    // id is a key press, handled while the display is on and the machine active.
    void Control(int Id, int Value) override;
    int SwitchCount() const override { return 1; }
    // Switch 0: id 20, position 0 when on and 1 when off.
    void GetSwitch(int Index, int& Id, int& Position) const override;
    // After the range limits: the number with its sign in front; the overflow and error
    // states carry the mark "*".
    void BuildIndicator(TIndicatorText& Text) override;

    TB319M& B319M() const { return FProcessor; }
    TB319MKeyboard& Keyboard() const { return FKeyboard; }

private:
    TB319M& FProcessor;
    TB319MKeyboard& FKeyboard;
};

} // namespace qv
