/*
 * A line edit holding an integer, with an up-down pair inside its right edge. Arrow clicks, the Up
 * and Down keys and the wheel go through Step, which reads Value, adds Increment, applies the
 * limits and emits Committed. Typed text is only marked while it is not an integer. Enter or
 * losing focus brings it into the limits and commits it through CommitTyped. The line edit's
 * modified flag records whether the text was typed since the last commit.
 */
#include "platform/gui/QvSpinEdit.h"

#include "platform/NumberText.h"
#include "platform/gui/FieldMark.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <climits>

namespace qv {

namespace {

// The characters a spin edit takes: digits, signs, the decimal separator, and control
// characters other than carriage return.
bool Acceptable(QChar Character)
{
    const char16_t c = Character.unicode();
    // Control characters such as Backspace and Tab pass, so editing keys keep working.
    if (c < 32)
        return c != '\r';
    // Only '.' is taken as the decimal separator.
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

} // namespace

TQvUpDown::TQvUpDown(QWidget* Parent) : QWidget(Parent)
{
    setObjectName("UpDown");
    FUp = new QToolButton(this);
    FUp->setArrowType(Qt::UpArrow);
    FDown = new QToolButton(this);
    FDown->setArrowType(Qt::DownArrow);
    // Auto-repeat keeps a held arrow stepping; with no focus, the caret stays in the edit.
    for (QToolButton* button : {FUp, FDown}) {
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(FUp, &QToolButton::clicked, this, &TQvUpDown::Up);
    connect(FDown, &QToolButton::clicked, this, &TQvUpDown::Down);
    setCursor(Qt::ArrowCursor);
}

QSize TQvUpDown::sizeHint() const
{
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // A scroll bar extent of 16 gives a 16 by 24 hint.
    return {extent, extent * 3 / 2};
}

void TQvUpDown::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    // With an odd height the lower arrow gets the extra pixel.
    const int half = height() / 2;
    FUp->setGeometry(0, 0, width(), half);
    FDown->setGeometry(0, half, width(), height() - half);
}

TQvSpinEdit::TQvSpinEdit(QWidget* Parent) : QLineEdit(Parent)
{
    FButton = new TQvUpDown(this);
    connect(FButton, &TQvUpDown::Up, this, &TQvSpinEdit::StepUp);
    connect(FButton, &TQvUpDown::Down, this, &TQvSpinEdit::StepDown);
    setText("0");
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    setMinimumHeight(MinimumHeight());
    // Every text change, typed or set, checks the text again and marks the field when it is no
    // int32.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& Text) {
        std::int32_t value = 0;
        MarkRefused(*this, !TryTextToInt32(Text.toStdString(), value));
    });
}

QSize TQvSpinEdit::sizeHint() const
{
    const QSize lineEdit = QLineEdit::sizeHint();
    // Equal limits mean no limits, so there is no widest value to fit.
    if (MinValue == MaxValue)
        return lineEdit;
    const QString low = QString::number(MinValue);
    const QString high = QString::number(MaxValue);
    // One digit more than the longer limit text: limits -5 and 100 fit "1000". The style turns
    // that width plus the arrows into a frame size, which never exceeds the plain line edit's
    // width.
    const QString widest = (low.size() > high.size() ? low : high) + QLatin1Char('0');
    // The line edit's own margin of two pixels on either side of the text.
    const int textWidth = fontMetrics().horizontalAdvance(widest) + 4 + FButton->sizeHint().width();
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QSize fitted = style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(textWidth, 0), this);
    return {std::min(fitted.width(), lineEdit.width()), lineEdit.height()};
}

int TQvSpinEdit::Value() const
{
    std::int32_t value = 0;
    // A text that is no int32 reads as MinValue, so stepping from it starts at the lower limit.
    return TryTextToInt32(text().toStdString(), value) ? value : MinValue;
}

