#include "platform/Random.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace qv {
namespace {

std::vector<long double> Draw(int Count)
{
    std::vector<long double> values;
    for (int i = 0; i < Count; ++i)
        values.push_back(RandomUnit());
    return values;
}

TEST(Random, ASeedGivesItsOwnSequenceOfUnitValues)
{
    Randomize(42);
    const auto first = Draw(1000);
    Randomize(42);
    EXPECT_EQ(Draw(1000), first);
    Randomize(43);
    EXPECT_NE(Draw(1000), first);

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
