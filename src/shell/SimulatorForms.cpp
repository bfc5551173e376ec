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

const TFormClass* FindFormClass(std::string_view ClassName)
{
    for (const TFormClass* formClass : FormClasses())
        if (formClass->ClassName == ClassName)
            return formClass;
    return nullptr;
}

} // namespace qv
