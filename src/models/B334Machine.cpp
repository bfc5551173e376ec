/*
 * Builds the calculator around a processor and keyboard and routes the face's controls to them.
 * The processor is created in the constructor's initializer before the keyboard is added, so the
 * machine's Processor and program memory are set first. Control handles the power switch (display
 * on in position 1, then a reset) and the angle switch. Other controls go to the keyboard as key
 * numbers, but only while the display is on and the machine is active, and the indicator is
 * rebuilt after each key. The chip-exact flag is saved only when it is on.
 */
#include "models/B334Machine.h"

#include <algorithm>

namespace qv {

namespace {

TB334* CreateProcessor(TElektronikaProgrammableMachine& Machine)
{
    Machine.ProgramMemory.SetSize(B334ProgramSize);
    TB334& processor = Machine.AddDevice<TB334>("Processor");
    processor.ProgramMemory = &Machine.ProgramMemory;
    Machine.Processor = &processor;
    return &processor;
}

} // namespace

TB334Machine::TB334Machine(const TMachineContext& Context)
    : TElektronikaProgrammableMachine(Context), FProcessor(CreateProcessor(*this)), FKeyboard(&AddDevice<TB334Keyboard>("Keyboard"))
{
}

void TB334Machine::Control(int Id, int Value)
{
    if (Id == PowerSwitchId()) {
        Indicator.SetOn(Value == 1);
        Reset();
        return;
    }
    if (Id == AngleSwitchId()) {
        const std::span<const int> units = AngleSwitchUnits();
        // A position outside the switch leaves the angle unit unchanged; for example, position 2
        // on a two-unit switch does nothing.
        if (Value >= 0 && Value < static_cast<int>(units.size()))
            FProcessor->Angle = units[static_cast<std::size_t>(Value)];
        return;
    }
    if (!Indicator.On() || !Active())
        return;
    FKeyboard->PressKey(Value);
    // FinishEntry reads the entered digits from the display places.
    TIndicatorText text;
    BuildIndicator(text);
}

void TB334Machine::GetSwitch(int Index, int& Id, int& Position) const
{
    if (Index == 0) {
        Id = PowerSwitchId();
        Position = Indicator.On() ? 1 : 0;
    } else if (Index == 1) {
        Id = AngleSwitchId();
        const std::span<const int> units = AngleSwitchUnits();
        const auto found = std::find(units.begin(), units.end(), FProcessor->Angle);
        // A unit the switch does not list, such as grads on a two-position switch, leaves Position
        // as the caller passed it.
        if (found != units.end())
            Position = static_cast<int>(found - units.begin());
    }
}

void TB334Machine::SetMode(int Mode)
{
    const int old = this->Mode();
    TElektronikaProgrammableMachine::SetMode(Mode);
    // A number being entered moves into X on a change to calculation mode, or on any setting of
    // programming mode.
    if ((Mode != old && Mode == ModeCalculation) || Mode == ModeProgramming)
        FProcessor->FinishEntry();
}

void TB334Machine::SaveState(TSimulatorWriter& Writer)
{
    TElektronikaProgrammableMachine::SaveState(Writer);
    if (ChipExact())
        Writer.WriteBoolean("ChipExact", true);
}

void TB334Machine::LoadState(TSimulatorReader& Reader)
{
    // The flag defaults to false, so a state without the field loads with the chip-exact mode off.
    SetChipExact(Reader.ReadBoolean("ChipExact", false));
    TElektronikaProgrammableMachine::LoadState(Reader);
}

void TB334Machine::RefreshDisplayPlaces()
{
    FProcessor->BuildDisplay(Mode());
}

void TB334Machine::BuildIndicator(TIndicatorText& Text)
{
    FProcessor->BuildDisplay(Mode());
    FProcessor->DisplayText(Text);
}

} // namespace qv
