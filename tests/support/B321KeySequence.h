#pragma once

#include <string>
#include <string_view>

namespace qv::test {

// The key numbers of B3-21 key legends separated by blanks ("Р 1 2 В↑" gives "5 19 20 13").
// An unknown legend fails the test.
std::string B321KeyNumbers(std::string_view Legends);

} // namespace qv::test
