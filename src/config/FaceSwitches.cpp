/*
 * Finds face controls by kind and name, and replays the switch reports a face sends while it is
 * built, so a machine run without a face gets the same switch positions.
 */
#include "config/FaceSwitches.h"

#include <algorithm>

namespace qv {

namespace {

bool KindIs(const T_Control& Control, std::string_view Kind)
{
    // A prefix match, so any kind beginning with "TRACKBAR" counts.
    return std::string_view(Control.Control).starts_with(Kind);
}

const T_Control* FindControl(const T_Controls& Controls, std::string_view Kind, std::string_view Name)
{
    for (const T_Control& control : Controls)
        if (KindIs(control, Kind) && control.Name == Name)
            return &control;
    return nullptr;
}

} // namespace

std::optional<int> ControlId(std::string_view Name)
{
    // Nine digits at most keeps the value below 1,000,000,000, inside int.
    if (Name.empty() || Name.size() > 9)
        return std::nullopt;
    int value = 0;
    for (const char c : Name) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::vector<TSwitchEvent> FaceSwitchEvents(const T_Controls& Controls)
{
    std::vector<TSwitchEvent> events;
    for (const T_Control& control : Controls) {
        if (!KindIs(control, "TRACKBAR"))
            continue;
        const std::optional<int> id = ControlId(control.Name);
        if (!id)
            continue;
        // Min 20, Max 80, Position 50 reports 20, 20, then 50; with Position 20 the third report
        // is left out.
        int position = 0;
        position = std::max(position, static_cast<int>(control.Min));
        events.push_back({*id, position});
        position = std::min(position, static_cast<int>(control.Max));
        events.push_back({*id, position});
        const int wanted = std::clamp(static_cast<int>(control.Position), static_cast<int>(control.Min),
                                      std::max(static_cast<int>(control.Min), static_cast<int>(control.Max)));
        if (wanted != position) {
            position = wanted;
            events.push_back({*id, position});
        }
    }
    return events;
}

const T_Control* FindTrackBar(const T_Controls& Controls, std::string_view Name)
{
    return FindControl(Controls, "TRACKBAR", Name);
}

const T_Control* FindButton(const T_Controls& Controls, std::string_view Name)
{
    return FindControl(Controls, "BUTTON", Name);
}

} // namespace qv
