#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::cli {

// The arguments of one command. Options ("--name VALUE", "--name=VALUE" or a flag
// "--name") may stand anywhere among the positional arguments; each command takes the
// options it knows and then asks for the positional arguments, which fails on any option
// left over.
class TArguments {
public:
    explicit TArguments(std::vector<std::string> Items) : FItems(std::move(Items)) {}

    // Removes a flag and tells whether it was given.
    bool TakeFlag(std::string_view Name);
    // Removes the last occurrence's value (all occurrences are removed); a missing value
    // is a usage error.
    std::optional<std::string> TakeValue(std::string_view Name);
    // Removes every occurrence and returns their values in order.
    std::vector<std::string> TakeValues(std::string_view Name);
    // The remaining arguments; an option among them is a usage error.
    std::vector<std::string> Positionals() const;

private:
    std::vector<std::string> FItems;
};

// A whole decimal number within Min..Max, or a usage error naming What.
std::int64_t ParseCount(const std::string& Text, std::string_view What, std::int64_t Min, std::int64_t Max);

} // namespace qv::cli
