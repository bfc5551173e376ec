/*
 * Tests the hint window's helpers and its install hook. HintTimeout turns a text's length into a
 * display time, and WrapHintText breaks a text into lines no wider than a pixel limit. After
 * TQvHintWindow::Install, a widget's tool tip is shown wrapped; that last test shows a widget, so
 * it needs a running QApplication.
 */
#include "platform/gui/QvHintWindow.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>
#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(QvHintWindow, TimeoutGrowsWithTheTextFromThreeSeconds)
{
    struct TCase {
        int Length;
        int Milliseconds;
    };
    // The four cases agree with 200 ms per character and a floor of 3000 ms: 15 × 200 = 3000, 16 ×
    // 200 = 3200, 100 × 200 = 20000.
    for (const TCase& c : {TCase{0, 3000}, TCase{15, 3000}, TCase{16, 3200}, TCase{100, 20000}}) {
        SCOPED_TRACE(c.Length);
        EXPECT_EQ(HintTimeout(QString(c.Length, 'x')), c.Milliseconds);
    }
}

TEST(QvHintWindow, WrapsAtWordsWithinTheWidth)
{
    const QFontMetrics metrics(QApplication::font());
    const QString text = "Stores X in the register named by the next key, then clears the entry flag";
    const int width = metrics.horizontalAdvance("Stores X in the register");
    const QStringList lines = WrapHintText(text, metrics, width).split('\n');
    EXPECT_GT(lines.size(), 2);
    for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), width) << line.toStdString();
    // Joining with blanks gives the text back only if wrapping turned blanks into line breaks and
    // dropped or moved no word.
    EXPECT_EQ(lines.join(' '), text) << "every word kept, in order";

    EXPECT_EQ(WrapHintText("Supercalifragilistic a", metrics, 5), "Supercalifragilistic\na")
        << "a word wider than the limit keeps a line of its own";
    EXPECT_EQ(WrapHintText("Cx\n[Backspace]", metrics, 1000), "Cx\n[Backspace]");
}

TEST(QvHintWindow, ShowsTheWidgetsToolTipWrapped)
{
    TQvHintWindow::Install();
    QWidget widget;
    widget.resize(50, 50);
    const QString tip = QString("word ").repeated(400).trimmed();
    widget.setToolTip(tip);
    widget.show();
    QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), widget.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&widget, &event);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().contains('\n'));
    EXPECT_EQ(QToolTip::text().split('\n').join(' '), tip);
    QToolTip::hideText();
}

} // namespace
} // namespace qv
