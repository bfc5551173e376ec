/*
 * Builds the B3-19M machine from its processor and keyboard devices, then routes switch moves and
 * key presses to them.
 */
#include "models/B319MMachine.h"

namespace qv {

namespace {

TB319M& CreateProcessor(TElektronikaMachine& Machine)
{
    TB319M& processor = Machine.AddDevice<TB319M>("Processor");
    // The base machine reaches the processor through this pointer.
    Machine.Processor = &processor;
    return processor;
}

} // namespace

TB319MMachine::TB319MMachine(const TMachineContext& Context)
    : TElektronikaMachine(Context), FProcessor(CreateProcessor(*this)), FKeyboard(AddDevice<TB319MKeyboard>("Keyboard", FProcessor))
{
}

void TB319MMachine::Control(int Id, int Value)
{
    if (Id == B319MPowerSwitch) {
        // Position 0 turns the display on, and any move of the switch resets the machine.
        Indicator.SetOn(Value == 0);
        Reset();
        return;
    }
    // Keys act only while the display is on and the machine is Active.
    if (Indicator.On() && Active())
        FKeyboard.PressKey(Value);
}

void TB319MMachine::GetSwitch(int Index, int& Id, int& Position) const
{
    if (Index == 0) {
        Id = B319MPowerSwitch;
        // The position is read back from the display: 0 when on, 1 when off.
        Position = Indicator.On() ? 0 : 1;
    }
}

void TB319MMachine::BuildIndicator(TIndicatorText& Text)
{
    FProcessor.MarkedText(Text, '*');
}

} // namespace qv
