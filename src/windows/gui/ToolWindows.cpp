#include "windows/gui/ToolWindows.h"

#include "shell/SimulatorForms.h"
#include "windows/gui/CommandsForm.h"
#include "windows/gui/ProgramEditorForm.h"
#include "windows/gui/SimulatorForm.h"

namespace qv {

void RegisterToolWindows()
{
    static const bool registered = [] {
        FormClasses().Register(SimulatorFormClass<TProgramEditorForm>());
        FormClasses().Register(SimulatorFormClass<TCommandsForm>());
        return true;
    }();
    (void)registered;
}

} // namespace qv
