#include "windows/ServiceRows.h"

#include "machine/ElektronikaMachine.h"
#include "machine/ServiceFields.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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

// A row showing Field and storing edits into it; a list's index outside its items and a
// value of the wrong kind change nothing.
TParameterRow FieldRow(TServiceField& Field)
{
    TParameterRow row = Field.Items.empty() ? TextRow(Field.Key) : ChoiceRow(Field.Key, Field.Items);
    row.ReadOnly = Field.ReadOnly;
    if (Field.Items.empty()) {
        row.Read = [Text = Field.Text]() -> TParameterValue { return Text(); };
        if (Field.SetText)
            row.Apply = [SetText = Field.SetText](const TParameterValue& Value) {
                if (const std::string* text = std::get_if<std::string>(&Value))
                    SetText(*text);
            };
        row.Accepts = Field.Accepts;
        return row;
    }
    const int count = static_cast<int>(Field.Items.size());
    row.Read = [Index = Field.Index]() -> TParameterValue { return Index(); };
    if (Field.SetIndex)
        row.Apply = [SetIndex = Field.SetIndex, count](const TParameterValue& Value) {
            const int* index = std::get_if<int>(&Value);
            if (index && *index >= 0 && *index < count)
                SetIndex(*index);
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
    TServiceFields fields;
    machine->DeclareServiceFields(fields);
    for (std::vector<TServiceField>* group :
         {&fields.Display, &fields.Angle, &fields.Counter, &fields.Run, &fields.Model, &fields.Options})
        for (TServiceField& field : *group)
            rows.push_back(FieldRow(field));
    return rows;
}

} // namespace qv
