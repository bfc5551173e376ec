/*
 * Gives tool windows their shared behaviour on top of TQvForm: a class name without its namespace,
 * placement loaded and saved through the settings store, growth after a zoom change, a default
 * size, a place beside the main window and a menu action that toggles visibility. Work that
 * PostponedWhileHidden marks stale while the window is hidden is done on the next Show event,
 * before TQvForm's own show handling runs.
 */
#include "forms/gui/SimulatorForm.h"

#include "shell/ConfigFile.h"
#include "forms/gui/FormBase.h"
#include "platform/gui/DialogPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

namespace qv {

std::string_view FormClassName(const QMetaObject& Class)
{
    std::string_view name = Class.className();
    // rfind takes the last "::", so "qv::TRegistersForm" gives "TRegistersForm"; a name without
    // colons comes back whole.
    if (const std::size_t colons = name.rfind("::"); colons != std::string_view::npos)
        name.remove_prefix(colons + 2);
    return name;
}

TSimulatorForm::TSimulatorForm(TSimulator& Simulator) : FSimulator(Simulator) {}

void TSimulatorForm::ReadFromConfig()
{
    TConfigFile* settings = Settings();
    if (!settings)
        return;
    SizeConstraints().BeginUpdate();
    try {
        LoadPlacement(*this, *settings, true);
    } catch (...) {
        SizeConstraints().EndUpdate();
        throw;
    }
    SizeConstraints().EndUpdate();
}

void TSimulatorForm::WriteToConfig()
{
    TConfigFile* settings = Settings();
    if (!settings)
        return;
    // A window not shown since its creation keeps the place it had (none for one never
    // shown, which is placed at its first show): a hidden window's geometry is not the
    // user's.
    if (ShownOnce())
        SavePlacement(*this, *settings, true);
    else
        settings->WriteBool(objectName().toStdString() + ".Visible", false);
}

void TSimulatorForm::ZoomChanged()
{
    UpdateTexts();
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    // Grows only: a 400x300 window whose layout now wants 500x250 becomes 500x300, which is then
    // capped by the screen's work area.
    QSize needed = size().expandedTo(sizeHint());
    if (s)
        needed = needed.boundedTo(s->availableGeometry().size());
    if (needed != size())
        resize(needed);
}

void TSimulatorForm::PlaceFirstTime()
{
    PlaceBesideMain(*this, MainForm());
}

void TSimulatorForm::GetDefaultSize(int& Width, int& Height) const
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    // A 1920-pixel-wide screen gives 1440 by 1080; without any screen, 768 by 576.
    Width = (s ? s->geometry().width() : 1024) * 75 / 100;
    Height = Width * 75 / 100;
}

void TSimulatorForm::ToggleVisible()
{
    if (!isVisible()) {
        show();
    } else if (isActiveWindow()) {
        hide();
    } else {
        raise();
        activateWindow();
    }
}

bool TSimulatorForm::PostponedWhileHidden(TContent What)
{
    if (isVisible())
        return false;
    (What == TContent::Texts ? FStaleTexts : FStaleView) = true;
    return true;
}

bool TSimulatorForm::event(QEvent* Event)
{
    // The window is visible by the time its show event comes.
    if (Event->type() == QEvent::Show) {
        // TQvForm::event is called only afterwards, so showEvent and the window's show handlers
        // see the refreshed content.
        if (FStaleTexts) {
            FStaleTexts = false;
            UpdateTexts();
        }
        if (FStaleView) {
            FStaleView = false;
            UpdateView();
        }
    }
    return TQvForm::event(Event);
}

QAction* TSimulatorForm::CreateMenuItem()
{
    auto* item = new QAction(objectName(), this);
    connect(item, &QAction::triggered, this, [this] { ToggleVisible(); });
    return item;
}

} // namespace qv
