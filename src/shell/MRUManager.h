#pragma once

#include <string>
#include <string_view>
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

    // The list as the settings keep it, most recent first: the paths separated by commas,
    // a path holding a blank, a comma or a double quote written in double quotes with its
    // double quotes doubled.
    std::string CommaText() const;
    // Replaces the list by the paths of such a text, the first the most recent. Empty
    // paths are skipped, a repeated path keeps its first place, and the paths beyond
    // MaxCount are dropped. After a closing double quote, the rest up to the next comma
    // is ignored; a double quote inside an unquoted path is part of it.
    void SetCommaText(std::string_view Text);

    int MaxCount() const { return FMaxCount; }
    const std::vector<std::string>& Items() const { return FItems; }

private:
    void Truncate();

    int FMaxCount = 4;
    std::vector<std::string> FItems;
};

} // namespace qv
