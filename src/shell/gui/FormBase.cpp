/*
 * Keeps each window's placement in the settings store under keys built from its object name,
 * rescales the application's windows from one zoom ratio to another, and asks confirmation
 * questions. LoadPlacement reads the keys SavePlacement writes and keeps the window's current
 * state for any key that is missing. RescaleAllForms keeps the current zoom in the application
 * object's ScaleM and ScaleD. The confirmation dialog takes its button and check-box texts from
 * the language keys SetConfirmationKeys sets.
 */
#include "shell/gui/FormBase.h"

#include "shell/ConfigFile.h"
#include "shell/Languages.h"
#include "shell/QvApp.h"
#include "shell/gui/QvForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace qv {

namespace {

// These are the language keys in use until SetConfirmationKeys replaces them; they are read each
// time a dialog is built.
std::string ConfirmYes = "SButtonYes", ConfirmNo = "SButtonNo", ConfirmCheck = "SCheckShowNextTime";

// A window named Calc gives "Calc.Left" for "Left", so windows with different object names keep
// separate keys.
std::string Key(const QWidget& Form, const char* Name)
{
    return Form.objectName().toStdString() + "." + Name;
}

} // namespace

void SavePlacement(const QWidget& Form, TConfigFile& Settings, bool WithVisibility)
{
    // Left and Top come from the frame, matching Form.move in LoadPlacement; Width and Height are
    // the client size, matching resize there.
    const QRect bounds = Form.frameGeometry();
    Settings.WriteInteger(Key(Form, "Left"), bounds.left());
    Settings.WriteInteger(Key(Form, "Top"), bounds.top());
    Settings.WriteInteger(Key(Form, "Width"), Form.width());
    Settings.WriteInteger(Key(Form, "Height"), Form.height());
    Settings.WriteInteger(Key(Form, "WindowState"), Form.isMinimized() ? 1 : Form.isMaximized() ? 2 : 0);
    if (WithVisibility)
        Settings.WriteBool(Key(Form, "Visible"), Form.isVisible());
    const QRect normal = Form.normalGeometry().isValid() ? Form.normalGeometry() : Form.geometry();
    Settings.WriteInteger(Key(Form, "NormalLeft"), normal.left());
    Settings.WriteInteger(Key(Form, "NormalTop"), normal.top());
    // Right and bottom are one past the edge: left 100 and width 300 give 400.
    Settings.WriteInteger(Key(Form, "NormalRight"), normal.left() + normal.width());
    Settings.WriteInteger(Key(Form, "NormalBottom"), normal.top() + normal.height());
}

void LoadPlacement(QWidget& Form, TConfigFile& Settings, bool WithVisibility)
{
    const int left = Settings.ReadInteger(Key(Form, "Left"), Form.x());
    const int top = Settings.ReadInteger(Key(Form, "Top"), Form.y());
    // Equal minimum and maximum sizes mean a window of fixed size, which keeps its size.
    const bool sizeable = Form.minimumSize() != Form.maximumSize();
    if (sizeable)
        Form.resize(Settings.ReadInteger(Key(Form, "Width"), Form.width()),
                    Settings.ReadInteger(Key(Form, "Height"), Form.height()));
    QPoint place(left, top);
    // Tests a point 20 pixels inside the stored corner, so a window whose corner lies just off
    // every screen is moved to the primary screen's free area.
    if (!QGuiApplication::screenAt(place + QPoint(20, 20)))
        if (const QScreen* primary = QGuiApplication::primaryScreen())
            place = primary->availableGeometry().topLeft();
    Form.move(place);
    // Only the maximised state is restored; a stored 0 or 1 leaves the window's state as it is.
    const int state = Settings.ReadInteger(Key(Form, "WindowState"), 0);
    if (state == 2)
        Form.setWindowState(Form.windowState() | Qt::WindowMaximized);
    if (WithVisibility)
        Form.setVisible(Settings.ReadBool(Key(Form, "Visible"), false));
}

void RescaleAllForms(int M, int D)
{
    TQvApp& app = App();
    // A D of zero is ignored, and equal ratios are found by cross-multiplying in 64 bits: zoom 3/2
    // and new 6/4 give 6·2 = 3·4, so nothing changes.
    if (D == 0 || static_cast<long long>(M) * app.ScaleD == static_cast<long long>(app.ScaleM) * D)
        return;
    // From the current zoom to the new one: M·ScaleD / (D·ScaleM).
    const int m = M * app.ScaleD, d = D * app.ScaleM;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<TQvForm*>(widget)) {
            ScaleForm(*form, m, d);
            form->UpdateTexts();
            form->RefreshConstraints();
        }
    // These are set after the loop, so every form was scaled from the same old zoom.
    app.ScaleM = M;
    app.ScaleD = D;
}

void SetConfirmationKeys(const std::string& YesKey, const std::string& NoKey, const std::string& CheckBoxKey)
{
    ConfirmYes = YesKey;
    ConfirmNo = NoKey;
    ConfirmCheck = CheckBoxKey;
}

TFormConfirmation::TFormConfirmation(const std::string& Caption, const std::string& MessageKey, QWidget* Parent)
    : QDialog(Parent)
{
    setObjectName("FormConfirmation");
    setWindowTitle(QString::fromStdString(GetText(Caption)));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QString::fromStdString(GetText(MessageKey)), this);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumSize(450, 40);
    layout->addWidget(label);
    auto* bevel = new QFrame(this);
    bevel->setFrameShape(QFrame::HLine);
    layout->addWidget(bevel);
    auto* bottom = new QHBoxLayout;
    auto* check = new QCheckBox(QString::fromStdString(GetText(ConfirmCheck)), this);
    // ShowNextTime and SetShowNextTime find the check box by this object name.
    check->setObjectName("CheckBox");
    check->setChecked(true);
    bottom->addWidget(check, 1);
    auto* yes = new QPushButton(QString::fromStdString(GetText(ConfirmYes)), this);
    auto* no = new QPushButton(QString::fromStdString(GetText(ConfirmNo)), this);
    yes->setDefault(true);
    connect(yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(no, &QPushButton::clicked, this, &QDialog::reject);
    bottom->addWidget(yes);
    bottom->addWidget(no);
    layout->addLayout(bottom);
}

bool TFormConfirmation::ShowNextTime() const
{
    return findChild<QCheckBox*>("CheckBox")->isChecked();
}

void TFormConfirmation::SetShowNextTime(bool Value)
{
    findChild<QCheckBox*>("CheckBox")->setChecked(Value);
}

bool Confirm(const std::string& Caption, const std::string& MessageKey, const std::string& SettingKey)
{
    // The dialog is parented on the active window; any way of closing it other than Yes counts as
    // no.
    TFormConfirmation dialog(Caption, MessageKey, QApplication::activeWindow());
    const bool yes = dialog.exec() == QDialog::Accepted;
    // The check box's state is stored only when Settings() gives a store.
    if (TConfigFile* settings = Settings())
        settings->WriteBool(SettingKey, dialog.ShowNextTime());
    return yes;
}

} // namespace qv
