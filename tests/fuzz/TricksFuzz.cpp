// Any bytes as a tricks archive: opened, its entries listed, and every entry read.
#include "FuzzFiles.h"

#include "platform/ZipFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::filesystem::path file = qv::fuzz::FuzzFolder().Write("Tricks.zip", Data, Size);
    try {
        const qv::TZipFile archive(file);
        for (const std::string& name : archive.Names()) {
            try {
                archive.Extract(name);
            } catch (const qv::EZipFileError&) {
            }
        }
    } catch (const qv::EZipFileError&) {
    }
    return 0;
}
