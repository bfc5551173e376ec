/*
 * Keeps one process-wide lookup function in a function-local static; SetTextLookup replaces it and
 * GetText consults it on every call.
 */
#include "platform/TextLookup.h"

#include <utility>

namespace qv {

namespace {

TTextLookup& Lookup()
{
    static TTextLookup lookup;
    return lookup;
}

} // namespace

void SetTextLookup(TTextLookup Lookup_)
{
    Lookup() = std::move(Lookup_);
}

std::string GetText(std::string_view Key)
{
    return Lookup() ? Lookup()(Key) : std::string(Key);
}

} // namespace qv
