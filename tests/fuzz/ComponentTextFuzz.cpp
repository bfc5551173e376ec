// Any bytes as the text form of a graphics container file: converted to the binary form,
// which is converted back to text. That may fail with a clear error: the binary form
// cannot tell an empty collection item without an index from the collection's end.
#include "graphics/ComponentStream.h"
#include "graphics/ComponentText.h"

#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string_view text(reinterpret_cast<const char*>(Data), Size);
    std::string binary;
    try {
        binary = qv::TextToBinary(text);
    } catch (const qv::EParserError&) {
        return 0;
    }
    try {
        qv::BinaryToText(binary);
    } catch (const qv::EComponentStreamError&) {
    }
    return 0;
}
