/*
 * Builds the B3-18A machine from its processor, keyboard and lamp, and routes control events: the
 * two switches by id, every other value as a key number. The processor is created first because
 * the keyboard holds a reference to it.
 */
#include "models/B318AMachine.h"

namespace qv {

namespace {

TB318A& CreateProcessor(TElektronikaMachine& Machine)
{
    TB318A& processor = Machine.AddDevice<TB318A>("Processor");
    Machine.Processor = &processor;
    return processor;
}

} // namespace

TB318AMachine::TB318AMachine(const TMachineContext& Context)
    : TElektronikaMachine(Context), FProcessor(CreateProcessor(*this)),
      FKeyboard(AddDevice<TB318AKeyboard>("Keyboard", FProcessor)),
      FBulb(AddDevice<TBulb>("B318ABULB"))
{
}

void TB318AMachine::Control(int Id, int Value)
{
    if (Id == B318APowerSwitch) {
        Indicator.SetOn(Value == OnPosition());
        // Either power position resets the machine; the indicator is on only in OnPosition().
        Reset();
        return;
    }
    if (Id == B318AAngleSwitch) {
        // Other values leave the angle switch where it is.
        if (Value == 0 || Value == 1)
            FProcessor.AngleSwitch = static_cast<std::uint8_t>(Value);
        return;
    }
    // Keys do nothing while the indicator is off.
    if (Indicator.On() && Active())
        FKeyboard.PressKey(Value);
}

void TB318AMachine::GetSwitch(int Index, int& Id, int& Position) const
{
    if (Index == 0) {
        Id = B318APowerSwitch;
        // With OnPosition 0 the off position reads as 1.
        Position = Indicator.On() ? OnPosition() : 1 - OnPosition();
    } else if (Index == 1) {
        Id = B318AAngleSwitch;
        Position = FProcessor.AngleSwitch;
    }
}

void TB318AMachine::UpdateIndicator()
{
    TElektronikaMachine::UpdateIndicator();
    FBulb.SetLit(Indicator.On());
}

void TB318AMachine::BuildIndicator(TIndicatorText& Text)
{
    FProcessor.MarkedText(Text, OverflowMark());
}

} // namespace qv
