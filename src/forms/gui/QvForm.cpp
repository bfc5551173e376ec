#include "forms/gui/QvForm.h"

#include "shell/Languages.h"
#include "shell/QvApp.h"
#include "platform/gui/DialogPlacement.h"

#include <QApplication>
#include <QEventLoop>
#include <QHideEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QShowEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace qv {

namespace {

TWindowRect ToWindowRect(const QRect& Rect)
{
    return {Rect.left(), Rect.top(), Rect.left() + Rect.width(), Rect.top() + Rect.height()};
}

QPointer<TQvForm>& MainFormPointer()
{
    static QPointer<TQvForm> form;
    return form;
}

// How long a window's place must stay before it snaps to the work area's edges.
constexpr int SnapDelay = 150;

} // namespace

TQvForm::TQvForm(QWidget* Parent) : QMainWindow(Parent), FSizeConstraints(*this), FSnapTimer(new QTimer(this))
{
    FSizeConstraints.OnChange = [this] { ConstraintsChanged(); };
    FSnapTimer->setSingleShot(true);
    FSnapTimer->setInterval(SnapDelay);
    connect(FSnapTimer, &QTimer::timeout, this, [this] { SnapToEdges(); });
    SubscribeLanguage(TLanguageHandler::Of<&TQvForm::LanguageChanged>(*this));
}

TQvForm::~TQvForm()
{
    UnsubscribeLanguage(TLanguageHandler::Of<&TQvForm::LanguageChanged>(*this));
}

void TQvForm::DoCreate()
{
    if (App().ScaleM != App().ScaleD)
        ScaleForm(*this, App().ScaleM, App().ScaleD);
    UpdateTexts();
    RefreshConstraints();
}

void TQvForm::UpdateTexts()
{
    QFont font(QString::fromStdString(App().Font.Name));
    font.setPointSize(App().Font.Size);
    setFont(font);
    if (QApplication::font() != font)
        QApplication::setFont(font);
}

void TQvForm::RefreshConstraints()
{
    FSizeConstraints.BeginUpdate();
    try {
        UpdateConstraints();
    } catch (...) {
        FSizeConstraints.EndUpdate();
        throw;
    }
    FSizeConstraints.EndUpdate();
}

TWindowRect TQvForm::WindowRect() const
{
    return ToWindowRect(FrameRect(*this));
}

void TQvForm::SetWindowRect(const TWindowRect& Rect)
{
    SetFrameRect(*this, QRect(Rect.Left, Rect.Top, Rect.Width(), Rect.Height()));
}

void TQvForm::PlaceFirstTime()
{
    CentreOverOwner(*this, parentWidget());
}

TQvForm* TQvForm::MainForm()
{
    return MainFormPointer();
}

void TQvForm::SetMainForm(TQvForm* Form)
{
    MainFormPointer() = Form;
}

int TQvForm::NonClientWidthOuter() const
{
    const QMargins frame = WindowFrameMargins(*this);
    return frame.left() + frame.right();
}

int TQvForm::NonClientHeightOuter() const
{
    const QMargins frame = WindowFrameMargins(*this);
    return frame.top() + frame.bottom();
}

const QWidget* TQvForm::LaidOutClient() const
{
    // A hidden window does not lay out its children when it is resized: its client area
    // keeps the size of the last layout (or its size at creation) until the window shows.
    QLayout* frame = layout();
    if (frame && !isVisible()) {
        frame->invalidate();
        frame->activate();
    }
    return centralWidget();
}

int TQvForm::NonClientWidth() const
{
    const QWidget* client = LaidOutClient();
    return NonClientWidthOuter() + (client ? width() - client->width() : 0);
}

int TQvForm::NonClientHeight() const
{
    const QWidget* client = LaidOutClient();
    return NonClientHeightOuter() + (client ? height() - client->height() : 0);
}

int TQvForm::MaximizedWidth() const
{
    const QScreen* s = screen();
    return s ? s->availableGeometry().width() : 1024;
}

int TQvForm::MaximizedHeight() const
{
    const QScreen* s = screen();
    return s ? s->availableGeometry().height() : 768;
}

TWindowRect TQvForm::ParentClientRect() const
{
    return parentWidget() ? ToWindowRect(parentWidget()->rect()) : TWindowRect{};
}

