/*
 * Chooses the process-wide message sink: the installed one, or else a standard-error sink created
 * on first use and kept for the whole process.
 */
#include "platform/MessageSink.h"

#include <iostream>

namespace qv {

namespace {

TStandardErrorSink& StandardErrorSink()
{
    static TStandardErrorSink sink;
    return sink;
}

IMessageSink* CurrentSink = nullptr;

} // namespace

TStandardErrorSink::TStandardErrorSink(std::ostream& Stream) : Stream(Stream) {}

TStandardErrorSink::TStandardErrorSink() : Stream(std::cerr) {}

void TStandardErrorSink::ShowError(std::string_view Caption, std::string_view Text)
{
    Stream << Caption << ": " << Text << '\n' << std::flush;
}

bool TStandardErrorSink::AskRetryCancel(std::string_view Caption, std::string_view Text)
{
    // Nobody can press Retry on a stream, so the question is only printed and answered as Cancel.
    ShowError(Caption, Text);
    return false;
}

IMessageSink& MessageSink()
{
    return CurrentSink ? *CurrentSink : StandardErrorSink();
}

void SetMessageSink(IMessageSink* NewSink)
{
    CurrentSink = NewSink;
}

} // namespace qv
