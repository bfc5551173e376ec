/*
 * Hosts a TParametersFrame that fills the background panel and ties the frame's callbacks to the
 * virtual hooks. OnBuild marks the frame as built, runs BuildParameters and refreshes the size
 * limits. OnUpdate runs ReadValues. OnChange applies, or only refreshes when AutoRefresh is set.
 * Connect subscribes NotifyTick to the simulator's notifier, which refreshes the frame while the
 * window is visible. The size limits grow with the frame's layout size.
 */
#include "forms/gui/ParametersForm.h"

#include "shell/Simulator.h"
#include "forms/gui/FormBase.h"

#include <QEvent>
#include <QLayout>

#include <algorithm>

namespace qv {

TParametersForm::TParametersForm(TSimulator& Simulator) : TChildForm(Simulator)
{
    FFrame = new TParametersFrame(&BackgroundPanel());
    // The window's limits decide its size, not the scroll area's own minimum.
    FFrame->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    BackgroundPanel().layout()->addWidget(FFrame);
    FFrame->OnBuild = [this](TParametersFrame&) {
        // Set before building, so DoCreate skips a second Rebuild when UpdateTexts already built
        // the frame.
        FBuilt = true;
        BuildParameters();
        RefreshConstraints();
    };
    FFrame->OnUpdate = [this](TParametersFrame&) { ReadValues(); };
    FFrame->OnChange = [this](TParametersFrame& Frame) {
        // With AutoRefresh, a user change is not applied; Refresh re-reads the values, so the
        // editors show them again.
        if (AutoRefresh)
            Frame.Refresh();
        else
            ApplyValues();
    };
    SetBorderStyle(*this, TBorderStyle::Dialog);
    SetBorderFlags(288);
}

TParametersForm::~TParametersForm()
{
    // The destructor unsubscribes too, so the notifier cannot call a window that no longer exists
    // when Disconnect was not called.
    FSimulator.NotifyEvents.Unsubscribe(TNotifyMethod::Of<&TParametersForm::NotifyTick>(*this));
}

void TParametersForm::DoCreate()
{
    TChildForm::DoCreate();
    // Texts that rebuild the frame have built it already.
    if (!FBuilt)
        FFrame->Rebuild();
}

void TParametersForm::Connect()
{
    FSimulator.NotifyEvents.Subscribe(TNotifyMethod::Of<&TParametersForm::NotifyTick>(*this));
}

void TParametersForm::Disconnect()
{
    FSimulator.NotifyEvents.Unsubscribe(TNotifyMethod::Of<&TParametersForm::NotifyTick>(*this));
}

void TParametersForm::NotifyTick(TSimulatorNotifyEvents&)
{
    // Hidden windows skip the refresh; showEvent refreshes when they appear.
    if (isVisible())
        UpdateView();
}

void TParametersForm::UpdateView()
{
    FFrame->Refresh();
}

void TParametersForm::ZoomChanged()
{
    // The frame is laid out first, so the inherited sizing sees the new layout size.
    FFrame->Layout();
    TChildForm::ZoomChanged();
}

void TParametersForm::UpdateConstraints()
{
    TChildForm::UpdateConstraints();
    TQvSizeConstraints& c = SizeConstraints();
    const int n = NonClientWidth(), b = BackgroundBorderWidth();
    // Example: non-client 16, layout 300, border 4 give at least 16 + 300 + 20 = 336.
    c.SetMaxWidth(std::max(c.MaxWidth(), n + FFrame->LayoutWidth() + 5 * b));
    // Example: minimum 100 and layout 500 give 600, capped to a maximized height of 400.
    c.SetMaxHeight(std::min(MaximizedHeight(), c.MinHeight() + FFrame->LayoutHeight()));
}

void TParametersForm::showEvent(QShowEvent* Event)
{
    // Values may have gone stale while hidden, and the limits depend on the refreshed layout.
    FFrame->Refresh();
    RefreshConstraints();
    TChildForm::showEvent(Event);
}

void TParametersForm::changeEvent(QEvent* Event)
{
    TChildForm::changeEvent(Event);
    // RefreshControls skips a focused edit, so clearing the focus lets later refreshes reach every
    // editor.
    if (Event->type() == QEvent::ActivationChange)
        if (QWidget* focused = focusWidget())
            focused->clearFocus();
}

} // namespace qv
