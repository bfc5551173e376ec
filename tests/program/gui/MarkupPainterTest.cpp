/*
 * Paints markup text onto a white image with a black pen and checks which colours land in which
 * columns. Each run is drawn at the x where the previous run ended, and DrawMarkupText returns the
 * x after the last run. The expected positions are therefore sums of font advances taken from
 * QFontMetrics.
 */
#include "program/gui/MarkupPainter.h"

#include <QFontMetrics>
#include <QImage>
#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace qv {
namespace {

constexpr QPoint Start(2, 3);

// DejaVu Sans (fonts-dejavu-core) without smoothing, so every text pixel is the pen's colour.
QFont TestFont(const char* Family = "DejaVu Sans")
{
    // A fixed 16-pixel size and no antialiasing make every text pixel exactly the pen's colour, so
    // the ink found for a run is a single value.
    QFont font(Family);
    font.setPixelSize(16);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

int Advance(std::string_view Text, const char* Family = "DejaVu Sans")
{
    return QFontMetrics(TestFont(Family)).horizontalAdvance(QString::fromUtf8(Text.data(), Text.size()));
}

QImage WhiteCanvas()
{
    QImage image(240, 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Keeps the image together with the x that DrawMarkupText returned, so a case can check both.
struct TDrawn {
    QImage Image;
    int End;
};

// Start is the left edge and the top of the text; the baseline lies one ascent below it.
TDrawn Draw(std::string_view Text, bool Inverted = false)
{
    TDrawn drawn{WhiteCanvas(), 0};
    QPainter painter(&drawn.Image);
    painter.setFont(TestFont());
    painter.setPen(Qt::black);
    drawn.End = DrawMarkupText(painter, Start, Text, Inverted);
    return drawn;
}

// The colours other than white in the columns X0 ≤ x < X1.
std::set<QRgb> InkIn(const QImage& Image, int X0, int X1)
{
    // Scans every row but only the given columns; an empty set means nothing was drawn there.
    std::set<QRgb> ink;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = X0; x < X1; ++x)
            if (Image.pixel(x, y) != qRgb(255, 255, 255))
                ink.insert(Image.pixel(x, y));
    return ink;
}

TEST(MarkupPainterTest, EachRunInItsColourAtItsPlace)
{
    const QRgb black = qRgb(0, 0, 0), red = qRgb(255, 0, 0), aqua = qRgb(0, 255, 255);
    const int hh = Advance("HH"), nn = Advance("NN"), mm = Advance("MM");
    const struct {
        const char* Text;
        bool Inverted;
        QRgb First, Second, Third;
    } cases[] = {
        {"HH&clRed&NN&&MM", false, black, red, black},  // "&&" gives back the pen's colour
        {"HH&$0000FF&NN&&MM", false, black, red, black}, // a colour by number
        {"HH&clRed&NN&&MM", true, black, aqua, black},   // inverted: only the marked colour
        {"HH&clNoSuch&NN&&MM", false, black, black, black},
    };
    for (const auto& c : cases) {
        const TDrawn drawn = Draw(c.Text, c.Inverted);
        // The three runs lie side by side, so x1, x2 and x3 are running sums of the advances of
        // HH, NN and MM. Inverted, only the red run changes, to aqua, its complement, while text
        // in the pen's black stays black.
        const int x0 = Start.x(), x1 = x0 + hh, x2 = x1 + nn, x3 = x2 + mm;
        EXPECT_EQ(drawn.End, x3) << c.Text;
        EXPECT_EQ(InkIn(drawn.Image, x0, x1), std::set<QRgb>{c.First}) << c.Text;
        EXPECT_EQ(InkIn(drawn.Image, x1, x2), std::set<QRgb>{c.Second}) << c.Text;
        EXPECT_EQ(InkIn(drawn.Image, x2, x3), std::set<QRgb>{c.Third}) << c.Text;
        EXPECT_TRUE(InkIn(drawn.Image, 0, x0).empty()) << c.Text;
        EXPECT_TRUE(InkIn(drawn.Image, x3, drawn.Image.width()).empty()) << c.Text;
    }
}

TEST(MarkupPainterTest, FontMarkChangesTheAdvanceAndEmptyPairGivesItBack)
{
    const char* const mono = "DejaVu Sans Mono";
    // The two faces must give iii different widths, or the font switch would not show in the end
    // position.
    ASSERT_NE(Advance("iii", mono), Advance("iii")) << "the two faces must differ for this test";
    const TDrawn drawn = Draw("HH~DejaVu Sans Mono~iii~~iii");
    EXPECT_EQ(drawn.End, Start.x() + Advance("HH") + Advance("iii", mono) + Advance("iii"));
}

TEST(MarkupPainterTest, TextWithoutMarksIsOneDrawText)
{
    const char* const text = "Hello, Привет";
    QImage expected = WhiteCanvas();
    {
        QPainter painter(&expected);
        painter.setFont(TestFont());
        painter.setPen(Qt::black);
        painter.drawText(Start.x(), Start.y() + painter.fontMetrics().ascent(), QString::fromUtf8(text));
    }
    QImage image = WhiteCanvas();
    QPainter painter(&image);
    painter.setFont(TestFont());
    painter.setPen(Qt::black);
    // A red brush is set first to show that DrawMarkupText leaves the painter with no brush. The
    // drawn pixels must also equal those of one plain drawText at the baseline.
    painter.setBrush(Qt::red);
    const int end = DrawMarkupText(painter, Start, text, false);
    EXPECT_EQ(painter.brush().style(), Qt::NoBrush);
    painter.end();
    EXPECT_EQ(end, Start.x() + Advance(text));
    EXPECT_EQ(image, expected);
}

TEST(MarkupPainterTest, CharacterSetMarksChangeNothingDrawn)
{
    EXPECT_EQ(Draw("#RUSSIAN_CHARSET#HHNN").Image, Draw("HHNN").Image);
    // A numbered character set and its closing ## leave the width unchanged.
    EXPECT_EQ(Draw("#204#HHNN##").End, Draw("HHNN").End);
}

TEST(MarkupPainterTest, UnclosedMarkHidesTheRestOfTheText)
{
    // The & before clRed has no partner, so everything after it is taken as the mark's name and
    // nothing more is drawn.
    const TDrawn drawn = Draw("HH&clRed NN");
    EXPECT_EQ(drawn.End, Start.x() + Advance("HH"));
    EXPECT_EQ(drawn.Image, Draw("HH").Image);
}

} // namespace
} // namespace qv
