#pragma once

#include <cstdint>

// The process-wide pseudo-random generator. The program seeds it from the clock once at
// start ("Randomize"); until then, and in tests that seed it themselves, the sequence is
// the same on every run.

namespace qv {

// Restarts the generator; the same seed gives the same sequence.
void Randomize(std::uint64_t Seed);

// The next value of the generator, uniformly distributed in [0, 1).
long double RandomUnit();

} // namespace qv
