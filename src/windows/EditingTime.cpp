/*
 * Formats an editing time given in milliseconds as hours, minutes and seconds for display.
 */
#include "windows/EditingTime.h"

#include <algorithm>
#include <cstdio>

namespace qv {

std::string EditingTimeText(std::int64_t Milliseconds)
{
    const std::int64_t seconds = std::max<std::int64_t>(Milliseconds, 0) / 1000;
    char text[32];
    // 3 725 s gives 1 hour, 62 % 60 = 2 minutes and 5 seconds.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

} // namespace qv
