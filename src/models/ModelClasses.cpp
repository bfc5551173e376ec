#include "models/ModelClasses.h"

#include "models/B318AMachine.h"
#include "models/B334Machine.h"
#include "models/B337Machine.h"

namespace qv {

void RegisterModelClasses(TMachineRegistry& Registry)
{
    Registry.Register(MachineClassOf<TB318AMachine>());
    Registry.Register(MachineClassOf<TB337Machine>());
    Registry.Register(MachineClassOf<TB334Machine>());
}

} // namespace qv
