/*
 * Tests the drawing layers and the graphic that stacks them. TIndicatorLayer draws its off value
 * in the off colour and its value's lit segments over it. TColorLayer fills or recolours an area,
 * and TEffectsLayer applies a pixel operation, here through a nested graphic. TQvGraphic draws its
 * layers in order and can borrow another graphic's layers by SelfName: before its own (stFirst),
 * after them (stLast) or in their place (stReplace). Changes to the lender reach borrowers through
 * OnChange, and graphics find each other by name alone.
 */
#include "graphics/gui/ColorLayer.h"
#include "graphics/gui/EffectsLayer.h"
#include "graphics/gui/IndicatorLayer.h"
#include "graphics/gui/QvGraphic.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(IndicatorLayerTest, LitSegmentsOfAGlyphAtAFixedSize)
{
    // One cell of 70 × 100: t = 10, h = 50, v = 30, bottom line 90 (see the layout tests).
    TQvBitmap canvas(70, 100);
    canvas.Fill(0);
    TIndicatorLayer layer;
    layer.SetDigitNum(1);
    layer.SetOffColor(0x000040);  // dark red for the unlit pattern
    layer.SetOffValue("8");
    layer.SetValue("1");
    // No lit colour is set, so the green the probes expect is the layer's default.
    const TPixelRect result = layer.Draw(canvas, {0, 0, 70, 100});
    EXPECT_EQ(result.Bottom, 100);
    EXPECT_EQ(layer.DigitSpacing(), 0);  // overwritten by the draw
    const struct {
        int X, Y;
        TColor Color;
    } probes[] = {
        {65, 25, 0x00FF00}, // segment 3, upper right: lit
        {65, 65, 0x00FF00}, // segment 6, lower right: lit
        {35, 5, 0x000040},  // segment 1, top: unlit
        {5, 25, 0x000040},  // segment 2
        {35, 45, 0x000040}, // segment 4, middle
        {5, 65, 0x000040},  // segment 5
        {35, 85, 0x000040}, // segment 7, bottom
        {35, 25, 0x000000}, // inside the upper loop: background
        {35, 95, 0x000000}, // below the bottom line
    };
    // Probe points are segment centres in the 70 × 100 geometry. x 65 lies in the right column
    // 60..70, y 25 in the upper vertical run 10..40, and y 85 in the bottom segment 80..90.
    for (const auto& p : probes)
        EXPECT_EQ(canvas.GetPixel(p.X, p.Y), p.Color) << p.X << "," << p.Y;
}

TEST(IndicatorLayerTest, NothingForNoCellsAndMinimumSize)
{
    TQvBitmap canvas(20, 20);
    canvas.Fill(0x123456);
    TIndicatorLayer layer;
    layer.SetDigitNum(0);
    layer.SetValue("8");
    // With no cells the canvas keeps its fill, and the result still reaches the rectangle's
    // bottom.
    const TPixelRect r = layer.Draw(canvas, {0, 0, 20, 20});
    EXPECT_EQ(r.Bottom, 20);
    EXPECT_EQ(canvas.GetPixel(10, 10), 0x123456u);
    layer.SetDigitNum(4);
    int w = 0, h = 0;
    layer.MinSize(w, h);
    // For 4 cells the minimum is 7 pixels per cell, 28 wide, and 2 high.
    EXPECT_EQ(w, (5 + 2) * 4);
    EXPECT_EQ(h, 2);
}

TEST(ColorLayerTest, HorizontalBandsOfSizeTwo)
{
    TQvBitmap canvas(10, 3);
    canvas.Fill(0);
    TColorLayer layer;
    layer.SetSize(2);
    layer.SetColor1(0x0000FF);
    layer.SetColor2(0xFF0000);
    // Size 2 splits the width into two bands: columns x < 5 take Color1 and the rest take Color2.
    layer.Draw(canvas, {0, 0, 10, 3});
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(canvas.GetPixel(x, 1), x < 5 ? 0x0000FFu : 0xFF0000u) << x;
}

TEST(ColorLayerTest, ColorizeAndScaleMessage)
{
    TQvBitmap canvas(1, 1);
    canvas.SetPixel(0, 0, 0x0000C8);  // red 200
    TColorLayer layer;
    layer.SetStyle(TQvFillStyle::fsColorize);
    layer.Draw(canvas, {0, 0, 1, 1});
    // v = Trunc(200 · 0.8745098 + 32) + 16 = 222; the pixel becomes (222, 222, 16) in R, G, B.
    EXPECT_EQ(canvas.GetPixel(0, 0), 0x10DEDEu);
    TQvMessage scale;
    scale.Msg = QvmScale;
    scale.Numerator = 3;
    scale.Denominator = 2;
    // Size is expected to be 30 after scaling by Numerator / Denominator = 3/2.
    layer.Notify(scale);
    EXPECT_EQ(layer.Size(), 30);
}

TEST(EffectsLayerTest, PutDarkensToNinetySixOfOneHundredTwentyEight)
{
    TQvBitmap canvas(4, 4);
    canvas.Fill(0x808080);
    TEffectsLayer layer;
    layer.SetEffectType(TEffectType::etPut);
    layer.SetParam1(25);
    auto black = std::make_unique<TColorLayer>();
    black->SetStyle(TQvFillStyle::fsSolid);
    black->SetColor1(0);
    layer.NestedGraphic().AddLayer(std::move(black));
    // With Param1 25, Put over black keeps three quarters of the grey: 128 · 0.75 = 96.
    layer.Draw(canvas, {0, 0, 4, 4});
    EXPECT_EQ(canvas.GetPixel(2, 2), 0x606060u);  // 128 · 96 / 128 = 96
}

