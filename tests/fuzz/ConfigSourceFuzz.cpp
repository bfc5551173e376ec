// Any bytes as the text source of a machine configuration file, compiled to the binary
// form, whose result must read back as a state stream. Every base the source names is
// the input itself, so a base line makes a chain that must end in an error.
#include "config/ConfigSource.h"
#include "stream/BinaryStateStream.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string text(reinterpret_cast<const char*>(Data), Size);
    std::istringstream source(text);
    std::ostringstream target;
    try {
        qv::CompileConfigSource(source, target, [&text](const std::string&) { return text; });
    } catch (const qv::ESourceError&) {
        if (!target.str().empty())
            std::abort();  // a faulty source writes nothing
        return 0;
    }
    std::istringstream compiled(target.str());
    qv::TSimulatorGroupBinaryReader reader(compiled);
    return 0;
}
