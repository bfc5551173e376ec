#pragma once

// Helpers of the fuzz harnesses whose readers take a file name: the input bytes become a
// file in a folder of the process's own, removed when the process ends.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace qv::fuzz {

class TFuzzFolder {
public:
    TFuzzFolder()
    {
        // A memory file system where there is one: the settings store flushes what it writes.
        std::error_code error;
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path base = std::filesystem::is_directory(shm, error) ? shm : std::filesystem::temp_directory_path();
        Path = base / ("qv-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(Path);
    }
    ~TFuzzFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(Path, error);
    }
    TFuzzFolder(const TFuzzFolder&) = delete;
    TFuzzFolder& operator=(const TFuzzFolder&) = delete;

    // Writes the bytes to the file Name in the folder and returns its path.
    std::filesystem::path Write(const std::string& Name, const std::uint8_t* Data, std::size_t Size) const
    {
        const std::filesystem::path file = Path / Name;
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(Data), static_cast<std::streamsize>(Size));
        return file;
    }

    std::filesystem::path Path;
};

// The folder of this process.
inline TFuzzFolder& FuzzFolder()
{
    static TFuzzFolder folder;
    return folder;
}

} // namespace qv::fuzz
