#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// The application's settings as one table: every setting the application object keeps in
// the settings store, read at start and written at the end by the same rows.

namespace qv {

class TSimulator;

// A setting's value in the kind the settings store keeps it as: a boolean, an integer or
// a text.
using TSettingValue = std::variant<bool, std::int32_t, std::string>;

// One application setting. Key is its name in the settings store; Default is the value a
// missing key gives, and its kind is the kind the store keeps the setting as. Fill puts a
// value of that kind into the application object; Take answers the value to store, or
// nothing when the setting has no value to write yet.
struct TSimulatorSetting {
    std::string_view Key;
    TSettingValue Default;
    void (*Fill)(TSimulator& Simulator, const TSettingValue& Value);
    std::optional<TSettingValue> (*Take)(const TSimulator& Simulator);
};

// The settings in the order TSimulator::ReadSettings reads and WriteSettings writes them.
// That order is the order in which a new settings file lists them.
std::span<const TSimulatorSetting> SimulatorSettings();

} // namespace qv
