/*
 * Provides in-place operations on 32-bit pixel views owned by the caller. These are a byte-wise
 * mix of two pixels in two arithmetic forms, chosen by a CPUID check cached for the process, plus
 * fills, a box blur, grey and negative filters, mirroring, a row slant and a nearest-neighbour
 * stretch. Each function walks rows through TPixels::Row, so Stride, not Width, steps from row to
 * row. Apart from the cached MMX flag, nothing is kept between calls; BoxBlur and StretchNearest
 * allocate only their own scratch vectors.
 */
#include "graphics/Pixels.h"

#include <algorithm>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace qv {

// Example: bytes 200 and 100 with W 128 give ((25600 + 128) >> 8) + ((12700 + 128) >> 8) = 100 +
// 50 = 150.
std::uint32_t CombinePlain(std::uint32_t X, std::uint32_t Y, int W)
{
    // Weights outside 1..254 return one input unchanged, so out-of-range W acts as clamped.
    if (W <= 0)
        return Y;
    if (W >= 255)
        return X;
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t x = (X >> shift) & 0xFF;
        const std::uint32_t y = (Y >> shift) & 0xFF;
        const std::uint32_t w = static_cast<std::uint32_t>(W);
        const std::uint32_t lane = ((x * w + 128) >> 8) + ((y * (255 - w) + 128) >> 8);
        result |= (lane & 0xFF) << shift;
    }
    return result;
}

// Weights here are W and 256 − W after clamping to 0..256, so results can differ from CombinePlain
// by one: with W 255, X byte 255 and Y byte 0 this gives 254 where CombinePlain gives 255.
std::uint32_t CombineMmx(std::uint32_t X, std::uint32_t Y, int W)
{
    // Spread the four bytes into 16-bit lanes of one word, as the MMX unpack does; no lane
    // exceeds 255·256 + 128, so the lanes never carry into each other.
    const auto spread = [](std::uint32_t v) {
        return (std::uint64_t{v & 0xFF}) | (std::uint64_t{(v >> 8) & 0xFF} << 16) |
               (std::uint64_t{(v >> 16) & 0xFF} << 32) | (std::uint64_t{(v >> 24) & 0xFF} << 48);
    };
    const std::uint64_t w = static_cast<std::uint64_t>(std::clamp(W, 0, 256));
    const std::uint64_t rounding = 0x0080008000800080ull;
    const std::uint64_t sum = spread(X) * w + spread(Y) * (256 - w) + rounding;
    // Shifting by 8 moves each lane's high byte down into the lane's low byte; the mask drops the
    // remainders.
    const std::uint64_t lanes = (sum >> 8) & 0x00FF00FF00FF00FFull;
    // Lanes sit at bits 0, 16, 32 and 48 and are packed back into bytes 0 to 3.
    return static_cast<std::uint32_t>((lanes & 0xFF) | ((lanes >> 8) & 0xFF00) | ((lanes >> 16) & 0xFF0000) |
                                      ((lanes >> 24) & 0xFF000000));
}

bool HasMmx()
{
    // The static local is initialised once, on the first call, in a thread-safe way; CPUID leaf 1
    // reports the processor family in EAX bits 8..11 and MMX in EDX bit 23.
    static const bool present = [] {
#if defined(__x86_64__) || defined(__i386__)
        unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
        if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0)
            return false;
        const unsigned family = (eax >> 8) & 0x0F;
        return family > 4 && (edx & (1u << 23)) != 0;
#else
        return false;
#endif
    }();
    return present;
}

std::uint32_t Combine(std::uint32_t X, std::uint32_t Y, int W)
{
    return HasMmx() ? CombineMmx(X, Y, W) : CombinePlain(X, Y, W);
}

void FillPixels(const TPixels& Pixels, std::uint32_t Pixel)
{
    for (int y = 0; y < Pixels.Height; ++y)
        std::fill_n(Pixels.Row(y), Pixels.Width, Pixel);
}

