/*
 * Tests the pixel operations on 32-bit pixels viewed through TPixels. Two Combine paths mix two
 * pixels byte by byte with a weight out of 256; the others are a clipped box blur, the row slant,
 * greyscale, negative, mirror and nearest-neighbour stretching. Each test builds a TTestBitmap,
 * writes pixels through View.At(x, y) and compares them with hand-worked values or a direct
 * recomputation.
 */
#include "graphics/Pixels.h"
#include "graphics/Resample.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace qv {
namespace {

// A bitmap in memory for the pixel operations.
struct TTestBitmap {
    // View points into Bits with a stride of W pixels. The implicit copy copies that pointer, so a
    // copied bitmap still views the original's pixels until View.Bits is reset.
    TTestBitmap(int W, int H, std::uint32_t Fill = 0) : Bits(static_cast<std::size_t>(W * H), Fill), View{Bits.data(), W, H, W} {}
    std::vector<std::uint32_t> Bits;
    TPixels View;
};

// Reference for CombineMmx: each of the four bytes, the unused top byte included, becomes (x·W +
// y·(256 − W) + 128) >> 8. For W = 255, x = 0xFF, y = 0 this gives (65025 + 128) >> 8 = 254, so
// that path does not return X exactly.
std::uint32_t MmxLanes(std::uint32_t X, std::uint32_t Y, int W)
{
    std::uint32_t result = 0;
    for (int s = 0; s < 32; s += 8) {
        const std::uint32_t x = (X >> s) & 0xFF, y = (Y >> s) & 0xFF;
        result |= (((x * W + y * (256 - W) + 128) >> 8) & 0xFF) << s;
    }
    return result;
}

TEST(CombineTest, BothPathsMixAsTheProcessorWould)
{
    struct Case {
        std::uint32_t X, Y;
        int W;
        std::uint32_t Plain, Mmx;
    };
    // The plain path gives X at W = 255 and Y at W = 0; the lane formula matches it only at 0. At
    // W = 1, Y = 0xFF the lane formula gives (255·255 + 128) >> 8 = 254, while the plain path
    // gives 253.
    const Case cases[] = {
        {0x00FF8040, 0x00000000, 128, 0x00804020, 0x00804020},
        {0x12345678, 0x9ABCDEF0, 0, 0x9ABCDEF0, 0x9ABCDEF0},          // W = 0 gives Y on both paths
        {0x00FF0010, 0x00000020, 255, 0x00FF0010, 0x00FE0010},        // W = 255: X, or (255X + Y + 128) >> 8
        {0xFF000000, 0x00000000, 255, 0xFF000000, 0xFE000000},        // the unused byte is mixed too
        {0x00FFFFFF, 0x00FFFFFF, 100, 0x00FEFEFE, 0x00FFFFFF},     // the plain path rounds each half
        {0x00000000, 0x00FFFFFF, 1, 0x00FDFDFD, 0x00FEFEFE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CombinePlain(c.X, c.Y, c.W), c.Plain) << std::hex << c.X << " " << c.Y << " " << std::dec << c.W;
        EXPECT_EQ(CombineMmx(c.X, c.Y, c.W), c.Mmx) << std::hex << c.X << " " << c.Y << " " << std::dec << c.W;
    }
}

TEST(CombineTest, FourLanesAtOnceGiveTheBytesOfTheLaneFormula)
{
    // A fixed seed makes every run draw the same cases.
    std::mt19937 random(7);
    for (int i = 0; i < 20000; ++i) {
        const std::uint32_t x = random(), y = random();
        const int w = static_cast<int>(random() % 256);
        ASSERT_EQ(CombineMmx(x, y, w), MmxLanes(x, y, w)) << std::hex << x << " " << y << " " << std::dec << w;
    }
    // Combine takes the MMX path only when HasMmx reports support.
    EXPECT_EQ(Combine(0x00102030, 0x00405060, 77),
              HasMmx() ? CombineMmx(0x00102030, 0x00405060, 77) : CombinePlain(0x00102030, 0x00405060, 77));
}

TEST(BoxBlurTest, MeanOfTheClippedWindow)
{
    TTestBitmap b(3, 3);
    b.View.At(1, 1) = 0x00909090;
    BoxBlur(b.View, 1);
    EXPECT_EQ(b.View.At(0, 0), 0x00242424u);  // 144 / 4: the corner's window holds four pixels
    EXPECT_EQ(b.View.At(1, 0), 0x00181818u);  // 144 / 6
    EXPECT_EQ(b.View.At(1, 1), 0x00101010u);  // 144 / 9
}

TEST(BoxBlurTest, EqualsTheDirectMeanForEveryPixel)
{
    std::mt19937 random(3);
    for (const int radius : {1, 3, 8}) {
        TTestBitmap b(13, 9);
        for (auto& p : b.Bits)
            p = random();
        const std::vector<std::uint32_t> before = b.Bits;
        // Every channel, the top byte included, must equal the truncated mean over the window
        // clipped to the bitmap. Radius 8 reaches nearly all of the 9 rows.
        BoxBlur(b.View, radius);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 13; ++x) {
                std::uint64_t sum[4] = {0, 0, 0, 0};
                int count = 0;
                for (int j = std::max(0, y - radius); j <= std::min(8, y + radius); ++j)
                    for (int i = std::max(0, x - radius); i <= std::min(12, x + radius); ++i, ++count)
                        for (int c = 0; c < 4; ++c)
                            sum[c] += (before[static_cast<std::size_t>(j * 13 + i)] >> (8 * c)) & 0xFF;
                std::uint32_t expected = 0;
                for (int c = 0; c < 4; ++c)
                    expected |= static_cast<std::uint32_t>(sum[c] / count) << (8 * c);
                ASSERT_EQ(b.View.At(x, y), expected) << "radius " << radius << " at " << x << "," << y;
            }
    }
}

