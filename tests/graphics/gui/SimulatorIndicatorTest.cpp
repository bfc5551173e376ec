#include "graphics/gui/IndicatorLayer.h"
#include "graphics/gui/QvContainer.h"
#include "graphics/gui/SimulatorIndicator.h"

#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace qv {
namespace {

// A machine with a display, and the shared "Indicator" graphic the control borrows.
class SimulatorIndicatorTest : public testing::Test {
protected:
    SimulatorIndicatorTest() : Indicator(Machine.AddDevice<TIndicator>("Indicator"))
    {
        TQvGraphic& shared = Shared.Add();
        shared.SetSelfName("Indicator");
        Layer = dynamic_cast<TIndicatorLayer*>(shared.AddLayerByClassName("TIndicatorLayer"));
        Layer->SetName("Indicator");
        Indicator.SetDigitNum(4);
        Indicator.SetOffColor(0x003000);
        Indicator.SetOffValue("8.8.8.8.");
    }

    // The brightest green over the columns of the rendered display.
    static int Brightest(TQvBitmap& Bitmap)
    {
        int best = 0;
        for (int y = 0; y < Bitmap.Height(); ++y)
            for (int x = 0; x < Bitmap.Width(); ++x)
                best = std::max(best, static_cast<int>((Bitmap.GetPixel(x, y) >> 8) & 0xFF));
        return best;
    }

    TMachine Machine{{}};
    TIndicator& Indicator;
    TQvContainer Shared;
    TIndicatorLayer* Layer = nullptr;
};

TEST_F(SimulatorIndicatorTest, CopiesTheDeviceIntoTheSharedLayer)
{
    TSimulatorIndicator display(Machine, nullptr);
    EXPECT_EQ(display.Indicator(), &Indicator);
    Indicator.SetValue(" 5.  ");
    EXPECT_EQ(Layer->DigitNum(), 4);
    EXPECT_EQ(Layer->Value(), " 5.  ");
    EXPECT_EQ(Layer->OffValue(), "8.8.8.8.");
    EXPECT_EQ(Layer->OffColor(), 0x003000u);
    Indicator.SetOn(false);
    EXPECT_EQ(Layer->Value(), "");
    EXPECT_EQ(Layer->OffValue(), "8.8.8.8.");
}

TEST_F(SimulatorIndicatorTest, SwitchedOffShowsOnlyTheUnlitPattern)
{
    TSimulatorIndicator display(Machine, nullptr);
    Indicator.SetValue("8888");
    TQvBitmap on(120, 40);
    display.Render(on);
    EXPECT_GT(Brightest(on), 0x90);  // lit segments, softened by the blur
    Indicator.SetOn(false);
    TQvBitmap off(120, 40);
    display.Render(off);
    EXPECT_GT(Brightest(off), 0x10);
    EXPECT_LE(Brightest(off), 0x30);  // nothing brighter than the off colour
}

TEST_F(SimulatorIndicatorTest, RendersSlantedAndSoft)
{
    // One lit "1" on a single cell: the right segments' left edge moves right towards the top.
    Indicator.SetDigitNum(1);
    Indicator.SetOffValue("");
    Indicator.SetValue("1");
    TSimulatorIndicator display(Machine, nullptr);
    TQvBitmap picture(40, 80);
    display.Render(picture);
    const auto firstLit = [&](int Y) {
        for (int x = 0; x < picture.Width(); ++x)
            if (((picture.GetPixel(x, Y) >> 8) & 0xFF) > 0x80)
                return x;
        return -1;
    };
    ASSERT_GE(firstLit(20), 0);
    ASSERT_GE(firstLit(60), 0);
    EXPECT_GT(firstLit(20), firstLit(60));
    // Soft edges: some pixels lie between dark and fully lit.
    bool between = false;
    for (int x = 0; x < picture.Width(); ++x) {
        const int g = static_cast<int>((picture.GetPixel(x, 40) >> 8) & 0xFF);
        between = between || (g > 0x10 && g < 0xE0);
    }
    EXPECT_TRUE(between);
}

// The display shown as a window of its own, with the rectangles of its paints.
class ShownIndicatorTest : public SimulatorIndicatorTest {
protected:
    ShownIndicatorTest()
    {
        Indicator.SetDigitNum(12);
        Indicator.SetOffValue("8.8.8.8.8.8.8.8.8.8.8.8.");
        Indicator.SetValue(" 1234567.    ");
        Display.resize(360, 48);
        Display.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Display));
        Settle();
        Display.installEventFilter(&Paints);
    }

    // Lets the display refresh and paint: longer than a frame of the screen.
    static void Settle() { QTest::qWait(60); }

    // What the window shows, as flushed to the screen, and the whole display rendered at
    // once, both without the unused byte.
    QImage OnScreen()
    {
        return Display.screen()->grabWindow(Display.winId()).toImage().convertToFormat(QImage::Format_RGB888);
    }
    QImage Rendered()
    {
        TQvBitmap picture(Display.width(), Display.height());
        Display.Render(picture);
        return picture.Image().convertToFormat(QImage::Format_RGB888);
    }

    struct TPaints : QObject {
        std::vector<QRect> Rects;
        bool eventFilter(QObject*, QEvent* Event) override
        {
            if (Event->type() == QEvent::Paint)
                Rects.push_back(static_cast<QPaintEvent*>(Event)->rect());
            return false;
        }
    };

    TSimulatorIndicator Display{Machine, nullptr};
    TPaints Paints;
};

