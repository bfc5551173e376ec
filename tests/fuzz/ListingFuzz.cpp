// Any bytes as a program listing, read with the B3-34 family's and the B3-21's
// assemblers: as the importer tells a listing from other files, then as it reads one. A
// listing that does not assemble must say so in a short message on one line, without
// NUL bytes, valid UTF-8.
#include "platform/Text.h"
#include "program/AssemblerB321.h"
#include "program/AssemblerB334.h"
#include "program/ListingAssembler.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// The longest message: the words around a 40-character quote (each character at most 4
// bytes) and the reason.
constexpr std::size_t MaxMessage = 400;

void CheckMessage(const qv::EListingError& Error)
{
    const std::string_view message = Error.what();
    if (message.size() > MaxMessage || message.find('\n') != std::string_view::npos || Error.Line < 1 ||
        Error.Column < 1 || qv::Excerpt(message, MaxMessage) != message)
        std::abort();
}

void Read(qv::TAssembler& Assembler, std::string_view Listing, int Capacity)
{
    qv::LooksLikeListing(Assembler, Listing);
    try {
        qv::AssembleListing(Assembler, Listing, 0, Capacity);
    } catch (const qv::EListingError& error) {
        CheckMessage(error);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string_view listing(reinterpret_cast<const char*>(Data), Size);
    qv::TAssemblerB334 b334;
    Read(b334, listing, 105);
    qv::TAssemblerB321 b321;
    Read(b321, listing, 60);
    return 0;
}
