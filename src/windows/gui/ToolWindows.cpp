/*
 * Lists the desktop tool window classes in menu order and adds them to the global form registry.
 */
#include "windows/gui/ToolWindows.h"

#include "windows/gui/CommandsForm.h"
#include "windows/gui/IndicatorCaptureForm.h"
#include "windows/gui/InstructionForm.h"
#include "windows/gui/ProgramCaptureForm.h"
#include "windows/gui/ProgramEditorForm.h"
#include "forms/gui/SimulatorForm.h"
#include "windows/gui/ServiceForm.h"
#include "windows/gui/StateForms.h"

namespace qv {

const std::vector<const TFormClass*>& ToolWindowClasses()
{
    // Built once on the first call; every later call returns the same vector.
    static const std::vector<const TFormClass*> classes{
        &SimulatorFormClass<TInstructionForm>(),    &SimulatorFormClass<TStackForm>(),
        &SimulatorFormClass<TRegistersForm>(),      &SimulatorFormClass<TSubStackForm>(),
        &SimulatorFormClass<TB321CycledStackForm>(), &SimulatorFormClass<TSovietSpecialForm>(),
        &SimulatorFormClass<TProgramEditorForm>(),  &SimulatorFormClass<TCommandsForm>(),
        &SimulatorFormClass<TIndicatorCaptureForm>(), &SimulatorFormClass<TProgramCaptureForm>(),
    };
    return classes;
}

void RegisterToolWindows()
{
    // Registering only classes that are not yet present makes repeated calls harmless and leaves
    // existing entries where they are.
    for (const TFormClass* toolWindow : ToolWindowClasses())
        if (FormClasses().IndexOf(*toolWindow) < 0)
            FormClasses().Register(*toolWindow);
}

} // namespace qv
