#pragma once

#include "machine/Devices.h"
#include "machine/ElektronikaProcessor.h"
#include "machine/IndicatorText.h"
#include "machine/ServiceFields.h"
#include "platform/Timer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

// The machine bases of the Elektronika family: every model owns a display, programmable
// models add the program memory, the calculation, programming and running modes and the
// run timer that executes the stored program (RunControl.cpp).

namespace qv {

// Modes of a programmable machine.
inline constexpr int ModeCalculation = 0;
inline constexpr int ModeProgramming = 1;
inline constexpr int ModeRunning = 2;

class TElektronikaMachine : public TMachine {
public:
    // Creates the display device "Indicator"; the concrete machine creates the processor.
    explicit TElektronikaMachine(const TMachineContext& Context);

    // Builds the display text and stores it into the display device, which notifies the
    // face only when the text changed.
    void UpdateIndicator() override;
    // Builds the display text from the processor state, bringing the processor's own
    // display places up to date on the way. Must not allocate: it runs after every step.
    virtual void BuildIndicator(TIndicatorText& Text) = 0;
    // The settings of the service window: the display text (read-only) and the program
    // counter (SetIP; a text that is no integer changes nothing), the processor's own
    // fields and, when the model offers it, the chip-exact mode (the written rules or
    // the chips' answers). The fields refer to the machine and its processor, which must
    // outlive them. Programmable machines add their mode and speed.
    virtual void DeclareServiceFields(TServiceFields& Fields);

    // Whether the model has the chip-exact mode, in which it computes as its real chips
    // do where they differ from the written rules; none has it here.
    virtual bool OffersChipExact() const { return false; }
    virtual bool ChipExact() const { return false; }
    // Turns the chip-exact mode on or off; ignored by a model without it.
    virtual void SetChipExact(bool) {}
    // Whether the model has a random command that can take the system generator's numbers
    // rather than its own formula (the improved random numbers); none has it here.
    virtual bool OffersImprovedRandom() const { return false; }
    // Turns the improved random numbers on or off; ignored by a model without them. Not
    // part of the state: the application sets it from its setting.
    virtual void SetImprovedRandom(bool) {}

    // The model's processor, set by the concrete machine.
    TElektronikaProcessor* Processor = nullptr;
    TIndicator& Indicator;
};

class TElektronikaProgrammableMachine : public TElektronikaMachine {
public:
    // One step per tick, an empty "ProgramMemory" device (the model sizes it), a disabled
    // run timer from the context firing Tick, and normal speed.
    explicit TElektronikaProgrammableMachine(const TMachineContext& Context);
    ~TElektronikaProgrammableMachine() override;

    // The inherited notification, then the run timer is on exactly when Active and running.
    void ActiveChanged(bool Active) override;
    // Disables the run timer, returns to calculation mode and resets every device.
    void Reset() override;
    // The "Machine" group, then "Mode" and "CalcSpeed" (one byte each) after it.
    void SaveState(TSimulatorWriter& Writer) override;
    // Reads them back and applies the mode (calculation mode for an unknown one) and the
    // speed read (normal speed for an unknown one).
    void LoadState(TSimulatorReader& Reader) override;
    // The inherited fields, then the mode (read-only) and the speed in the group Run.
    void DeclareServiceFields(TServiceFields& Fields) override;

    int Mode() const { return FMode; }
    // Stores a different mode; entering calculation or running mode sets the run timer
    // to (Active and running), programming mode leaves it as it is. Then, also when the
    // mode stays, tells the processor (TElektronikaProcessor::ModeSet).
    void SetMode(int Mode);
    // Stores the mode byte alone, without touching the timer: a single step from the
    // keyboard runs its command in running mode this way.
    void StoreMode(int Mode) { FMode = static_cast<std::uint8_t>(Mode); }

    int CalcSpeed() const { return FCalcSpeed; }
    // Stores the speed; a known speed also sets StepsPerTick and the timer interval
    // (CalcSpeeds in RunControl.h).
    void SetCalcSpeed(int Speed);

    // In programming mode stores Code at IP and moves IP on (it stays at the last step);
    // otherwise the processor executes it. Keyboards deliver every finished command here.
    void StoreOrExecute(int Code);

    // Runs the stored program for one timer tick: at true and normal speed StepsPerTick
    // steps, at maximum speed as many as fit into the timer interval less 10 ms (the clock
    // is read after runs of steps sized from the measured step rate, so the tick ends within
    // a millisecond of that), in step mode StepCount steps, after which the machine makes
    // itself inactive. The display places are rebuilt after every step. Stops early when the program leaves running
    // mode (a stop command, an error, a key) or OnBreak answers true (the machine then
    // becomes inactive). Disables the run timer once the program is no longer running.
    void Tick();

    // One program step from the keyboard, in calculation mode only: the command at IP
    // runs as in a running program (the mode is stored as running without touching the
    // run timer), IP moves on when the command left it unchanged, wrapping to 0 past the
    // last step, and calculation mode is stored again. A command that shows an error
    // keeps the error on the display.
    void StepProgram();

    ITimer& Timer() const { return *FTimer; }
    TMemory& ProgramMemory;
    // Asked after every step of a running program; true stops the run at once.
    std::function<bool(TMachine& Sender)> OnBreak;

private:
    // One program step: executes the command at IP, rebuilds the display places, moves IP
    // on when the command left it (wrapping past the last step) and asks OnBreak; true
    // when OnBreak stops the run.
    bool RunStep();
    // Up to Count steps while the program runs; true when OnBreak stopped it.
    bool RunSteps(int Count);
    // Steps until the tick's time is used up or the program stops; true when OnBreak
    // stopped it.
    bool RunForTime();

    std::unique_ptr<ITimer> FTimer;
    // Steps between two readings of the clock at maximum speed, adapted to the step rate.
    int FStepsPerClockRead = 1;
    std::uint8_t FMode = ModeCalculation;
    std::uint8_t FCalcSpeed = 0;
};

} // namespace qv
