#include "machine/MachineRegistry.h"
#include "machine/RunControl.h"
#include "models/MK61Machine.h"

#include <benchmark/benchmark.h>

namespace qv {
namespace {

// One timer tick at normal speed, which runs one program step of ИП0 1 + П0 БП 00 and
// rebuilds the display places: the cost of a tick around the step.
void OneTickMK61(benchmark::State& State)
{
    auto machine = NewMachine<TMK61Machine>();
    machine->SetActive(true);
    const std::uint8_t program[] = {0x60, 0x01, 0x10, 0x40, 0x51, 0x00};
    for (int i = 0; i < static_cast<int>(std::size(program)); ++i)
        machine->ProgramMemory.SetByte(i, program[i]);
    machine->SetCalcSpeed(SpeedNormal);
    machine->SetMode(ModeRunning);
    for (auto _ : State)
        machine->Tick();
    State.SetItemsProcessed(State.iterations());
}
BENCHMARK(OneTickMK61);

} // namespace
} // namespace qv
