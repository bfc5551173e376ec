#pragma once

#include <QLineEdit>
#include <QWidget>

class QToolButton;

// An integer edit with up and down arrows. Unlike a spin box it keeps whatever the user
// types until the edit is left, and equal limits mean no limit at all. A text that is no
// integer is framed in red while it stands.

namespace qv {

// The up and down arrows beside a spin edit: as wide as a vertical scroll bar, its
// natural height one and a half arrows.
class TQvUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TQvUpDown(QWidget* Parent = nullptr);
    QSize sizeHint() const override;
    QToolButton& UpButton() const { return *FUp; }
    QToolButton& DownButton() const { return *FDown; }

signals:
    void Up();
    void Down();

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    QToolButton* FUp = nullptr;
    QToolButton* FDown = nullptr;
};

class TQvSpinEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TQvSpinEdit(QWidget* Parent = nullptr);
    // Wide enough for the longer limit and one digit more beside the arrows, as a spin box
    // is; without limits, a line edit's width.
    QSize sizeHint() const override;

    // The text as an integer; MinValue when the text is not one.
    int Value() const;
    // Shows the number brought into the limits.
    void SetValue(int Value);
    // The number brought into MinValue .. MaxValue; unchanged when they are equal.
    int CheckValue(int Value) const;

    int MinValue = 0;
    int MaxValue = 0;
    int Increment = 1;
    // When false no character can be typed; the arrows still work.
    bool EditorEnabled = true;

    TQvUpDown& Button() const { return *FButton; }
    // Value ± Increment; a read-only edit beeps instead.
    void StepUp();
    void StepDown();

    // The least height the font needs: 4 border pixels, the text height, a quarter of the
    // smaller of the text and system font heights, and 2. The edit is never lower.
    int MinimumHeight() const;

signals:
    // The user has settled on a value: a step of the arrows, the Up and Down keys or the
    // wheel, or a typed text ended with Enter or by leaving the edit (the value brought
    // into the limits first). Typing alone settles nothing.
    void Committed();

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void Step(int Delta);
    // Brings a typed value into the limits and reports it, when the text was typed since
    // the last report.
    void CommitTyped();

    TQvUpDown* FButton = nullptr;
};

} // namespace qv