// Two running-window passes: row sums per pixel into rowSums, then column sums of those; each
// pixel is divided by its own clipped window size.
void BoxBlur(const TPixels& Pixels, int Radius)
{
    if (Radius < 1 || Pixels.Empty())
        return;
    const int w = Pixels.Width, h = Pixels.Height;
    // Clamping Radius to the larger side keeps the window counts bounded without changing any
    // clipped window.
    Radius = std::min(Radius, std::max(w, h));
    const auto channels = [](std::uint32_t p, std::uint32_t* to) {
        to[0] += p & 0xFF;
        to[1] += (p >> 8) & 0xFF;
        to[2] += (p >> 16) & 0xFF;
        to[3] += p >> 24;
    };
    // Window sums along each row (4 channels per pixel), kept whole so that the final mean
    // over the 2-D window is exact.
    std::vector<std::uint32_t> rowSums(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* row = Pixels.Row(y);
        std::uint32_t sum[4] = {0, 0, 0, 0};
        // Priming with pixels 0..Radius − 1 means the add at x + Radius completes the window [x −
        // Radius, x + Radius].
        for (int x = 0; x < std::min(Radius, w); ++x)
            channels(row[x], sum);
        std::uint32_t* out = rowSums.data() + static_cast<std::size_t>(y) * w * 4;
        for (int x = 0; x < w; ++x) {
            if (x + Radius < w)
                channels(row[x + Radius], sum);
            if (x - Radius - 1 >= 0) {
                std::uint32_t leave[4] = {0, 0, 0, 0};
                channels(row[x - Radius - 1], leave);
                for (int c = 0; c < 4; ++c)
                    sum[c] -= leave[c];
            }
            std::copy_n(sum, 4, out + x * 4);
        }
    }
    std::vector<std::uint32_t> columnCount(static_cast<std::size_t>(w));
    // Pixels in the clipped horizontal window; with w 10 and Radius 2, x 0 gets 3 and x 5 gets 5.
    for (int x = 0; x < w; ++x)
        columnCount[static_cast<std::size_t>(x)] =
            static_cast<std::uint32_t>(std::min(x + Radius, w - 1) - std::max(x - Radius, 0) + 1);
    // Division by the window size as a multiplication: floor(s·m / 2^40) = floor(s / n) for
    // m = floor(2^40 / n) + 1 as long as s·n < 2^40, and s is at most 255·n.
    // Larger windows divide.
    const int maxCount = std::min((2 * Radius + 1) * (2 * Radius + 1), w * h);
    // Counts above 65535 skip the table and use the plain division below.
    const int tableSize = std::min(maxCount, 65535);
    std::vector<std::uint64_t> reciprocal(static_cast<std::size_t>(tableSize) + 1, 0);
    for (int n = 1; n <= tableSize; ++n)
        reciprocal[static_cast<std::size_t>(n)] = (std::uint64_t{1} << 40) / static_cast<std::uint64_t>(n) + 1;
    // Running sums of the row sums down each column.
    std::vector<std::uint32_t> sums(static_cast<std::size_t>(w) * 4, 0);
    const auto addRow = [&](int y, bool add) {
        const std::uint32_t* from = rowSums.data() + static_cast<std::size_t>(y) * w * 4;
        if (add)
            for (std::size_t i = 0; i < sums.size(); ++i)
                sums[i] += from[i];
        else
            for (std::size_t i = 0; i < sums.size(); ++i)
                sums[i] -= from[i];
    };
    for (int y = 0; y < std::min(Radius, h); ++y)
        addRow(y, true);
    for (int y = 0; y < h; ++y) {
        if (y + Radius < h)
            addRow(y + Radius, true);
        if (y - Radius - 1 >= 0)
            addRow(y - Radius - 1, false);
        // With Radius 2 a corner pixel has 3 rows and 3 columns, so count 9.
        const auto rows = static_cast<std::uint32_t>(std::min(y + Radius, h - 1) - std::max(y - Radius, 0) + 1);
        std::uint32_t* row = Pixels.Row(y);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t count = rows * columnCount[static_cast<std::size_t>(x)];
            const std::uint32_t* s = sums.data() + x * 4;
            if (count > static_cast<std::uint32_t>(tableSize)) {
                row[x] = (s[0] / count) | (s[1] / count) << 8 | (s[2] / count) << 16 | (s[3] / count) << 24;
                continue;
            }
            // Example: s 1000 and count 9 give m = floor(2^40 / 9) + 1 and (1000·m) >> 40 = 111,
            // the same as 1000 / 9.
            const std::uint64_t m = reciprocal[count];
            row[x] = static_cast<std::uint32_t>((s[0] * m) >> 40 | ((s[1] * m) >> 40) << 8 |
                                                ((s[2] * m) >> 40) << 16 | ((s[3] * m) >> 40) << 24);
        }
    }
}

