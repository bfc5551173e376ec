#pragma once

#include "platform/Log.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace qv::test {

// What a recording log throws where a real log would end the process.
class EFatal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A log that keeps its entries in memory and is the process-wide log while it exists.
// Enter and Leave are recorded as "Enter: TEXT" and "Leave", without indentation; Fatal
// records "Error: " and the message and throws EFatal instead of ending the process.
class TRecordingLog final : public ILog {
public:
    TRecordingLog() { SetLog(this); }
    ~TRecordingLog() override { SetLog(nullptr); }
    TRecordingLog(const TRecordingLog&) = delete;
    TRecordingLog& operator=(const TRecordingLog&) = delete;

    void Write(std::string_view Text) override { Lines.emplace_back(Text); }
    void Enter(std::string_view Text) override { Lines.push_back("Enter: " + std::string(Text)); }
    void Leave() override { Lines.emplace_back("Leave"); }
    void Blank() override {}
    [[noreturn]] void Fatal(std::string_view Message) override
    {
        Lines.push_back("Error: " + std::string(Message));
        throw EFatal(std::string(Message));
    }

    std::vector<std::string> Lines;
};

} // namespace qv::test
