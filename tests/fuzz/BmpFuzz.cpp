// Any bytes as a Windows bitmap file.
#include "graphics/BmpFile.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    try {
        // Any EBitmapError from decoding or re-encoding counts as a handled rejection; any other
        // exception reaches the fuzzer.
        qv::TPixelImage image = qv::DecodeBmp(std::string_view(reinterpret_cast<const char*>(Data), Size));
        qv::EncodeBmp(image.View());
    } catch (const qv::EBitmapError&) {
    }
    return 0;
}
