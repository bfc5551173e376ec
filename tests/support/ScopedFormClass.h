#pragma once

#include "shell/SimulatorForms.h"

namespace qv::test {

// Registers a tool window class for the lifetime of the object only.
class TScopedFormClass {
public:
    explicit TScopedFormClass(const TFormClass& Class) : Class(Class) { FormClasses().Register(Class); }
    ~TScopedFormClass() { FormClasses().Unregister(Class); }
    TScopedFormClass(const TScopedFormClass&) = delete;
    TScopedFormClass& operator=(const TScopedFormClass&) = delete;

private:
    const TFormClass& Class;
};

} // namespace qv::test
