#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qv {

// Two parallel lists, Keys and Values: entry i of one belongs to entry i of the other.
// Find gives the value of the first entry whose key equals the searched key exactly
// (case-sensitive), or the key itself when there is none.
class TBiStringList {
public:
    void Add(std::string Key, std::string Value);
    // Appends every entry of Other after the entries already here.
    void Append(const TBiStringList& Other);
    void Clear();

    std::string Find(std::string_view Key) const;

    std::size_t Count() const { return FKeys.size(); }
    const std::vector<std::string>& Keys() const { return FKeys; }
    const std::vector<std::string>& Values() const { return FValues; }

private:
    struct THash {
        using is_transparent = void;
        std::size_t operator()(std::string_view Text) const { return std::hash<std::string_view>()(Text); }
    };

    std::vector<std::string> FKeys;
    std::vector<std::string> FValues;
    // Each key's first entry, so that Find does not walk the lists.
    std::unordered_map<std::string, std::size_t, THash, std::equal_to<>> FirstEntry;
};

} // namespace qv
