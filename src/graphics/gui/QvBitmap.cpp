/*
 * Wraps a QImage kept as RGB32 so the pixel algorithms can work on its rows through TPixels,
 * converts between 0x00BBGGRR colour values and Qt's 0xFFRRGGBB pixels, and reads and writes BMP
 * files. FilteredCopy cuts a rectangle out of a picture and B-spline-resamples it to a new size.
 * StretchFiltered and DrawFiltered put that result into a bitmap or onto a painter.
 * TStretchedBitmap keeps a smoothly scaled copy of its picture and rebuilds it only when the
 * picture is set, Invalidate is called or the needed size changes.
 */
#include "graphics/gui/QvBitmap.h"

#include "graphics/gui/PictureInput.h"

#include <stdexcept>

namespace qv {

// Every bitmap is held as RGB32, whatever format Picture had, so the 32-bit row access in Pixels
// is always valid.
TQvBitmap::TQvBitmap(const QImage& Picture) : FImage(Picture.convertToFormat(QImage::Format_RGB32))
{
}

void TQvBitmap::SetSize(int Width, int Height)
{
    if (Width == this->Width() && Height == this->Height())
        return;
    // A new QImage has uninitialised pixels, so callers that need defined contents fill after
    // resizing, as FilteredCopy does.
    FImage = Width > 0 && Height > 0 ? QImage(Width, Height, QImage::Format_RGB32) : QImage();
}

TPixels TQvBitmap::Pixels()
{
    if (FImage.isNull())
        return {};
    // The stride is given in pixels: bytesPerLine divided by the 4 bytes of an RGB32 pixel. The
    // non-const bits() detaches the image from any shared copy, so writes through the returned
    // pixels never reach other QImage copies.
    return {reinterpret_cast<std::uint32_t*>(FImage.bits()), FImage.width(), FImage.height(),
            static_cast<int>(FImage.bytesPerLine() / 4)};
}

TColor TQvBitmap::GetPixel(int X, int Y) const
{
    if (X < 0 || Y < 0 || X >= Width() || Y >= Height())
        return 0;
    // The top byte is masked off and red and blue are swapped, turning the stored 0xFFRRGGBB into
    // the 0x00BBGGRR colour value.
    return SwapRedBlue(reinterpret_cast<const std::uint32_t*>(FImage.constScanLine(Y))[X] & 0x00FFFFFF);
}

void TQvBitmap::SetPixel(int X, int Y, TColor Color)
{
    if (X < 0 || Y < 0 || X >= Width() || Y >= Height())
        return;
    // RGB32 needs a top byte of 0xFF, so it is set after red and blue are swapped back into Qt's
    // order.
    Pixels().At(X, Y) = 0xFF000000u | SwapRedBlue(Color & 0x00FFFFFF);
}

void TQvBitmap::Fill(TColor Color)
{
    FillPixels(Pixels(), 0xFF000000u | SwapRedBlue(Color & 0x00FFFFFF));
}

void TQvBitmap::ResampleBilinearStep(TQvBitmap& Dest, int BudgetMs, int& RowsDone)
{
    qv::ResampleBilinearStep(Pixels(), Dest.Pixels(), BudgetMs, RowsDone);
}

void TQvBitmap::ResampleSpline(TPixelRect DestRect, TQvBitmap& Source, TPixelRect SourceRect)
{
    qv::ResampleSpline(Pixels(), DestRect, Source.Pixels(), SourceRect);
}

void TQvBitmap::MapNearest(TQvBitmap& Dest, double A, double B, double C, double D)
{
    qv::MapNearest(Pixels(), Dest.Pixels(), A, B, C, D);
}

void TQvBitmap::MapBilinear(TQvBitmap& Dest, double A, double B, double C, double D)
{
    qv::MapBilinear(Pixels(), Dest.Pixels(), A, B, C, D);
}

void TQvBitmap::LoadFromFile(const std::string& FileName)
{
    // FImage is assigned only after a successful read, so the bitmap keeps its contents when the
    // exception is thrown.
    const QImage image = ReadPictureFile(FileName, "BMP");
    if (image.isNull())
        throw std::runtime_error("Cannot read the bitmap file \"" + FileName + "\"");
    FImage = image.convertToFormat(QImage::Format_RGB32);
}

void TQvBitmap::SaveToFile(const std::string& FileName)
{
    if (!FImage.save(QString::fromStdString(FileName), "BMP"))
        throw std::runtime_error("Cannot write file \"" + FileName + "\"");
}

namespace {

// Resamples the PictureRect part of Picture into a new bitmap of Width × Height.
TQvBitmap FilteredCopy(const QImage& Picture, const QRect& PictureRect, int Width, int Height)
{
    TQvBitmap work(Picture.copy(PictureRect));
    TQvBitmap result(Width, Height);
    // The fill gives the result defined black pixels wherever the spline writes nothing.
    result.Fill(0);
    result.ResampleSpline({0, 0, Width, Height}, work, {0, 0, work.Width(), work.Height()});
    return result;
}

} // namespace

void StretchFiltered(TQvBitmap& Target, const QRect& TargetRect, const QImage& Picture, const QRect& PictureRect)
{
    if (TargetRect.isEmpty() || PictureRect.isEmpty())
        return;
    // The filtered copy has exactly the size of TargetRect, so drawing it at the top-left corner
    // covers TargetRect and nothing else.
    const TQvBitmap filtered = FilteredCopy(Picture, PictureRect, TargetRect.width(), TargetRect.height());
    QPainter painter(&Target.Image());
    painter.drawImage(TargetRect.topLeft(), filtered.Image());
}

void DrawFiltered(QPainter& Canvas, const QRect& DestRect, const QImage& Picture, const QRect& PictureRect)
{
    if (DestRect.isEmpty() || PictureRect.isEmpty())
        return;
    // What lies beneath, brought to the picture's size, with the picture drawn over it.
    QImage under(PictureRect.size(), QImage::Format_ARGB32_Premultiplied);
    // Black is what lies beneath when the painter does not draw into a QImage and there is nothing
    // to copy.
    under.fill(Qt::black);
    // The area under DestRect is scaled to the picture's size, so the picture can be drawn over it
    // pixel for pixel before the whole is resampled back to DestRect's size.
    if (const auto* image = dynamic_cast<const QImage*>(Canvas.device()))
        under = image->copy(DestRect)
                    .scaled(PictureRect.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        // The inner painter ends with its block, before FilteredCopy reads under.
        QPainter over(&under);
        over.drawImage(QPoint(0, 0), Picture, PictureRect);
    }
    const TQvBitmap filtered = FilteredCopy(under, under.rect(), DestRect.width(), DestRect.height());
    Canvas.drawImage(DestRect.topLeft(), filtered.Image());
}

void TStretchedBitmap::SetPicture(const QImage& Picture)
{
    FPicture = Picture;
    FDirty = true;
}

void TStretchedBitmap::Draw(QPainter& Canvas, const QRect& DestRect, const QRect& SourceRect)
{
    if (FPicture.isNull() || SourceRect.width() <= 0 || SourceRect.height() <= 0)
        return;
    // The copy is the whole picture at the scale that maps SourceRect onto DestRect. Example: a
    // picture 200 wide, SourceRect 100 wide and DestRect 300 wide give a copy 600 wide.
    const int width = static_cast<int>(static_cast<double>(FPicture.width()) / SourceRect.width() * DestRect.width());
    const int height = static_cast<int>(static_cast<double>(FPicture.height()) / SourceRect.height() * DestRect.height());
    if (width <= 0 || height <= 0)
        return;
    // The copy is rebuilt after a new picture, an Invalidate or any change of the stretched size;
    // otherwise the cached copy is drawn again.
    if (FDirty || FCopy.width() != width || FCopy.height() != height) {
        FCopy = FPicture.convertToFormat(QImage::Format_RGB32)
                    .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        FDirty = false;
    }
    // The copy is shifted by SourceRect's left edge at the same scale. Example: SourceRect
    // starting at 50 with a scale of 3 moves it 150 left, so picture column 50 lands on DestRect's
    // left edge.
    const int x = DestRect.left() - static_cast<int>(static_cast<double>(SourceRect.left()) / SourceRect.width() * DestRect.width());
    const int y = DestRect.top() - static_cast<int>(static_cast<double>(SourceRect.top()) / SourceRect.height() * DestRect.height());
    Canvas.drawImage(QPoint(x, y), FCopy);
}

} // namespace qv
