#pragma once

#include "platform/Log.h"

#include <string>
#include <vector>

namespace qv::test {

// A log that keeps its entries in memory and is the process-wide log while it exists.
// Enter and Leave are recorded as "Enter: TEXT" and "Leave", without indentation.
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

    std::vector<std::string> Lines;
};

} // namespace qv::test
