/*
 * Holds the process-wide registry of tool window classes, created on first use.
 */
#include "shell/SimulatorForms.h"

namespace qv {

TFormClasses& FormClasses()
{
    // A function-local static is built on first call, so registrations at static initialization
    // never find it unbuilt.
    static TFormClasses classes;
    return classes;
}

} // namespace qv
