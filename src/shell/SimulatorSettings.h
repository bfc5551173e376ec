#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// The application's settings as one table: every setting's key in the settings store, its
// kind, its default, the range it is clamped into, and the editor the settings dialog
// shows for it. The application object reads and writes its settings by the table's rows;
// every other part reads a setting through its row, so that a setting has one default.

namespace qv {

class TConfigFile;
class TSimulator;

// A setting's value in the kind the settings store keeps it as: a boolean, an integer or
// a text.
using TSettingValue = std::variant<bool, std::int32_t, std::string>;

// The keys of the settings that the store alone keeps, read and written where they are
// used.
namespace SettingKeys {
inline constexpr std::string_view ShowTipsAtStartup = "ShowTipsAtStartup";
inline constexpr std::string_view LastTip = "LastTip";
inline constexpr std::string_view ExitConfirmation = "ExitConfirmation";
inline constexpr std::string_view ResetConfirmation = "ResetConfirmation";
inline constexpr std::string_view LastFont = "LastFont";
inline constexpr std::string_view ScaleM = "ScaleM";
inline constexpr std::string_view ScaleD = "ScaleD";
inline constexpr std::string_view FontSize = "FontSize";
} // namespace SettingKeys

// The values an integer setting may take. A stored value outside them was written by hand
// or damaged; it is brought to the nearer end when read.
struct TSettingRange {
    std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    std::int32_t Max = std::numeric_limits<std::int32_t>::max();

    std::int32_t Clamp(std::int32_t Value) const { return Value < Min ? Min : Value > Max ? Max : Value; }
};

// The pages of the settings dialog, in the order of its category tree.
enum class TSettingsPage { General, Calculators, Indicators, Switches, Confirmations, Integration };

enum class TEditorKind {
    Check,   // a check box with its text (a boolean)
    Number,  // a spin edit over the setting's range, with a label (an integer)
    Text,    // an edit with a label (a text)
    Folder,  // an edit with a label and a button that browses for a folder (a text)
};

// How the settings dialog shows a setting: the editor's object name, its page, its kind
// and the language key of its text. A setting without a Name has no editor.
struct TSettingEditor {
    const char* Name = nullptr;
    TSettingsPage Page = TSettingsPage::General;
    TEditorKind Kind = TEditorKind::Check;
    const char* TextKey = nullptr;
};

// One application setting. Key is its name in the settings store; Default is the value a
// missing key gives, and its kind is the kind the store keeps the setting as; an integer
// is clamped into Range whenever it is read. Where the value lives:
// - Fill and Take set: the application object keeps it. Fill puts a value into it; Take
//   answers the value to store, or nothing when the setting has no value to write yet.
// - Fill and Take empty: the settings store alone keeps it (ReadStoredBool and its kin).
// - Key empty: the system keeps it (the shell integration); Fill and Take act on the
//   system through the application object, and the store never holds it.
struct TSimulatorSetting {
    std::string_view Key;
    TSettingValue Default;
    TSettingRange Range;
    TSettingEditor Editor;
    void (*Fill)(TSimulator& Simulator, const TSettingValue& Value) = nullptr;
    std::optional<TSettingValue> (*Take)(const TSimulator& Simulator) = nullptr;
};

// Every setting. The application object's settings come in the order
// TSimulator::ReadSettings reads and WriteSettings writes them, which is the order in
// which a new settings file lists them; the dialog shows its editors in this order.
std::span<const TSimulatorSetting> SimulatorSettings();

// The row of the setting Key (compared without regard to ASCII case). Throws
// std::out_of_range when the table has no such setting.
const TSimulatorSetting& FindSetting(std::string_view Key);

// The value of Setting in Store: its default when Store has no entry of its key, an
// integer clamped into its range. Reading adds no entry to Store.
TSettingValue ReadSetting(TConfigFile& Store, const TSimulatorSetting& Setting);
// Stores Value under Setting's key, an integer clamped into its range.
void WriteSetting(TConfigFile& Store, const TSimulatorSetting& Setting, const TSettingValue& Value);

// ReadSetting of the row of Key, for the settings the store alone keeps. Key must name a
// setting of that kind in the table (std::out_of_range otherwise, std::bad_variant_access
// for a setting of another kind).
bool ReadStoredBool(TConfigFile& Store, std::string_view Key);
std::int32_t ReadStoredInteger(TConfigFile& Store, std::string_view Key);
// WriteSetting of the row of Key, with the same conditions.
void WriteStoredBool(TConfigFile& Store, std::string_view Key, bool Value);
void WriteStoredInteger(TConfigFile& Store, std::string_view Key, std::int32_t Value);

// Brings every setting that the store alone keeps and Store holds into its kind and range,
// so that a value written by hand or damaged is neither used nor saved back. Adds no
// entry.
void ClampStoredSettings(TConfigFile& Store);

// The value the settings dialog shows for Setting: the application object's or the
// system's, or Store's for a setting the store alone keeps (its default without a store).
TSettingValue CurrentSetting(const TSimulatorSetting& Setting, const TSimulator& Simulator, TConfigFile* Store);
// Puts an edited value where Setting lives, an integer clamped into its range: into the
// application object, which writes it when the main window closes; into the system at
// once; or into Store at once. May throw what the system's change throws.
void ApplySetting(const TSimulatorSetting& Setting, TSimulator& Simulator, TConfigFile* Store,
                  const TSettingValue& Value);

} // namespace qv
