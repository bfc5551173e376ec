/*
 * Sends messages to a stream as "Caption: Text" and holds the latest error back. Each new message
 * first writes the one already held. TakeHeldError hands over the held text so it is never
 * written, and Flush writes whatever is still held.
 */
#include "CommandMessages.h"

#include <ostream>

namespace qv::cli {

TCommandMessages::TCommandMessages(std::ostream& Stream) : FStream(Stream) {}

void TCommandMessages::ShowError(std::string_view Caption, std::string_view Text)
{
    // Writing the earlier held error first means only the newest error is ever held.
    Flush();
    FHeldCaption = Caption;
    FHeldText = Text;
    FHolding = true;
}

bool TCommandMessages::AskRetryCancel(std::string_view Caption, std::string_view Text)
{
    Flush();
    FStream << Caption << ": " << Text << '\n' << std::flush;
    return false;
}

std::string TCommandMessages::TakeHeldError(std::string_view Otherwise)
{
    if (!FHolding)
        return std::string(Otherwise);
    FHolding = false;
    // FHolding is cleared first, so a later Flush never writes the moved-from text.
    return std::move(FHeldText);
}

void TCommandMessages::Flush()
{
    if (!FHolding)
        return;
    FHolding = false;
    FStream << FHeldCaption << ": " << FHeldText << '\n' << std::flush;
}

} // namespace qv::cli
