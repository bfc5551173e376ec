/*
 * Resamples 32-bit pictures between TPixels views. The bilinear stretch keeps no progress of its
 * own: the caller passes the same RowsDone back until it equals Dest.Height, and each call stops
 * once its clock budget is spent. The B-spline stretch first builds a table of source indices and
 * weights for each axis with SplineMapping, then sums their products for each destination pixel.
 * The two Map functions run an inverse matrix mapping from each destination pixel back into Source
 * about the centres of the pictures.
 */
#include "graphics/Resample.h"

#include <algorithm>
#include <cmath>

namespace qv {

// Example: 5·3 / 2 gives 8 and −5·3 / 2 gives −8, since c / 2 is added to the magnitude before
// dividing.
int MulDiv(std::int64_t A, std::int64_t B, std::int64_t C)
{
    if (C == 0)
        return 0;
    const std::int64_t product = A * B;
    const bool negative = (product < 0) != (C < 0);
    const std::int64_t p = product < 0 ? -product : product;
    const std::int64_t c = C < 0 ? -C : C;
    const std::int64_t q = (p + c / 2) / c;
    return static_cast<int>(negative ? -q : q);
}

void ResampleBilinearStep(const TPixels& Source, const TPixels& Dest, int BudgetMs, int& RowsDone, IClock& Clock)
{
    const int s = Source.Width, t = Source.Height, u = Dest.Width, v = Dest.Height;
    // Treating too-small pictures as finished lets a caller's loop on RowsDone end.
    if (s <= 1 || t <= 1 || u <= 1 || v <= 1) {
        RowsDone = v;
        return;
    }
    const std::uint32_t started = Clock.TickCount();
    // 16.16 steps; Source width 3 onto Dest width 5 gives (2 << 16) / 5 = 26214, about 0.4 source
    // pixel per column.
    const std::int64_t xStep = (static_cast<std::int64_t>(s - 1) << 16) / u;
    const std::int64_t yStep = (static_cast<std::int64_t>(t - 1) << 16) / v;
    // The source position of the first row to do is recomputed from RowsDone, so no fraction has
    // to be carried between calls.
    std::int64_t y = MulDiv(RowsDone, static_cast<std::int64_t>(t - 1) << 16, v - 1);
    int i = std::max(RowsDone, 0);
    while (i < v) {
        const int r0 = std::clamp(static_cast<int>(y >> 16), 0, t - 1);
        const std::uint32_t* row0 = Source.Row(r0);
        const std::uint32_t* row1 = Source.Row(r0 + 1 < t ? r0 + 1 : r0);
        // Only the top 8 bits of the 16-bit fraction are used as the mixing weight.
        const int fy = static_cast<int>((y >> 8) & 0xFF);
        std::uint32_t* out = Dest.Row(i);
        std::int64_t x = 0;
        for (int col = 0; col < u; ++col, x += xStep) {
            const int k = static_cast<int>(x >> 16);
            const int fx = static_cast<int>((x >> 8) & 0xFF);
            const int k1 = std::min(k + 1, s - 1);
            // The two source rows are mixed first, with weight 255 − fy on row0, at columns k and
            // k1, and the two results are then mixed across with 255 − fx.
            const std::uint32_t right = Combine(row0[k1], row1[k1], 255 - fy);
            const std::uint32_t left = Combine(row0[k], row1[k], 255 - fy);
            out[col] = Combine(left, right, 255 - fx);
        }
        y += yStep;
        ++i;
        // Unsigned subtraction copes with tick wraparound; the check follows each row, so every
        // call finishes at least one row, and BudgetMs 40 allows 10 ms.
        if (Clock.TickCount() - started > static_cast<std::uint32_t>(BudgetMs / 4))
            break;
    }
    RowsDone = i;
}

double BSplineKernel(double T)
{
    const double a = std::fabs(T);
    if (a < 1)
        return 0.5 * a * a * a - a * a + 2.0 / 3.0;
    if (a < 2)
        return (2 - a) * (2 - a) * (2 - a) / 6;
    return 0;
}

std::vector<TSplineCluster> SplineMapping(int Extent, double Low, double High, int SourceSize)
{
    std::vector<TSplineCluster> clusters;
    if (Extent <= 1 || !(High > Low - 1) || High <= Low || SourceSize <= 0)
        return clusters;
    // scale is destination pixels per source pixel; below 1 the kernel is stretched by 1/scale and
    // its height scaled by scale, keeping its area.
    const double scale = Extent / (High - Low);
    const double width = scale >= 1 ? 1.5 : 1.5 / scale;
    const double factor = scale >= 1 ? 1.0 : scale;
    clusters.resize(static_cast<std::size_t>(Extent));
    for (int i = 0; i < Extent; ++i) {
        TSplineCluster& cluster = clusters[static_cast<std::size_t>(i)];
        // Example: Extent 4 over 0 to 2 gives scale 2 and centres 0, 0.5, 1 and 1.5.
        const double centre = Low + i / scale;
        double sum = 0;
        for (int j = static_cast<int>(std::floor(centre - width)); j <= static_cast<int>(std::ceil(centre + width)); ++j) {
            // For centre 0 while enlarging, taps −1, 0 and 1 weigh 43, 171 and 43 (sum 257), and
            // taps ±2 weigh 0 and are skipped.
            const int weight = static_cast<int>(std::nearbyint(BSplineKernel((centre - j) * factor) * 256 * factor));
            if (weight == 0)
                continue;
            // Taps past the edges repeat the edge pixel, so a cluster can hold the same index
            // twice.
            cluster.push_back({std::clamp(j, 0, SourceSize - 1), weight});
            sum += weight / 256.0;
        }
        // Only shrinking renormalises; enlarged clusters keep sums such as 257.
        if (scale < 1 && sum != 0 && sum != 1)
            for (TSplineContributor& c : cluster)
                c.Weight = static_cast<int>(std::nearbyint(c.Weight / sum));
    }
    return clusters;
}

void ResampleSpline(const TPixels& Dest, TPixelRect DestRect, const TPixels& Source, TPixelRect SourceRect)
{
    if (Source.Empty() || Dest.Empty())
        return;
    const auto columns = SplineMapping(DestRect.Width(), SourceRect.Left, SourceRect.Right, Source.Width);
    const auto rows = SplineMapping(DestRect.Height(), SourceRect.Top, SourceRect.Bottom, Source.Height);
    if (columns.empty() || rows.empty())
        return;
    const int x0 = std::max(DestRect.Left, 0), x1 = std::min(DestRect.Right, Dest.Width);
    const int y0 = std::max(DestRect.Top, 0), y1 = std::min(DestRect.Bottom, Dest.Height);
    for (int y = y0; y < y1; ++y) {
        // Tables are indexed from DestRect's own corner, so a clipped rectangle keeps the mapping
        // of the whole one.
        const TSplineCluster& rowCluster = rows[static_cast<std::size_t>(y - DestRect.Top)];
        std::uint32_t* out = Dest.Row(y);
        for (int x = x0; x < x1; ++x) {
            const TSplineCluster& columnCluster = columns[static_cast<std::size_t>(x - DestRect.Left)];
            std::int64_t sum[4] = {0, 0, 0, 0};
            for (const TSplineContributor& r : rowCluster) {
                const std::uint32_t* in = Source.Row(r.Index);
                for (const TSplineContributor& c : columnCluster) {
                    // Weights are in 1/256 per axis, so the product is in 1/65536, which the
                    // division below removes.
                    const std::int64_t w = static_cast<std::int64_t>(r.Weight) * c.Weight;
                    const std::uint32_t p = in[c.Index];
                    for (int ch = 0; ch < 4; ++ch)
                        sum[ch] += w * ((p >> (8 * ch)) & 0xFF);
                }
            }
            std::uint32_t pixel = 0;
            for (int ch = 0; ch < 4; ++ch)
                pixel |= static_cast<std::uint32_t>(std::clamp<std::int64_t>(sum[ch] / 65536, 0, 255)) << (8 * ch);
            out[x] = pixel;
        }
    }
}

void MapNearest(const TPixels& Source, const TPixels& Dest, double A, double B, double C, double D)
{
    const double s = Source.Width, t = Source.Height, u = Dest.Width, v = Dest.Height;
    for (int j = 0; j < Dest.Height; ++j) {
        // du comes from the row and dv from the column; with A = D = 1, B = C = 0 and equal sizes,
        // pixel (i, j) reads (i, j).
        const double du = j + 1 - v / 2;
        for (int i = 0; i < Dest.Width; ++i) {
            const double dv = i + 1 - u / 2;
            const double x = std::nearbyint(s / 2 + (D * dv + C * du - 1));
            const double y = std::nearbyint(t / 2 + (B * dv + A * du - 1));
            if (x >= 0 && x < s && y >= 0 && y < t)
                Dest.At(i, j) = Source.At(static_cast<int>(x), static_cast<int>(y));
        }
    }
}

void MapBilinear(const TPixels& Source, const TPixels& Dest, double A, double B, double C, double D)
{
    const int s = Source.Width, t = Source.Height;
    for (int j = 0; j < Dest.Height; ++j) {
        // Centres are (size − 1) / 2 here, so an identity matrix on equal sizes lands exactly on
        // source pixels.
        const double du = j - (Dest.Height - 1) / 2.0;
        for (int i = 0; i < Dest.Width; ++i) {
            const double dv = i - (Dest.Width - 1) / 2.0;
            const double x = (s - 1) / 2.0 + D * dv + C * du;
            const double y = (t - 1) / 2.0 + B * dv + A * du;
            // Huge or NaN positions are skipped before they reach the int conversion.
            if (!(std::fabs(x) < 1e9 && std::fabs(y) < 1e9))
                continue;
            const int ix = static_cast<int>(x), iy = static_cast<int>(y);
            if (ix < 0 || ix >= s || iy < 0 || iy >= t)
                continue;
            double fx = x - ix, fy = y - iy;
            if (fx < 0)
                fx += 1;
            if (fy < 0)
                fy += 1;
            const std::uint32_t p00 = Source.At(ix, iy);
            // Neighbours past the last column or row fall back to p00.
            const std::uint32_t p10 = ix + 1 < s ? Source.At(ix + 1, iy) : p00;
            const std::uint32_t p01 = iy + 1 < t ? Source.At(ix, iy + 1) : p00;
            const std::uint32_t p11 = ix + 1 < s && iy + 1 < t ? Source.At(ix + 1, iy + 1) : p00;
            std::uint32_t pixel = 0;
            for (int ch = 0; ch < 4; ++ch) {
                const auto c = [ch](std::uint32_t p) { return static_cast<double>((p >> (8 * ch)) & 0xFF); };
                double value;
                // With one fraction 0 the mix runs along the other axis only; the full formula
                // would give the same value.
                if (fx == 0)
                    value = c(p00) * (1 - fy) + c(p01) * fy;
                else if (fy == 0)
                    value = c(p00) * (1 - fx) + c(p10) * fx;
                else
                    value = (c(p00) * (1 - fx) + c(p10) * fx) * (1 - fy) + (c(p01) * (1 - fx) + c(p11) * fx) * fy;
                // The mixed value is truncated toward zero before the clamp.
                pixel |= static_cast<std::uint32_t>(std::clamp(static_cast<int>(value), 0, 255)) << (8 * ch);
            }
            Dest.At(i, j) = pixel;
        }
    }
}

} // namespace qv
