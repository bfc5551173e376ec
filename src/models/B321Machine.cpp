#include "models/B321Machine.h"

namespace qv {

namespace {

TB321& CreateProcessor(TElektronikaProgrammableMachine& Machine)
{
    Machine.ProgramMemory.SetSize(B321ProgramSize);
    TB321& processor = Machine.AddDevice<TB321>("Processor");
    processor.ProgramMemory = &Machine.ProgramMemory;
    Machine.Processor = &processor;
    return processor;
}

} // namespace

TB321Machine::TB321Machine(const TMachineContext& Context)
    : TElektronikaProgrammableMachine(Context), FProcessor(CreateProcessor(*this)), FKeyboard(AddDevice<TB321Keyboard>("Keyboard"))
{
}

void TB321Machine::Control(int Id, int Value)
{
    if (Id == B321PowerSwitch) {
        Indicator.SetOn(Value == 1);
        Reset();
        return;
    }
    if (!Indicator.On() || !Active())
        return;
    FKeyboard.PressKey(Value);
    TIndicatorText text;
    BuildIndicator(text);
}

void TB321Machine::GetSwitch(int Index, int& Id, int& Position) const
{
    if (Index == 0) {
        Id = B321PowerSwitch;
        Position = Indicator.On() ? 1 : 0;
    }
}

void TB321Machine::SetMode(int Mode)
{
    TElektronikaProgrammableMachine::SetMode(Mode);
    if (FProcessor.State == B321ErrorShown || FProcessor.State == B321Error)
        FProcessor.State = B321ResultShown;
}

void TB321Machine::BuildIndicator(TIndicatorText& Text)
{
    FProcessor.BuildText(Mode(), Text);
}

void TB321Machine::RefreshDisplayPlaces()
{
    FProcessor.BuildPlaces(Mode());
}

void TB321Machine::UpdateIndicator()
{
    TIndicatorText text;
    BuildIndicator(text);
    if (Indicator.DigitNum() != 15) {
        Indicator.SetValue(text.View());
        return;
    }
    const std::string_view t = text.View();
    const std::size_t split = t.size() >= 3 ? t.size() - 3 : 0;
    TIndicatorText wide;
    wide.Append(' ');
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (i == split)
            wide.Append(' ');
        wide.Append(t[i]);
    }
    wide.Append(' ');
    Indicator.SetValue(wide.View());
}

} // namespace qv
