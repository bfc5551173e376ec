#pragma once

#include "shell/SimulatorSettings.h"

#include <span>
#include <string>
#include <vector>

// The settings dialog as a projection of the settings table: the settings that have an
// editor, and what OK does with the edited values.

namespace qv {

class TConfigFile;
class TSimulator;

// The settings with an editor, in the table's order: the order of the editors on their
// pages and the order in which OK applies them.
std::span<const TSimulatorSetting* const> SettingsEditors();

// Applies Values, one a row of SettingsEditors in its order, every row whatever another
// does (ApplySetting). Each row that fails gives one entry: the row's text in the current
// language, a line end and the reason.
std::vector<std::string> ApplySettingsEditors(TSimulator& Simulator, TConfigFile* Settings,
                                              std::span<const TSettingValue> Values);

} // namespace qv
