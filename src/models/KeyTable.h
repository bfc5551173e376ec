#pragma once

#include <optional>
#include <span>
#include <string_view>

// The keys of a non-programmable face as data, one table per instruction set, read by the
// keyboards, the face and the tests: the key number the face sends, the legend printed
// on the key and above it (its accessible names), and the command code the key gives
// alone, after the F prefix and after F with the arc prefix.

namespace qv {

// Code columns that hold no command code.
inline constexpr int NoCode = -1;     // nothing (in the F column: the key only clears F)
inline constexpr int PrefixF = -2;    // the F prefix key
inline constexpr int PrefixArc = -3;  // sets the arc prefix; F stays set

struct TKey {
    int Number;
    // UTF-8.
    std::string_view Legend;
    int Code;
    // UTF-8; empty for keys without a second meaning.
    std::string_view FLegend = {};
    int FCode = NoCode;
    int ArcCode = NoCode;
    // The F prefix stays set after the F meaning.
    bool KeepsF = false;
};

// The key of Number in Keys, or nullptr for numbers the face does not have.
constexpr const TKey* FindKey(std::span<const TKey> Keys, int Number)
{
    for (const TKey& key : Keys)
        if (key.Number == Number)
            return &key;
    return nullptr;
}

// The number of the key that carries Legend, on the key or above it; compared exactly.
constexpr std::optional<int> KeyNumber(std::span<const TKey> Keys, std::string_view Legend)
{
    if (Legend.empty())
        return std::nullopt;
    for (const TKey& key : Keys)
        if (key.Legend == Legend || key.FLegend == Legend)
            return key.Number;
    return std::nullopt;
}

} // namespace qv
