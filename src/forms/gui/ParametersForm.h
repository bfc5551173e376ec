#pragma once

#include "machine/NotifyEvents.h"
#include "forms/gui/ChildForm.h"
#include "forms/gui/ParametersFrame.h"

namespace qv {

// A tool window that shows a list of typed values as a column of labelled editors and
// refreshes them from the machine every notifier tick while it is visible. Descendants
// add their parameters in BuildParameters, fetch the current values in ReadValues and
// take the user's changes in ApplyValues.
class TParametersForm : public TChildForm {
    Q_OBJECT
public:
    // A dialog-bordered window whose frame fills the background panel.
    explicit TParametersForm(TSimulator& Simulator);
    ~TParametersForm() override;

    // When true a change of the user refreshes the editors instead of ApplyValues.
    bool AutoRefresh = false;
    TParametersFrame& Frame() const { return *FFrame; }

    // The inherited creation, then the frame's first Rebuild unless the creation's texts
    // have built it.
    void DoCreate() override;
    // Subscribes UpdateView to the application's notifier, called while visible;
    // Disconnect unsubscribes.
    void Connect() override;
    void Disconnect() override;
    // Frame().Refresh().
    void UpdateView() override;

    // The frame's OnBuild, OnUpdate and OnChange; the base does nothing.
    virtual void BuildParameters() {}
    virtual void ReadValues() {}
    virtual void ApplyValues() {}

    // The TChildForm limits, widened to the frame's layout width (plus 5B) and with the
    // maximum height the minimum height plus the layout height, at most the screen's.
    void UpdateConstraints() override;
    // The rows laid out again in the new font, then the TChildForm sizing.
    void ZoomChanged() override;

protected:
    // Refreshes the frame and the limits, then the first-show sizing.
    void showEvent(QShowEvent* Event) override;
    // Activation and deactivation leave no control focused.
    void changeEvent(QEvent* Event) override;

private:
    void NotifyTick(TSimulatorNotifyEvents&);

    TParametersFrame* FFrame = nullptr;
    // Whether the frame has been built once.
    bool FBuilt = false;
};

} // namespace qv
