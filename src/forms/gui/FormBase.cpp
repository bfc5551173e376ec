/*
 * Holds the machinery every window shares: border style and position as dynamic properties on any
 * QWidget, placement written to and read from the settings store under keys prefixed by the object
 * name, and zooming of the top-level windows. The zoom is the application's fraction ScaleM /
 * ScaleD; RescaleAllForms and TFormBase::ScaleForm convert from it to a new fraction, scale
 * controls, fonts and windows, then store the new fraction. TFormBase adds a counted update lock,
 * re-applies its texts on language changes and saves its placement when it ends; TFormConfirmation
 * is a fixed yes/no dialog that Confirm runs modally.
 */
#include "forms/gui/FormBase.h"

#include "shell/ConfigFile.h"
#include "shell/Languages.h"
#include "shell/QvApp.h"
#include "forms/gui/QvForm.h"
#include "platform/gui/DialogPlacement.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVariant>

#include <cstdint>
#include <limits>
#include <vector>

namespace qv {

namespace {

// The language keys of the confirmation dialog's buttons and check box.
constexpr const char* ConfirmYes = "SButtonYes";
constexpr const char* ConfirmNo = "SButtonNo";
constexpr const char* ConfirmCheck = "SCheckShowNextTime";

// The properties that carry a window's border style and position.
constexpr const char* BorderStyleProperty = "qvBorderStyle";
constexpr const char* FormPositionProperty = "qvFormPosition";

// Object name "RegistersForm" and "Left" give "RegistersForm.Left"; an unnamed window's keys start
// with the full stop.
std::string Key(const QWidget& Form, const char* Name)
{
    return Form.objectName().toStdString() + "." + Name;
}

// The lowest 32-bit value is the default, so a key holding exactly that value also counts as
// missing.
bool HasInteger(TConfigFile& Settings, const std::string& Name)
{
    constexpr std::int32_t Missing = std::numeric_limits<std::int32_t>::min();
    return Settings.ReadInteger(Name, Missing) != Missing;
}

QRect WorkAreaOf(const QWidget& Form)
{
    // Falls back to the primary screen, then to a fixed 1024 × 768 area when no screen exists.
    const QScreen* screen = Form.screen() ? Form.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QPoint CentredPlace(const QWidget& Form)
{
    const QRect area = WorkAreaOf(Form);
    const QRect frame = FrameRect(Form);
    // Integer halves of the spare room: a 1920-wide area and a 470-wide frame put the left edge at
    // 725; a frame wider than the area gets a negative offset.
    return {area.left() + (area.width() - frame.width()) / 2, area.top() + (area.height() - frame.height()) / 2};
}

QFont AppFont()
{
    QFont font(QString::fromStdString(App().Font.Name));
    font.setPointSize(App().Font.Size);
    return font;
}

// The controls of a window without a layout keep their places and sizes in proportion;
// a layout places its controls itself.
void ScaleControls(QWidget& Form, int M, int D)
{
    if (Form.layout())
        return;
    // Only direct children move; nested widgets keep their coordinates relative to their parent.
    for (QWidget* child : Form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        const QRect r = child->geometry();
        // Multiplies before dividing, truncating: at 3/2 a control at x 5 and 75 wide moves to 7
        // and becomes 112 wide.
        child->setGeometry(r.x() * M / D, r.y() * M / D, r.width() * M / D, r.height() * M / D);
    }
}

// Scales a font's size in points.
void ScaleFont(QWidget& Form, int M, int D)
{
    QFont font = Form.font();
    // A font sized in pixels reports -1 points and is left as it is; a scaled size never drops
    // below 1 point.
    if (font.pointSize() > 0)
        font.setPointSize(std::max(1, font.pointSize() * M / D));
    Form.setFont(font);
}

// Scales the window itself, its font and its controls.
void ScaleWindow(QWidget& Form, int M, int D)
{
    ScaleControls(Form, M, D);
    ScaleFont(Form, M, D);
    // A window with equal nonzero minimum and maximum is fixed again at the new size, since a
    // plain resize cannot leave those bounds.
    if (Form.minimumSize() == Form.maximumSize() && Form.minimumWidth() > 0)
        Form.setFixedSize(Form.width() * M / D, Form.height() * M / D);
    else
        Form.resize(Form.width() * M / D, Form.height() * M / D);
}

// Both application fonts take this size in points.
void SetAppFontSize(int Points)
{
    App().Font.Size = Points;
    App().FixedFont.Size = Points;
}

} // namespace

TBorderStyle BorderStyle(const QWidget& Form)
{
    const QVariant style = Form.property(BorderStyleProperty);
    // A set property wins; otherwise the style is inferred from whether the window can change
    // size.
    if (style.isValid())
        return static_cast<TBorderStyle>(style.toInt());
    return Form.minimumSize() != Form.maximumSize() ? TBorderStyle::Sizeable : TBorderStyle::Single;
}

void SetBorderStyle(QWidget& Form, TBorderStyle Style)
{
    Form.setProperty(BorderStyleProperty, static_cast<int>(Style));
    // A change of window flags hides the window: only when the frame really changes.
    const bool frameless = Style == TBorderStyle::None;
    if (Form.windowFlags().testFlag(Qt::FramelessWindowHint) != frameless)
        Form.setWindowFlag(Qt::FramelessWindowHint, frameless);
}

bool IsSizeable(const QWidget& Form)
{
    const TBorderStyle style = BorderStyle(Form);
    return style == TBorderStyle::Sizeable || style == TBorderStyle::SizeToolWin;
}

TFormPosition FormPosition(const QWidget& Form)
{
    const QVariant position = Form.property(FormPositionProperty);
    return position.isValid() ? static_cast<TFormPosition>(position.toInt()) : TFormPosition::Designed;
}

void SetFormPosition(QWidget& Form, TFormPosition Position)
{
    Form.setProperty(FormPositionProperty, static_cast<int>(Position));
}

void CentreOnWorkArea(QWidget& Form)
{
    SetFrameRect(Form, QRect(CentredPlace(Form), FrameRect(Form).size()));
}

void SavePlacement(const QWidget& Form, TConfigFile& Settings, bool WithVisibility)
{
    const QRect bounds = Form.geometry();
    Settings.WriteInteger(Key(Form, "Left"), bounds.left());
    Settings.WriteInteger(Key(Form, "Top"), bounds.top());
    Settings.WriteInteger(Key(Form, "Width"), bounds.width());
    Settings.WriteInteger(Key(Form, "Height"), bounds.height());
    Settings.WriteInteger(Key(Form, "WindowState"), Form.isMinimized() ? 1 : Form.isMaximized() ? 2 : 0);
    if (WithVisibility)
        Settings.WriteBool(Key(Form, "Visible"), Form.isVisible());
    // A window without a valid normal geometry writes its current rectangle instead.
    const QRect normal = Form.normalGeometry().isValid() ? Form.normalGeometry() : bounds;
    Settings.WriteInteger(Key(Form, "NormalLeft"), normal.left());
    Settings.WriteInteger(Key(Form, "NormalTop"), normal.top());
    // Right and bottom are left + width and top + height, so LoadPlacement takes their differences
    // as width and height.
    Settings.WriteInteger(Key(Form, "NormalRight"), normal.left() + normal.width());
    Settings.WriteInteger(Key(Form, "NormalBottom"), normal.top() + normal.height());
}

bool LoadPlacement(QWidget& Form, TConfigFile& Settings, bool WithVisibility)
{
    const TBorderStyle style = BorderStyle(Form);
    const bool centred = FormPosition(Form) == TFormPosition::ScreenCenter;
    // Borderless windows and centred dialogs keep their own placement: nothing is read and false
    // is returned.
    if (style == TBorderStyle::None || (style == TBorderStyle::Dialog && centred))
        return false;
    // Left and Top must both be present; one alone does not count as a stored place.
    const bool stored = HasInteger(Settings, Key(Form, "Left")) && HasInteger(Settings, Key(Form, "Top"));
    const QRect current = Form.geometry();
    // The centre is found for the frame, then shifted by the offset from frame corner to client
    // corner, since setGeometry places the client area.
    const QPoint defaultPlace =
        centred ? CentredPlace(Form) + (current.topLeft() - FrameRect(Form).topLeft()) : current.topLeft();
    // Made Designed before the geometry is set, so later scaling does not centre it again.
    SetFormPosition(Form, TFormPosition::Designed);
    const QPoint place(Settings.ReadInteger(Key(Form, "Left"), defaultPlace.x()),
                       Settings.ReadInteger(Key(Form, "Top"), defaultPlace.y()));
    QSize size = current.size();
    const bool sizeable = IsSizeable(Form);
    if (sizeable)
        size = QSize(Settings.ReadInteger(Key(Form, "Width"), size.width()),
                     Settings.ReadInteger(Key(Form, "Height"), size.height()));
    if (stored || centred)
        Form.setGeometry(QRect(place, size));
    else
        Form.resize(size);
    if (sizeable) {
        const QRect normal = Form.geometry();
        const int left = Settings.ReadInteger(Key(Form, "NormalLeft"), normal.left());
        const int top = Settings.ReadInteger(Key(Form, "NormalTop"), normal.top());
        const int right = Settings.ReadInteger(Key(Form, "NormalRight"), normal.left() + normal.width());
        const int bottom = Settings.ReadInteger(Key(Form, "NormalBottom"), normal.top() + normal.height());
        // The restored rectangle replaces the one just set only when it is non-empty and a place
        // was stored: 100, 50, 700, 450 gives a 600 × 400 window at (100, 50).
        if (right > left && bottom > top && stored)
            Form.setGeometry(left, top, right - left, bottom - top);
    }
    if (stored)
        BringOntoScreen(Form);
    if (auto* form = qobject_cast<TQvForm*>(&Form); form && stored)
        form->HasPlace = true;
    // Minimised and maximised are cleared first so the stored state replaces them; any other state
    // bits are kept.
    Qt::WindowStates states = Form.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    // A missing or unknown value leaves the window normal.
    switch (Settings.ReadInteger(Key(Form, "WindowState"), 0)) {
    case 1: states |= Qt::WindowMinimized; break;
    case 2: states |= Qt::WindowMaximized; break;
    default: break;
    }
    Form.setWindowState(states);
    if (WithVisibility)
        Form.setVisible(Settings.ReadBool(Key(Form, "Visible"), false));
    return stored;
}

namespace {

// The top-level windows as they are now, guarded: rescaling one may free another (a tool
// tip, a window that builds itself anew), which the loops then pass over.
std::vector<QPointer<QWidget>> GuardedTopLevelWidgets()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    return {widgets.begin(), widgets.end()};
}

} // namespace

void RescaleAllForms(int M, int D)
{
    TQvApp& app = App();
    // A zero D or zero current ScaleM would make d zero and divide by zero in the scaling, so
    // nothing is scaled or stored.
    if (D == 0 || app.ScaleM == 0)
        return;
    // From the current zoom to the new one: M·ScaleD / (D·ScaleM).
    const int m = M * app.ScaleD, d = D * app.ScaleM;
    // From 1/1 to 5/4: m = 5·1, d = 4·1; from 5/4 back to 1/1: m = 1·4, d = 1·5.
    for (const QPointer<QWidget>& widget : GuardedTopLevelWidgets()) {
        if (!widget)
            continue;
        auto* formBase = qobject_cast<TFormBase*>(widget.data());
        auto* form = qobject_cast<TQvForm*>(widget.data());
        // Top-level widgets of other classes are passed over.
        if (!formBase && !form)
            continue;
        // A TFormBase uses its counted lock so a lock it already holds stays in force; a TQvForm
        // only stops redrawing.
        if (formBase)
            formBase->LockUpdate();
        else
            widget->setUpdatesEnabled(false);
        if (m != d) {
            // A sizeable window keeps its own size and scales only its contents; any other scales
            // as a whole.
            if (IsSizeable(*widget)) {
                ScaleControls(*widget, m, d);
                ScaleFont(*widget, m, d);
            } else {
                ScaleWindow(*widget, m, d);
            }
            // The scaled point size becomes the application font size, so the following setFont
            // gives the scaled application font; with several windows the last one scaled decides.
            if (widget->font().pointSize() > 0)
                SetAppFontSize(widget->font().pointSize());
            widget->setFont(AppFont());
        }
        if (formBase) {
            formBase->UnlockUpdate();
            formBase->UpdateTexts();
        } else {
            widget->setUpdatesEnabled(true);
        }
        // Limits are refreshed only when sizes really changed.
        if (form && m != d)
            form->RefreshConstraints();
    }
    // Stored only after every window is scaled, since m and d came from the old zoom.
    app.ScaleM = M;
    app.ScaleD = D;
    // Menus, tool tips and message boxes take the application's font; the windows lay
    // themselves out for the new fonts once the zoom is in force.
    if (QApplication::font() != AppFont())
        QApplication::setFont(AppFont());
    // ZoomChanged runs in a second pass over a fresh list, once the application font is set.
    if (m != d)
        for (const QPointer<QWidget>& widget : GuardedTopLevelWidgets())
            if (auto* form = qobject_cast<TQvForm*>(widget.data()))
                form->ZoomChanged();
}

TFormBase::TFormBase(QWidget* Parent) : QDialog(Parent)
{
    // The destructor unsubscribes the same handler, built from the same member and object.
    SubscribeLanguage(TLanguageHandler::Of<&TFormBase::LanguageChanged>(*this));
}

TFormBase::~TFormBase()
{
    UnsubscribeLanguage(TLanguageHandler::Of<&TFormBase::LanguageChanged>(*this));
}

void TFormBase::DoCreate()
{
    // Without a settings store the window keeps its designed place.
    if (TConfigFile* settings = Settings())
        LoadPlacement(*this, *settings, false);
    ScaleForm(App().ScaleM, App().ScaleD, false);
}

void TFormBase::UpdateTexts()
{
    setFont(AppFont());
}

void TFormBase::ScaleForm(int M, int D, bool Relative)
{
    // The unconverted fraction sets the font size and the stored zoom, not the relative factor.
    const int keptM = M, keptD = D;
    // Relative converts as RescaleAllForms does: M·ScaleD / (D·ScaleM).
    if (Relative) {
        M *= App().ScaleD;
        D *= App().ScaleM;
        LockUpdate();
    }
    // Equal factors skip scaling; D 0, which a zero ScaleM also gives when relative, skips it
    // instead of dividing by zero.
    if (D != 0 && M != D) {
        if (IsSizeable(*this)) {
            ScaleControls(*this, M, D);
        } else {
            ScaleWindow(*this, M, D);
            if (FormPosition(*this) == TFormPosition::ScreenCenter)
                CentreOnWorkArea(*this);
        }
    }
    // Zoom 5/4 gives 10·5/4 = 12 points, truncated from 12.5.
    if (keptD != 0)
        SetAppFontSize(10 * keptM / keptD);
    setFont(AppFont());
    UpdateTexts();
    if (Relative)
        UnlockUpdate();
    App().ScaleM = keptM;
    App().ScaleD = keptD;
}

void TFormBase::LockUpdate()
{
    // Only the step from 0 to 1 disables anything; nested locks only count.
    if (FUpdateLock++ > 0)
        return;
    setUpdatesEnabled(false);
    if (layout())
        layout()->setEnabled(false);
}

void TFormBase::UnlockUpdate()
{
    // An unlock without a lock is ignored; only the last unlock re-enables.
    if (FUpdateLock == 0 || --FUpdateLock > 0)
        return;
    if (layout()) {
        layout()->setEnabled(true);
        // Lays out at once so the window has its new geometry when redrawing resumes.
        layout()->activate();
    }
    setUpdatesEnabled(true);
}

void TFormBase::LanguageChanged(TLanguageManager&)
{
    LockUpdate();
    // An exception from UpdateTexts still releases the lock before it propagates, so the window is
    // not left frozen.
    try {
        UpdateTexts();
    } catch (...) {
        UnlockUpdate();
        throw;
    }
    UnlockUpdate();
}

void TFormBase::SavePlacementOnClose()
{
    if (TConfigFile* settings = Settings())
        SavePlacement(*this, *settings, false);
}

void TFormBase::done(int Result)
{
    // Runs for every ending, since accept and reject both end in done.
    SavePlacementOnClose();
    QDialog::done(Result);
}

void TFormBase::closeEvent(QCloseEvent* Event)
{
    SavePlacementOnClose();
    QDialog::closeEvent(Event);
}

TFormConfirmation::TFormConfirmation(const std::string& Caption, const std::string& MessageKey, QWidget* Parent)
    : TFormBase(Parent)
{
    setObjectName("FormConfirmation");
    SetBorderStyle(*this, TBorderStyle::Dialog);
    SetFormPosition(*this, TFormPosition::ScreenCenter);
    // A fixed size and the Dialog style send zooming through ScaleWindow, which fixes the new
    // size: at 5/4 the dialog becomes 587 × 137.
    setFixedSize(470, 110);
    setWindowTitle(QString::fromStdString(GetText(Caption)));
    auto* label = new QLabel(QString::fromStdString(GetText(MessageKey)), this);
    label->setObjectName("Label");
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    // Controls are placed absolutely without a layout, so ScaleControls moves them with the zoom.
    label->setGeometry(10, 10, 450, 40);
    auto* bevel = new QFrame(this);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setGeometry(10, 50, 450, 10);
    auto* yes = new QPushButton(QString::fromStdString(GetText(ConfirmYes)), this);
    yes->setObjectName("YesButton");
    yes->setGeometry(250, 75, 100, 25);
    yes->setDefault(true);
    auto* no = new QPushButton(QString::fromStdString(GetText(ConfirmNo)), this);
    no->setObjectName("NoButton");
    no->setGeometry(360, 75, 100, 25);
    auto* check = new QCheckBox(QString::fromStdString(GetText(ConfirmCheck)), this);
    check->setObjectName("CheckBox");
    check->setGeometry(10, 75, 230, 25);
    check->setChecked(true);
    connect(yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(no, &QPushButton::clicked, this, &QDialog::reject);
    // DoCreate comes after every control exists so its scaling reaches them; centring follows
    // because LoadPlacement skips centred dialogs and scaling by 1 does not centre.
    DoCreate();
    CentreOnWorkArea(*this);
}

bool TFormConfirmation::ShowNextTime() const
{
    // Found by object name; the constructor creates it.
    return findChild<QCheckBox*>("CheckBox")->isChecked();
}

void TFormConfirmation::SetShowNextTime(bool Value)
{
    findChild<QCheckBox*>("CheckBox")->setChecked(Value);
}

bool Confirm(const std::string& Caption, const std::string& MessageKey, const std::string& SettingKey)
{
    // The active window, possibly none, is the parent; only Yes accepts, so No or closing the
    // dialog gives false.
    TFormConfirmation dialog(Caption, MessageKey, QApplication::activeWindow());
    const bool yes = dialog.exec() == QDialog::Accepted;
    if (TConfigFile* settings = Settings())
        settings->WriteBool(SettingKey, dialog.ShowNextTime());
    return yes;
}

} // namespace qv
