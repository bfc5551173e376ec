#pragma once

#include "machine/ElektronikaMachine.h"
#include "models/B321.h"
#include "models/B321Keyboard.h"

#include <string_view>

// The B3-21 calculator: display "Indicator", 60-step "ProgramMemory", processor
// "Processor" and "Keyboard", in that order, and a power switch.

namespace qv {

// Control id of the power switch.
inline constexpr int B321PowerSwitch = 29;

class TB321Machine : public TElektronikaProgrammableMachine {
public:
    static constexpr std::string_view StaticClassName = "TB321Machine";

    explicit TB321Machine(const TMachineContext& Context);

    std::string_view ClassName() const override { return StaticClassName; }
    // Id 29: the power switch (position 1 on); switching either way resets the machine,
    // program memory included. Any other id is a key press, handled while the display is
    // on and the machine active; the display text is brought up to date after it, since
    // the exponent entry shows the mantissa as it was last displayed.
    void Control(int Id, int Value) override;
    int SwitchCount() const override { return 1; }
    // Switch 0: id 29, position 1 when the display is on.
    void GetSwitch(int Index, int& Id, int& Position) const override;
    // The inherited mode change; any mode change clears a shown error.
    void SetMode(int Mode) override;
    // Programming mode shows the three steps before IP and IP's address; the other modes
    // show X, the number being entered or the error. Does not allocate.
    void BuildIndicator(TIndicatorText& Text) override;
    // The text of BuildIndicator; a display of 15 digits gets it widened to a blank, the
    // mantissa part, a blank, the exponent part and a blank.
    void UpdateIndicator() override;

    TB321& B321() const { return FProcessor; }
    TB321Keyboard& Keyboard() const { return FKeyboard; }

protected:
    // After a program step only the text the processor keeps is rebuilt.
    void RefreshDisplayPlaces() override;

private:
    TB321& FProcessor;
    TB321Keyboard& FKeyboard;
};

} // namespace qv
