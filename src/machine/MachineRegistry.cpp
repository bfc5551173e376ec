#include "machine/MachineRegistry.h"

#include "platform/Text.h"

#include <algorithm>

namespace qv {

void TMachineRegistry::Unregister(const TMachineClass& Class)
{
    const auto found = std::find(FClasses.begin(), FClasses.end(), &Class);
    if (found != FClasses.end())
        FClasses.erase(found);
}

const TMachineClass* TMachineRegistry::Find(std::string_view Name) const
{
    for (const TMachineClass* machineClass : FClasses)
        if (SameName(machineClass->Name, Name))
            return machineClass;
    return nullptr;
}

TMachineRegistry& MachineClasses()
{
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

} // namespace qv
