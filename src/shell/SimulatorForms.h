#pragma once

#include "platform/ClassRegistry.h"

#include <memory>
#include <string_view>
#include <vector>

// Tool windows as the application object sees them: it creates a fresh set for every
// machine, connects them, lets them refresh, and frees them before the machine goes. The
// desktop program registers the window classes; the core only drives them.

namespace qv {

class TSimulator;

// A connected tool window.
class ISimulatorForm {
public:
    virtual ~ISimulatorForm() = default;
    // The window class's name, as the log shows it.
    virtual std::string_view ClassName() const = 0;
    // Attaches the window to the current machine (subscriptions, devices found).
    virtual void Connect() = 0;
    // Detaches it; called before the window and the machine are freed.
    virtual void Disconnect() = 0;
    // Redraws the window from the machine state.
    virtual void UpdateView() = 0;
    // Reads and writes the window's settings (placement and options).
    virtual void ReadFromConfig() = 0;
    virtual void WriteToConfig() = 0;
};

// A tool window class: its name, its menu group and its class operations.
struct TFormClass {
    std::string_view Name;
    // The windows of one group stand together in the tools menu, in registration order;
    // a separator parts two groups.
    std::string_view MenuGroup;
    // Whether the window applies to the current machine.
    bool (*IsAvailable)(TSimulator& Simulator);
    // Creates the window, not yet connected.
    std::unique_ptr<ISimulatorForm> (*Create)(TSimulator& Simulator);
    // Called once when the application starts its tool windows; may do nothing.
    void (*Startup)(TSimulator& Simulator);
};

using TFormClasses = TClassRegistry<TFormClass>;

// The process-wide list of tool window classes, in registration order; empty until the
// desktop program registers its windows.
TFormClasses& FormClasses();

} // namespace qv
