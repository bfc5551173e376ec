/*
 * The Elektronika bases: a local TIndicatorText is built from the processor state and stored into
 * the Indicator device, and the service fields expose the display, the program counter, the
 * processor's fields and options. Programmable models keep the mode byte, the calculation speed
 * and the run timer in step: Reset and LoadState go through SetMode, and ActiveChanged applies the
 * same rule (timer on only while active and running). Keyboards hand finished commands to
 * StoreOrExecute, which writes program memory or executes.
 */
#include "machine/ElektronikaMachine.h"

#include "machine/DisplayText.h"
#include "machine/RunControl.h"
#include "platform/NumberText.h"

#include <cstdint>
#include <span>
#include <string>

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

void TElektronikaMachine::DeclareServiceFields(TServiceFields& Fields)
{
    // The getter rebuilds the text on every read; the null setter together with ReadOnly makes the
    // field display-only.
    Fields.Display.push_back(TextField("SSovietIndicatorRegister", [this] {
        TIndicatorText text;
        BuildIndicator(text);
        return DisplayTextToUtf8(text.View());
    }, nullptr));
    Fields.Display.back().ReadOnly = true;
    // Without a processor only the display field is offered.
    if (!Processor)
        return;
    TElektronikaProcessor& processor = *Processor;
    Fields.Counter.push_back(TextField(
        "SSovietPC", [&processor] { return std::to_string(processor.IP); },
        [&processor](std::string_view Text) {
            // Setter and validator parse alike: text that is not an Int32 is refused by the
            // validator and ignored by the setter, leaving IP as it was.
            std::int32_t address = 0;
            if (TryTextToInt32(Text, address))
                processor.SetIP(address);
        },
        [](std::string_view Text) {
            std::int32_t address = 0;
            return TryTextToInt32(Text, address);
        }));
    processor.DeclareServiceFields(Fields);
    if (!OffersChipExact())
        return;
    TServiceField chipExact;
    chipExact.Key = "SSovietChipExact";
    chipExact.Items = {"SSovietRulesExact", "SSovietChipExactOn"};
    // Item 1 is the chips' answers and item 0 the written rules; any index other than 1 turns the
    // mode off.
    chipExact.Index = [this] { return ChipExact() ? 1 : 0; };
    chipExact.SetIndex = [this](int Index) { SetChipExact(Index == 1); };
    Fields.Options.push_back(std::move(chipExact));
}

TElektronikaProgrammableMachine::TElektronikaProgrammableMachine(const TMachineContext& Context)
    : TElektronikaMachine(Context), ProgramMemory(AddDevice<TMemory>("ProgramMemory")), FTimer(NewTimer())
{
    SetStepsPerTick(1);
    FTimer->SetInterval(100);
    FTimer->OnTimer = [this] { Tick(); };
    // Runs after the timer exists because a known speed sets the timer interval; the 100 set above
    // applies only until then.
    SetCalcSpeed(SpeedNormal);
}

TElektronikaProgrammableMachine::~TElektronikaProgrammableMachine()
{
    // OnTimer captures this and calls Tick, so the timer is disabled while the machine is still
    // whole.
    FTimer->SetEnabled(false);
}

void TElektronikaProgrammableMachine::ActiveChanged(bool Active)
{
    TElektronikaMachine::ActiveChanged(Active);
    // For example, resuming a machine in running mode restarts the timer, and pausing always stops
    // it.
    FTimer->SetEnabled(Active && FMode == ModeRunning);
}

void TElektronikaProgrammableMachine::Reset()
{
    // The timer goes off first, and SetMode tells the processor of calculation mode before the
    // devices are reset.
    FTimer->SetEnabled(false);
    SetMode(ModeCalculation);
    TElektronikaMachine::Reset();
}

void TElektronikaProgrammableMachine::SaveState(TSimulatorWriter& Writer)
{
    TElektronikaMachine::SaveState(Writer);
    // Each value is written as a single raw byte.
    Writer.WriteData("Mode", std::span<const std::uint8_t>(&FMode, 1));
    Writer.WriteData("CalcSpeed", std::span<const std::uint8_t>(&FCalcSpeed, 1));
}

void TElektronikaProgrammableMachine::LoadState(TSimulatorReader& Reader)
{
    TElektronikaMachine::LoadState(Reader);
    // Preset to the current values; the range checks below apply to whatever ends up in them.
    std::uint8_t mode = FMode;
    std::uint8_t speed = FCalcSpeed;
    Reader.ReadData("Mode", std::span<std::uint8_t>(&mode, 1));
    Reader.ReadData("CalcSpeed", std::span<std::uint8_t>(&speed, 1));
    // A damaged file's unknown mode would leave the keyboards and the display guessing.
    SetMode(mode <= ModeRunning ? mode : ModeCalculation);
    // Any byte not below CalcSpeeds.size() falls back to normal speed.
    SetCalcSpeed(speed < CalcSpeeds.size() ? speed : SpeedNormal);
}

void TElektronikaProgrammableMachine::SetMode(int Mode)
{
    const int old = FMode;
    FMode = static_cast<std::uint8_t>(Mode);
    // The run timer is on exactly while the machine is active and running: a paused
    // machine that enters running mode (a document loaded while paused) starts when it is
    // resumed.
    if (Mode != old && (Mode == ModeCalculation || Mode == ModeRunning))
        FTimer->SetEnabled(Active() && Mode == ModeRunning);
    // The processor is told on every call, even when the mode stays the same and old equals Mode.
    if (Processor)
        Processor->ModeSet(old, Mode);
}

void TElektronikaProgrammableMachine::DeclareServiceFields(TServiceFields& Fields)
{
    TElektronikaMachine::DeclareServiceFields(Fields);
    TServiceField mode;
    mode.Key = "SSovietMode";
    mode.Items = {"SSovietAutonomous", "SSovietProgram", "SSovietAutomatic"};
    mode.ReadOnly = true;
    mode.Index = [this] { return Mode(); };
    Fields.Run.push_back(std::move(mode));
    TServiceField speed;
    speed.Key = "SSovietCalcSpeed";
    speed.Items = {"SSovietSpeedTrue", "SSovietSpeedNormal", "SSovietSpeedMax"};
    speed.Index = [this] { return CalcSpeed(); };
    speed.SetIndex = [this](int Index) { SetCalcSpeed(Index); };
    Fields.Run.push_back(std::move(speed));
}

void TElektronikaProgrammableMachine::StoreOrExecute(int Code)
{
    if (FMode == ModeProgramming) {
        // An IP outside the memory stores nothing, yet ip + 1 is still handed to SetIP, which
        // decides where IP ends up.
        const int ip = Processor->IP;
        if (ip >= 0 && ip < ProgramMemory.Size())
            ProgramMemory.SetByte(ip, static_cast<std::uint8_t>(Code));
        Processor->SetIP(ip + 1);
        return;
    }
    // In calculation and running modes the code runs at once.
    Processor->Execute(Code);
}

} // namespace qv
