// Any bytes as a machine configuration file, read as the catalogue scan and the document
// read it: the catalogue keys, the key map, display and face, and every grid's control
// indexes. Both forms of the state stream are tried.
#include "config/MachineConfig.h"
#include "stream/BinaryStateStream.h"
#include "stream/TextStateStream.h"

#include <cstdint>
#include <sstream>
#include <string>

namespace {

void ReadConfiguration(qv::TSimulatorReader& Reader)
{
    qv::TMachineInfo info;
    info.MachineFile = "Fuzz.cfg";
    qv::ReadCatalogueKeys(Reader, info);
    const qv::TMachineConfig config = qv::ReadMachineConfig(Reader);
    for (const qv::T_Grid& grid : config.Grids) {
        try {
            qv::ParseControlIndexes(grid.ControlIndexes);
        } catch (const qv::EConfigError&) {
        }
    }
    qv::DisplayOthers(config);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string bytes(reinterpret_cast<const char*>(Data), Size);
    try {
        std::istringstream in(bytes);
        qv::TSimulatorGroupBinaryReader reader(in);
        ReadConfiguration(reader);
    } catch (const qv::EReadError&) {
    }
    std::istringstream in(bytes);
    qv::TSimulatorGroupTextReader reader(in);
    ReadConfiguration(reader);
    // The grid indexes on their own, for texts the stream forms would rarely reach.
    try {
        qv::ParseControlIndexes(bytes);
    } catch (const qv::EConfigError&) {
    }
    return 0;
}
