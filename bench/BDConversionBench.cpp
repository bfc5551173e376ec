/*
 * Times the processor's conversions between long double and its BD records. ToBD and FromBD are
 * run over a fixed list of typical values, over a counter rising by one, and over 64 values spread
 * across the whole range; Normalize is run over the typical values. Each benchmark cycles an index
 * through its inputs so that every iteration converts a different value. DoNotOptimize keeps each
 * result from being discarded.
 */
#include "machine/BDProcessor.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cmath>

namespace qv {
namespace {

// A processor with the Elektronika number format (8 mantissa digits, 2 exponent digits).
class TBenchProcessor final : public TBDProcessor {
public:
    // Execute does nothing, so only the base class's number conversions are timed.
    TBenchProcessor() : TBDProcessor(nullptr, "Processor") { MantissaDigits = 8; }
    void Execute(int) override {}
};

// Values a running program meets: counters, fractions, large and small magnitudes.
const long double Values[] = {0, 1, 42, 2.0L / 3, -123.456L, 3.14159265358979L, 1e-7L, 6.02e23L, -1.5e-12L, 9.9999999e99L};

// 64 values spread evenly over the calculators' range 1e-99 .. 9.9999999e99, both signs:
// odd ones with full precision, even ones as the calculator holds them (8 digits).
std::array<long double, 64> AcrossRange()
{
    const TBenchProcessor processor;
    std::array<long double, 64> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The exponent steps from -99 at i 0 to 99 at i 63; at i 32, 32 * 198 / 63 is 100 in
        // integer division, so the exponent is 1.
        const int exponent = -99 + static_cast<int>(i) * 198 / 63;
        // Signs go in pairs: i 0 and 1 are positive, 2 and 3 negative. Each sign thus gets both a
        // full-precision and a normalized value.
        const long double sign = i % 4 < 2 ? 1 : -1;
        // sqrt(2 + i) gives mantissas that are seldom short decimals, such as sqrt(3) at i 1.
        const long double value = sign * std::sqrt(2.0L + i) * std::pow(10.0L, exponent);
        values[i] = i % 2 == 0 ? processor.Normalize(value) : value;
    }
    return values;
}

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

void ToBDAcrossRange(benchmark::State& State)
{
    TBenchProcessor processor;
    const auto values = AcrossRange();
    TBDR record{};
    std::size_t i = 0;
    for (auto _ : State) {
        processor.ToBD(values[i], record);
        benchmark::DoNotOptimize(record);
        i = (i + 1) % values.size();
    }
}
BENCHMARK(ToBDAcrossRange);

void FromBDTypical(benchmark::State& State)
{
    TBenchProcessor processor;
    // The records are built before the timed loop, so only FromBD is measured.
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

void FromBDAcrossRange(benchmark::State& State)
{
    TBenchProcessor processor;
    const auto values = AcrossRange();
    std::array<TBDR, values.size()> records{};
    for (std::size_t i = 0; i < values.size(); ++i)
        processor.ToBD(values[i], records[i]);
    std::size_t i = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(processor.FromBD(records[i]));
        i = (i + 1) % records.size();
    }
}
BENCHMARK(FromBDAcrossRange);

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
