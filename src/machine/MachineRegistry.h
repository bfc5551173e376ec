#pragma once

#include "machine/DeviceModel.h"
#include "platform/ClassRegistry.h"
#include "platform/Log.h"

#include <memory>
#include <string>
#include <string_view>

// Machine classes by name: each model registers its machine class at start-up, and the
// document creates machines from the class name that a catalogue entry or a file gives.

namespace qv {

// Builds a complete machine in its context: logs "TMachine.Create " and the class name,
// constructs it with all its devices, logs "TMachine.AfterConstruction" and resets it, so
// every machine starts in its power-on state.
template <typename TMach>
std::unique_ptr<TMach> NewMachine(const TMachineContext& Context = {})
{
    Log().Write(std::string("TMachine.Create ") + std::string(TMach::StaticClassName));
    auto machine = std::make_unique<TMach>(Context);
    Log().Write("TMachine.AfterConstruction");
    machine->Reset();
    return machine;
}

// A registered machine class: its name, its factory and whether its machines have the
// chip-exact mode (TElektronikaMachine::OffersChipExact).
struct TMachineClass {
    std::string_view Name;
    std::unique_ptr<TMachine> (*Create)(const TMachineContext& Context);
    bool ChipExact = false;
};

// The entry of a machine class that defines StaticClassName, and HasChipExact when its
// machines have the chip-exact mode.
template <typename TMach>
const TMachineClass& MachineClassOf()
{
    constexpr bool chipExact = [] {
        if constexpr (requires { TMach::HasChipExact; })
            return TMach::HasChipExact;
        else
            return false;
    }();
    static const TMachineClass entry{TMach::StaticClassName,
                                     [](const TMachineContext& Context) {
                                         return std::unique_ptr<TMachine>(NewMachine<TMach>(Context));
                                     },
                                     chipExact};
    return entry;
}

// The registered classes in registration order, for the life of the program.
using TMachineRegistry = TClassRegistry<TMachineClass>;

// The process-wide registry the model modules fill at start-up.
TMachineRegistry& MachineClasses();

void RegisterMachineClass(const TMachineClass& Class);
void UnregisterMachineClass(const TMachineClass& Class);
const TMachineClass* FindMachineClass(std::string_view Name);

} // namespace qv
