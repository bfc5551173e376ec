#pragma once

#include <optional>
#include <string_view>

// The character sets of fonts by the toolkit's identifiers, as language files and the
// text markup of listings and catalogue texts name them.

namespace qv {

// The Windows character-set number of an identifier such as "RUSSIAN_CHARSET" (204) or
// "DEFAULT_CHARSET" (1), compared without regard to the case of ASCII letters; none for
// any other text.
std::optional<int> CharsetOfIdent(std::string_view Ident);

} // namespace qv
