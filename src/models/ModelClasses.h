#pragma once

#include "machine/MachineRegistry.h"

#include <string_view>

// The machine classes of every model, registered in the catalogue's order: B3-21, B3-18A,
// B3-37, B3-34, MK-61, MK-52, MK-33, S-333, MK-60, B3-19M, MK-56, MK-54 (each as it exists).

namespace qv {

// Appends the model classes to Registry (the process-wide one by default). Called once at
// start-up.
void RegisterModelClasses(TMachineRegistry& Registry = MachineClasses());

// The model a program goes into when nothing names one (the MK-61): its configuration
// file and its machine class.
inline constexpr std::string_view DefaultModelFile = "MK-61.cfg";
std::string_view DefaultModelClass();

} // namespace qv
