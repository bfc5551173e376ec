#include "machine/MachineRegistry.h"
#include "models/B321Machine.h"
#include "models/MK61Machine.h"

#include <benchmark/benchmark.h>

namespace qv {
namespace {

// The display text a running program rebuilds after every step: an MK-61 showing a
// result with a fraction and an exponent.
void BuildIndicatorMK61(benchmark::State& State)
{
    auto machine = NewMachine<TMK61Machine>();
    machine->Cpu().ToBD(-1.2345678e-12L, machine->Cpu().X);
    TIndicatorText text;
    for (auto _ : State) {
        machine->BuildIndicator(text);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BuildIndicatorMK61);

void BuildIndicatorB321(benchmark::State& State)
{
    auto machine = NewMachine<TB321Machine>();
    machine->Cpu().ToBD(3.14159265L, machine->Cpu().X());
    TIndicatorText text;
    for (auto _ : State) {
        machine->BuildIndicator(text);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BuildIndicatorB321);

} // namespace
} // namespace qv
