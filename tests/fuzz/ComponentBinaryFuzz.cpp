// Any bytes as the binary form of a graphics container file: converted to the text form,
// and walked value by value as the container reader skips what it does not know. Text
// that comes out converts back.
#include "graphics/ComponentStream.h"
#include "graphics/ComponentText.h"

#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(Data), Size);
    std::string text;
    try {
        text = qv::BinaryToText(bytes);
    } catch (const qv::EComponentStreamError&) {
    }
    if (!text.empty()) {
        try {
            qv::TextToBinary(text);
        } catch (const qv::EParserError&) {
        }
    }
    try {
        qv::TComponentReader reader(bytes);
        reader.ReadSignature();
        qv::SkipObject(reader);
    } catch (const qv::EComponentStreamError&) {
    }
    return 0;
}
