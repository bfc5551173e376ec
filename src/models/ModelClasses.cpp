#include "models/ModelClasses.h"

#include "models/B321Machine.h"
#include "models/B334Machine.h"
#include "models/MK52Machine.h"
#include "models/MK5456Machine.h"
#include "models/MK61Machine.h"

namespace qv {

void RegisterModelClasses(TMachineRegistry& Registry)
{
    Registry.Register(MachineClassOf<TB321Machine>());
    Registry.Register(MachineClassOf<TB334Machine>());
    Registry.Register(MachineClassOf<TMK61Machine>());
    Registry.Register(MachineClassOf<TMK52Machine>());
    Registry.Register(MachineClassOf<TMK56Machine>());
    Registry.Register(MachineClassOf<TMK54Machine>());
}

} // namespace qv
