/*
 * Keeps keys and values in parallel vectors plus a map from each key to its first index, so a
 * repeated key is stored but Find never reaches its later entries.
 */
#include "platform/BiStringList.h"

namespace qv {

void TBiStringList::Add(std::string Key, std::string Value)
{
    // The index is taken before push_back, when the size equals the new entry's position;
    // try_emplace leaves an index already there untouched.
    FirstEntry.try_emplace(Key, FKeys.size());
    FKeys.push_back(std::move(Key));
    FValues.push_back(std::move(Value));
}

void TBiStringList::Append(const TBiStringList& Other)
{
    for (std::size_t i = 0; i < Other.Count(); ++i)
        Add(Other.FKeys[i], Other.FValues[i]);
}

void TBiStringList::Clear()
{
    FKeys.clear();
    FValues.clear();
    FirstEntry.clear();
}

std::string TBiStringList::Find(std::string_view Key) const
{
    const auto found = FirstEntry.find(Key);
    // An absent key comes back as itself, so an untranslated key reads as its own value.
    return found == FirstEntry.end() ? std::string(Key) : FValues[found->second];
}

} // namespace qv
