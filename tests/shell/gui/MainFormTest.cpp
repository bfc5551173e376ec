/*
 * Checks the main window's title, and checks that the welcome view paints its text colour only in
 * the middle of its background colour, by grabbing the view into an image and counting pixels.
 */
#include "shell/gui/MainForm.h"

#include <QImage>
#include <gtest/gtest.h>

namespace qv {
namespace {

// The alpha byte is forced to FF, so a pixel read back with any alpha still matches an opaque
// colour constant.
int CountPixels(const QImage& Image, QRgb Color)
{
    int count = 0;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x)
            count += (Image.pixel(x, y) | 0xFF000000) == Color ? 1 : 0;
    return count;
}

TEST(MainForm, CarriesTheProgramNameAsTitle)
{
    TMainForm form;
    EXPECT_EQ(form.windowTitle().toStdString(), "Quorvantinumerix");
}

TEST(WelcomeView, PaintsTheNameInDisplayGreenOnTheCaseColour)
{
    TWelcomeView view;
    view.resize(360, 200);
    // Converted to RGB32 so that pixel() gives comparable 32-bit values whatever format the grab
    // produced.
    const QImage image = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), QSize(360, 200));

    // The corners are background; the text is drawn in the middle band only.
    EXPECT_EQ(image.pixel(0, 0) | 0xFF000000, TWelcomeView::BackgroundColor);
    EXPECT_EQ(image.pixel(359, 199) | 0xFF000000, TWelcomeView::BackgroundColor);
    const int textPixels = CountPixels(image, TWelcomeView::TextColor);
    // More than 200 matching pixels shows that text was drawn at all.
    EXPECT_GT(textPixels, 200);
    const QImage topBand = image.copy(0, 0, 360, 50);
    EXPECT_EQ(CountPixels(topBand, TWelcomeView::TextColor), 0);
}

} // namespace
} // namespace qv
