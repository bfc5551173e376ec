#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

// The editors of the settings dialog as one table: what each shows when the dialog opens
// and where OK puts its value.

namespace qv {

class TConfigFile;
class TSimulator;

// The value an editor holds: a check box's state, a number or a text.
using TEditorValue = std::variant<bool, std::int32_t, std::string>;

enum class TEditorKind {
    Check,   // a check box with its text
    Number,  // a spin edit with a label
    Text,    // an edit with a label
    Folder,  // an edit with a label and a button that browses for a folder
};

// The pages of the dialog, in the order of the category tree.
enum class TSettingsPage { General, Calculators, Indicators, Switches, Confirmations, Integration };

// One editor of the dialog. Name is the editor's object name, Key the language key of its
// text. Initial gives the value to show from the application object and the settings
// store (none: the setting's default); Apply puts an edited value where it belongs. A
// setting the store keeps directly is written at once; the shell integration acts on the
// system at once; the rest goes to the application object, which writes it when the main
// window closes.
struct TSettingsEditor {
    const char* Name;
    const char* Key;
    TEditorKind Kind;
    TSettingsPage Page;
    TEditorValue (*Initial)(const TSimulator& Simulator, TConfigFile* Settings);
    void (*Apply)(TSimulator& Simulator, TConfigFile* Settings, const TEditorValue& Value);
};

// The editors in the order OK applies them.
std::span<const TSettingsEditor> SettingsEditors();

// Applies Values, one a row of SettingsEditors in its order, every row whatever another
// does. Each row that fails gives one entry: the row's text in the current language, a
// line end and the reason.
std::vector<std::string> ApplySettingsEditors(TSimulator& Simulator, TConfigFile* Settings,
                                              std::span<const TEditorValue> Values);

} // namespace qv
