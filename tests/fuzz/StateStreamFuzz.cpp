// Any bytes through both state stream readers, then every kind of read on what they built.
#include "stream/BinaryStateStream.h"
#include "stream/TextStateStream.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Walks the tree the reader built. A child that has children is read between BeginGroup and
// EndGroup under its name, so the reads inside it look up names in that group. Any other child is
// read once as each of the ten kinds.
void ReadEverything(qv::TSimulatorReader& Reader, const qv::TSimulatorGroupItem& Group)
{
    // Every ReadData call gets this same 64-byte buffer, whatever the stored length.
    std::vector<std::uint8_t> buffer(64);
    for (const auto& child : Group.Children) {
        if (!child->Children.empty()) {
            Reader.BeginGroup(child->Name);
            ReadEverything(Reader, *child);
            Reader.EndGroup(child->Name);
            continue;
        }
        // The same name is read as every kind in turn, so a value stored as one kind is also read
        // as each of the others.
        Reader.ReadString(child->Name, "");
        Reader.ReadShortInt(child->Name, 0);
        Reader.ReadSmallInt(child->Name, 0);
        Reader.ReadInteger(child->Name, 0);
        Reader.ReadInt64(child->Name, 0);
        Reader.ReadSingle(child->Name, 0);
        Reader.ReadDouble(child->Name, 0);
        Reader.ReadExtended(child->Name, 0);
        Reader.ReadBoolean(child->Name, false);
        Reader.ReadData(child->Name, buffer);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string bytes(reinterpret_cast<const char*>(Data), Size);
    {
        std::istringstream in(bytes);
        qv::TSimulatorGroupTextReader reader(in);
        ReadEverything(reader, reader.Root());
    }
    // Only the binary reader's EReadError is caught. Any exception from the text reader leaves the
    // harness and reaches the fuzzer.
    try {
        std::istringstream in(bytes);
        qv::TSimulatorGroupBinaryReader reader(in);
        ReadEverything(reader, reader.Root());
    } catch (const qv::EReadError&) {
    }
    return 0;
}
