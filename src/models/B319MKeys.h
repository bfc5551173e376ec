#pragma once

#include "models/KeyTable.h"

#include <array>

// The keys of the B3-19M. F and then the 0 key is the correction key; F pressed again
// stays the prefix.

namespace qv {

inline constexpr int B319MCorrection = 31;

inline constexpr std::array<TKey, 20> B319MKeys{{
    {0, "7", 7, "sin", 21},
    {1, "8", 8, "cos", 22},
    {2, "9", 9, "tg", 23},
    {3, "○", 11, "x↔y", 32},
    {4, "C", 16},
    {5, "4", 4, "arcsin", 24},
    {6, "5", 5, "arccos", 25},
    {7, "6", 6, "arctg", 26},
    {8, "=", 17, "eˣ", 19},
    {9, "/-/", 18, "xʸ", 20},
    {10, "1", 1, "√", 27},
    {11, "2", 2, "lg", 28},
    {12, "3", 3, "1/x", 29},
    {13, "×", 14, "ИП", 34},
    {14, "÷", 15, "П", 33},
    {15, "0", 0, "⇐", B319MCorrection},
    {16, ".", 10, "", 10, NoCode, true},
    {17, "F", PrefixF, "", PrefixF},
    {18, "+", 12},
    {19, "-", 13, "ln", 30},
}};

} // namespace qv
