#include "shell/SimulatorForms.h"

namespace qv {

TFormClasses& FormClasses()
{
    static TFormClasses classes;
    return classes;
}

void RegisterFormClass(const TFormClass& Class)
{
    FormClasses().push_back(&Class);
}

} // namespace qv