int TQvSpinEdit::CheckValue(int Value) const
{
    if (MinValue == MaxValue)
        return Value;
    // The limits may come in either order; min and max sort them.
    return std::clamp(Value, std::min(MinValue, MaxValue), std::max(MinValue, MaxValue));
}

void TQvSpinEdit::SetValue(int Value)
{
    setText(QString::number(CheckValue(Value)));
}

void TQvSpinEdit::Step(int Delta)
{
    if (isReadOnly()) {
        QApplication::beep();
        return;
    }
    // Adding in long long and clamping to the int range keeps a step from INT_MAX from overflowing
    // before CheckValue applies the limits.
    const long long next = static_cast<long long>(Value()) + Delta;
    SetValue(static_cast<int>(std::clamp<long long>(next, INT_MIN, INT_MAX)));
    emit Committed();
}

void TQvSpinEdit::CommitTyped()
{
    // When nothing was typed since the last commit, nothing is reported, so leaving an untouched
    // edit emits nothing.
    if (!isModified())
        return;
    const int value = Value();
    if (CheckValue(value) != value)
        SetValue(value);
    setModified(false);
    emit Committed();
}

void TQvSpinEdit::StepUp()
{
    Step(Increment);
}

void TQvSpinEdit::StepDown()
{
    Step(-Increment);
}

void TQvSpinEdit::keyPressEvent(QKeyEvent* Event)
{
    if (Event->key() == Qt::Key_Up) {
        StepUp();
        return;
    }
    if (Event->key() == Qt::Key_Down) {
        StepDown();
        return;
    }
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        CommitTyped();
        // Return still reaches the dialog's default button.
        Event->ignore();
        return;
    }
    const QString typed = Event->text();
    // Keys without text, or with Ctrl or Alt, pass untouched so shortcuts keep working.
    if (!typed.isEmpty() && !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // With EditorEnabled off every printable key is refused, while arrows and the wheel still
        // step.
        const bool refused = !EditorEnabled || !std::all_of(typed.begin(), typed.end(), Acceptable);
        if (refused) {
            QApplication::beep();
            return;
        }
    }
    QLineEdit::keyPressEvent(Event);
}

void TQvSpinEdit::wheelEvent(QWheelEvent* Event)
{
    // Any vertical wheel motion, however small, is one step; accepting the event keeps it from
    // reaching the parent.
    const int delta = Event->angleDelta().y();
    if (delta > 0)
        StepUp();
    else if (delta < 0)
        StepDown();
    Event->accept();
}

void TQvSpinEdit::focusOutEvent(QFocusEvent* Event)
{
    const int value = Value();
    if (CheckValue(value) != value) {
        const bool typed = isModified();
        SetValue(value);
        // QLineEdit::setText clears the modified flag, so restoring it lets CommitTyped still
        // report the typed value.
        setModified(typed);
    }
    CommitTyped();
    QLineEdit::focusOutEvent(Event);
}

int TQvSpinEdit::MinimumHeight() const
{
    const int text = fontMetrics().height();
    const int system = QFontMetrics(QApplication::font()).height();
    // Text height 16 and system font height 14 give 4 + 16 + 3 + 2 = 25.
    return 4 + text + std::min(text, system) / 4 + 2;
}

void TQvSpinEdit::changeEvent(QEvent* Event)
{
    QLineEdit::changeEvent(Event);
    if (Event->type() == QEvent::FontChange)
        setMinimumHeight(MinimumHeight());
}

void TQvSpinEdit::resizeEvent(QResizeEvent* Event)
{
    QLineEdit::resizeEvent(Event);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int width = FButton->sizeHint().width();
    // The arrows sit inside the frame at the right edge, at least 1 pixel high, and the right text
    // margin keeps text from running under them.
    FButton->setGeometry(this->width() - width - frame, frame, width, std::max(height() - 2 * frame, 1));
    setTextMargins(0, 0, width, 0);
}

} // namespace qv
