#pragma once

#include "models/KeyTable.h"

#include <array>

// The keys of the B3-18A and the B3-37. F pressed a second time is the correction key.

namespace qv {

inline constexpr int B318ACorrection = 39;

inline constexpr std::array<TKey, 20> B318AKeys{{
    {0, "7", 7, "ln", 21},
    {1, "8", 8, "lg", 20},
    {2, "9", 9, "√", 29},
    {3, "x↔y", 17, "x↔П", 32},
    {4, "C", 12},
    {5, "4", 4, "eˣ", 19},
    {6, "5", 5, "10ˣ", 18},
    {7, "6", 6, "xʸ", 31},
    {8, "=", 38, "ИП", 36},
    {9, "/-/", 11, "П", 37},
    {10, "1", 1, "sin", 22, 25},
    {11, "2", 2, "cos", 23, 26},
    {12, "3", 3, "tg", 24, 27},
    {13, "×", 15, "π", 28},
    {14, "÷", 16, "1/x", 30},
    {15, "0", 0, "arc", PrefixArc},
    {16, ".", 10, "П+x²", 33},
    {17, "F", PrefixF, "⇐", B318ACorrection, NoCode, true},
    {18, "+", 13, "П+", 34},
    {19, "-", 14, "П-", 35},
}};

} // namespace qv
