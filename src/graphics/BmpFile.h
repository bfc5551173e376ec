#pragma once

#include "graphics/Pixels.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Windows bitmap files ("BM") for saved pictures of the program listing and the display,
// and for pictures the face loads.

namespace qv {

// A bitmap file that cannot be read; the message says what is wrong with it.
class EBitmapError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Pixels owned in memory, row after row, in pixel order 0x00RRGGBB.
struct TPixelImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Bits;

    TPixels View() { return {Bits.data(), Width, Height, Width}; }
};

// The file bytes of Pixels as an uncompressed 32-bit bitmap, rows bottom-up.
std::string EncodeBmp(const TPixels& Pixels);

// Reads an uncompressed bitmap of 1, 4, 8, 24 or 32 bits per pixel (rows bottom-up or
// top-down). Throws EBitmapError for anything else, for a short file and for sizes beyond
// 32768 pixels a side. The pixel rows the header promises must be in Bytes before any
// memory is allocated for them.
TPixelImage DecodeBmp(std::string_view Bytes);

} // namespace qv
