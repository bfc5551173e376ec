#include "models/B334Machine.h"

namespace qv {

namespace {

TB334& CreateProcessor(TElektronikaProgrammableMachine& Machine)
{
    Machine.ProgramMemory.SetSize(B334ProgramSize);
    TB334& processor = Machine.AddDevice<TB334>("Processor");
    processor.ProgramMemory = &Machine.ProgramMemory;
    Machine.Processor = &processor;
    return processor;
}

} // namespace

TB334Machine::TB334Machine()
    : FProcessor(CreateProcessor(*this)), FKeyboard(AddDevice<TB334Keyboard>("Keyboard"))
{
}

void TB334Machine::Control(int Id, int Value)
{
    if (Id == B334PowerSwitch) {
        Indicator.SetOn(Value == 1);
        Reset();
        return;
    }
    if (Id == B334AngleSwitch) {
        if (Value == 0)
            FProcessor.Angle = AngleRadians;
        else if (Value == 1)
            FProcessor.Angle = AngleDegrees;
        return;
    }
    if (!Indicator.On() || !Active())
        return;
    FKeyboard.PressKey(Value);
    // FinishEntry reads the entered digits from the display places.
    TIndicatorText text;
    BuildIndicator(text);
}

void TB334Machine::GetSwitch(int Index, int& Id, int& Position) const
{
    if (Index == 0) {
        Id = B334PowerSwitch;
        Position = Indicator.On() ? 1 : 0;
    } else if (Index == 1) {
        Id = B334AngleSwitch;
        if (FProcessor.Angle == AngleDegrees)
            Position = 1;
        else if (FProcessor.Angle == AngleRadians)
            Position = 0;
    }
}

void TB334Machine::SetMode(int Mode)
{
    const int old = this->Mode();
    TElektronikaProgrammableMachine::SetMode(Mode);
    if ((Mode != old && Mode == ModeCalculation) || Mode == ModeProgramming)
        FProcessor.FinishEntry();
}

void TB334Machine::BuildIndicator(TIndicatorText& Text)
{
    FProcessor.BuildDisplay(Mode());
    FProcessor.DisplayText(Text);
}

} // namespace qv
