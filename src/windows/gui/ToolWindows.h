#pragma once

#include "shell/SimulatorForms.h"

#include <vector>

namespace qv {

// The tool window classes of the desktop program, in the order of the windows in the
// tools menu.
const std::vector<const TFormClass*>& ToolWindowClasses();

// Registers those of the classes that are not registered yet, in their order.
void RegisterToolWindows();

} // namespace qv