TEST_F(ShownIndicatorTest, AChangedDigitRepaintsItsCellAndNothingElse)
{
    Indicator.SetValue(" 1234568.    ");
    Settle();
    ASSERT_EQ(Paints.Rects.size(), 1u);
    const QRect painted = Paints.Rects[0];
    // The eighth of twelve cells of 30 pixels, with the reach of the blur and the slant.
    EXPECT_GT(painted.left(), 6 * 30);
    EXPECT_LT(painted.right(), 9 * 30);
    EXPECT_EQ(painted.height(), Display.height());
    EXPECT_EQ(OnScreen(), Rendered());
}

TEST_F(ShownIndicatorTest, AnUnchangedPictureIsNotRepainted)
{
    // Trailing blanks light no segment; the same text again changes nothing.
    Indicator.SetValue(" 1234567.     ");
    Indicator.SetValue(" 1234567.    ");
    Display.UpdateGraphic();
    Settle();
    EXPECT_TRUE(Paints.Rects.empty());
}

TEST_F(ShownIndicatorTest, ChangesWithinAFrameComeInOnePaint)
{
    for (int i = 0; i < 50; ++i)
        Indicator.SetValue(i % 2 ? "-9.8765432-99" : " 1.2345678 12");
    Settle();
    EXPECT_EQ(Paints.Rects.size(), 1u);
    EXPECT_EQ(OnScreen(), Rendered());
    // Switched off, the whole value goes, the unlit segments stay.
    Indicator.SetOn(false);
    Settle();
    EXPECT_EQ(OnScreen(), Rendered());
}

TEST_F(SimulatorIndicatorTest, CreatedByClassNameAndWithoutADevice)
{
    QWidget skin;
    QWidget* control = NewFaceControl("TSimulatorIndicator", Machine, &skin);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parentWidget(), &skin);
    EXPECT_NE(NewFaceControl("tsimulatorbulb", Machine, &skin), nullptr);
    EXPECT_EQ(NewFaceControl("TNoSuchControl", Machine, &skin), nullptr);
    TMachine bare{{}};
    TSimulatorIndicator display(bare, nullptr);
    EXPECT_EQ(display.Indicator(), nullptr);
    TQvBitmap picture(20, 10);
    display.Render(picture);
    EXPECT_EQ(picture.GetPixel(5, 5), 0u);
}

// A lamp of the skin as the bulb relay finds it.
class TQvSkinBulb : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool Lit MEMBER Lit)
public:
    using QWidget::QWidget;
    bool Lit = false;
};

TEST(SimulatorBulbTest, RelaysTheFirstLampToTheSkinLamps)
{
    TMachine machine{{}};
    TBulb& bulb = machine.AddDevice<TBulb>("Bulb");
    QWidget skin;
    auto* lamp = new TQvSkinBulb(&skin);
    lamp->Lit = true;
    TSimulatorBulb relay(machine, &skin);
    bulb.SetLit(false);
    EXPECT_FALSE(lamp->Lit);
    bulb.SetLit(true);
    EXPECT_TRUE(lamp->Lit);
}

} // namespace
} // namespace qv

#include "SimulatorIndicatorTest.moc"
