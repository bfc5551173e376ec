#pragma once

#include "config/MachineConfig.h"

#include <optional>
#include <string_view>
#include <vector>

// What building a face tells a new machine about its switches and sliders, for runners
// that drive a machine without a face.

namespace qv {

// One switch report: the machine's Control(Id, Position).
struct TSwitchEvent {
    int Id = 0;
    int Position = 0;
};

// The reports the face sends while it is built, in order. Every track-bar control whose
// name is a decimal number starts at position 0 of the range 0..100 and then receives its
// configured Min (reported), Max (reported) and Position (reported when it moves the
// bar); Min raises the position to it, Max lowers it, Position is clamped into the range.
std::vector<TSwitchEvent> FaceSwitchEvents(const T_Controls& Controls);

// The control id of a control name that is a decimal number ("31"); nothing otherwise.
std::optional<int> ControlId(std::string_view Name);

// The first track-bar control named Name, or nullptr.
const T_Control* FindTrackBar(const T_Controls& Controls, std::string_view Name);
// The first button control named Name, or nullptr.
const T_Control* FindButton(const T_Controls& Controls, std::string_view Name);

} // namespace qv
