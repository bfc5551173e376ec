#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The settings of a machine that are not registers, as the service window shows them: the
// display text, the angle unit, the program counter, the mode and speed of a programmable
// machine and whatever a model keeps beside them. The machine and its processor declare
// them beside the fields they show (TElektronikaMachine::DeclareServiceFields); the window
// builds its rows from that alone.

namespace qv {

// One setting: a text, or a choice among items when Items is not empty.
struct TServiceField {
    // The language key of the caption.
    std::string Key;
    // The language keys of a choice's items, in index order.
    std::vector<std::string> Items;
    // Shown, never changed from outside.
    bool ReadOnly = false;
    // A text: the value now, and what stores an edited text. A text the field cannot
    // take (no number, a number out of range) changes nothing.
    std::function<std::string()> Text;
    std::function<void(std::string_view Text)> SetText;
    // Whether SetText would take a text, asked before it is stored (a field shows text it
    // would refuse as wrong while it is edited); none for a field that takes any text.
    std::function<bool(std::string_view Text)> Accepts;
    // A choice: the item shown now (-1 for none), and what stores a chosen item; called
    // only with an index of Items.
    std::function<int()> Index;
    std::function<void(int Index)> SetIndex;
};

// Every group in window order; a group may be empty.
struct TServiceFields {
    // The display text.
    std::vector<TServiceField> Display;
    // The angle unit.
    std::vector<TServiceField> Angle;
    // The program counter.
    std::vector<TServiceField> Counter;
    // The mode and speed of a programmable machine.
    std::vector<TServiceField> Run;
    // What only the model has (the MK-61's random generator, the MK-52's store).
    std::vector<TServiceField> Model;
    // The modes a model offers (the chip-exact mode).
    std::vector<TServiceField> Options;
};

// A text field read by Text and stored by SetText, which takes the texts Accepts takes.
TServiceField TextField(std::string Key, std::function<std::string()> Text,
                        std::function<void(std::string_view)> SetText,
                        std::function<bool(std::string_view)> Accepts = nullptr);

// A choice whose item i stands for Values[i] of a field kept as an integer of any type:
// the item of the field's value is shown (-1 when no item has it), a chosen item stores
// its value.
template <typename TValue>
TServiceField UnitChoice(std::string Key, std::vector<std::string> Items, std::span<const int> Values,
                         TValue& Field)
{
    TServiceField field;
    field.Key = std::move(Key);
    field.Items = std::move(Items);
    field.Index = [Values, &Field] {
        for (std::size_t i = 0; i < Values.size(); ++i)
            if (Values[i] == static_cast<int>(Field))
                return static_cast<int>(i);
        return -1;
    };
    field.SetIndex = [Values, &Field](int Index) { Field = static_cast<TValue>(Values[static_cast<std::size_t>(Index)]); };
    return field;
}

// A choice whose item index is the field's value itself.
template <typename TValue>
TServiceField IndexChoice(std::string Key, std::vector<std::string> Items, TValue& Field)
{
    TServiceField field;
    field.Key = std::move(Key);
    field.Items = std::move(Items);
    field.Index = [&Field] { return static_cast<int>(Field); };
    field.SetIndex = [&Field](int Index) { Field = static_cast<TValue>(Index); };
    return field;
}

} // namespace qv
