#pragma once

#include <cstdint>

// Pixel operations on 32-bit bitmaps held in memory by someone else (the face's QImage
// bitmaps, test buffers). A pixel read as a 32-bit integer is 0x00RRGGBB (memory order
// blue, green, red, unused); colour values of the system are 0x00BBGGRR.

namespace qv {

// A window onto 32-bit pixels: Width × Height pixels, row y starting at Bits + y·Stride.
// The view does not own the pixels.
struct TPixels {
    std::uint32_t* Bits = nullptr;
    int Width = 0;
    int Height = 0;
    int Stride = 0;  // pixels from one row to the next

    std::uint32_t* Row(int Y) const { return Bits + static_cast<std::ptrdiff_t>(Y) * Stride; }
    std::uint32_t& At(int X, int Y) const { return Row(Y)[X]; }
    bool Empty() const { return Width <= 0 || Height <= 0; }
};

// Converts between the colour order 0x00BBGGRR and the pixel order 0x00RRGGBB (the same
// swap of the red and blue bytes in both directions).
constexpr std::uint32_t SwapRedBlue(std::uint32_t Value)
{
    return (Value & 0xFF00FF00u) | ((Value & 0xFFu) << 16) | ((Value >> 16) & 0xFFu);
}

// Mixes two pixels byte by byte, W (0..255) being the weight of X: W = 0 gives Y, W = 255
// gives X, otherwise each byte is ((X·W + 128) >> 8) + ((Y·(255 − W) + 128) >> 8). All four
// bytes are mixed, the unused one included. This is the path of processors without MMX.
std::uint32_t CombinePlain(std::uint32_t X, std::uint32_t Y, int W);

// The same mix as the MMX path computes it: every byte is (X·W + Y·(256 − W) + 128) >> 8,
// all four lanes at once in one 64-bit word.
std::uint32_t CombineMmx(std::uint32_t X, std::uint32_t Y, int W);

// True when the processor offers MMX (checked once, at the first call).
bool HasMmx();

// The mix of the processor in use: CombineMmx with MMX, CombinePlain without.
std::uint32_t Combine(std::uint32_t X, std::uint32_t Y, int W);

// Fills every pixel with Pixel (pixel order).
void FillPixels(const TPixels& Pixels, std::uint32_t Pixel);

// Replaces each pixel by the mean over the (2·Radius + 1)² window around it, clipped at the
// edges (each channel of the four, truncated). Running column and row sums keep the cost
// independent of the radius. Radius < 1 leaves the pixels unchanged.
void BoxBlur(const TPixels& Pixels, int Radius);

// Replaces each pixel by its grey 0.3588·R + 0.402·G + 0.2392·B (truncated) in all three
// colour channels; the unused byte becomes 0.
void Greyscale(const TPixels& Pixels);

// Inverts the three colour channels of every pixel.
void Negative(const TPixels& Pixels);

// Mirrors the pixels left to right and/or top to bottom.
void Mirror(const TPixels& Pixels, bool Horizontal, bool Vertical);

// Slants the picture to the right like the display's glass: with H = Height and
// k = H div 16, row y moves d = (k − 1) − (k·y) div H pixels to the right and its first d
// pixels take the colour of pixel (0, 0) as it was before. Nothing happens for k = 0.
void SlantRows(const TPixels& Pixels);

// Copies Source onto Dest scaled to Dest's size with nearest-pixel sampling: destination
// pixel (x, y) reads source (x·S div U, y·T div V).
void StretchNearest(const TPixels& Source, const TPixels& Dest);

} // namespace qv
