/*
 * Maps each file kind to its own settings key, and reads and writes the last folder used for that
 * kind through the config store under that key.
 */
#include "shell/RecentFolders.h"

#include "shell/ConfigFile.h"

#include <system_error>

namespace qv {

std::string_view LastFolderKey(TFileKind Kind)
{
    switch (Kind) {
    case TFileKind::Documents: return "LastDocumentsFolder";
    case TFileKind::Pictures: return "LastPicturesFolder";
    }
    return {};
}

std::filesystem::path LastFolder(TConfigFile& Store, TFileKind Kind, const std::filesystem::path& Fallback)
{
    const std::filesystem::path last = Store.ReadString(LastFolderKey(Kind), "");
    std::error_code ignored;
    // A folder that was deleted or cannot be checked gives Fallback, so a dialog never starts in a
    // stale path; an empty stored value does the same.
    return !last.empty() && std::filesystem::is_directory(last, ignored) ? last : Fallback;
}

void RememberFolder(TConfigFile& Store, TFileKind Kind, const std::filesystem::path& File)
{
    const std::filesystem::path folder = File.parent_path();
    if (!folder.empty())
        Store.WriteString(LastFolderKey(Kind), folder.string());
}

} // namespace qv
