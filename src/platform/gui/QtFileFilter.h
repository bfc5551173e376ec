#pragma once

#include <QString>

#include <string_view>

namespace qv {

// A dialog filter "description|pattern;pattern|..." in Qt's form
// "description (pattern pattern);;...".
QString QtFileFilter(std::string_view Filter);

} // namespace qv
