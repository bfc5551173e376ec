#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace qv {

// Reads a file a test wrote or made the system write into Bytes; false, with Bytes empty,
// when it cannot be opened.
inline bool ReadFileContents(const std::filesystem::path& Path, std::string& Bytes)
{
    std::ifstream stream(Path, std::ios::binary);
    Bytes.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    return static_cast<bool>(stream) || stream.eof();
}

} // namespace qv
