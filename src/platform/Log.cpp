#include "platform/Log.h"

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

ILog& Log()
{
    return *CurrentLog;
}

void SetLog(ILog* NewLog)
{
    CurrentLog = NewLog ? NewLog : &DiscardingLog;
}

} // namespace qv
