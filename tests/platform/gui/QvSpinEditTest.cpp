#include "platform/gui/QvSpinEdit.h"

#include "platform/gui/FieldMark.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTest>
#include <QImage>
#include <QStyle>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

// Leaves the edit as a click elsewhere would.
void Leave(TQvSpinEdit& Edit)
{
    QFocusEvent leave(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(&Edit, &leave);
}

void Wheel(TQvSpinEdit& Edit, int Delta)
{
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, Delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&Edit, &wheel);
}

TEST(QvSpinEdit, TypedTextIsFilteredAndClampedOnLeaving)
{
    struct TTypingCase {
        int Min, Max;
        const char* Typed;
        const char* WhileTyping; // what the edit shows before it is left
        const char* AfterLeaving;
    };
    const TTypingCase cases[] = {
        {0, 0, "123456789", "123456789", "123456789"}, // equal limits: no limit
        {0, 0, "-42", "-42", "-42"},
        {1, 10, "25", "25", "10"},
        {1, 10, "-3", "-3", "1"},
        {1, 10, "7", "7", "7"},
        {1, 10, "4x y5", "45", "10"},  // letters and blanks are refused
        {1, 10, "+2.", "+2.", "+2."},  // not a number: Value is the minimum, left alone
    };
    for (const TTypingCase& row : cases) {
        SCOPED_TRACE(row.Typed);
        TQvSpinEdit edit;
        edit.MinValue = row.Min;
        edit.MaxValue = row.Max;
        edit.clear();
        QTest::keyClicks(&edit, row.Typed);
        EXPECT_EQ(edit.text(), row.WhileTyping);
        Leave(edit);
        EXPECT_EQ(edit.text(), row.AfterLeaving);
    }
}

TEST(QvSpinEdit, ValueSetValueAndNoEditor)
{
    TQvSpinEdit edit;
    edit.MinValue = 5;
    edit.MaxValue = 8;
    edit.setText("not a number");
    EXPECT_EQ(edit.Value(), 5);
    edit.SetValue(100);
    EXPECT_EQ(edit.text(), "8");
    edit.SetValue(-100);
    EXPECT_EQ(edit.text(), "5");

    edit.EditorEnabled = false;
    QTest::keyClicks(&edit, "7");
    EXPECT_EQ(edit.text(), "5") << "nothing can be typed";
    QTest::keyClick(&edit, Qt::Key_Up);
    EXPECT_EQ(edit.text(), "6") << "the arrows still work";
}

TEST(QvSpinEdit, KeysWheelAndArrowsStepWithinTheLimits)
{
    TQvSpinEdit edit;
    edit.MinValue = 0;
    edit.MaxValue = 10;
    edit.Increment = 3;
    edit.SetValue(4);
    QTest::keyClick(&edit, Qt::Key_Up);
    EXPECT_EQ(edit.Value(), 7);
    QTest::keyClick(&edit, Qt::Key_Down);
    EXPECT_EQ(edit.Value(), 4);
    Wheel(edit, 120);
    EXPECT_EQ(edit.Value(), 7) << "forward is up";
    Wheel(edit, 120);
    EXPECT_EQ(edit.Value(), 10) << "held at the maximum";
    Wheel(edit, -120);
    EXPECT_EQ(edit.Value(), 7);
    edit.Button().DownButton().click();
    EXPECT_EQ(edit.Value(), 4);
    edit.Button().UpButton().click();
    EXPECT_EQ(edit.Value(), 7);

    edit.setReadOnly(true);
    QTest::keyClick(&edit, Qt::Key_Up);
    Wheel(edit, 120);
    edit.Button().UpButton().click();
    EXPECT_EQ(edit.Value(), 7) << "a read-only edit only beeps";
}

