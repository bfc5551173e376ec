#pragma once

#include "program/Assembler.h"

// The assembler classes of every model family; the definition files name them.

namespace qv {

// Appends TAssemblerB334 and TAssemblerB321 to Registry (the process-wide one by default). Called once at
// start-up.
void RegisterAssemblerClasses(TAssemblerRegistry& Registry = AssemblerClasses());

} // namespace qv
