#pragma once

#include "machine/Devices.h"
#include "machine/ElektronikaMachine.h"
#include "machine/MachineRegistry.h"
#include "models/KeyTable.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// The machine of every model, wired from the model's description: a plain struct (most
// easily a TModelOf) naming
//   Base         TElektronikaMachine, or TElektronikaProgrammableMachine for a model with
//                programs
//   ClassName    the name the machine class is registered and stored under
//   Processor    the processor class (device "Processor"), which builds the display text
//   Keyboard     the keyboard class (device "Keyboard"), made with the processor when its
//                constructor takes one
//   Face         the keys of the face (models/KeyTable.h)
//   AfterKey     what follows a key press (TAfterKey)
//   KeyboardFirst  true when documents list the keyboard before the processor
// and, where the model has them,
//   ProgramSize  the steps of the program memory (programmable models)
//   Family, Addresses   the instruction set and address style (machine/MachineRegistry.h)
//   Power        the power switch (TPowerSwitch)
//   Angle        the angle switch (TAngleSwitch)
//   Lamp         the name of a lamp (a TBulb after the keyboard) lit while the display is on
//   Prepare(Processor&)          settings of the processor that tell the model apart
//   UpdateIndicator(Machine&)    a display refresh of the model's own
// The devices are "Indicator", ["ProgramMemory"], "Processor", "Keyboard" (the other way
// round with KeyboardFirst), [Lamp]. Options the processor has are offered by the machine:
// the chip-exact mode (SetChipExact, kept in the state as "ChipExact") and the improved
// random numbers (ImprovedRandom).

namespace qv {

// What a key press is followed by.
enum class TAfterKey : std::uint8_t {
    Nothing,
    // The display text is built, since the next key reads the entered digits from the
    // display places.
    BuildDisplay,
    // The application refreshes everything (Host().UpdateAll()), after every control
    // event, also one the switched-off machine ignores.
    RefreshAll,
};

// A power switch: its control id and the position in which the calculator is on. Moving
// it either way resets the machine; the other position is off.
struct TPowerSwitch {
    int Id;
    int OnPosition;
};

// An angle switch: its control id, the angle unit each position selects (position 0
// first) and the processor field that keeps the unit.
template <typename TField>
struct TAngleSwitch {
    int Id;
    std::span<const int> Units;
    TField Field;
};

// The start of a description: the machine base, the processor and keyboard classes and the
// face; a key press is followed by nothing until the description says otherwise.
template <typename TBase, typename TProc, typename TKbd, const TFaceKeys& TheFace>
struct TModelOf {
    using Base = TBase;
    using Processor = TProc;
    using Keyboard = TKbd;
    static constexpr const TFaceKeys& Face = TheFace;
    static constexpr TAfterKey AfterKey = TAfterKey::Nothing;
    static constexpr bool KeyboardFirst = false;
};

template <typename TModel>
class TModelMachine : public TModel::Base {
public:
    using TProc = typename TModel::Processor;
    using TKbd = typename TModel::Keyboard;

    static constexpr std::string_view StaticClassName = TModel::ClassName;
    static constexpr bool HasChipExact = requires(TProc& Proc) { Proc.SetChipExact(true); };
    static constexpr const TFaceKeys* Face = &TModel::Face;
    static constexpr TProgramFamily Family = [] {
        if constexpr (requires { TModel::Family; })
            return TModel::Family;
        else
            return TProgramFamily::None;
    }();
    static constexpr TAddressStyle Addresses = [] {
        if constexpr (requires { TModel::Addresses; })
            return TModel::Addresses;
        else
            return TAddressStyle::Decimal;
    }();
    static constexpr bool Programmable = std::is_base_of_v<TElektronikaProgrammableMachine, typename TModel::Base>;

    explicit TModelMachine(const TMachineContext& Context)
        : TModel::Base(Context), FProcessor(nullptr), FKeyboard(nullptr)
    {
        if constexpr (Programmable)
            this->ProgramMemory.SetSize(TModel::ProgramSize);
        if constexpr (TModel::KeyboardFirst)
            AddKeyboard();
        FProcessor = &this->template AddDevice<TProc>("Processor");
        this->Processor = FProcessor;
        if constexpr (Programmable)
            FProcessor->ProgramMemory = &this->ProgramMemory;
        if (!FKeyboard)
            AddKeyboard();
        if constexpr (requires { TModel::Lamp; })
            FLamp = &this->template AddDevice<TBulb>(std::string(TModel::Lamp));
        if constexpr (requires { TModel::Prepare(*FProcessor); })
            TModel::Prepare(*FProcessor);
    }

    std::string_view ClassName() const override { return StaticClassName; }

