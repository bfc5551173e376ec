#pragma once

#include <filesystem>
#include <string_view>

// The folder each kind of file dialog starts in: where the user last took or put a file of
// that kind, remembered in the settings store across restarts.

namespace qv {

class TConfigFile;

// The kinds of files the dialogs handle, each with a folder of its own: documents with
// the programs and listings that open and save alongside them, and the pictures of the
// picture windows.
enum class TFileKind { Documents, Pictures };

// The settings key that holds the last folder of Kind ("LastDocumentsFolder",
// "LastPicturesFolder").
std::string_view LastFolderKey(TFileKind Kind);

// The folder a dialog for Kind starts in: the one last used for that kind while it still
// exists, else Fallback (the programs folder).
std::filesystem::path LastFolder(TConfigFile& Store, TFileKind Kind, const std::filesystem::path& Fallback);

// Remembers the folder that holds File as the last one for Kind. A name without a folder
// changes nothing.
void RememberFolder(TConfigFile& Store, TFileKind Kind, const std::filesystem::path& File);

} // namespace qv
