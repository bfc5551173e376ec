/*
 * Tests the resampling code. SplineMapping builds, for each destination pixel, a cluster of source
 * indexes and integer weights (out of 256) from a cubic B-spline kernel, and ResampleSpline
 * applies these clusters. ResampleBilinearStep stretches within a time budget and reports finished
 * rows. MapNearest and MapBilinear draw a source through a 2 × 2 matrix, and MulDiv is the
 * rounding integer helper.
 */
#include "graphics/Resample.h"

#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <vector>

namespace qv {
namespace {

struct TTestBitmap {
    TTestBitmap(int W, int H, std::uint32_t Fill = 0) : Bits(static_cast<std::size_t>(W * H), Fill), View{Bits.data(), W, H, W} {}
    std::vector<std::uint32_t> Bits;
    TPixels View;
};

std::vector<std::pair<int, int>> Pairs(const TSplineCluster& Cluster)
{
    std::vector<std::pair<int, int>> pairs;
    for (const auto& c : Cluster)
        pairs.emplace_back(c.Index, c.Weight);
    return pairs;
}

TEST(SplineMappingTest, EnlargingKeepsTheKernelWeights)
{
    // 2 source pixels onto 4: the clusters at whole source positions sum to 257, not 256.
    const auto map = SplineMapping(4, 0, 2, 2);
    ASSERT_EQ(map.size(), 4u);
    using P = std::vector<std::pair<int, int>>;
    EXPECT_EQ(Pairs(map[0]), (P{{0, 43}, {0, 171}, {1, 43}}));
    EXPECT_EQ(Pairs(map[1]), (P{{0, 5}, {0, 123}, {1, 123}, {1, 5}}));
    EXPECT_EQ(Pairs(map[2]), (P{{0, 43}, {1, 171}, {1, 43}}));
    EXPECT_NEAR(BSplineKernel(0), 2.0 / 3.0, 1e-12);
    EXPECT_NEAR(BSplineKernel(-1.5), 1.0 / 48.0, 1e-12);
    // The kernel is zero at distance 2, so taps two pixels away drop out and a whole position
    // keeps three entries.
    EXPECT_EQ(BSplineKernel(2), 0);
}

TEST(SplineMappingTest, ShrinkingWidensAndRenormalises)
{
    // Shrinking 4 onto 2 stretches the kernel by 2 so that it spans 3 source pixels on each side.
    // The weights are then rescaled so that they still sum to about 256.
    const auto map = SplineMapping(2, 0, 4, 4);
    ASSERT_EQ(map.size(), 2u);
    int sum = 0;
    for (const auto& c : map[1])
        sum += c.Weight;
    EXPECT_NEAR(sum, 256, 2);
    EXPECT_EQ(map[1].size(), 7u);  // the kernel reaches 3 source pixels each side
    // A destination of one pixel yields no clusters.
    EXPECT_TRUE(SplineMapping(1, 0, 4, 4).empty());
}

TEST(ResampleSplineTest, AFlatPictureStaysFlatWhenShrunk)
{
    TTestBitmap source(8, 8, 0x00406080);
    TTestBitmap dest(4, 4, 0);
    ResampleSpline(dest.View, {0, 0, 4, 4}, source.View, {0, 0, 8, 8});
    for (auto p : dest.Bits) {
        EXPECT_NEAR(static_cast<int>(p & 0xFF), 0x80, 2);
        EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 0x40, 1);
    }
}

TEST(BilinearStepTest, OnePixelSourceFinishesAtOnce)
{
    TTestBitmap source(1, 5, 0x00FFFFFF);
    TTestBitmap dest(4, 4, 0x11);
    int rows = 0;
    // With a source one pixel wide, the step reports all 4 rows done and writes no pixel. rows is
    // the in/out progress counter.
    ResampleBilinearStep(source.View, dest.View, 100, rows);
    EXPECT_EQ(rows, 4);
    for (auto p : dest.Bits)
        EXPECT_EQ(p, 0x11u);
}

TEST(BilinearStepTest, MixesNeighboursInFixedPoint)
{
    test::TManualClock clock;
    TTestBitmap source(2, 2);
    source.View.At(1, 0) = 0x00FF0000;
    source.View.At(1, 1) = 0x00FF0000;
    TTestBitmap dest(4, 4);
    int rows = 0;
    // The clock stands still, so the whole stretch fits the budget of one step.
    ResampleBilinearStep(source.View, dest.View, 40, rows, clock);
    EXPECT_EQ(rows, 4);
    // Columns advance by (S - 1) / U of a source pixel: 0, 1/4, 1/2, 3/4 of the way to red.
    const std::uint32_t row0[] = {dest.View.At(0, 0), dest.View.At(1, 0), dest.View.At(2, 0), dest.View.At(3, 0)};
    EXPECT_NEAR(static_cast<int>(row0[0] >> 16), 0, 1);
    EXPECT_NEAR(static_cast<int>(row0[2] >> 16), 128, 1);
    // 255 · 3/4 = 191.25 gives 191, and 255 / 2 = 127.5 lands within 1 of 128.
    EXPECT_NEAR(static_cast<int>(row0[3] >> 16), 191, 1);
}

TEST(MapTest, IdentityMatrixCopiesAndOutsideStaysUnchanged)
{
    TTestBitmap source(4, 4);
    for (int i = 0; i < 16; ++i)
        source.Bits[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(i + 1);
    TTestBitmap nearest(4, 4, 99), bilinear(4, 4, 99);
    MapNearest(source.View, nearest.View, 1, 0, 0, 1);
    MapBilinear(source.View, bilinear.View, 1, 0, 0, 1);
    EXPECT_EQ(nearest.Bits, source.Bits);
    EXPECT_EQ(bilinear.Bits, source.Bits);
    // Half size: the destination's border maps outside the source and keeps its pixels.
    TTestBitmap wide(8, 8, 99);
    MapNearest(source.View, wide.View, 1, 0, 0, 1);
    // Even with the same identity matrix, the corner of the larger destination falls outside the
    // source. So the mapping does not pin both bitmaps at their top-left corners.
    EXPECT_EQ(wide.View.At(0, 0), 99u);
}

TEST(MulDivTest, RoundsToNearest)
{
    // Halves round away from zero: 2.5 gives 3 and −2.5 gives −3. A zero divisor gives 0.
    EXPECT_EQ(MulDiv(1, 5, 2), 3);
    EXPECT_EQ(MulDiv(-1, 5, 2), -3);
    EXPECT_EQ(MulDiv(2, 255, 3), 170);
    EXPECT_EQ(MulDiv(7, 8, 0), 0);
}

} // namespace
} // namespace qv
