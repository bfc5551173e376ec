#pragma once

#include <cstdint>
#include <random>

namespace qv {

// A pseudo-random generator. The same seed gives the same sequence; the application seeds
// its generator from the clock once at start ("Randomize").
class TRandomSource {
public:
    explicit TRandomSource(std::uint64_t Seed = 0) : FGenerator(Seed) {}

    // Restarts the sequence.
    void Seed(std::uint64_t Seed) { FGenerator.seed(Seed); }
    // The next value, uniformly distributed in [0, 1).
    long double Unit();

private:
    std::mt19937_64 FGenerator;
};

} // namespace qv
