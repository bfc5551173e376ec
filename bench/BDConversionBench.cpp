#include "machine/BDProcessor.h"

#include <benchmark/benchmark.h>

namespace qv {
namespace {

// A processor with the Elektronika number format (8 mantissa digits, 2 exponent digits).
class TBenchProcessor final : public TBDProcessor {
public:
    TBenchProcessor() : TBDProcessor(nullptr, "Processor") { MantissaDigits = 8; }
    void Execute(int) override {}
};

// Values a running program meets: counters, fractions, large and small magnitudes.
const long double Values[] = {0, 1, 42, 2.0L / 3, -123.456L, 3.14159265358979L, 1e-7L, 6.02e23L, -1.5e-12L, 9.9999999e99L};

void ToBDTypical(benchmark::State& State)
{
    TBenchProcessor processor;
    TBDR record{};
    std::size_t i = 0;
    for (auto _ : State) {
        processor.ToBD(Values[i], record);
        benchmark::DoNotOptimize(record);
        i = (i + 1) % std::size(Values);
    }
}
BENCHMARK(ToBDTypical);

void ToBDCounter(benchmark::State& State)
{
    TBenchProcessor processor;
    TBDR record{};
    long double counter = 0;
    for (auto _ : State) {
        processor.ToBD(counter, record);
        benchmark::DoNotOptimize(record);
        counter += 1;
    }
}
BENCHMARK(ToBDCounter);

void FromBDTypical(benchmark::State& State)
{
    TBenchProcessor processor;
    TBDR records[std::size(Values)];
    for (std::size_t i = 0; i < std::size(Values); ++i)
        processor.ToBD(Values[i], records[i]);
    std::size_t i = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(processor.FromBD(records[i]));
        i = (i + 1) % std::size(Values);
    }
}
BENCHMARK(FromBDTypical);

void NormalizeTypical(benchmark::State& State)
{
    TBenchProcessor processor;
    std::size_t i = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(processor.Normalize(Values[i]));
        i = (i + 1) % std::size(Values);
    }
}
BENCHMARK(NormalizeTypical);

} // namespace
} // namespace qv
