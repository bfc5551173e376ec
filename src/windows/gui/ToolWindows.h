#pragma once

namespace qv {

// Registers the tool window classes of the desktop program, once for the life of the
// process. The order of registration is the order of the windows in the tools menu.
void RegisterToolWindows();

} // namespace qv
