#pragma once

#include <functional>
#include <string>
#include <string_view>

// The texts the user reads, looked up by language key. The application installs its
// language manager here when it starts; lower layers (file formats, disassemblers) ask
// for a text without knowing where the languages come from.

namespace qv {

// Answers the current text of a language key.
using TTextLookup = std::function<std::string(std::string_view Key)>;

// Installs Lookup as the process's text source (an empty function removes it).
void SetTextLookup(TTextLookup Lookup);

// The current text of Key; Key itself while no text source is installed.
std::string GetText(std::string_view Key);

} // namespace qv
