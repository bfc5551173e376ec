#include "platform/Random.h"

#include <random>

namespace qv {

namespace {

std::mt19937_64& Generator()
{
    static std::mt19937_64 generator;
    return generator;
}

} // namespace

void Randomize(std::uint64_t Seed)
{
    Generator().seed(Seed);
}

long double RandomUnit()
{
    // The top 53 bits as a fraction: exactly representable and always below 1.
    return static_cast<long double>(Generator()() >> 11) * 0x1p-53L;
}

} // namespace qv
