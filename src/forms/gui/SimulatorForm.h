#pragma once

#include "shell/SimulatorForms.h"
#include "forms/gui/QvForm.h"

#include <QAction>
#include <QMetaObject>

#include <memory>
#include <string>
#include <string_view>

// The base of the tool windows that live with the current machine: the application
// object creates them for every machine, connects them, lets them refresh and frees them
// before the machine goes; the main window lists them in its menus.

namespace qv {

class TSimulator;

// The class name of a window class without its namespace ("TRegistersForm").
std::string_view FormClassName(const QMetaObject& Class);

// A tool window. Every descendant declares Q_OBJECT, so that its class name is its own.
// It is created hidden; its class's Create (SimulatorFormClass) ends the creation with
// DoCreate.
class TSimulatorForm : public TQvForm, public ISimulatorForm {
    Q_OBJECT
public:
    explicit TSimulatorForm(TSimulator& Simulator);

    // True until the window has been shown once.
    bool FirstShow = true;

    // ISimulatorForm: the class name; Connect, Disconnect and UpdateView do nothing in the
    // base.
    std::string_view ClassName() const override { return FormClassName(*metaObject()); }
    void Connect() override {}
    void Disconnect() override {}
    void UpdateView() override {}
    // The placement with visibility (LoadPlacement) under the constraint lock, so that
    // the window is fitted once afterwards. Nothing without a settings store.
    void ReadFromConfig() override;
    // The placement with visibility (SavePlacement); of a window not shown since its
    // creation only that it is hidden, its stored place kept. Nothing without a settings
    // store.
    void WriteToConfig() override;
    // A tool window opens beside the main window (PlaceBesideMain).
    void PlaceFirstTime() override;
    // The texts again in the new font (list rows follow it), and the window grown, within
    // the work area, to what its layout now needs.
    void ZoomChanged() override;

    // The size a window takes at its first show: three quarters of the screen's width,
    // and three quarters of that high.
    virtual void GetDefaultSize(int& Width, int& Height) const;
    // A hidden window is shown, an active one hidden, an inactive one brought to the front
    // and activated.
    virtual void ToggleVisible();
    // A new menu item for the window, owned by the window: the window's object name as
    // text, ToggleVisible when chosen. The caller may delete it; nullptr means no item.
    virtual QAction* CreateMenuItem();

    // Class properties and operations, hidden by descendants that need others: the
    // group of the window in the tools menu (TFormClass::MenuGroup; none), whether the
    // window applies to the machine (true), and what the class does when the application
    // starts (nothing).
    static constexpr std::string_view MenuGroup = {};
    static bool IsAvailable(TSimulator&) { return true; }
    static void Startup(TSimulator&) {}

protected:
    // The content a hidden window may leave until it is shown.
    enum class TContent { Texts, View };
    // For work on What that only the user's eyes need: false while the window is visible,
    // so the caller does it; true while it is hidden, and then What is marked stale. The
    // next show refreshes what is stale (UpdateTexts, then UpdateView) before the window's
    // show handlers run, so the window shows what it would have shown.
    bool PostponedWhileHidden(TContent What);
    // The stale content refreshed on the show event.
    bool event(QEvent* Event) override;

    TSimulator& FSimulator;

private:
    bool FStaleTexts = false;
    bool FStaleView = false;
};

// The tool window class of TForm, for FormClasses().Register: its name, its menu group, its
// class operations and a Create that constructs the window with the application object and runs DoCreate.
template <class TForm>
const TFormClass& SimulatorFormClass()
{
    static const TFormClass formClass{
        FormClassName(TForm::staticMetaObject),
        TForm::MenuGroup,
        [](TSimulator& Simulator) { return TForm::IsAvailable(Simulator); },
        [](TSimulator& Simulator) -> std::unique_ptr<ISimulatorForm> {
            auto form = std::make_unique<TForm>(Simulator);
            form->DoCreate();
            return form;
        },
        [](TSimulator& Simulator) { TForm::Startup(Simulator); },
    };
    return formClass;
}

} // namespace qv
