/*
 * Tests the input file checks. ReadInputFile must return a regular file's bytes unchanged,
 * including a file exactly at its kind's limit. FIFOs, sockets, devices, folders, missing files
 * and files over the limit are refused with an EInputFileError. Its text is the path, a colon and
 * a space, then the reason. Each refusal is checked three ways: the exception text, CheckInputFile
 * throwing, and TryReadInputFile returning false with emptied output and the same error text.
 */
#include "platform/InputFile.h"

#include "support/FileWriting.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace qv {
namespace {

namespace fs = std::filesystem;

// The exception text of a refused read, or "read" if ReadInputFile accepts the file, so a wrong
// acceptance shows as a text mismatch.
std::string Refusal(const fs::path& Path, TInputKind Kind)
{
    try {
        ReadInputFile(Path, Kind);
    } catch (const EInputFileError& error) {
        return error.what();
    }
    return "read";
}

TEST(InputFile, ReadsARegularFileWhole)
{
    test::TTempFolder folder;
    const fs::path file = folder.Path() / "program.lst";
    // Length 10 keeps the NUL, the byte 0xFF and the CR LF, so reading must not stop at a NUL or
    // change line ends.
    const std::string bytes("00 П2\0\xFF\r\n", 10);
    test::WriteFile(file, bytes);
    EXPECT_EQ(ReadInputFile(file, TInputKind::Document), bytes);
    test::WriteFile(file, "");
    EXPECT_EQ(ReadInputFile(file, TInputKind::Text), "");
    EXPECT_NO_THROW(CheckInputFile(file, TInputKind::Picture));
}

// Whatever waits at the other end, a file that is not regular is refused at once and by
// name, and so is one over the limit of its kind.
TEST(InputFile, RefusesWhatIsNoRegularFileOrTooLarge)
{
    test::TTempFolder folder;
    const fs::path fifo = folder.Path() / "fifo.qv";
    // No writer ever opens this FIFO, so the test can only finish if the refusal does not wait on
    // its other end.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path socket = folder.Path() / "socket.qv";
    const int handle = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socket.c_str(), sizeof address.sun_path - 1);
    // Binding creates the socket file at that path; the handle is closed after the checks.
    ASSERT_EQ(::bind(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const fs::path large = folder.Path() / "large.cfg";
    test::WriteFile(large, "");
    // One byte over the configuration limit; the expected text calls 4 MiB plus one byte "5 MiB",
    // so the size is rounded up to whole MiB.
    fs::resize_file(large, InputLimit(TInputKind::Configuration) + 1);
    const fs::path atLimit = folder.Path() / "limit.txt";
    test::WriteFile(atLimit, "");
    // A file of exactly the text limit is read at the end, so the limit itself is allowed.
    fs::resize_file(atLimit, InputLimit(TInputKind::Text));

    const struct {
        fs::path Path;
        TInputKind Kind;
        std::string Reason;
    } cases[] = {
        {fifo, TInputKind::Document, "is a FIFO, not a regular file"},
        {socket, TInputKind::Document, "is a socket, not a regular file"},
        {"/dev/zero", TInputKind::Document, "is a device, not a regular file"},
        {"/dev/urandom", TInputKind::Text, "is a device, not a regular file"},
        {folder.Path(), TInputKind::Document, "is a folder, not a regular file"},
        {folder.Path() / "missing.qv", TInputKind::Document, "No such file or directory"},
        {large, TInputKind::Configuration, "is 5 MiB, more than the 4 MiB a machine configuration may have"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Refusal(c.Path, c.Kind), c.Path.string() + ": " + c.Reason);
        EXPECT_THROW(CheckInputFile(c.Path, c.Kind), EInputFileError) << c.Path;
        std::string bytes = "old";
        std::string error;
        EXPECT_FALSE(TryReadInputFile(c.Path, c.Kind, bytes, error));
        // A failed try must leave the output empty, not keep the "old" text it started with.
        EXPECT_EQ(bytes, "");
        EXPECT_EQ(error, c.Path.string() + ": " + c.Reason);
    }
    ::close(handle);
    EXPECT_EQ(ReadInputFile(atLimit, TInputKind::Text).size(), InputLimit(TInputKind::Text));
}

} // namespace
} // namespace qv
