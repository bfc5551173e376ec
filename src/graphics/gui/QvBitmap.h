#pragma once

#include "graphics/Pixels.h"
#include "graphics/Resample.h"
#include "machine/Devices.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <string>

// The face's 32-bit bitmap: a QImage of format RGB32 whose rows the pixel algorithms
// (Pixels.h, Resample.h) reach directly, and the filtered stretches built on it.

namespace qv {

class TQvBitmap {
public:
    TQvBitmap() = default;
    TQvBitmap(int Width, int Height) { SetSize(Width, Height); }
    // Takes a copy of Picture converted to 32 bits.
    explicit TQvBitmap(const QImage& Picture);

    int Width() const { return FImage.width(); }
    int Height() const { return FImage.height(); }
    bool Empty() const { return FImage.isNull(); }
    // Resizes to Width × Height (contents undefined after a change of size); nothing when the
    // size stays. A size of 0 in either direction makes the bitmap empty.
    void SetSize(int Width, int Height);

    QImage& Image() { return FImage; }
    const QImage& Image() const { return FImage; }
    // The pixels for the algorithms; valid until the next SetSize.
    TPixels Pixels();
    std::uint32_t* ScanLine(int Y) { return Pixels().Row(Y); }

    // Pixel access by colour value (0x00BBGGRR); coordinates outside give 0 and write nothing.
    TColor GetPixel(int X, int Y) const;
    void SetPixel(int X, int Y, TColor Color);
    void Fill(TColor Color);

    // Continues a bilinear stretch of this bitmap into Dest (Resample.h).
    void ResampleBilinearStep(TQvBitmap& Dest, int BudgetMs, int& RowsDone);
    // B-spline stretch of SourceRect of Source onto DestRect of this bitmap.
    void ResampleSpline(TPixelRect DestRect, TQvBitmap& Source, TPixelRect SourceRect);
    // Rotation-and-scale mappings of this bitmap into Dest (Resample.h).
    void MapNearest(TQvBitmap& Dest, double A, double B, double C, double D);
    void MapBilinear(TQvBitmap& Dest, double A, double B, double C, double D);

    // Reads a Windows bitmap file; throws std::runtime_error naming the file when it cannot
    // be opened or read as a bitmap. The bitmap is unchanged on failure.
    void LoadFromFile(const std::string& FileName);
    // Writes a Windows bitmap file; throws std::runtime_error when it cannot.
    void SaveToFile(const std::string& FileName);

private:
    QImage FImage;
};

// Copies PictureRect of Picture into a work bitmap, B-spline-resamples it to the size of
// TargetRect and puts it into Target at TargetRect. Nothing for an empty TargetRect.
void StretchFiltered(TQvBitmap& Target, const QRect& TargetRect, const QImage& Picture, const QRect& PictureRect);

// As StretchFiltered, onto a painter, with the picture drawn over a copy of what the
// painter's image holds under DestRect, so transparent parts keep what was beneath.
void DrawFiltered(QPainter& Canvas, const QRect& DestRect, const QImage& Picture, const QRect& PictureRect);

// A picture and its smoothly stretched copy, remade only when the stretched size changes.
class TStretchedBitmap {
public:
    void SetPicture(const QImage& Picture);
    const QImage& Picture() const { return FPicture; }
    // Marks the copy for rebuilding at the next Draw.
    void Invalidate() { FDirty = true; }
    // Draws the picture so that SourceRect of it fills DestRect.
    void Draw(QPainter& Canvas, const QRect& DestRect, const QRect& SourceRect);

private:
    QImage FPicture;
    QImage FCopy;
    bool FDirty = true;
};

} // namespace qv
