/*
 * Fills the machine registry with every model's class and names the class a program goes into by
 * default.
 */
#include "models/ModelClasses.h"

#include "models/B318AMachine.h"
#include "models/B319MMachine.h"
#include "models/B321Machine.h"
#include "models/B334Machine.h"
#include "models/B337Machine.h"
#include "models/MK33Machine.h"
#include "models/MK52Machine.h"
#include "models/MK5456Machine.h"
#include "models/MK60Machine.h"
#include "models/MK61Machine.h"
#include "models/S333Machine.h"

namespace qv {

void RegisterModelClasses(TMachineRegistry& Registry)
{
    // Each call appends, so this order of calls is the order of the catalogue.
    Registry.Register(MachineClassOf<TB321Machine>());
    Registry.Register(MachineClassOf<TB318AMachine>());
    Registry.Register(MachineClassOf<TB337Machine>());
    Registry.Register(MachineClassOf<TB334Machine>());
    Registry.Register(MachineClassOf<TMK61Machine>());
    Registry.Register(MachineClassOf<TMK52Machine>());
    Registry.Register(MachineClassOf<TMK33Machine>());
    Registry.Register(MachineClassOf<TS333Machine>());
    Registry.Register(MachineClassOf<TMK60Machine>());
    Registry.Register(MachineClassOf<TB319MMachine>());
    Registry.Register(MachineClassOf<TMK56Machine>());
    Registry.Register(MachineClassOf<TMK54Machine>());
}

std::string_view DefaultModelClass()
{
    // Returns the MK-61's registered name, so the default class and DefaultModelFile name the same
    // model.
    return TMK61Machine::StaticClassName;
}

} // namespace qv
