#pragma once

#include "machine/DeviceModel.h"
#include "platform/ClassRegistry.h"
#include "platform/Log.h"

#include <cstdint>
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

// The keys of a model's face, defined by the models (models/KeyTable.h).
struct TFaceKeys;

// The instruction set a model's programs are written in.
enum class TProgramFamily : std::uint8_t {
    None, // no programs
    B334, // the B3-34's, which the MK-54, MK-56, MK-61 and MK-52 share and extend
    B321, // the B3-21's
};

// How the program steps of a model are numbered where a person reads them.
enum class TAddressStyle : std::uint8_t {
    Decimal,   // 0, 1, 2 ... in step order
    SixPerTen, // the B3-21's own: six steps to each ten, 00 .. 05, 10 .. 15, ...
};

// A registered machine class: its name, its factory, whether its machines have the
// chip-exact mode (TElektronikaMachine::OffersChipExact), the keys of its face (nullptr
// for none), the instruction set of its programs and how its addresses read.
struct TMachineClass {
    std::string_view Name;
    std::unique_ptr<TMachine> (*Create)(const TMachineContext& Context);
    bool ChipExact = false;
    const TFaceKeys* Face = nullptr;
    TProgramFamily Family = TProgramFamily::None;
    TAddressStyle Addresses = TAddressStyle::Decimal;
};

// The entry of a machine class that defines StaticClassName and, when it has them,
// HasChipExact, Face, Family and Addresses.
template <typename TMach>
const TMachineClass& MachineClassOf()
{
    static const TMachineClass entry = [] {
        TMachineClass made{TMach::StaticClassName, [](const TMachineContext& Context) {
                               return std::unique_ptr<TMachine>(NewMachine<TMach>(Context));
                           }};
        if constexpr (requires { TMach::HasChipExact; })
            made.ChipExact = TMach::HasChipExact;
        if constexpr (requires { TMach::Face; })
            made.Face = TMach::Face;
        if constexpr (requires { TMach::Family; })
            made.Family = TMach::Family;
        if constexpr (requires { TMach::Addresses; })
            made.Addresses = TMach::Addresses;
        return made;
    }();
    return entry;
}

// The registered classes in registration order, for the life of the program.
using TMachineRegistry = TClassRegistry<TMachineClass>;

// The process-wide registry the model modules fill at start-up.
TMachineRegistry& MachineClasses();

void RegisterMachineClass(const TMachineClass& Class);
void UnregisterMachineClass(const TMachineClass& Class);
const TMachineClass* FindMachineClass(std::string_view Name);
// The entry of the class Machine is registered under; nullptr for no machine and for an
// unregistered one.
const TMachineClass* ClassOf(const TMachine* Machine);

} // namespace qv
