/*
 * Wires the MK-60 machine from its processor and keyboard, and builds its display text from the
 * processor's state.
 */
#include "models/MK60Machine.h"


namespace qv {

namespace {

TMK60& CreateProcessor(TElektronikaMachine& Machine)
{
    // The processor is registered and set as the machine's Processor before the keyboard is added,
    // because the keyboard is made with it.
    TMK60& processor = Machine.AddDevice<TMK60>("Processor");
    Machine.Processor = &processor;
    return processor;
}

} // namespace

TMK60Machine::TMK60Machine(const TMachineContext& Context)
    : TElektronikaMachine(Context), FProcessor(CreateProcessor(*this)), FKeyboard(AddDevice<TMK60Keyboard>("Keyboard", FProcessor))
{
}

// The id is ignored and Value is the key. The refresh follows even when the key is ignored.
void TMK60Machine::Control(int, int Value)
{
    if (Indicator.On() && Active())
        FKeyboard.PressKey(Value);
    Host().UpdateAll();
}

void TMK60Machine::BuildIndicator(TIndicatorText& Text)
{
    FProcessor.EnforceRange();
    Text.Clear();
    FProcessor.NumberText(Text, true);
    if (FProcessor.State == SchemeOverflow || FProcessor.State == SchemeError)
        Text.Append('e');
    if (!TB318AScheme::IsZero(FProcessor.Registers[0]))
        Text.Append('p');
}

} // namespace qv
