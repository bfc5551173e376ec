/*
 * Lets each command pull its options out of the argument list, by exact name or by the "name="
 * prefix, before Positionals checks that nothing option-like remains; ParseCount turns a numeric
 * option into a bounded integer.
 */
#include "Arguments.h"

#include "CommandError.h"

#include "platform/NumberText.h"

namespace qv::cli {

bool TArguments::TakeFlag(std::string_view Name)
{
    bool found = false;
    // Every occurrence goes: {"--run","a","--run"} leaves {"a"} and returns true.
    for (std::size_t i = 0; i < FItems.size();) {
        if (FItems[i] == Name) {
            FItems.erase(FItems.begin() + static_cast<std::ptrdiff_t>(i));
            found = true;
        } else {
            ++i;
        }
    }
    return found;
}

std::optional<std::string> TArguments::TakeValue(std::string_view Name)
{
    std::vector<std::string> values = TakeValues(Name);
    if (values.empty())
        return std::nullopt;
    return values.back();
}

std::vector<std::string> TArguments::TakeValues(std::string_view Name)
{
    std::vector<std::string> values;
    const std::string prefix = std::string(Name) + "=";
    for (std::size_t i = 0; i < FItems.size();) {
        const auto at = FItems.begin() + static_cast<std::ptrdiff_t>(i);
        // A separate value takes the next item too: {"--model","A","f","--model=B"} yields
        // {"A","B"} and leaves {"f"}, so TakeValue returns "B".
        if (FItems[i] == Name) {
            if (i + 1 >= FItems.size())
                UsageError("option " + std::string(Name) + " needs a value");
            values.push_back(FItems[i + 1]);
            FItems.erase(at, at + 2);
        } else if (FItems[i].starts_with(prefix)) {
            values.push_back(FItems[i].substr(prefix.size()));
            FItems.erase(at);
        } else {
            ++i;
        }
    }
    return values;
}

std::vector<std::string> TArguments::Positionals() const
{
    // A lone "-" counts as positional.
    for (const std::string& item : FItems)
        if (item.starts_with("-") && item.size() > 1)
            UsageError("unknown option " + item);
    return FItems;
}

std::int64_t ParseCount(const std::string& Text, std::string_view What, std::int64_t Min, std::int64_t Max)
{
    std::int64_t value = 0;
    // Only plain digits pass, so signs and an empty text fail even when Min is negative; "12"
    // against 0..10 is reported with both bounds.
    const bool decimal = !Text.empty() && Text.find_first_not_of("0123456789") == std::string::npos;
    if (!decimal || !TryTextToInt64(Text, value) || value < Min || value > Max)
        UsageError(std::string(What) + " must be a whole number from " + std::to_string(Min) + " to " +
                   std::to_string(Max) + ", not \"" + Text + "\"");
    return value;
}

} // namespace qv::cli
