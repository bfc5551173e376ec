#include "models/ModelClasses.h"

#include "models/B321Machine.h"
#include "models/B334Machine.h"

namespace qv {

void RegisterModelClasses(TMachineRegistry& Registry)
{
    Registry.Register(MachineClassOf<TB321Machine>());
    Registry.Register(MachineClassOf<TB334Machine>());
}

} // namespace qv
