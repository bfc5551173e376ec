#include "machine/ServiceFields.h"

namespace qv {

TServiceField TextField(std::string Key, std::function<std::string()> Text,
                        std::function<void(std::string_view)> SetText)
{
    TServiceField field;
    field.Key = std::move(Key);
    field.Text = std::move(Text);
    field.SetText = std::move(SetText);
    return field;
}

} // namespace qv
