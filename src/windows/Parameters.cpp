/*
 * Converts a parameter's variant value to text, integer or boolean, appends parameters to a list
 * that owns them, and turns a caption or hint into the text a person reads. Add and AddCaptioned
 * both return the new parameter's position, and only Clear removes parameters, so that index stays
 * valid until Clear.
 */
#include "windows/Parameters.h"

#include "platform/NumberText.h"
#include "platform/Text.h"
#include "shell/Languages.h"

namespace qv {

std::string TParameter::ValueText() const
{
    if (const int* number = std::get_if<int>(&Value))
        return std::to_string(*number);
    if (const bool* flag = std::get_if<bool>(&Value))
        return *flag ? "True" : "False";
    return std::get<std::string>(Value);
}

int TParameter::ValueInt() const
{
    if (const int* number = std::get_if<int>(&Value))
        return *number;
    if (const bool* flag = std::get_if<bool>(&Value))
        return *flag ? 1 : 0;
    // A text that TryTextToInt32 rejects, such as "abc", reads as 0.
    std::int32_t parsed = 0;
    return TryTextToInt32(std::get<std::string>(Value), parsed) ? parsed : 0;
}

bool TParameter::ValueBool() const
{
    // Checked before ValueInt so that "True" in any case counts as set even though it is no
    // number; "5" counts through ValueInt, while "0" and "False" do not.
    if (const std::string* text = std::get_if<std::string>(&Value))
        return SameName(*text, "True") || ValueInt() != 0;
    return ValueInt() != 0;
}

int TParameters::Add(TParameterKind Kind, TParameterValue Value)
{
    auto parameter = std::make_unique<TParameter>();
    parameter->Kind = Kind;
    parameter->Value = std::move(Value);
    FItems.push_back(std::move(parameter));
    return Count() - 1;
}

int TParameters::AddCaptioned(TParameterKind Kind, std::string Caption, bool ReadOnly, std::string Hint)
{
    // The value starts as integer 0, and the parameter is fetched by index after Add so the
    // reference points at the stored object.
    const int index = Add(Kind, 0);
    TParameter& parameter = Items(index);
    parameter.Caption = std::move(Caption);
    parameter.ReadOnly = ReadOnly;
    parameter.Hint = std::move(Hint);
    return index;
}

std::string ParameterText(std::string_view Text)
{
    // Only one leading "&" is taken off, so "&&Key" looks up "&Key".
    if (!Text.empty() && Text.front() == '&')
        return GetText(Text.substr(1));
    return std::string(Text);
}

} // namespace qv
