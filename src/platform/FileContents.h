#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Whole-file writing for the files of the shell (settings, documents, the automatic
// state), the splitting of text into lines and checks of file names. Files are read
// through ReadInputFile (InputFile.h).

namespace qv {

// Splits a text into lines at LF. A CR before the LF belongs to the line end, a UTF-8 byte
// order mark at the start is dropped, and a last line without a line end still counts;
// a text ending with a line end has no empty line after it.
std::vector<std::string> SplitLines(std::string_view Text);

// Replaces the file's contents with Bytes so that a crash while writing never leaves a
// cut file: the bytes go to a new temporary file in the same folder, reach the disk, and
// the temporary file is then renamed over Path. On failure the old file stays as it was,
// the temporary file is removed, Error names Path and says why ("PATH: No space left on
// device") and the result is false.
bool ReplaceFileContents(const std::filesystem::path& Path, std::string_view Bytes, std::string& Error);

// For tests of full disks and denied writes: every later ReplaceFileContents fails as if
// writing had given the error ErrorNumber (an errno value); 0 ends it.
void InjectWriteError(int ErrorNumber);

// True when Path names an existing regular file; false on any error.
bool IsRegularFile(const std::filesystem::path& Path);

// True when Name is a relative file name that stays inside its folder: not absolute and
// without a ".." part ("/" and "\" both separate parts). An empty name is inside.
bool IsNameInsideFolder(std::string_view Name);

} // namespace qv
