#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

namespace qv::test {

// Writes Bytes to the file, creating or replacing it.
inline void WriteFile(const std::filesystem::path& Path, std::string_view Bytes)
{
    std::ofstream stream(Path, std::ios::binary | std::ios::trunc);
    stream.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
}

} // namespace qv::test