TEST(EffectsLayerTest, NegativeGreyMirrorAndBlurOnTheArea)
{
    TQvBitmap canvas(4, 1);
    canvas.Fill(0);
    canvas.SetPixel(0, 0, 0xFFFFFF);
    TEffectsLayer layer;
    layer.SetEffectType(TEffectType::etMirror);
    layer.SetParam1(1);
    // Param1 1 mirrors left to right, which moves the white pixel from x 0 to x 3 and leaves x 0
    // black.
    layer.Draw(canvas, {0, 0, 4, 1});
    EXPECT_EQ(canvas.GetPixel(3, 0), 0xFFFFFFu);
    layer.SetEffectType(TEffectType::etNegative);
    layer.Draw(canvas, {0, 0, 2, 1});  // only the area
    // x 0 was black after the mirror, so negating the area x 0..1 makes it white, while x 2
    // outside the area stays black.
    EXPECT_EQ(canvas.GetPixel(0, 0), 0xFFFFFFu);
    EXPECT_EQ(canvas.GetPixel(2, 0), 0x000000u);
    layer.SetEffectType(TEffectType::etBlur);
    layer.SetParam1(0);
    layer.SetParam2(1);
    layer.Draw(canvas, {0, 0, 4, 1});  // Param1 < 1: nothing
    EXPECT_EQ(canvas.GetPixel(2, 0), 0x000000u);
}

TEST(GraphicTest, ReplacingGraphicIsVisibleExactlyWhenItsSourceIs)
{
    TQvGraphic source, user;
    source.SetSelfName("GraphicTest.Source");
    user.SetSourceName("GraphicTest.Source");
    user.SetSourceType(TQvSourceType::stReplace);
    // The source has no layers yet, so a graphic that replaces its own layers with them has
    // nothing to show.
    EXPECT_FALSE(user.IsVisible());
    TQvLayer& fill = source.AddLayer(std::make_unique<TColorLayer>());
    EXPECT_TRUE(user.IsVisible());
    fill.SetEnabled(false);
    // A disabled layer does not count, so visibility follows the source's enabled layers.
    EXPECT_FALSE(user.IsVisible());
}

TEST(GraphicTest, ChangesReachTheGraphicsThatBorrow)
{
    TQvGraphic source, user, unrelated;
    source.SetSelfName("GraphicTest.Shared");
    user.SetSourceName("GraphicTest.Shared");
    user.SetSourceType(TQvSourceType::stLast);
    unrelated.SetSourceName("GraphicTest.Other");
    unrelated.SetSourceType(TQvSourceType::stFirst);
    int userChanges = 0, unrelatedChanges = 0;
    user.OnChange = [&] { ++userChanges; };
    unrelated.OnChange = [&] { ++unrelatedChanges; };
    auto* layer = dynamic_cast<TColorLayer*>(source.AddLayerByClassName("TColorLayer"));
    ASSERT_NE(layer, nullptr);
    layer->SetSize(7);
    // Two changes: adding the layer, then setting its size. The graphic borrowing another name
    // sees none.
    EXPECT_EQ(userChanges, 2);
    EXPECT_EQ(unrelatedChanges, 0);
    EXPECT_EQ(user.FindLayer("nothing"), nullptr);
    layer->SetName("Fill");
    // FindLayer also searches the borrowed graphic.
    EXPECT_EQ(user.FindLayer("FILL"), layer);  // found in the source, without regard to case
    // An unknown class name adds nothing and returns null.
    EXPECT_EQ(source.AddLayerByClassName("TNoSuchLayer"), nullptr);
}

TEST(GraphicTest, SelfNameEqualToSourceNameClearsTheSource)
{
    TQvGraphic graphic;
    graphic.SetSourceName("GraphicTest.Loop");
    graphic.SetSourceType(TQvSourceType::stFirst);
    graphic.SetSelfName("GraphicTest.Loop");
    // A graphic cannot borrow from itself, so taking the same SelfName clears both the source name
    // and the type.
    EXPECT_EQ(graphic.SourceName(), "");
    EXPECT_EQ(graphic.SourceType(), TQvSourceType::stNone);
    graphic.SetSourceName("X");
    graphic.SetSourceName("");
    // Clearing the source name also drops the type back to stNone.
    EXPECT_EQ(graphic.SourceType(), TQvSourceType::stNone);
}

TEST(GraphicTest, LayersOfAFirstSourceDrawBeforeTheOwn)
{
    TQvGraphic source, user;
    source.SetSelfName("GraphicTest.Under");
    auto red = std::make_unique<TColorLayer>();
    red->SetStyle(TQvFillStyle::fsSolid);
    red->SetColor1(0x0000FF);
    source.AddLayer(std::move(red));
    auto grey = std::make_unique<TEffectsLayer>();
    grey->SetEffectType(TEffectType::etGrayscale);
    user.AddLayer(std::move(grey));
    user.SetSourceName("GraphicTest.Under");
    user.SetSourceType(TQvSourceType::stFirst);
    TQvBitmap canvas(3, 3);
    canvas.Fill(0);
    user.Draw(canvas, {0, 0, 3, 3});
    // The source's red fill is drawn first. The user's greyscale then turns it into 0x5B, the 91
    // the pixel tests compute for red.
    EXPECT_EQ(canvas.GetPixel(1, 1), 0x5B5B5Bu);  // red, then grey
}

} // namespace
} // namespace qv
