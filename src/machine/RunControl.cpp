#include "machine/RunControl.h"

#include "machine/ElektronikaMachine.h"

#include <algorithm>
#include <cstdint>

namespace qv {

namespace {

// At maximum speed the clock is read after a run of steps sized to take about a quarter of
// a millisecond, so a tick ends well within a millisecond of its budget while the clock
// costs next to nothing beside the steps.
constexpr std::int64_t ClockReadsPerMillisecond = 4;
constexpr int MaxStepsPerClockRead = 1 << 20;

} // namespace

void TElektronikaProgrammableMachine::SetCalcSpeed(int Speed)
{
    FCalcSpeed = static_cast<std::uint8_t>(Speed);
    if (Speed < 0 || Speed >= static_cast<int>(CalcSpeeds.size()))
        return;
    const TCalcSpeedInfo& info = CalcSpeeds[static_cast<std::size_t>(Speed)];
    SetStepsPerTick(info.StepsPerTick);
    FTimer->SetInterval(info.Interval);
    FTimer->SetContinuous(info.Continuous);
}

void TElektronikaProgrammableMachine::Tick()
{
    if (StepsPerTick() > MaxStepsPerTick)
        SetStepsPerTick(MaxStepsPerTick);
    const bool byTime = !StepMode() && FCalcSpeed == SpeedMaximum;
    const bool broken = byTime ? RunForTime() : RunSteps(StepMode() ? StepCount : StepsPerTick());
    if (broken) {
        SetActive(false);
        return;
    }
    if (StepMode())
        SetActive(false);
    if (FMode != ModeRunning)
        FTimer->SetEnabled(false);
}

bool TElektronikaProgrammableMachine::RunStep()
{
    TElektronikaProcessor& processor = *Processor;
    const int size = ProgramMemory.Size();
    const int address = processor.IP;
    processor.Execute(address >= 0 && address < size ? ProgramMemory.GetByte(address) : processor.CodePast(address));
    processor.BuildPlaces(FMode);
    if (processor.IP == address)
        processor.SetIP(address + 1 > processor.LastAddress() ? 0 : address + 1);
    return OnBreak && OnBreak(*this);
}

bool TElektronikaProgrammableMachine::RunSteps(int Count)
{
    for (; Count > 0 && FMode == ModeRunning; --Count) {
        if (RunStep())
            return true;
    }
    return false;
}

bool TElektronikaProgrammableMachine::RunForTime()
{
    IClock& clock = Clock();
    const std::uint32_t start = clock.TickCount();
    const std::int64_t timeLimit = FTimer->Interval() - MaximumSpeedMargin;
    std::int64_t elapsed = 0;
    std::int64_t steps = 0;
    while (FMode == ModeRunning && elapsed < timeLimit) {
        if (RunSteps(FStepsPerClockRead))
            return true;
        steps += FStepsPerClockRead;
        elapsed = static_cast<std::uint32_t>(clock.TickCount() - start);
        // Under a millisecond so far: the next run may be as long as all before it.
        // Otherwise the rate measured in this tick sizes the runs.
        FStepsPerClockRead = elapsed == 0
                                 ? std::min(FStepsPerClockRead * 2, MaxStepsPerClockRead)
                                 : static_cast<int>(std::clamp<std::int64_t>(
                                       steps / (elapsed * ClockReadsPerMillisecond), 1, MaxStepsPerClockRead));
    }
    return false;
}

void TElektronikaProgrammableMachine::StepProgram()
{
    if (FMode != ModeCalculation)
        return;
    TElektronikaProcessor& processor = *Processor;
    const int size = ProgramMemory.Size();
    const int address = processor.IP;
    StoreMode(ModeRunning);
    processor.Execute(address >= 0 && address < size ? ProgramMemory.GetByte(address) : processor.CodePast(address));
    if (processor.IP == address)
        processor.IP = address + 1;
    StoreMode(ModeCalculation);
    if (processor.IP > processor.LastAddress() || processor.IP < 0)
        processor.IP = 0;
}

} // namespace qv
