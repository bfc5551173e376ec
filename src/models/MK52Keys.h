#pragma once

#include "models/B334Keys.h"

#include <array>

// The keys of the MK-52: the B3-34 family's and the two keys of the erasable store, which
// act in every mode and leave pending prefixes as they are.

namespace qv {

inline constexpr std::array<TKey, 2> MK52StoreKeys{{
    {.Number = 30, .Legend = "А↑", .Plain = key::Do(TKeyAction::StoreAddress)},
    {.Number = 31, .Legend = "↑↓", .Plain = key::Do(TKeyAction::StoreExchange)},
}};

inline constexpr std::array<TKey, 32> MK52Keys = JoinKeys(B334Keys, MK52StoreKeys);

// The MK-52 prints the MK-61's legends.
inline constexpr TFaceKeys MK52Face{MK52Keys, MK61Legends};

} // namespace qv
