#pragma once

#include "windows/Parameters.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A row of a state window bound to the machine: what its editor shows and where an edit
// goes. The windows turn each row into a parameter of their frame.

namespace qv {

struct TParameterRow {
    // The label, as TParameter::Caption: "&" and a language key, or the text itself.
    std::string Caption;
    // TParameterKind::Edit (a text) or TParameterKind::Combo (an item index).
    TParameterKind Kind = TParameterKind::Edit;
    // Shown in an edit box that cannot be edited, or in a disabled list.
    bool ReadOnly = false;
    bool FixedPitch = true;
    // The language keys of a list's items, in index order.
    std::vector<std::string> Items;
    // The value now: a text for an edit, an item index for a list.
    std::function<TParameterValue()> Read;
    // Stores an edited value; a value the row cannot take changes nothing. Empty for a
    // read-only row.
    std::function<void(const TParameterValue& Value)> Apply;
    // For an edit: whether a text is one Apply would store; empty when every text is.
    std::function<bool(std::string_view Text)> Accepts;
};
using TParameterRows = std::vector<TParameterRow>;

} // namespace qv
