#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The values a parameters window shows as a column of labelled editors: each parameter
// says which editor it wants, what its label and tool tip read, and whom to tell when the
// user changes it. The window owns the list; the owner of the window fills it.

namespace qv {

// The editor of a parameter.
enum class TParameterKind : std::uint8_t {
    None = 0,     // a label only
    Edit = 1,     // a text edit
    SpinEdit = 2, // a spin edit of an integer
    CheckBox = 3, // a check box of a boolean
    Combo = 4,    // a drop-down list; the value is the item index
};

using TParameterValue = std::variant<int, std::string, bool>;

class TParameter;
using TParameterEvent = std::function<void(TParameter& Sender)>;

// One value shown in a parameters window.
class TParameter {
public:
    // Not used by the window; a name for the owner.
    std::string Name;
    TParameterValue Value = 0;
    TParameterKind Kind = TParameterKind::None;
    // Label text and tool tip of label and editor. A text that starts with "&" is a
    // language key (the rest of the text); any other text is shown as it stands.
    std::string Caption;
    std::string Hint;
    // An edit that cannot be edited, a check box or a drop-down list that is disabled.
    bool ReadOnly = false;
    // The editor uses a fixed-pitch font.
    bool FixedPitch = false;
    // Limits of a spin edit; equal limits mean no limit.
    int MinValue = 0;
    int MaxValue = 0;
    // The lines of a drop-down list.
    std::vector<std::string> Items;
    // Called after the user changed a value (of any parameter of the window).
    TParameterEvent OnChange;
    // Called to fetch the current value before the editors are refreshed.
    TParameterEvent OnUpdate;
    // For an edit: whether a text reads as a value of the parameter. The editor frames a
    // text it refuses in red while it is typed. Empty: every text reads.
    std::function<bool(std::string_view Text)> Accepts;

    // The value as text: an integer in decimal, a boolean as "True" or "False".
    std::string ValueText() const;
    // The value as integer: a text that is not an integer (TryTextToInt32) gives 0, a
    // boolean 1 or 0.
    int ValueInt() const;
    // The value as boolean: an integer other than 0, the text "True" in any case or a
    // text of a number other than 0.
    bool ValueBool() const;
};

// The parameters of a window, in display order; owns them.
class TParameters {
public:
    // Appends a parameter with this editor and value; returns its index.
    int Add(TParameterKind Kind, TParameterValue Value);
    // Appends a parameter with the integer value 0 and the given caption, read-only flag
    // and hint; returns its index.
    int AddCaptioned(TParameterKind Kind, std::string Caption, bool ReadOnly, std::string Hint);
    void Clear() { FItems.clear(); }
    int Count() const { return static_cast<int>(FItems.size()); }
    // Index must lie in 0 .. Count() - 1 (std::out_of_range otherwise).
    TParameter& Items(int Index) { return *FItems.at(static_cast<std::size_t>(Index)); }
    const TParameter& Items(int Index) const { return *FItems.at(static_cast<std::size_t>(Index)); }

private:
    std::vector<std::unique_ptr<TParameter>> FItems;
};

// The text a person reads for a caption or hint: the language text of the key after a
// leading "&", otherwise the text itself.
std::string ParameterText(std::string_view Text);

} // namespace qv
