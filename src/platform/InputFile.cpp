#include "platform/InputFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

namespace {

constexpr std::uint64_t MiB = 1024 * 1024;

const char* KindName(TInputKind Kind)
{
    switch (Kind) {
    case TInputKind::Document:
        return "a document";
    case TInputKind::Configuration:
        return "a machine configuration";
    case TInputKind::Text:
        return "a text file of the data folders";
    case TInputKind::Picture:
        return "a picture";
    }
    return "a file";
}

std::string Megabytes(std::uint64_t Bytes)
{
    return std::to_string((Bytes + MiB - 1) / MiB) + " MiB";
}

// What a file of this type is, for a file that is not regular.
const char* TypeName(mode_t Mode)
{
    if (S_ISDIR(Mode))
        return "a folder";
    if (S_ISFIFO(Mode))
        return "a FIFO";
    if (S_ISSOCK(Mode))
        return "a socket";
    if (S_ISCHR(Mode) || S_ISBLK(Mode))
        return "a device";
    return "no ordinary file";
}

[[noreturn]] void Fail(const std::filesystem::path& Path, const std::string& Reason)
{
    throw EInputFileError(Path.string() + ": " + Reason);
}

[[noreturn]] void NotRegular(const std::filesystem::path& Path, mode_t Mode)
{
    Fail(Path, std::string("is ") + TypeName(Mode) + ", not a regular file");
}

[[noreturn]] void TooLarge(const std::filesystem::path& Path, TInputKind Kind, std::uint64_t Size)
{
    Fail(Path, "is " + Megabytes(Size) + ", more than the " + Megabytes(InputLimit(Kind)) + " " + KindName(Kind) +
                   " may have");
}

// An open file, closed when it goes.
class THandle {
public:
    explicit THandle(const std::filesystem::path& Path)
        : FHandle(::open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC))
    {
        if (FHandle < 0) {
            // A socket cannot be opened at all; stat, which never blocks, says what it is.
            const int error = errno;
            struct stat status {};
            if (::stat(Path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
                NotRegular(Path, status.st_mode);
            Fail(Path, std::strerror(error));
        }
    }
    ~THandle() { ::close(FHandle); }
    THandle(const THandle&) = delete;
    THandle& operator=(const THandle&) = delete;

    int Get() const { return FHandle; }

private:
    int FHandle;
};

// The size of the open regular file, checked against the limit of Kind. Opening with
// O_NONBLOCK returns at once for a FIFO without a writer; fstat then tells it apart.
std::uint64_t CheckedSize(const THandle& Handle, const std::filesystem::path& Path, TInputKind Kind)
{
    struct stat status {};
    if (::fstat(Handle.Get(), &status) != 0)
        Fail(Path, std::strerror(errno));
    if (!S_ISREG(status.st_mode))
        NotRegular(Path, status.st_mode);
    const auto size = static_cast<std::uint64_t>(status.st_size);
    if (size > InputLimit(Kind))
        TooLarge(Path, Kind, size);
    return size;
}

} // namespace

std::uint64_t InputLimit(TInputKind Kind)
{
    switch (Kind) {
    case TInputKind::Document:
        return 16 * MiB;
    case TInputKind::Configuration:
    case TInputKind::Text:
        return 4 * MiB;
    case TInputKind::Picture:
        return 64 * MiB;
    }
    return 0;
}

std::string ReadInputFile(const std::filesystem::path& Path, TInputKind Kind)
{
    const THandle handle(Path);
    const std::uint64_t size = CheckedSize(handle, Path, Kind);
    const std::uint64_t limit = InputLimit(Kind);
    // The size is a hint: a file that grows while it is read is read to its end, up to
    // the limit and one byte more to tell that it went past it.
    std::string bytes(static_cast<std::size_t>(size), '\0');
    std::size_t read = 0;
    for (;;) {
        if (read == bytes.size()) {
            if (read > limit)
                TooLarge(Path, Kind, read);
            bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(limit + 1, read + 64 * 1024)));
        }
        const ssize_t count = ::read(handle.Get(), bytes.data() + read, bytes.size() - read);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            Fail(Path, std::strerror(errno));
        }
        if (count == 0)
            break;
        read += static_cast<std::size_t>(count);
    }
    bytes.resize(read);
    return bytes;
}

bool TryReadInputFile(const std::filesystem::path& Path, TInputKind Kind, std::string& Bytes, std::string& Error)
{
    try {
        Bytes = ReadInputFile(Path, Kind);
        return true;
    } catch (const EInputFileError& error) {
        Bytes.clear();
        Error = error.what();
        return false;
    }
}

void CheckInputFile(const std::filesystem::path& Path, TInputKind Kind)
{
    const THandle handle(Path);
    CheckedSize(handle, Path, Kind);
}

} // namespace qv
