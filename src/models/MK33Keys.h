#pragma once

#include "models/KeyTable.h"

#include <array>

// The keys of the MK-33 and the S-333: one command code per key, no prefix.

namespace qv {

inline constexpr std::array<TKey, 25> MK33Keys{{
    {0, "C", 12},
    {1, "x↔y", 17},
    {2, "%", 19},
    {3, "√", 18},
    {4, "÷", 16},
    {5, "ИП", 20},
    {6, "7", 7},
    {7, "8", 8},
    {8, "9", 9},
    {9, "×", 15},
    {10, "П-", 21},
    {11, "4", 4},
    {12, "5", 5},
    {13, "6", 6},
    {14, "-", 14},
    {15, "П+", 22},
    {16, "1", 1},
    {17, "2", 2},
    {18, "3", 3},
    {19, "+", 13},
    {20, "СП", 23},
    {21, "0", 0},
    {22, ".", 10},
    {23, "/-/", 11},
    {24, "=", 24},
}};

} // namespace qv