    // The power switch resets the machine; the angle switch selects the unit of its
    // position, other positions are ignored. Any other id is a key press, handled while
    // the display is on and the machine active, then AfterKey.
    void Control(int Id, int Value) override
    {
        if constexpr (requires { TModel::Power; }) {
            if (Id == TModel::Power.Id) {
                this->Indicator.SetOn(Value == TModel::Power.OnPosition);
                this->Reset();
                return;
            }
        }
        if constexpr (requires { TModel::Angle; }) {
            if (Id == TModel::Angle.Id) {
                const std::span<const int> units = TModel::Angle.Units;
                if (Value >= 0 && Value < static_cast<int>(units.size()))
                    AngleField() = static_cast<std::remove_reference_t<decltype(AngleField())>>(
                        units[static_cast<std::size_t>(Value)]);
                return;
            }
        }
        if (this->Indicator.On() && this->Active()) {
            FKeyboard->PressKey(Value);
            if constexpr (TModel::AfterKey == TAfterKey::BuildDisplay) {
                TIndicatorText text;
                BuildIndicator(text);
            }
        }
        if constexpr (TModel::AfterKey == TAfterKey::RefreshAll)
            this->Host().UpdateAll();
    }

    int SwitchCount() const override { return int(requires { TModel::Power; }) + int(requires { TModel::Angle; }); }

    // Switch 0: the power switch, at its on position while the display is on. Switch 1:
    // the angle switch at the position of the current unit; the position is left
    // untouched when no position selects it (grads on the B3-34).
    void GetSwitch(int Index, int& Id, int& Position) const override
    {
        if constexpr (requires { TModel::Power; }) {
            if (Index == 0) {
                Id = TModel::Power.Id;
                Position = this->Indicator.On() ? TModel::Power.OnPosition : 1 - TModel::Power.OnPosition;
            }
        }
        if constexpr (requires { TModel::Angle; }) {
            if (Index == 1) {
                Id = TModel::Angle.Id;
                const std::span<const int> units = TModel::Angle.Units;
                const auto found = std::find(units.begin(), units.end(), static_cast<int>(AngleField()));
                if (found != units.end())
                    Position = static_cast<int>(found - units.begin());
            }
        }
    }

    void UpdateIndicator() override
    {
        if constexpr (requires { TModel::UpdateIndicator(*this); })
            TModel::UpdateIndicator(*this);
        else
            TModel::Base::UpdateIndicator();
        if constexpr (requires { TModel::Lamp; })
            FLamp->SetLit(this->Indicator.On());
    }

    // The processor's display text for the machine's mode.
    void BuildIndicator(TIndicatorText& Text) override
    {
        if constexpr (Programmable)
            FProcessor->BuildIndicator(this->Mode(), Text);
        else
            FProcessor->BuildIndicator(ModeCalculation, Text);
    }

    bool OffersChipExact() const override { return HasChipExact; }
    bool ChipExact() const override
    {
        if constexpr (HasChipExact)
            return FProcessor->ChipExact();
        else
            return false;
    }
    void SetChipExact(bool On) override
    {
        if constexpr (HasChipExact)
            FProcessor->SetChipExact(On);
    }
    bool OffersImprovedRandom() const override { return requires(TProc& Proc) { Proc.ImprovedRandom; }; }
    void SetImprovedRandom(bool On) override
    {
        if constexpr (requires(TProc& Proc) { Proc.ImprovedRandom; })
            FProcessor->ImprovedRandom = On;
    }

    // The base's state, then "ChipExact" (a Boolean) only while the chip-exact mode is
    // on, so that files without it stay as they were.
    void SaveState(TSimulatorWriter& Writer) override
    {
        TModel::Base::SaveState(Writer);
        if (ChipExact())
            Writer.WriteBoolean("ChipExact", true);
    }
    // Reads the chip-exact mode first (off when the file has none, as older files do),
    // then the base's state, so a counter past the last step reads back.
    void LoadState(TSimulatorReader& Reader) override
    {
        if constexpr (HasChipExact)
            SetChipExact(Reader.ReadBoolean("ChipExact", false));
        TModel::Base::LoadState(Reader);
    }

    TProc& Cpu() const { return *FProcessor; }
    TKbd& Keyboard() const { return *FKeyboard; }
    TBulb& Bulb() const
        requires requires { TModel::Lamp; }
    {
        return *FLamp;
    }

private:
    void AddKeyboard()
    {
        if constexpr (std::is_constructible_v<TKbd, TMachine*, std::string, TProc&>)
            FKeyboard = &this->template AddDevice<TKbd>("Keyboard", *FProcessor);
        else
            FKeyboard = &this->template AddDevice<TKbd>("Keyboard");
    }
    auto& AngleField() const { return (*FProcessor).*(TModel::Angle.Field); }

    TProc* FProcessor;
    TKbd* FKeyboard;
    TBulb* FLamp = nullptr;
};

} // namespace qv
