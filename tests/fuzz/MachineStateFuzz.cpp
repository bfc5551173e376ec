// Any bytes as the saved state of a machine: the first byte chooses one of the twelve
// machine classes, the rest goes through the text and the binary state stream readers
// into LoadState of a fresh machine, which then takes a few keys and runs a few steps.
#include "stream/BinaryStateStream.h"
#include "stream/TextStateStream.h"
#include "machine/ElektronikaMachine.h"
#include "machine/MachineRegistry.h"
#include "models/ModelClasses.h"
#include "platform/Clock.h"

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

namespace {

// A clock that stands still: the machine runs in step mode, which counts steps.
class TInstantClock final : public qv::IClock {
public:
    std::uint32_t TickCount() override { return 0; }
};

const qv::TMachineRegistry& Classes()
{
    static const qv::TMachineRegistry registry = [] {
        qv::TMachineRegistry r;
        qv::RegisterModelClasses(r);
        return r;
    }();
    return registry;
}

// Keys and steps after loading: digits, operations, prefixes, mode and program keys.
void Exercise(qv::TMachine& Machine)
{
    auto& machine = dynamic_cast<qv::TElektronikaMachine&>(Machine);
    machine.SetActive(true);
    machine.UpdateIndicator();
    for (int key = 0; key < 32; key += 3) {
        machine.Control(0, key);
        machine.UpdateIndicator();
    }
    if (auto* programmable = dynamic_cast<qv::TElektronikaProgrammableMachine*>(&machine)) {
        // Step mode: a tick runs StepCount steps whatever the loaded speed.
        programmable->SetActive(true);
        programmable->SetStepMode(true);
        programmable->StepCount = 64;
        programmable->SetMode(qv::ModeRunning);
        programmable->Tick();
        programmable->StepProgram();
        machine.UpdateIndicator();
    }
}

template <typename TReader>
void LoadAndRun(const qv::TMachineClass& Class, const std::string& Bytes)
{
    static TInstantClock clock;
    const std::unique_ptr<qv::TMachine> machine = Class.Create({.Clock = &clock});
    std::istringstream in(Bytes);
    TReader reader(in);
    machine->LoadState(reader);
    Exercise(*machine);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size == 0)
        return 0;
    const auto& classes = Classes().Classes();
    const qv::TMachineClass& machineClass = *classes[Data[0] % classes.size()];
    const std::string bytes(reinterpret_cast<const char*>(Data + 1), Size - 1);
    LoadAndRun<qv::TSimulatorGroupTextReader>(machineClass, bytes);
    try {
        LoadAndRun<qv::TSimulatorGroupBinaryReader>(machineClass, bytes);
    } catch (const qv::EReadError&) {
    }
    return 0;
}
