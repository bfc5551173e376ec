#pragma once

#include <algorithm>
#include <string_view>

namespace qv {

// A display text of fixed capacity, so that building it on every program step never
// allocates. Characters past the capacity are dropped.
class TIndicatorText {
public:
    static constexpr int Capacity = 32;

    void Clear() { FLength = 0; }
    void Append(char C)
    {
        if (FLength < Capacity)
            FText[FLength++] = C;
    }
    // Clears the text, then appends every character of Text.
    void Assign(std::string_view Text)
    {
        FLength = static_cast<int>(std::min<std::size_t>(Text.size(), Capacity));
        std::copy_n(Text.data(), FLength, FText);
    }
    std::string_view View() const { return {FText, static_cast<std::size_t>(FLength)}; }

private:
    char FText[Capacity];
    int FLength = 0;
};

} // namespace qv
