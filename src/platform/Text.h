#pragma once

#include <string_view>

// Small text helpers that do not depend on the process locale.

namespace qv {

// Text without leading and trailing blanks and control characters (bytes up to 32).
std::string_view TrimBlanks(std::string_view Text);

// Compares two texts without regard to the case of the ASCII letters.
bool SameName(std::string_view A, std::string_view B);

} // namespace qv
