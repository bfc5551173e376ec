#include "machine/RunControl.h"

#include "machine/ElektronikaMachine.h"

#include <cstdint>

namespace qv {

void TElektronikaProgrammableMachine::SetCalcSpeed(int Speed)
{
    FCalcSpeed = static_cast<std::uint8_t>(Speed);
    if (Speed < 0 || Speed >= static_cast<int>(CalcSpeeds.size()))
        return;
    const TCalcSpeedInfo& info = CalcSpeeds[static_cast<std::size_t>(Speed)];
    SetStepsPerTick(info.StepsPerTick);
    FTimer->SetInterval(info.Interval);
}

void TElektronikaProgrammableMachine::Tick()
{
    if (StepsPerTick() > MaxStepsPerTick)
        SetStepsPerTick(MaxStepsPerTick);
    const bool byTime = !StepMode() && FCalcSpeed == SpeedMaximum;
    int budget = StepMode() ? StepCount : byTime ? 0 : StepsPerTick();
    IClock& clock = Clock();
    const std::uint32_t start = clock.TickCount();
    const std::int64_t timeLimit = FTimer->Interval() - MaximumSpeedMargin;
    TElektronikaProcessor& processor = *Processor;
    const int size = ProgramMemory.Size();

    while (FMode == ModeRunning &&
           (byTime ? static_cast<std::int64_t>(clock.TickCount() - start) < timeLimit : budget > 0)) {
        const int address = processor.IP;
        processor.Execute(address >= 0 && address < size ? ProgramMemory.GetByte(address) : 0);
        RefreshDisplayPlaces();
        if (processor.IP == address) {
            int next = address + 1;
            if (next > size - 1)
                next = 0;
            processor.SetIP(next);
        }
        --budget;
        if (OnBreak && OnBreak(*this)) {
            SetActive(false);
            return;
        }
    }
    if (StepMode())
        SetActive(false);
    if (FMode != ModeRunning)
        FTimer->SetEnabled(false);
}

void TElektronikaProgrammableMachine::StepProgram()
{
    if (FMode != ModeCalculation)
        return;
    TElektronikaProcessor& processor = *Processor;
    const int size = ProgramMemory.Size();
    const int address = processor.IP;
    StoreMode(ModeRunning);
    processor.Execute(address >= 0 && address < size ? ProgramMemory.GetByte(address) : 0);
    if (processor.IP == address)
        processor.IP = address + 1;
    StoreMode(ModeCalculation);
    if (processor.IP > size - 1 || processor.IP < 0)
        processor.IP = 0;
}

} // namespace qv
