#pragma once

#include "machine/ElektronikaMachine.h"
#include "models/B334.h"
#include "models/B334Keyboard.h"

#include <span>
#include <string_view>

// The B3-34 calculator: display "Indicator", 98-step "ProgramMemory", processor
// "Processor" and "Keyboard", in that order; a power switch and an angle switch.

namespace qv {

// Control ids of the switches.
inline constexpr int B334PowerSwitch = 30;
inline constexpr int B334AngleSwitch = 31;
inline constexpr int B334ProgramSize = 98;

// Angle switches of the family: the angle unit each position selects, position 0 first.
inline constexpr int B334AngleUnits[] = {AngleRadians, AngleDegrees};
// The three-position switch of the MK-61, MK-52 and MK-54.
inline constexpr int RadiansGradsDegrees[] = {AngleRadians, AngleGrads, AngleDegrees};

class TB334Machine : public TElektronikaProgrammableMachine {
public:
    static constexpr std::string_view StaticClassName = "TB334Machine";
    // The family has the chip-exact mode (its registered class says so).
    static constexpr bool HasChipExact = true;

    explicit TB334Machine(const TMachineContext& Context);

    std::string_view ClassName() const override { return StaticClassName; }
    // The power switch (id 30, position 1 on) resets the machine. The angle switch (id 31)
    // selects the unit of its position (B334AngleUnits: 0 radians, 1 degrees); other
    // positions are ignored. Any other id is a key press, handled while the display is on
    // and the machine active; the display places are rebuilt after it. Models of the
    // family change the ids and the angle positions through the hooks below.
    void Control(int Id, int Value) override;
    int SwitchCount() const override { return 2; }
    // Switch 0: the power switch, position 1 when the display is on. Switch 1: the angle
    // switch at the position of the current unit; the position is left untouched when no
    // position selects it (grads on the B3-34).
    void GetSwitch(int Index, int& Id, int& Position) const override;
    // The inherited mode change; leaving for calculation mode or entering programming
    // mode finishes a number being entered.
    void SetMode(int Mode) override;
    // Calculation and running modes show X (or the number being entered, or the error);
    // programming mode shows the three steps before IP and IP.
    void BuildIndicator(TIndicatorText& Text) override;
    // The processor's chip-exact mode (TB334::SetChipExact).
    bool OffersChipExact() const override { return true; }
    bool ChipExact() const override { return FProcessor->ChipExact(); }
    void SetChipExact(bool On) override { FProcessor->SetChipExact(On); }
    // The programmable machine's state, then "ChipExact" (a Boolean) only while the
    // chip-exact mode is on, so that files without it stay as they were.
    void SaveState(TSimulatorWriter& Writer) override;
    // Reads the chip-exact mode first (off when the file has none, as older files do),
    // then the programmable machine's state, so a counter past the last step reads back.
    void LoadState(TSimulatorReader& Reader) override;

    // The processor and the keyboard; a model of the family may have replaced them with
    // its own classes.
    TB334& B334() const { return *FProcessor; }
    TB334Keyboard& Keyboard() const { return *FKeyboard; }

protected:
    // The display places only, without the text.
    void RefreshDisplayPlaces() override;
    virtual int PowerSwitchId() const { return B334PowerSwitch; }
    virtual int AngleSwitchId() const { return B334AngleSwitch; }
    // The angle unit each position of the angle switch selects, position 0 first.
    virtual std::span<const int> AngleSwitchUnits() const { return B334AngleUnits; }

    // Removes the processor from the device list and appends a TProc named "Processor"
    // working on the program memory in its place. For the constructors of the family.
    template <typename TProc>
    TProc& ReplaceProcessor()
    {
        RemoveDevice(*FProcessor);
        TProc& processor = AddDevice<TProc>("Processor");
        processor.ProgramMemory = &ProgramMemory;
        Processor = FProcessor = &processor;
        return processor;
    }
    // Removes the keyboard from the device list and appends a TKbd named "Keyboard".
    template <typename TKbd>
    TKbd& ReplaceKeyboard()
    {
        RemoveDevice(*FKeyboard);
        TKbd& keyboard = AddDevice<TKbd>("Keyboard");
        FKeyboard = &keyboard;
        return keyboard;
    }

private:
    TB334* FProcessor;
    TB334Keyboard* FKeyboard;
};

} // namespace qv
