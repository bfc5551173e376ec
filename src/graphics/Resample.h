#pragma once

#include "graphics/Pixels.h"
#include "platform/Clock.h"

#include <cstdint>
#include <vector>

// Resampling of 32-bit pictures: the bilinear stretch the face runs in small steps from a
// timer, the cubic B-spline stretch of lamp pictures, and the rotation-and-scale mappings
// of the effect layers. All work on TPixels views (Pixels.h).

namespace qv {

// a·b/c rounded to nearest (halves away from zero) in 64-bit arithmetic; 0 when c is 0.
int MulDiv(std::int64_t A, std::int64_t B, std::int64_t C);

// A rectangle of pixels, Right and Bottom exclusive.
struct TPixelRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};

// Continues a bilinear stretch of Source (S × T) onto Dest (U × V) from row RowsDone on, in
// 16.16 fixed point with Combine (Pixels.h). Stops after the first row that ends more than
// BudgetMs div 4 milliseconds after the call began by Clock and leaves RowsDone at the
// first row not done. When S, T, U or V is not above 1 nothing is written and RowsDone
// becomes V.
void ResampleBilinearStep(const TPixels& Source, const TPixels& Dest, int BudgetMs, int& RowsDone,
                          IClock& Clock = SystemClock());

// The cubic B-spline kernel: 0.5|t|³ − t² + 2/3 below 1, (2 − |t|)³/6 below 2, else 0.
double BSplineKernel(double T);

// One destination column's (or row's) share of the source: source indices and their weights
// in units of 1/256.
struct TSplineContributor {
    int Index;
    int Weight;
};
using TSplineCluster = std::vector<TSplineContributor>;

// The mapping table of one axis: a cluster per destination index 0..Extent-1 for the source
// range [Low, High) of a source of SourceSize pixels. Empty unless Extent > 1 and
// High > Low − 1. Enlarging keeps the kernel's weights as they are; shrinking widens the
// kernel to 1.5/scale and renormalises each cluster to a sum of 256.
std::vector<TSplineCluster> SplineMapping(int Extent, double Low, double High, int SourceSize);

// B-spline stretch of SourceRect of Source onto DestRect of Dest; DestRect is clipped to
// Dest, the mapping follows the whole DestRect. Each channel is the weighted sum truncated
// and clamped to 0..255.
void ResampleSpline(const TPixels& Dest, TPixelRect DestRect, const TPixels& Source, TPixelRect SourceRect);

// Inverse mappings of Dest's pixels into Source with the matrix (A, B; C, D) about the
// centres of both pictures, by the nearest pixel or by bilinear mixing of four neighbours.
// Destination pixels whose source position lies outside Source are left unchanged.
void MapNearest(const TPixels& Source, const TPixels& Dest, double A, double B, double C, double D);
void MapBilinear(const TPixels& Source, const TPixels& Dest, double A, double B, double C, double D);

} // namespace qv
