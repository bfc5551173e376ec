/*
 * Walks folders for TFileScanner and matches names against wildcard masks. Scan lists a folder's
 * entries once, reports matching files in a first pass and subfolders in a second, entering each
 * subfolder right after reporting it. Stop is checked before every handler call and before
 * descending, and each level returns as soon as it sees Stop, so one handler setting it ends every
 * level of the scan.
 */
#include "platform/FileScanner.h"

#include "platform/Text.h"

#include <vector>

namespace qv {

namespace {

// The entries of a folder in the file system's order; none when it cannot be read.
std::vector<std::filesystem::directory_entry> FolderEntries(const std::string& Folder)
{
    std::vector<std::filesystem::directory_entry> entries;
    std::error_code error;
    // An error while opening or iterating ends the list early; the entries already read are kept.
    std::filesystem::directory_iterator iterator(Folder, error);
    for (; !error && iterator != std::filesystem::directory_iterator(); iterator.increment(error))
        entries.push_back(*iterator);
    return entries;
}

bool IsFolder(const std::filesystem::directory_entry& Entry)
{
    std::error_code error;
    // is_directory follows symbolic links, so a link to a folder counts as a folder here; an error
    // reads as not a folder.
    return Entry.is_directory(error);
}

} // namespace

bool MatchesMask(std::string_view Name, std::string_view Mask)
{
    // The literal "*.*" matches every name, even one without a dot, which the general rule below
    // would reject.
    if (Mask == "*.*")
        return true;
    // Greedy matching with one backtracking point: the position after the last "*".
    std::size_t name = 0;
    std::size_t mask = 0;
    std::size_t starMask = std::string_view::npos;
    std::size_t starName = 0;
    while (name < Name.size()) {
        if (mask < Mask.size() && Mask[mask] == '*') {
            // Remembers the mask position just after the star and the name position where the star
            // began.
            starMask = ++mask;
            starName = name;
        } else if (mask < Mask.size() && (Mask[mask] == '?' || UpperAscii(Mask[mask]) == UpperAscii(Name[name]))) {
            ++mask;
            ++name;
        } else if (starMask != std::string_view::npos) {
            mask = starMask;
            // Backtracking lets the last star take one more name character and retries the rest of
            // the mask from there. Example: "a*c" on "abc": "c" fails against "b", the star takes
            // "b", then "c" matches.
            name = ++starName;
        } else {
            return false;
        }
    }
    // Trailing stars match an empty rest, so "ab*" fits "ab".
    while (mask < Mask.size() && Mask[mask] == '*')
        ++mask;
    return mask == Mask.size();
}

void TFileScanner::Scan(const std::string& Folder)
{
    // A separator is added unless Folder is empty or already ends with one; the recursive call
    // passes path + "/", so it gets no second one.
    const std::string prefix = Folder.empty() || Folder.back() == '/' ? Folder : Folder + "/";
    const std::vector<std::filesystem::directory_entry> entries = FolderEntries(Folder);
    for (const auto& entry : entries) {
        if (Stop)
            return;
        const std::string name = entry.path().filename().string();
        if (IsFolder(entry) || !MatchesMask(name, Mask))
            continue;
        if (OnFile)
            OnFile(*this, prefix + name, entry);
    }
    for (const auto& entry : entries) {
        if (Stop)
            return;
        if (!IsFolder(entry))
            continue;
        const std::string path = prefix + entry.path().filename().string();
        if (OnDirectory)
            OnDirectory(*this, path, entry);
        if (Stop)
            return;
        std::error_code error;
        // is_symlink looks at the entry itself, not its target, so a linked folder is reported but
        // not entered; an error here reads as not a link.
        if (Recursive && !entry.is_symlink(error))
            Scan(path + "/");
    }
}

} // namespace qv
