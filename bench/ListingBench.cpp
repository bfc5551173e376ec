#include "program/AssemblerB334.h"
#include "program/ListingAssembler.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>

namespace qv {
namespace {

// The peak resident memory of the process so far, in MiB.
double PeakMemoryMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Reads the listing with the B3-34's assembler, as the importer does; such listings do
// not assemble, so the time is that of reading up to the error.
void ReadListing(benchmark::State& State, const std::string& Listing)
{
    TAssemblerB334 assembler;
    for (auto _ : State) {
        try {
            benchmark::DoNotOptimize(AssembleListing(assembler, Listing, 0, 105));
        } catch (const EListingError& error) {
            benchmark::DoNotOptimize(error.what());
        }
    }
    State.SetBytesProcessed(State.iterations() * static_cast<std::int64_t>(Listing.size()));
    State.counters["PeakMiB"] = PeakMemoryMiB();
}

// A word of 1 MiB made of key symbols, each of which the reader renames ("↑" to "^").
void OneMebibyteWordOfKeySymbols(benchmark::State& State)
{
    std::string listing;
    while (listing.size() < 1024 * 1024)
        listing += "↑×";
    ReadListing(State, listing);
}
BENCHMARK(OneMebibyteWordOfKeySymbols)->Unit(benchmark::kMillisecond)->Iterations(3);

// 50 MB of empty lines and then one command.
void FiftyMegabytesOfBlankLines(benchmark::State& State)
{
    std::string listing(50'000'000, '\n');
    listing += "С/П\n";
    ReadListing(State, listing);
}
BENCHMARK(FiftyMegabytesOfBlankLines)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace qv
