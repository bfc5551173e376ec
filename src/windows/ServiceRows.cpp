#include "windows/ServiceRows.h"

#include "machine/DisplayText.h"
#include "machine/ElektronikaMachine.h"
#include "machine/RegisterText.h"
#include "models/B318AMachine.h"
#include "models/B334Machine.h"
#include "models/MK52Machine.h"
#include "models/MK61Machine.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace qv {

namespace {

// The caption of a row: "&" and the language key. Written out by hand because GCC 12
// warns falsely (-Wrestrict) of the string concatenations that would say it shorter.
std::string Caption(std::string_view Key)
{
    std::string caption(Key.size() + 1, '&');
    std::copy(Key.begin(), Key.end(), caption.begin() + 1);
    return caption;
}

TParameterRow TextRow(std::string_view Key)
{
    TParameterRow row;
    row.Caption = Caption(Key);
    return row;
}

TParameterRow ChoiceRow(std::string_view Key, std::vector<std::string> Items)
{
    TParameterRow row;
    row.Caption = Caption(Key);
    row.Kind = TParameterKind::Combo;
    row.FixedPitch = false;
    row.Items = std::move(Items);
    return row;
}

// The text of an edit, or nothing for another value.
const std::string* TextOf(const TParameterValue& Value)
{
    return std::get_if<std::string>(&Value);
}

// The item index of a list when it lies in 0 .. Count - 1, otherwise -1.
int IndexOf(const TParameterValue& Value, int Count)
{
    const int* index = std::get_if<int>(&Value);
    return index && *index >= 0 && *index < Count ? *index : -1;
}

TParameterRow DisplayRow(TElektronikaMachine& Machine)
{
    TParameterRow row = TextRow("SSovietIndicatorRegister");
    row.ReadOnly = true;
    row.Read = [&Machine]() -> TParameterValue {
        TIndicatorText text;
        Machine.BuildIndicator(text);
        return DisplayTextToUtf8(text.View());
    };
    return row;
}

// Degrees and radians on the switch of the B3-18A family.
TParameterRow AngleSwitchRow(TB318AMachine& Machine)
{
    TParameterRow row = ChoiceRow("SSovietAngle", {"SDegrees", "SRadians"});
    TB318A& processor = Machine.B318A();
    row.Read = [&processor]() -> TParameterValue { return int(processor.AngleSwitch); };
    row.Apply = [&processor](const TParameterValue& Value) {
        if (const int index = IndexOf(Value, 2); index >= 0)
            processor.AngleSwitch = static_cast<std::uint8_t>(index);
    };
    return row;
}

// The angle unit of the B3-34 family, listed radians, degrees, grads.
TParameterRow AngleUnitRow(TB334Machine& Machine)
{
    static constexpr int Units[] = {AngleRadians, AngleDegrees, AngleGrads};
    TParameterRow row = ChoiceRow("SSovietAngle", {"SRadians", "SDegrees", "SGrads"});
    TB334& processor = Machine.B334();
    row.Read = [&processor]() -> TParameterValue {
        for (int i = 0; i < 3; ++i)
            if (Units[i] == processor.Angle)
                return i;
        return -1;
    };
    row.Apply = [&processor](const TParameterValue& Value) {
        if (const int index = IndexOf(Value, 3); index >= 0)
            processor.Angle = Units[index];
    };
    return row;
}

TParameterRow ProgramCounterRow(TElektronikaProcessor& Processor)
{
    TParameterRow row = TextRow("SSovietPC");
    row.Read = [&Processor]() -> TParameterValue { return std::to_string(Processor.IP); };
    row.Apply = [&Processor](const TParameterValue& Value) {
        std::int32_t address = 0;
        if (const std::string* text = TextOf(Value); text && TryTextToInt32(*text, address))
            Processor.SetIP(address);
    };
    row.Accepts = [](std::string_view Text) {
        std::int32_t address = 0;
        return TryTextToInt32(Text, address);
    };
    return row;
}

TParameterRow ModeRow(TElektronikaProgrammableMachine& Machine)
{
    TParameterRow row = ChoiceRow("SSovietMode", {"SSovietAutonomous", "SSovietProgram", "SSovietAutomatic"});
    row.ReadOnly = true;
    row.Read = [&Machine]() -> TParameterValue { return Machine.Mode(); };
    return row;
}

TParameterRow SpeedRow(TElektronikaProgrammableMachine& Machine)
{
    TParameterRow row = ChoiceRow("SSovietCalcSpeed", {"SSovietSpeedTrue", "SSovietSpeedNormal", "SSovietSpeedMax"});
    row.Read = [&Machine]() -> TParameterValue { return Machine.CalcSpeed(); };
    row.Apply = [&Machine](const TParameterValue& Value) {
        if (const int index = IndexOf(Value, 3); index >= 0)
            Machine.SetCalcSpeed(index);
    };
    return row;
}

// Off or on, for a machine with the chip-exact mode.
TParameterRow ChipExactRow(TElektronikaMachine& Machine)
{
    TParameterRow row = ChoiceRow("SSovietChipExact", {"SSovietRulesExact", "SSovietChipExactOn"});
    row.Read = [&Machine]() -> TParameterValue { return Machine.ChipExact() ? 1 : 0; };
    row.Apply = [&Machine](const TParameterValue& Value) {
        if (const int index = IndexOf(Value, 2); index >= 0)
            Machine.SetChipExact(index == 1);
    };
    return row;
}

TParameterRow RegisterKRow(TMK61& Processor)
{
    TParameterRow row = TextRow("SSovietRegisterK");
    row.Read = [&Processor]() -> TParameterValue { return FloatToText(Processor.OldRandom); };
    row.Apply = [&Processor](const TParameterValue& Value) {
        long double state = 0;
        if (const std::string* text = TextOf(Value); text && TryTextToFloat(*text, state) && IsRandomState(state))
            Processor.OldRandom = state;
    };
    row.Accepts = [](std::string_view Text) {
        long double state = 0;
        return TryTextToFloat(Text, state) && IsRandomState(state);
    };
    return row;
}

// A switch position of the MK-52 kept in a byte, listed by the items.
TParameterRow SwitchRow(std::string Key, std::vector<std::string> Items, std::uint8_t& Position)
{
    const int count = static_cast<int>(Items.size());
    TParameterRow row = ChoiceRow(std::move(Key), std::move(Items));
    row.Read = [&Position]() -> TParameterValue { return int(Position); };
    row.Apply = [&Position, count](const TParameterValue& Value) {
        if (const int index = IndexOf(Value, count); index >= 0)
            Position = static_cast<std::uint8_t>(index);
    };
    return row;
}

TParameterRow StoreAddressRow(TMK52& Processor)
{
    TParameterRow row = TextRow("SSovietEEPROMAddress");
    row.Read = [&Processor]() -> TParameterValue { return BDToText(Processor.ROMAddress); };
    row.Apply = [&Processor](const TParameterValue& Value) {
        TBDR address{};
        if (const std::string* text = TextOf(Value); text && TextToBD(*text, address))
            Processor.SetROMAddress(address);
    };
    row.Accepts = [](std::string_view Text) {
        TBDR address{};
        return TextToBD(Text, address);
    };
    return row;
}

} // namespace

