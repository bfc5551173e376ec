/*
 * Checks that TRandomSource gives a repeatable sequence for each seed and a different one for
 * another seed, with each Unit() value in [0, 1) and spread across that range.
 */
#include "platform/Random.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace qv {
namespace {

std::vector<long double> Draw(TRandomSource& Source, int Count)
{
    std::vector<long double> values;
    for (int i = 0; i < Count; ++i)
        values.push_back(Source.Unit());
    return values;
}

TEST(Random, ASeedGivesItsOwnSequenceOfUnitValues)
{
    TRandomSource source(42);
    const auto first = Draw(source, 1000);
    // Reseeding restarts the sequence, and a new source with the same seed matches it too.
    source.Seed(42);
    EXPECT_EQ(Draw(source, 1000), first);
    source.Seed(43);
    EXPECT_NE(Draw(source, 1000), first);
    TRandomSource other(42);
    EXPECT_EQ(Draw(other, 1000), first);

    // Starting low at 1 and high at 0 lets the first value set both.
    long double low = 1;
    long double high = 0;
    for (const long double value : first) {
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 1);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // Spread over the whole interval, not bunched in a corner of it.
    EXPECT_LT(low, 0.01L);
    EXPECT_GT(high, 0.99L);
}

} // namespace
} // namespace qv
