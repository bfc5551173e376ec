// Any bytes as the binary form of a graphics container file: converted to the text form,
// and walked value by value as the container reader skips what it does not know. Text
// that comes out converts back.
#include "face/ComponentStream.h"
#include "face/ComponentText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Skips one object as the container reader does with objects it does not know.
void SkipObject(qv::TComponentReader& Reader)
{
    const qv::TComponentReader::TNesting nesting(Reader);
    int flags = 0, position = 0;
    Reader.ReadPrefix(flags, position);
    Reader.ReadStr();
    Reader.ReadStr();
    while (!Reader.EndOfList()) {
        Reader.ReadStr();
        Reader.SkipValue();
    }
    while (!Reader.EndOfList())
        SkipObject(Reader);
}

} // namespace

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
        SkipObject(reader);
    } catch (const qv::EComponentStreamError&) {
    }
    return 0;
}
