#pragma once

#include <cstdint>
#include <string>

namespace qv {

// A document's time of editing as hours, minutes and seconds joined by ":", each at least
// two digits with leading zeros and the hours not limited to 24 (3 725 000 ms is
// "01:02:05", 100 hours "100:00:00"). Parts of a second are dropped; a negative time
// shows as "00:00:00".
std::string EditingTimeText(std::int64_t Milliseconds);

} // namespace qv
