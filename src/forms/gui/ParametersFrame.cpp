/*
 * Implements two things. TQvFrame is a scroll area over a Contents widget whose title and tool tip
 * come from language keys. TParametersFrame turns its TParameters into rows of a label and an
 * editor. Rebuild clears the parameters, lets OnBuild add them, fetches values, recreates the
 * controls, lays them out and refreshes them; Refresh only fetches and refreshes. Controls are
 * found again by name, and their parameter index is read from the "Tag" property. UpdateLock
 * counts updates made in code, during which ControlChanged ignores the controls' signals; user
 * changes reach OnChange and each parameter's OnChange.
 */
#include "forms/gui/ParametersFrame.h"

#include "shell/Languages.h"
#include "shell/QvApp.h"
#include "platform/gui/FieldMark.h"
#include "platform/gui/QvSpinEdit.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

#include <algorithm>

namespace qv {

namespace {

constexpr const char* TagProperty = "Tag";

QString Q(const std::string& Text)
{
    return QString::fromStdString(Text);
}

int TagOf(const QWidget& Control)
{
    // A control without the property reads as index 0, since an invalid QVariant converts to 0.
    return Control.property(TagProperty).toInt();
}

// The height a control asks for, and at least the height it cannot go below (the spin
// edit keeps a minimum from its font); a plain windowed control asks for none.
int NaturalHeight(const QWidget& Control)
{
    // The 0 keeps an invalid size hint (height -1) from giving a negative height.
    return std::max({Control.sizeHint().height(), Control.minimumHeight(), 0});
}

} // namespace

TQvFrame::TQvFrame(QWidget* Parent) : QScrollArea(Parent)
{
    setFrameShape(QFrame::NoFrame);
    // The contents keep the size Layout gives them, so scroll bars appear when the window is
    // smaller.
    setWidgetResizable(false);
    FContents = new QWidget;
    FContents->setObjectName("Contents");
    setWidget(FContents);
}

TQvFrame::~TQvFrame()
{
    UnsubscribeLanguage(TLanguageHandler::Of<&TQvFrame::LanguageChanged>(*this));
}

void TQvFrame::SetCaptionString(const std::string& Key)
{
    FCaptionString = Key;
    KeysChanged();
}

void TQvFrame::SetHintString(const std::string& Key)
{
    FHintString = Key;
    KeysChanged();
}

void TQvFrame::KeysChanged()
{
    UpdateTexts();
    // The frame listens for language changes only while a key is set.
    if (FCaptionString.empty() && FHintString.empty())
        UnsubscribeLanguage(TLanguageHandler::Of<&TQvFrame::LanguageChanged>(*this));
    else
        SubscribeLanguage(TLanguageHandler::Of<&TQvFrame::LanguageChanged>(*this));
}

void TQvFrame::UpdateTexts()
{
    const QString caption = FCaptionString.empty() ? QString() : Q(GetText(FCaptionString));
    setWindowTitle(caption);
    setAccessibleName(caption);
    setToolTip(FHintString.empty() ? QString() : Q(GetText(FHintString)));
    setFont(QFont());
}

TParametersFrame::TParametersFrame(QWidget* Parent) : TQvFrame(Parent)
{
    setObjectName("Frame");
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Example: ScaleM 3 and ScaleD 2 give 150 * 3 / 2 = 225; the max keeps a ScaleD of 0 from
    // dividing by zero.
    EditorWidth = 150 * App().ScaleM / std::max(App().ScaleD, 1);
}

void TParametersFrame::FetchValues()
{
    for (int i = 0; i < Parameters.Count(); ++i) {
        TParameter& parameter = Parameters.Items(i);
        // Each parameter's OnUpdate runs first; the frame's OnUpdate, the owner's ReadValues, runs
        // after them and has the last word.
        if (parameter.OnUpdate)
            parameter.OnUpdate(parameter);
    }
    if (OnUpdate)
        OnUpdate(*this);
}

void TParametersFrame::Rebuild()
{
    // Parameters are indexed in the order OnBuild adds them, and that index names the controls.
    Parameters.Clear();
    if (OnBuild)
        OnBuild(*this);
    FetchValues();
    // Controls are built before Layout, which measures them; RefreshControls also shows the frame
    // hidden by BuildControls.
    BuildControls();
    Layout();
    RefreshControls();
}

void TParametersFrame::Refresh()
{
    FetchValues();
    RefreshControls();
}

QWidget* TParametersFrame::CreateEditor(const TParameter& Parameter, int Index)
{
    QWidget& contents = Contents();
    const QString number = QString::number(Index);
    QWidget* editor = nullptr;
    switch (Parameter.Kind) {
    case TParameterKind::None:
        editor = new QWidget(&contents);
        editor->setObjectName("WinControl" + number);
        // Returned early, so this placeholder gets neither the EditorWidth resize nor the
        // fixed-pitch font.
        editor->resize(0, editor->height());
        return editor;
    case TParameterKind::Edit: {
        auto* edit = new QLineEdit(Q(Parameter.ValueText()), &contents);
        edit->setObjectName("Edit" + number);
        edit->setReadOnly(Parameter.ReadOnly);
        // Typing only updates the refused mark; the value is taken on editingFinished. The event
        // filter handles Escape.
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { ShowAcceptance(*edit); });
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { EditCommitted(*edit); });
        edit->installEventFilter(this);
        editor = edit;
        break;
    }
    case TParameterKind::SpinEdit: {
        auto* spin = new TQvSpinEdit(&contents);
        spin->setObjectName("SpinEdit" + number);
        spin->MinValue = Parameter.MinValue;
        spin->MaxValue = Parameter.MaxValue;
        spin->SetValue(Parameter.ValueInt());
        spin->setReadOnly(Parameter.ReadOnly);
        // A spin edit reports only on Committed, so the parameter keeps its value until then.
        connect(spin, &TQvSpinEdit::Committed, this, [this, spin] { ControlChanged(*spin); });
        editor = spin;
        break;
    }
    case TParameterKind::CheckBox: {
        auto* check = new QCheckBox(&contents);
        check->setObjectName("CheckBox" + number);
        check->setChecked(Parameter.ValueBool());
        check->setEnabled(!Parameter.ReadOnly);
        connect(check, &QCheckBox::toggled, this, [this, check] { ControlChanged(*check); });
        editor = check;
        break;
    }
    case TParameterKind::Combo: {
        auto* combo = new QComboBox(&contents);
        combo->setObjectName("Combo" + number);
        for (const std::string& item : Parameter.Items)
            combo->addItem(Q(item));
        combo->setCurrentIndex(Parameter.ValueInt());
        combo->setEnabled(!Parameter.ReadOnly);
        connect(combo, &QComboBox::currentIndexChanged, this, [this, combo] { ControlChanged(*combo); });
        editor = combo;
        break;
    }
    }
    // A Kind outside the switch leaves the row with only its label.
    if (!editor)
        return nullptr;
    editor->resize(EditorWidth, editor->height());
    if (Parameter.FixedPitch) {
        QFont font(Q(App().FixedFont.Name));
        font.setPointSize(App().FixedFont.Size);
        font.setFixedPitch(true);
        editor->setFont(font);
    }
    return editor;
}

