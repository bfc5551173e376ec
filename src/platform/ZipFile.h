#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Reading ZIP archives, such as the tricks of a language.

namespace qv {

// An archive that cannot be opened or read: "Zip-file NAME not found" or "Error in
// zip-file NAME", NAME being the archive's file name as given.
class EZipFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One ZIP archive, open from construction to destruction.
class TZipFile {
public:
    // The largest entry Extract reads; a bigger one is refused before anything is
    // allocated for it. Below it, memory grows with the data an entry yields, not with
    // the size the archive records.
    static constexpr std::uint64_t MaxEntrySize = 16 * 1024 * 1024;

    // Opens the archive and reads the names of its entries. Throws EZipFileError with the
    // reason of CheckInputFile for no regular file or one over the picture limit, with
    // "Zip-file %s not found" when the file cannot be opened as an archive, and with
    // "Error in zip-file %s" when its directory cannot be read.
    explicit TZipFile(std::filesystem::path FileName);
    ~TZipFile();
    TZipFile(const TZipFile&) = delete;
    TZipFile& operator=(const TZipFile&) = delete;

    const std::filesystem::path& FileName() const { return FFileName; }
    // The entry names in archive order, folders included.
    const std::vector<std::string>& Names() const { return FNames; }

    // The whole uncompressed contents of the first entry named Name (letter case counts).
    // Throws EZipFileError "Error in zip-file %s" when there is no such entry, when it is
    // larger than MaxEntrySize, encrypted or damaged (its data shorter or longer than its
    // recorded size, or a wrong checksum).
    std::string Extract(std::string_view Name) const;

private:
    [[noreturn]] void Fail() const;

    std::filesystem::path FFileName;
    void* Handle = nullptr;
    std::vector<std::string> FNames;
};

} // namespace qv
