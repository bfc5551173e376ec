#include "shell/MRUManager.h"

#include <algorithm>
#include <filesystem>

namespace qv {

void TMRUManager::Add(const std::string& Path)
{
    const auto found = std::find(FItems.begin(), FItems.end(), Path);
    if (found != FItems.end()) {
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

void TMRUManager::Truncate()
{
    if (FItems.size() > static_cast<std::size_t>(FMaxCount))
        FItems.resize(static_cast<std::size_t>(FMaxCount));
}

} // namespace qv