void TParametersFrame::BuildControls()
{
    // Hidden while rebuilding; RefreshControls shows the frame again.
    hide();
    QWidget& contents = Contents();
    // Old controls are deleted so their names no longer clash with the new ones FindControl looks
    // up.
    for (QWidget* control : contents.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        delete control;
    for (int i = 0; i < Parameters.Count(); ++i) {
        const TParameter& parameter = Parameters.Items(i);
        const QString hint = Q(ParameterText(parameter.Hint));
        auto* label = new QLabel(Q(ParameterText(parameter.Caption)), &contents);
        label->setObjectName("Label" + QString::number(i));
        label->setProperty(TagProperty, i);
        label->setToolTip(hint);
        // Label and editor share the index tag and the hint as tool tip.
        if (QWidget* editor = CreateEditor(parameter, i)) {
            editor->setProperty(TagProperty, i);
            editor->setToolTip(hint);
        }
    }
}

void TParametersFrame::Layout()
{
    LabelGap = 10;
    RowGap = 5;
    // Recomputed on each layout, so a zoom change takes effect here.
    EditorWidth = 150 * App().ScaleM / std::max(App().ScaleD, 1);
    QWidget& contents = Contents();
    const QList<QWidget*> controls = contents.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    int labelWidth = 0, rowHeight = 0;
    for (QWidget* control : controls) {
        if (control->objectName().startsWith("Label"))
            labelWidth = std::max(labelWidth, control->sizeHint().width());
        // Fixed-pitch controls get the contents' font in "Courier New", replacing the font
        // CreateEditor gave them.
        if (control->font().fixedPitch()) {
            QFont pitch = contents.font();
            pitch.setFamily("Courier New");
            pitch.setStyleHint(QFont::TypeWriter);
            pitch.setFixedPitch(true);
            control->setFont(pitch);
        }
    }
    // Labels count too: with 20-pixel labels and a 24-pixel spin edit, every row is 24 tall.
    for (QWidget* control : controls)
        rowHeight = std::max(rowHeight, NaturalHeight(*control));
    int y = 0;
    // Only editors are placed; each puts its label on the same y through the shared tag.
    for (QWidget* control : controls) {
        if (control->objectName().contains("Label"))
            continue;
        const int height = std::max(rowHeight, NaturalHeight(*control));
        control->setGeometry(labelWidth + LabelGap, y, EditorWidth, height);
        if (auto* label = FindControl("Label" + QString::number(TagOf(*control))))
            label->setGeometry(0, y, label->sizeHint().width(), rowHeight);
        y += height + RowGap;
    }
    FLayoutWidth = labelWidth + LabelGap + EditorWidth;
    // Example: three 24-pixel rows with gap 5 end at y = 87, giving height 82; no rows give 0.
    FLayoutHeight = y == 0 ? 0 : y - RowGap;
    contents.resize(FLayoutWidth, FLayoutHeight);
}

void TParametersFrame::RefreshControls()
{
    // While locked, the setters' toggled and currentIndexChanged signals are not taken as user
    // changes; the catch restores the lock before rethrowing.
    ++UpdateLock;
    try {
        show();
        for (int i = 0; i < Parameters.Count(); ++i) {
            const TParameter& parameter = Parameters.Items(i);
            const QString number = QString::number(i);
            switch (parameter.Kind) {
            case TParameterKind::None:
                if (auto* label = qobject_cast<QLabel*>(FindControl("Label" + number)))
                    label->setText(Q(ParameterText(parameter.Caption)));
                break;
            case TParameterKind::Edit:
                if (auto* edit = qobject_cast<QLineEdit*>(FindControl("Edit" + number)))
                    if (!edit->hasFocus() && edit->text() != Q(parameter.ValueText()))
                        edit->setText(Q(parameter.ValueText()));
                break;
            case TParameterKind::SpinEdit:
                if (auto* spin = qobject_cast<TQvSpinEdit*>(FindControl("SpinEdit" + number)))
                    if (!spin->hasFocus() && spin->Value() != parameter.ValueInt())
                        spin->SetValue(parameter.ValueInt());
                break;
            case TParameterKind::CheckBox:
                if (auto* check = qobject_cast<QCheckBox*>(FindControl("CheckBox" + number)))
                    check->setChecked(parameter.ValueBool());
                break;
            case TParameterKind::Combo:
                if (auto* combo = qobject_cast<QComboBox*>(FindControl("Combo" + number)))
                    if (combo->currentIndex() != parameter.ValueInt() && !combo->view()->isVisible())
                        combo->setCurrentIndex(parameter.ValueInt());
                break;
            }
        }
    } catch (...) {
        --UpdateLock;
        throw;
    }
    --UpdateLock;
}

void TParametersFrame::ControlChanged(QWidget& Control)
{
    if (UpdateLock != 0)
        return;
    const int index = TagOf(Control);
    // Controls whose tag lies outside the parameters are ignored.
    if (index < 0 || index >= Parameters.Count())
        return;
    TParameter& parameter = Parameters.Items(index);
    if (auto* spin = qobject_cast<TQvSpinEdit*>(&Control))
        parameter.Value = spin->Value();
    else if (auto* edit = qobject_cast<QLineEdit*>(&Control))
        parameter.Value = edit->text().toStdString();
    else if (auto* check = qobject_cast<QCheckBox*>(&Control))
        parameter.Value = check->isChecked();
    else if (auto* combo = qobject_cast<QComboBox*>(&Control))
        parameter.Value = combo->currentIndex();
    // The frame's OnChange (the owner's apply) runs before every parameter's own OnChange.
    if (OnChange)
        OnChange(*this);
    for (int i = 0; i < Parameters.Count(); ++i) {
        TParameter& each = Parameters.Items(i);
        if (each.OnChange)
            each.OnChange(each);
    }
}

void TParametersFrame::ShowAcceptance(QLineEdit& Edit)
{
    const int index = TagOf(Edit);
    if (index < 0 || index >= Parameters.Count())
        return;
    const TParameter& parameter = Parameters.Items(index);
    // Without an Accepts function the edit is never marked refused.
    MarkRefused(Edit, parameter.Accepts && !parameter.Accepts(Edit.text().toStdString()));
}

bool TParametersFrame::eventFilter(QObject* Watched, QEvent* Event)
{
    auto* edit = qobject_cast<QLineEdit*>(Watched);
    // Escape is handled only when the edit holds typed text; otherwise it goes on as usual.
    if (edit && Event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Escape &&
        edit->isModified()) {
        const int index = TagOf(*edit);
        if (index >= 0 && index < Parameters.Count()) {
            ++UpdateLock;
            // Restoring the text fires textChanged, so the refused mark is judged again for the
            // parameter's value; returning true consumes Escape.
            edit->setText(Q(Parameters.Items(index).ValueText()));
            --UpdateLock;
            return true;
        }
    }
    return TQvFrame::eventFilter(Watched, Event);
}

void TParametersFrame::EditCommitted(QLineEdit& Edit)
{
    // editingFinished comes on Enter and on losing focus; clearing the modified flag keeps Enter
    // followed by leaving from applying twice.
    if (!Edit.isModified())
        return;
    Edit.setModified(false);
    ControlChanged(Edit);
    const int index = TagOf(Edit);
    // Refused text stays in the edit so that it can be corrected.
    if (index < 0 || index >= Parameters.Count() || IsMarkedRefused(Edit))
        return;
    // A value taken shows as the owner shows it ("1e5" as "100000").
    const QString shown = Q(Parameters.Items(index).ValueText());
    if (Edit.text() != shown) {
        ++UpdateLock;
        Edit.setText(shown);
        --UpdateLock;
    }
}

QWidget* TParametersFrame::FindControl(const QString& Name) const
{
    // Only direct children are searched; BuildControls keeps their names unique by deleting the
    // old controls first.
    return Contents().findChild<QWidget*>(Name, Qt::FindDirectChildrenOnly);
}

} // namespace qv
