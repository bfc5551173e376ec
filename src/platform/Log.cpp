/*
 * Keeps the process-wide log as a pointer that always points somewhere, starting at a log that
 * drops every entry, so Log() never needs a null check.
 */
#include "platform/Log.h"

#include "platform/MessageSink.h"

#include <cstdlib>

namespace qv {

namespace {

class TDiscardingLog final : public ILog {
public:
    void Write(std::string_view) override {}
    void Enter(std::string_view) override {}
    void Leave() override {}
    void Blank() override {}
};

TDiscardingLog DiscardingLog;
ILog* CurrentLog = &DiscardingLog;

} // namespace

void ILog::Fatal(std::string_view Message)
{
    Blank();
    Write("Error: " + std::string(Message));
    Blank();
    MessageSink().ShowError("Error", FatalErrorText(Message));
    std::exit(1);
}

std::string FatalErrorText(std::string_view Message)
{
    return std::string(Message) + "\n\nProgram will be terminated\nPlease send Debug.log file to developers";
}

// TLogStep looks up Log() at both ends, so a log installed inside a step receives the Leave, not
// the log that was entered.
TLogStep::TLogStep(std::string_view Text)
{
    Log().Enter(Text);
}

TLogStep::~TLogStep()
{
    Log().Leave();
}

ILog& Log()
{
    return *CurrentLog;
}

void SetLog(ILog* NewLog)
{
    CurrentLog = NewLog ? NewLog : &DiscardingLog;
}

} // namespace qv
