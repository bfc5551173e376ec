#include "support/B321KeySequence.h"

#include "models/B321Keys.h"

#include <gtest/gtest.h>
#include <sstream>

namespace qv::test {

std::string B321KeyNumbers(std::string_view Legends)
{
    std::istringstream stream{std::string(Legends)};
    std::string numbers;
    std::string legend;
    while (stream >> legend) {
        const auto number = B321KeyNumber(legend);
        if (!number) {
            ADD_FAILURE() << "no B3-21 key has the legend " << legend;
            continue;
        }
        if (!numbers.empty())
            numbers += ' ';
        numbers += std::to_string(*number);
    }
    return numbers;
}

} // namespace qv::test
