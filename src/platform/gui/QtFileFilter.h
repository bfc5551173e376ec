#pragma once

#include <QString>

#include <string_view>

namespace qv {

// A dialog filter "description|pattern;pattern|..." in Qt's form
// "description (pattern pattern);;...": each entry names its patterns once, without
// repeats, in place of the patterns in parentheses that ends its description (as in
// "PNG picture (*.png)").
QString QtFileFilter(std::string_view Filter);

} // namespace qv
