/*
 * Wraps one process-wide registry in free functions that register, unregister and find machine
 * classes by name.
 */
#include "machine/MachineRegistry.h"

namespace qv {

TMachineRegistry& MachineClasses()
{
    // A function-local static is built on the first call, so registrations made during start-up
    // find it ready.
    static TMachineRegistry registry;
    return registry;
}

void RegisterMachineClass(const TMachineClass& Class)
{
    MachineClasses().Register(Class);
}

void UnregisterMachineClass(const TMachineClass& Class)
{
    MachineClasses().Unregister(Class);
}

const TMachineClass* FindMachineClass(std::string_view Name)
{
    return MachineClasses().Find(Name);
}

const TMachineClass* ClassOf(const TMachine* Machine)
{
    return Machine ? FindMachineClass(Machine->ClassName()) : nullptr;
}

} // namespace qv
