#include "platform/ZipFile.h"

#include "platform/InputFile.h"

#include <unzip.h>

#include <algorithm>

namespace qv {

namespace {

// Closes the entry opened for reading when reading ends, however it ends.
class TOpenEntry {
public:
    explicit TOpenEntry(unzFile Archive) : Archive(Archive) {}
    ~TOpenEntry()
    {
        if (Archive)
            unzCloseCurrentFile(Archive);
    }
    TOpenEntry(const TOpenEntry&) = delete;
    TOpenEntry& operator=(const TOpenEntry&) = delete;

    // Closes the entry now; false when the library finds its checksum wrong.
    bool Close()
    {
        const int result = unzCloseCurrentFile(Archive);
        Archive = nullptr;
        return result == UNZ_OK;
    }

private:
    unzFile Archive;
};

} // namespace

TZipFile::TZipFile(std::filesystem::path FileName) : FFileName(std::move(FileName))
{
    // The library opens the archive by name: a FIFO or device would block it.
    try {
        CheckInputFile(FFileName, TInputKind::Picture);
    } catch (const EInputFileError& error) {
        throw EZipFileError(error.what());
    }
    Handle = unzOpen64(FFileName.string().c_str());
    if (!Handle)
        throw EZipFileError("Zip-file " + FFileName.string() + " not found");
    int result = unzGoToFirstFile(Handle);
    while (result == UNZ_OK) {
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(Handle, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
            unzClose(Handle);
            Handle = nullptr;
            Fail();
        }
        std::string name(info.size_filename, '\0');
        if (unzGetCurrentFileInfo64(Handle, &info, name.data(), static_cast<uLong>(name.size()), nullptr, 0,
                                    nullptr, 0) != UNZ_OK) {
            unzClose(Handle);
            Handle = nullptr;
            Fail();
        }
        FNames.push_back(std::move(name));
        result = unzGoToNextFile(Handle);
    }
    if (result != UNZ_END_OF_LIST_OF_FILE) {
        unzClose(Handle);
        Handle = nullptr;
        Fail();
    }
}

TZipFile::~TZipFile()
{
    if (Handle)
        unzClose(Handle);
}

void TZipFile::Fail() const
{
    throw EZipFileError("Error in zip-file " + FFileName.string());
}

std::string TZipFile::Extract(std::string_view Name) const
{
    const std::string name(Name);
    if (unzLocateFile(Handle, name.c_str(), 1) != UNZ_OK)
        Fail();
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(Handle, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        Fail();
    constexpr uLong EncryptedFlag = 1;
    if (info.uncompressed_size > MaxEntrySize || (info.flag & EncryptedFlag) != 0)
        Fail();
    if (unzOpenCurrentFile(Handle) != UNZ_OK)
        Fail();
    TOpenEntry entry(Handle);
    // The text grows with the data the entry yields: a few bytes that record a large size
    // take no memory for it.
    const auto size = static_cast<std::size_t>(info.uncompressed_size);
    std::string bytes;
    char chunk[16384];
    while (bytes.size() < size) {
        const auto wanted = static_cast<unsigned>(std::min(sizeof chunk, size - bytes.size()));
        const int read = unzReadCurrentFile(Handle, chunk, wanted);
        if (read <= 0)
            Fail();
        bytes.append(chunk, static_cast<std::size_t>(read));
    }
    char extra = 0;
    if (unzReadCurrentFile(Handle, &extra, 1) != 0)
        Fail();
    if (!entry.Close())
        Fail();
    return bytes;
}

} // namespace qv
