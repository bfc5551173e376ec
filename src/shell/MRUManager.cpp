/*
 * Keeps the recent-files list as a vector with the newest path first. Add and SetMaxCount both end
 * in Truncate, and SetCommaText rebuilds the list through Add, so the length limit and the
 * move-to-top rule also hold for loaded lists.
 */
#include "shell/MRUManager.h"

#include <algorithm>
#include <filesystem>

namespace qv {

void TMRUManager::Add(const std::string& Path)
{
    const auto found = std::find(FItems.begin(), FItems.end(), Path);
    if (found != FItems.end()) {
        // rotate moves the found path to the front and shifts the paths before it down by one; the
        // size is unchanged, so no truncation is needed.
        std::rotate(FItems.begin(), found, found + 1);
        return;
    }
    FItems.insert(FItems.begin(), Path);
    Truncate();
}

void TMRUManager::Remove(const std::string& Path)
{
    std::erase(FItems, Path);
}

void TMRUManager::RemoveMissing()
{
    std::erase_if(FItems, [](const std::string& Path) {
        std::error_code error;
        // With error_code the checks do not throw; a path whose existence cannot be determined
        // counts as missing.
        return !std::filesystem::exists(Path, error) || std::filesystem::is_directory(Path, error);
    });
}

void TMRUManager::SetMaxCount(int Count)
{
    Count = std::max(Count, 0);
    if (Count == FMaxCount)
        return;
    FMaxCount = Count;
    Truncate();
}

std::string TMRUManager::CommaText() const
{
    std::string text;
    for (const std::string& item : FItems) {
        if (!text.empty())
            text += ',';
        if (item.find_first_of(" ,\"") == std::string::npos) {
            text += item;
            continue;
        }
        text += '"';
        for (const char c : item) {
            // Example: x"y becomes "x""y", and a b becomes "a b".
            if (c == '"')
                text += '"';
            text += c;
        }
        text += '"';
    }
    return text;
}

namespace {

// The paths of a comma text in their order, empty ones included.
std::vector<std::string> SplitCommaText(std::string_view Text)
{
    std::vector<std::string> items;
    std::size_t i = 0;
    while (i < Text.size()) {
        std::string item;
        if (Text[i] == '"') {
            for (++i; i < Text.size(); ++i) {
                if (Text[i] == '"') {
                    // A doubled quote stands for one quote and the scan continues; a single quote
                    // ends the quoted path.
                    if (i + 1 >= Text.size() || Text[i + 1] != '"')
                        break;
                    ++i;
                }
                item += Text[i];
            }
            while (i < Text.size() && Text[i] != ',')
                ++i;
        } else {
            while (i < Text.size() && Text[i] != ',')
                item += Text[i++];
        }
        ++i;
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace

void TMRUManager::SetCommaText(std::string_view Text)
{
    FItems.clear();
    const std::vector<std::string> items = SplitCommaText(Text);
    // Adding from last to first leaves the first path on top. A repeated path is moved up again
    // when its earlier copy comes, and each insert truncates the oldest entries.
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        if (!item->empty())
            Add(*item);
}

void TMRUManager::Truncate()
{
    if (FItems.size() > static_cast<std::size_t>(FMaxCount))
        FItems.resize(static_cast<std::size_t>(FMaxCount));
}

} // namespace qv
