#pragma once

#include "shell/SimulatorForms.h"

#include <algorithm>

namespace qv::test {

// Registers a tool window class for the lifetime of the object only.
class TScopedFormClass {
public:
    explicit TScopedFormClass(const TFormClass& Class) : Class(Class) { RegisterFormClass(Class); }
    ~TScopedFormClass()
    {
        TFormClasses& classes = FormClasses();
        classes.erase(std::remove(classes.begin(), classes.end(), &Class), classes.end());
    }
    TScopedFormClass(const TScopedFormClass&) = delete;
    TScopedFormClass& operator=(const TScopedFormClass&) = delete;

private:
    const TFormClass& Class;
};

} // namespace qv::test
