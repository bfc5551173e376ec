#include "machine/MachineRegistry.h"
#include "machine/RunControl.h"
#include "models/B334Keys.h"
#include "models/B334Machine.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <sstream>
#include <string_view>

namespace qv {
namespace {

// A B3-34 at maximum speed with a program keyed in from address 0, ready to run.
std::unique_ptr<TB334Machine> MachineWithProgram(std::string_view Legends)
{
    auto machine = NewMachine<TB334Machine>();
    machine->SetActive(true);
    const auto press = [&](std::string_view Keys) {
        std::istringstream stream{std::string(Keys)};
        std::string legend;
        while (stream >> legend)
            machine->Control(0, *B334Face.KeyNumber(legend));
    };
    press("F ВП");
    press(Legends);
    press("F /-/ В/О");
    machine->SetCalcSpeed(SpeedMaximum);
    return machine;
}

// One iteration is one timer tick at maximum speed (90 ms of the real clock); the
// counter gives program steps per second. StepsPerRound steps change R0 by one.
void RunTicks(benchmark::State& State, TB334Machine& Machine, long double Start, int StepsPerRound)
{
    TB334& processor = Machine.Cpu();
    processor.SetRegister(0, Start);
    Machine.Control(0, *B334Face.KeyNumber("С/П"));
    long double rounds = 0;
    for (auto _ : State) {
        const long double before = processor.GetRegister(0);
        Machine.Tick();
        rounds += std::abs(processor.GetRegister(0) - before);
        processor.SetRegister(0, Start);
    }
    State.counters["steps/s"] = benchmark::Counter(static_cast<double>(rounds) * StepsPerRound, benchmark::Counter::kIsRate);
}

// ИП0, 1, +, П0, БП 00: six steps a round, R0 counting up.
void CountingLoop(benchmark::State& State)
{
    const auto machine = MachineWithProgram("ИП 0 1 + П 0 БП 0 0");
    RunTicks(State, *machine, 0, 6);
}
BENCHMARK(CountingLoop)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();

// FL0 00 at address 0: two steps a round, R0 counting down from 99999999.
void LoopJumps(benchmark::State& State)
{
    const auto machine = MachineWithProgram("F ИП 0 0");
    RunTicks(State, *machine, 99999999, 2);
}
BENCHMARK(LoopJumps)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();

} // namespace
} // namespace qv
