#pragma once

#include "windows/gui/ToolWindows.h"

#include <vector>

namespace qv::test {

// The desktop program's tool window classes registered for the lifetime of the object:
// those it found unregistered are unregistered again, so that the tests after it see only
// the classes they register themselves.
class TScopedToolWindows {
public:
    TScopedToolWindows()
    {
        for (const TFormClass* toolWindow : ToolWindowClasses())
            if (FormClasses().IndexOf(*toolWindow) < 0)
                FAdded.push_back(toolWindow);
        RegisterToolWindows();
    }
    ~TScopedToolWindows()
    {
        for (const TFormClass* toolWindow : FAdded)
            FormClasses().Unregister(*toolWindow);
    }
    TScopedToolWindows(const TScopedToolWindows&) = delete;
    TScopedToolWindows& operator=(const TScopedToolWindows&) = delete;

private:
    std::vector<const TFormClass*> FAdded;
};

} // namespace qv::test
