/*
 * Builds a text field from its caption key and the functions that read, store and check its text;
 * Items stays empty, so it is not a choice.
 */
#include "machine/ServiceFields.h"

namespace qv {

TServiceField TextField(std::string Key, std::function<std::string()> Text,
                        std::function<void(std::string_view)> SetText,
                        std::function<bool(std::string_view)> Accepts)
{
    TServiceField field;
    field.Key = std::move(Key);
    field.Text = std::move(Text);
    field.SetText = std::move(SetText);
    field.Accepts = std::move(Accepts);
    return field;
}

} // namespace qv
