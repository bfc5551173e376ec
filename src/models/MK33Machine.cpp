/*
 * Builds the MK-33 machine from its processor, set as the machine's Processor, and a keyboard
 * bound to it. Key presses reach the keyboard only while the display is on and the machine is
 * active, and all views are refreshed after every control event.
 */
#include "models/MK33Machine.h"


namespace qv {

namespace {

TMK33& CreateProcessor(TElektronikaMachine& Machine)
{
    TMK33& processor = Machine.AddDevice<TMK33>("Processor");
    Machine.Processor = &processor;
    return processor;
}

} // namespace

TMK33Machine::TMK33Machine(const TMachineContext& Context)
    : TElektronikaMachine(Context), FProcessor(CreateProcessor(*this)), FKeyboard(AddDevice<TMK33Keyboard>("Keyboard", FProcessor))
{
}

void TMK33Machine::Control(int, int Value)
{
    if (Indicator.On() && Active())
        FKeyboard.PressKey(Value);
    Host().UpdateAll();
}

void TMK33Machine::BuildIndicator(TIndicatorText& Text)
{
    FProcessor.EnforceRange();
    Text.Clear();
    if (FProcessor.State == SchemeError) {
        for (int i = 0; i < 8; ++i)
            Text.Append(' ');
        Text.Append('-');
        return;
    }
    FProcessor.NumberText(Text, true);
}

} // namespace qv
