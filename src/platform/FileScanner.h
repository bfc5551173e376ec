#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace qv {

class TFileScanner;

// Called with the scanner, the full path (folder + name) and the directory entry.
using TFileScanEvent =
    std::function<void(TFileScanner& Scanner, const std::string& Path, const std::filesystem::directory_entry& Entry)>;

// Walks a folder: first its files that match Mask, then its subfolders (every one,
// whatever Mask says), each in the order the file system returns them. A handler sets
// Stop to end the whole scan; Scan does not clear it. Folders that cannot be read are
// skipped quietly.
class TFileScanner {
public:
    // Calls OnFile for every entry of Folder that is not a folder and matches Mask; then,
    // for every subfolder, OnDirectory and, when Recursive, a scan of that subfolder.
    // Subfolders reached through a symbolic link are reported but not entered, so a link
    // that points back up cannot make the scan endless. Paths are Folder, "/" unless
    // Folder ends with one, and the name.
    void Scan(const std::string& Folder);

    // A file name pattern: "*" stands for any run of characters, "?" for one; letters
    // match without regard to ASCII case; "*.*" matches every name.
    std::string Mask = "*.*";
    bool Recursive = true;
    bool Stop = false;
    TFileScanEvent OnFile;
    TFileScanEvent OnDirectory;
};

// True when Name fits Mask as TFileScanner::Mask describes.
bool MatchesMask(std::string_view Name, std::string_view Mask);

} // namespace qv
