#pragma once

#include <string>
#include <vector>

namespace qv {

// The recent-files list: file paths, most recent first, at most MaxCount of them.
// Paths compare exactly, as the file system names them (two paths differing only in case
// are two files).
class TMRUManager {
public:
    // Puts the path at the top: a new path is inserted and the oldest entries beyond
    // MaxCount are dropped; a path already in the list moves up, the others keep their
    // order.
    void Add(const std::string& Path);
    // Removes every entry equal to the path.
    void Remove(const std::string& Path);
    void Clear() { FItems.clear(); }
    // Removes every entry whose file does not exist (or is a folder).
    void RemoveMissing();
    // A count below 0 counts as 0; drops the oldest entries beyond the new count.
    void SetMaxCount(int Count);

    int MaxCount() const { return FMaxCount; }
    const std::vector<std::string>& Items() const { return FItems; }

private:
    void Truncate();

    int FMaxCount = 4;
    std::vector<std::string> FItems;
};

} // namespace qv
