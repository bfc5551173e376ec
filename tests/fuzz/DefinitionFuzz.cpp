// Any bytes as a disassembler definition file, then every code decoded with it; and any
// bytes as a mnemonic typed into the B3-34 family's assembler.
#include "program/AssemblerB334.h"
#include "program/UniDisassembler.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    // The process id in the name keeps parallel fuzz processes from sharing one file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("qv-definition-fuzz-" + std::to_string(getpid()) + ".dis");
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(Data), static_cast<std::streamsize>(Size));
    }
    qv::TUniDisassembler disassembler;
    disassembler.LoadDefinition(file);
    // The error_code overload keeps a failed removal from throwing.
    std::error_code ignored;
    std::filesystem::remove(file, ignored);

    std::vector<std::string> texts;
    for (int code = 0; code < 256; ++code) {
        // Each code is paired with its complement (0 with 255, 1 with 254).
        const std::uint8_t bytes[] = {static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(255 - code)};
        // Decoding starts at bit offsets 0, 3 and 6, with a fresh bit position and color each
        // time, since Decode takes both by reference.
        for (int start = 0; start < 8; start += 3) {
            int bitPos = start;
            qv::TColor color = 0;
            disassembler.Decode(bytes, bitPos, texts, color, 16);
        }
    }

    qv::TAssemblerB334 assembler;
    qv::TProgramBytes code;
    // The same raw bytes are also assembled as mnemonic text.
    assembler.Assemble(std::string_view(reinterpret_cast<const char*>(Data), Size), code);
    return 0;
}