// Typing settles nothing until Enter or leaving the edit, which bring the number into the
// limits first; the arrows and the keys settle at once. A text that is no integer is
// framed in red while it stands.
TEST(QvSpinEdit, TypingSettlesOnEnterOrLeavingAndNoNumberIsFramedInRed)
{
    TQvSpinEdit edit;
    edit.MinValue = 1;
    edit.MaxValue = 10;
    edit.SetValue(4);
    int commits = 0;
    QObject::connect(&edit, &TQvSpinEdit::Committed, [&commits] { ++commits; });
    edit.resize(100, 30);
    edit.show();

    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_TRUE(IsMarkedRefused(edit)) << "an empty text is no number";
    const QImage framed = edit.grab().toImage();
    const QColor border = framed.pixelColor(1, framed.height() / 2);
    EXPECT_GT(border.red(), 180) << border.name().toStdString();
    EXPECT_LT(border.green(), 80) << border.name().toStdString();
    QTest::keyClicks(&edit, "25");
    EXPECT_FALSE(IsMarkedRefused(edit));
    EXPECT_EQ(commits, 0) << "typing alone settles nothing";
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(edit.text(), "10") << "brought into the limits";
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(commits, 1) << "nothing typed since";

    edit.selectAll();
    QTest::keyClicks(&edit, "-");
    EXPECT_TRUE(IsMarkedRefused(edit));
    Leave(edit);
    EXPECT_EQ(commits, 2) << "leaving settles what was typed";
    Leave(edit);
    EXPECT_EQ(commits, 2);

    QTest::keyClick(&edit, Qt::Key_Up);
    EXPECT_EQ(commits, 3);
    EXPECT_EQ(edit.text(), "2");
    EXPECT_FALSE(IsMarkedRefused(edit));
    edit.Button().UpButton().click();
    Wheel(edit, -120);
    EXPECT_EQ(commits, 5);
    EXPECT_EQ(edit.text(), "2");
}

TEST(QvSpinEdit, TallEnoughForItsFontWithTheArrowsAtTheRight)
{
    TQvSpinEdit edit;
    QFont large = edit.font();
    large.setPointSize(30);
    edit.setFont(large);
    edit.resize(120, 5);
    EXPECT_GE(edit.height(), edit.MinimumHeight());
    EXPECT_GT(edit.MinimumHeight(), QFontMetrics(large).height());
    edit.resize(120, 60);
    edit.show();
    const QRect arrows = edit.Button().geometry();
    EXPECT_LE(arrows.right(), edit.width() - 1);
    EXPECT_GE(arrows.right(), edit.width() - 4);
    EXPECT_EQ(arrows.width(), edit.Button().sizeHint().width());
}

// Laid out at its natural width, the edit shows its longest value whole left of the arrows,
// with no more than two digits' room to spare; without limits it is as wide as a line edit.
TEST(QvSpinEdit, NaturalWidthFitsTheLongestValue)
{
    struct TWidthCase {
        int Min, Max;
        const char* Longest;
    };
    for (const TWidthCase& c : {TWidthCase{0, 9, "9"}, TWidthCase{1, 4096, "4096"}, TWidthCase{-999, 99, "-999"}}) {
        for (int points : {9, 30}) {
            SCOPED_TRACE(std::string(c.Longest) + " at " + std::to_string(points) + " points");
            TQvSpinEdit edit;
            QFont font = edit.font();
            font.setPointSize(points);
            edit.setFont(font);
            edit.MinValue = c.Min;
            edit.MaxValue = c.Max;
            edit.resize(edit.sizeHint());
            edit.show();
            const int frame = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &edit);
            // The text starts past the frame and the line edit's margin of two pixels.
            const int textRoom = edit.Button().geometry().left() - frame - 2;
            const QFontMetrics metrics(font);
            EXPECT_GE(textRoom, metrics.horizontalAdvance(c.Longest));
            EXPECT_LE(textRoom, metrics.horizontalAdvance(QString(c.Longest) + "00"));
        }
    }
    TQvSpinEdit unlimited;
    EXPECT_EQ(unlimited.sizeHint(), QLineEdit().sizeHint());
}

} // namespace
} // namespace qv
