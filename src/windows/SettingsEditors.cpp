/*
 * Lists the settings that have an editor and applies the dialog's values to them one row at a
 * time. Each row that throws a std::exception adds one message to the result.
 */
#include "windows/SettingsEditors.h"

#include "platform/TextLookup.h"

#include <exception>

namespace qv {

std::span<const TSimulatorSetting* const> SettingsEditors()
{
    // The list is built once, on the first call, from pointers into the table SimulatorSettings
    // returns; later calls return the same list.
    static const std::vector<const TSimulatorSetting*> editors = [] {
        std::vector<const TSimulatorSetting*> rows;
        for (const TSimulatorSetting& setting : SimulatorSettings())
            if (setting.Editor.Name)
                rows.push_back(&setting);
        return rows;
    }();
    return editors;
}

std::vector<std::string> ApplySettingsEditors(TSimulator& Simulator, TConfigFile* Settings,
                                              std::span<const TSettingValue> Values)
{
    std::vector<std::string> failures;
    const std::span<const TSimulatorSetting* const> rows = SettingsEditors();
    // Values pair with rows by index, and surplus entries on either side are ignored. Each row is
    // applied inside its own try, so one failure does not stop the rows after it.
    for (std::size_t i = 0; i < rows.size() && i < Values.size(); ++i) {
        try {
            ApplySetting(*rows[i], Simulator, Settings, Values[i]);
        } catch (const std::exception& e) {
            failures.push_back(GetText(rows[i]->Editor.TextKey) + "\n" + e.what());
        }
    }
    return failures;
}

} // namespace qv