TEST(SlantTest, TopRowMovesFurthestAndBottomRowStays)
{
    // An 80-pixel-high work bitmap (a 40-pixel display): k = 5, the top row moves 4 pixels.
    TTestBitmap b(10, 80);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 10; ++x)
            b.View.At(x, y) = static_cast<std::uint32_t>(100 + x);
    b.View.At(0, 0) = 7;
    SlantRows(b.View);
    // Shifts follow 4 − y / 16 in bands of 16 rows: rows 0..15 move 4, rows 16..31 move 3, and
    // rows 64..79 stay. Pixels pushed past the right edge are lost. The gap on the left takes the
    // colour of pixel (0, 0) in every row, not only in row 0.
    const int shift[] = {4, 4, 3, 3, 2, 1, 0, 0};
    const int rows[] = {0, 15, 16, 31, 32, 48, 64, 79};
    for (int i = 0; i < 8; ++i) {
        const int y = rows[i], d = shift[i];
        for (int x = 0; x < d; ++x)
            EXPECT_EQ(b.View.At(x, y), 7u) << "row " << y;  // the colour of pixel (0, 0)
        EXPECT_EQ(b.View.At(9, y), static_cast<std::uint32_t>(109 - d)) << "row " << y;
    }
}

TEST(SlantTest, LowBitmapsStayUnchanged)
{
    TTestBitmap b(4, 15, 5);
    SlantRows(b.View);
    // A bitmap of 15 rows is left exactly as it was.
    for (auto p : b.Bits)
        EXPECT_EQ(p, 5u);
}

TEST(PixelOperationsTest, GreyNegativeMirror)
{
    TTestBitmap b(2, 2);
    b.View.At(0, 0) = 0x00FF0000;  // red
    b.View.At(1, 0) = 0x0000FF00;  // green
    b.View.At(0, 1) = 0x000000FF;  // blue
    b.View.At(1, 1) = 0x00FFFFFF;
    TTestBitmap grey = b;
    // Points the copy at its own buffer; otherwise Greyscale would change b's pixels.
    grey.View.Bits = grey.Bits.data();
    Greyscale(grey.View);
    EXPECT_EQ(grey.View.At(0, 0), 0x005B5B5Bu);  // 0.3588 · 255 = 91.49
    EXPECT_EQ(grey.View.At(1, 0), 0x00666666u);  // 0.402 · 255 = 102.51
    // Results truncate: 60.99 gives 60, not 61.
    EXPECT_EQ(grey.View.At(0, 1), 0x003C3C3Cu);  // 0.2392 · 255 = 60.99
    Negative(b.View);
    // Negative flips only the low three bytes; the top byte stays 0.
    EXPECT_EQ(b.View.At(0, 0), 0x0000FFFFu);
    Mirror(b.View, true, false);
    // The first flag mirrors left to right, so (0, 0) now holds the negated green pixel from (1,
    // 0).
    EXPECT_EQ(b.View.At(0, 0), 0x00FF00FFu);
    Mirror(b.View, false, true);
    // The second flag mirrors top to bottom, which brings up the negated white pixel, 0.
    EXPECT_EQ(b.View.At(0, 0), 0x00000000u);
}

TEST(StretchNearestTest, HalvesByTakingEverySecondPixel)
{
    TTestBitmap source(4, 2);
    for (int i = 0; i < 8; ++i)
        source.Bits[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(i);
    TTestBitmap dest(2, 1);
    // Halving takes source columns 0 and 2 of row 0.
    StretchNearest(source.View, dest.View);
    EXPECT_EQ(dest.Bits, (std::vector<std::uint32_t>{0, 2}));
}

} // namespace
} // namespace qv
