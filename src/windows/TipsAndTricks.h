#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The texts of the tips dialog and the tricks window, and how both walk through them.

namespace qv {

class TLanguage;

// The language whose tips, tricks, history and thanks files the dialogs read: the current
// one, the first when none is current; nullptr without languages.
const TLanguage* TextsLanguage();

// The lines of a tips file, one tip each; none when the file cannot be read.
std::vector<std::string> ReadTips(const std::filesystem::path& FileName);

// The tricks of an archive: the texts of its entries, the entries sorted by name without
// regard to ASCII case, empty entries left out. Throws EZipFileError as TZipFile does when
// the archive cannot be read.
std::vector<std::string> ReadTricks(const std::filesystem::path& FileName);

// The index a dialog shows for a remembered Index among Count texts: below 0 the last,
// at or beyond Count the first. 0 without texts.
int ShownIndex(int Index, int Count);

// The neighbour of Index among Count texts, Step being -1 or +1, wrapping around at both
// ends. Index itself without texts.
int NeighbourIndex(int Index, int Count, int Step);

// The index remembered when a dialog closes on Index: the next one, or 0 when that
// reaches Count.
int NextStartIndex(int Index, int Count);

// "Index + 1/Count", or "0/0" without texts.
std::string TipNumberText(int Index, int Count);

} // namespace qv
