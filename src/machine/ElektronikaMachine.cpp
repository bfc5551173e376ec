#include "machine/ElektronikaMachine.h"

#include "machine/RunControl.h"

#include <span>

namespace qv {

TElektronikaMachine::TElektronikaMachine(const TMachineContext& Context)
    : TMachine(Context), Indicator(AddDevice<TIndicator>("Indicator"))
{
}

void TElektronikaMachine::UpdateIndicator()
{
    TIndicatorText text;
    BuildIndicator(text);
    Indicator.SetValue(text.View());
}

TElektronikaProgrammableMachine::TElektronikaProgrammableMachine(const TMachineContext& Context)
    : TElektronikaMachine(Context), ProgramMemory(AddDevice<TMemory>("ProgramMemory")), FTimer(NewTimer())
{
    SetStepsPerTick(1);
    FTimer->SetInterval(100);
    FTimer->OnTimer = [this] { Tick(); };
    SetCalcSpeed(SpeedNormal);
}

TElektronikaProgrammableMachine::~TElektronikaProgrammableMachine()
{
    FTimer->SetEnabled(false);
}

void TElektronikaProgrammableMachine::ActiveChanged(bool Active)
{
    TElektronikaMachine::ActiveChanged(Active);
    FTimer->SetEnabled(Active && FMode == ModeRunning);
}

void TElektronikaProgrammableMachine::Reset()
{
    FTimer->SetEnabled(false);
    SetMode(ModeCalculation);
    TElektronikaMachine::Reset();
}

void TElektronikaProgrammableMachine::SaveState(TSimulatorWriter& Writer)
{
    TElektronikaMachine::SaveState(Writer);
    Writer.WriteData("Mode", std::span<const std::uint8_t>(&FMode, 1));
    Writer.WriteData("CalcSpeed", std::span<const std::uint8_t>(&FCalcSpeed, 1));
}

void TElektronikaProgrammableMachine::LoadState(TSimulatorReader& Reader)
{
    TElektronikaMachine::LoadState(Reader);
    std::uint8_t mode = FMode;
    std::uint8_t speed = FCalcSpeed;
    Reader.ReadData("Mode", std::span<std::uint8_t>(&mode, 1));
    Reader.ReadData("CalcSpeed", std::span<std::uint8_t>(&speed, 1));
    // A damaged file's unknown mode would leave the keyboards and the display guessing.
    SetMode(mode <= ModeRunning ? mode : ModeCalculation);
    SetCalcSpeed(speed < CalcSpeeds.size() ? speed : SpeedNormal);
}

void TElektronikaProgrammableMachine::SetMode(int Mode)
{
    if (Mode == FMode)
        return;
    FMode = static_cast<std::uint8_t>(Mode);
    // The run timer is on exactly while the machine is active and running: a paused
    // machine that enters running mode (a document loaded while paused) starts when it is
    // resumed.
    if (Mode == ModeCalculation || Mode == ModeRunning)
        FTimer->SetEnabled(Active() && Mode == ModeRunning);
}

void TElektronikaProgrammableMachine::StoreOrExecute(int Code)
{
    if (FMode == ModeProgramming) {
        const int ip = Processor->IP;
        if (ip >= 0 && ip < ProgramMemory.Size())
            ProgramMemory.SetByte(ip, static_cast<std::uint8_t>(Code));
        Processor->SetIP(ip + 1);
        return;
    }
    Processor->Execute(Code);
}

} // namespace qv