void Greyscale(const TPixels& Pixels)
{
    for (int y = 0; y < Pixels.Height; ++y) {
        std::uint32_t* row = Pixels.Row(y);
        for (int x = 0; x < Pixels.Width; ++x) {
            const std::uint32_t p = row[x];
            const double r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // The weights add up to 1, and min keeps the rounding of their sum from passing 255;
            // red 100, green 200 and blue 50 give 128.
            const auto grey = static_cast<std::uint32_t>(std::min(255.0, 0.3588 * r + 0.402 * g + 0.2392 * b));
            row[x] = grey << 16 | grey << 8 | grey;
        }
    }
}

void Negative(const TPixels& Pixels)
{
    for (int y = 0; y < Pixels.Height; ++y) {
        std::uint32_t* row = Pixels.Row(y);
        for (int x = 0; x < Pixels.Width; ++x)
            row[x] ^= 0x00FFFFFFu;
    }
}

void Mirror(const TPixels& Pixels, bool Horizontal, bool Vertical)
{
    if (Horizontal)
        for (int y = 0; y < Pixels.Height; ++y)
            std::reverse(Pixels.Row(y), Pixels.Row(y) + Pixels.Width);
    if (Vertical)
        for (int y = 0; y < Pixels.Height / 2; ++y)
            std::swap_ranges(Pixels.Row(y), Pixels.Row(y) + Pixels.Width, Pixels.Row(Pixels.Height - 1 - y));
}

void SlantRows(const TPixels& Pixels)
{
    const int h = Pixels.Height;
    const int k = h / 16;
    if (k == 0 || Pixels.Width <= 0)
        return;
    // Read once before any row moves, so every row fills with the original corner colour.
    const std::uint32_t background = Pixels.At(0, 0);
    for (int y = 0; y < h; ++y) {
        // Example: Height 64 gives k 4, and row 0 moves 3, row 16 moves 2 and row 63 moves 0; the
        // shift is capped at Width.
        const int d = std::min((k - 1) - (k * y) / h, Pixels.Width);
        if (d <= 0)
            continue;
        std::uint32_t* row = Pixels.Row(y);
        // copy_backward is needed because the moved range overlaps its destination to the right.
        std::copy_backward(row, row + Pixels.Width - d, row + Pixels.Width);
        std::fill_n(row, d, background);
    }
}

void StretchNearest(const TPixels& Source, const TPixels& Dest)
{
    if (Source.Empty() || Dest.Empty())
        return;
    std::vector<int> columns(static_cast<std::size_t>(Dest.Width));
    // Column indices are computed once for all rows, with 64-bit products; Source width 3 onto
    // Dest width 5 gives 0, 0, 1, 1, 2.
    for (int x = 0; x < Dest.Width; ++x)
        columns[static_cast<std::size_t>(x)] =
            static_cast<int>(static_cast<std::int64_t>(x) * Source.Width / Dest.Width);
    for (int y = 0; y < Dest.Height; ++y) {
        const std::uint32_t* from = Source.Row(static_cast<int>(static_cast<std::int64_t>(y) * Source.Height / Dest.Height));
        std::uint32_t* to = Dest.Row(y);
        for (int x = 0; x < Dest.Width; ++x)
            to[x] = from[columns[static_cast<std::size_t>(x)]];
    }
}

} // namespace qv
