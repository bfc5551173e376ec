#include "windows/gui/ToolWindows.h"

#include "shell/SimulatorForms.h"
#include "windows/gui/CommandsForm.h"
#include "windows/gui/IndicatorCaptureForm.h"
#include "windows/gui/InstructionForm.h"
#include "windows/gui/ProgramCaptureForm.h"
#include "windows/gui/ProgramEditorForm.h"
#include "forms/gui/SimulatorForm.h"
#include "windows/gui/ServiceForm.h"
#include "windows/gui/StateForms.h"

namespace qv {

void RegisterToolWindows()
{
    static const bool registered = [] {
        FormClasses().Register(SimulatorFormClass<TInstructionForm>());
        FormClasses().Register(SimulatorFormClass<TStackForm>());
        FormClasses().Register(SimulatorFormClass<TRegistersForm>());
        FormClasses().Register(SimulatorFormClass<TSubStackForm>());
        FormClasses().Register(SimulatorFormClass<TB321CycledStackForm>());
        FormClasses().Register(SimulatorFormClass<TSovietSpecialForm>());
        FormClasses().Register(SimulatorFormClass<TProgramEditorForm>());
        FormClasses().Register(SimulatorFormClass<TCommandsForm>());
        FormClasses().Register(SimulatorFormClass<TIndicatorCaptureForm>());
        FormClasses().Register(SimulatorFormClass<TProgramCaptureForm>());
        return true;
    }();
    (void)registered;
}

} // namespace qv
