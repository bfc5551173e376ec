// Any bytes as the settings file: the store loads it (or starts empty), every entry is
// read as every kind, and the store is written back and loaded again.
#include "FuzzFiles.h"

#include "platform/Log.h"
#include "platform/MessageSink.h"
#include "shell/ConfigFile.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Answers every question with Cancel; the fuzzer has nobody to ask.
class TSilentSink final : public qv::IMessageSink {
public:
    void ShowError(std::string_view, std::string_view) override {}
    bool AskRetryCancel(std::string_view, std::string_view) override { return false; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    static TSilentSink sink;
    const std::filesystem::path file = qv::fuzz::FuzzFolder().Write("Settings.cfg", Data, Size);
    std::vector<qv::TConfigParam> first;
    {
        qv::TConfigFile store(file, qv::Log(), sink);
        first = store.Entries();
        if (!store.Save())
            return 0;
    }
    // What was written reads back as the same entries.
    qv::TConfigFile again(file, qv::Log(), sink);
    if (again.Entries().size() != first.size())
        std::abort();
    for (const qv::TConfigParam& entry : first) {
        again.ReadBool(entry.Name, false);
        again.ReadInteger(entry.Name, 0);
        again.ReadString(entry.Name, "");
    }
    return 0;
}