TParameterRows ServiceRows(TMachine& Machine)
{
    TParameterRows rows;
    auto* machine = dynamic_cast<TElektronikaMachine*>(&Machine);
    if (!machine || !machine->Processor)
        return rows;
    auto* b318a = dynamic_cast<TB318AMachine*>(machine);
    auto* b334 = dynamic_cast<TB334Machine*>(machine);
    auto* programmable = dynamic_cast<TElektronikaProgrammableMachine*>(machine);
    auto* mk61 = dynamic_cast<TMK61Machine*>(machine);
    auto* mk52 = dynamic_cast<TMK52Machine*>(machine);

    rows.push_back(DisplayRow(*machine));
    if (b318a)
        rows.push_back(AngleSwitchRow(*b318a));
    if (b334)
        rows.push_back(AngleUnitRow(*b334));
    rows.push_back(ProgramCounterRow(*machine->Processor));
    if (programmable) {
        rows.push_back(ModeRow(*programmable));
        rows.push_back(SpeedRow(*programmable));
    }
    if (mk61)
        rows.push_back(RegisterKRow(mk61->MK61()));
    if (mk52) {
        rows.push_back(SwitchRow("SSovietDP", {"SSovietMK52Data", "SSovietMK52Program"}, mk52->DataProgram));
        rows.push_back(SwitchRow("SSovietCSL", {"SSovietMK52Clearing", "SSovietMK52Saving", "SSovietMK52Loading"},
                                 mk52->StoreMode));
        rows.push_back(StoreAddressRow(mk52->MK52()));
    }
    if (machine->OffersChipExact())
        rows.push_back(ChipExactRow(*machine));
    return rows;
}

} // namespace qv