bool TQvForm::StayOnTop() const
{
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

TWindowRect TQvForm::ScreenRect() const
{
    const QScreen* s = screen();
    return s ? ToWindowRect(s->geometry()) : TWindowRect{};
}

TWindowRect TQvForm::WorkArea() const
{
    const QScreen* s = screen();
    return s ? ToWindowRect(s->availableGeometry()) : TWindowRect{};
}

void TQvForm::ConstraintsChanged()
{
    if (FFitting)
        return;
    FitToConstraints(false);
}

void TQvForm::FitToConstraints(bool KeepPlace)
{
    const int minW = FSizeConstraints.ActualMinWidth() - NonClientWidthOuter();
    const int minH = FSizeConstraints.ActualMinHeight() - NonClientHeightOuter();
    setMinimumSize(std::max(minW, 0), std::max(minH, 0));
    if (isMaximized() || isMinimized())
        return;
    TWindowRect r = WindowRect();
    FSizeConstraints.ConstrainRect(r, false, false, false, false);
    // Snapping to the work area's edges needs the window manager's frame: a window not
    // framed yet keeps its place, which is exact.
    if (KeepPlace || frameGeometry() == geometry()) {
        const TWindowRect place = WindowRect();
        r = {place.Left, place.Top, place.Left + r.Width(), place.Top + r.Height()};
    }
    FFitting = true;
    const bool enabled = ConstraintsEnabled;
    ConstraintsEnabled = false;
    SetWindowRect(r);
    ConstraintsEnabled = enabled;
    FFitting = false;
}

void TQvForm::showEvent(QShowEvent* Event)
{
    QMainWindow::showEvent(Event);
    if (Event->spontaneous() || FFitting)
        return;
    FShownOnce = true;
    // A place restored or given earlier comes back as it was: the window manager's
    // decoration is not known yet, so the constraints' snapping to the work area's edges
    // would move it.
    FitToConstraints(true);
    if (!HasPlace && !isMaximized() && !isMinimized()) {
        HasPlace = true;
        PlaceFirstTime();
    }
}

void TQvForm::ExecModal()
{
    // Modality takes effect when a window is shown.
    hide();
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    QEventLoop loop;
    FModalLoop = &loop;
    loop.exec();
    FModalLoop = nullptr;
}

void TQvForm::hideEvent(QHideEvent* Event)
{
    QMainWindow::hideEvent(Event);
    // A minimised window stays visible and keeps its loop.
    if (FModalLoop && !isVisible())
        FModalLoop->quit();
}

void TQvForm::resizeEvent(QResizeEvent* Event)
{
    QMainWindow::resizeEvent(Event);
    if (!Active() || FFitting || !Event->spontaneous() || isMaximized() || isMinimized())
        return;
    // The user drags an edge: a change of width is taken as the right edge, a change of
    // height alone as the bottom edge; the top-left corner stays.
    const bool right = Event->size().width() != Event->oldSize().width();
    const bool bottom = !right && Event->size().height() != Event->oldSize().height();
    TWindowRect r = WindowRect();
    FSizeConstraints.ConstrainRect(r, false, false, right, bottom);
    if (r == WindowRect())
        return;
    // The window system is still busy with the size it gave; the fitted size follows,
    // measured again then: the window manager may have framed the window meanwhile.
    QTimer::singleShot(0, this, [this, right, bottom] {
        if (!Active() || isMaximized() || isMinimized())
            return;
        TWindowRect fitted = WindowRect();
        FSizeConstraints.ConstrainRect(fitted, false, false, right, bottom);
        if (fitted == WindowRect())
            return;
        FFitting = true;
        SetWindowRect(fitted);
        FFitting = false;
    });
}

void TQvForm::moveEvent(QMoveEvent* Event)
{
    QMainWindow::moveEvent(Event);
    if (!Active() || FFitting || !Event->spontaneous() || isMaximized() || isMinimized())
        return;
    FSnapTimer->start();
}

void TQvForm::SnapToEdges()
{
    if (!Active() || !isVisible() || isMaximized() || isMinimized())
        return;
    TWindowRect r = WindowRect();
    FSizeConstraints.ConstrainRect(r, false, false, false, false);
    const TWindowRect now = WindowRect();
    if (r.Left == now.Left && r.Top == now.Top)
        return;
    FFitting = true;
    SetWindowRect({r.Left, r.Top, r.Left + now.Width(), r.Top + now.Height()});
    FFitting = false;
}

void TQvForm::mousePressEvent(QMouseEvent* Event)
{
    if (FormDragging && Event->button() == Qt::LeftButton)
        if (QWindow* handle = windowHandle())
            handle->startSystemMove();
    QMainWindow::mousePressEvent(Event);
}

void ScaleForm(QWidget& Form, int M, int D)
{
    if (D == 0 || M == D)
        return;
    QFont font = Form.font();
    if (font.pointSize() > 0)
        font.setPointSize(std::max(1, font.pointSize() * M / D));
    Form.setFont(font);
    Form.resize(Form.width() * M / D, Form.height() * M / D);
}

} // namespace qv
