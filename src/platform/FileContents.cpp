/*
 * Writes whole files through a temporary file renamed into place, splits text into lines, and
 * checks file names. InjectWriteError sets a process-wide error that each later
 * ReplaceFileContents reads after setting permissions and before writing, so it must be set before
 * the write it should fail and cleared with 0. The other functions share no state.
 */
#include "platform/FileContents.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

std::vector<std::string> SplitLines(std::string_view Text)
{
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    // The byte order mark is dropped only at the very start of the text, never inside it.
    if (Text.starts_with(ByteOrderMark))
        Text.remove_prefix(ByteOrderMark.size());
    std::vector<std::string> lines;
    while (!Text.empty()) {
        const std::size_t end = Text.find('\n');
        std::string_view line = Text.substr(0, end);
        // A CR is removed only before an LF; a CR ending a last line that has no LF stays in that
        // line.
        if (end != std::string_view::npos && line.ends_with('\r'))
            line.remove_suffix(1);
        lines.emplace_back(line);
        // Example: "a\r\nb\n" gives "a" and "b"; the text is then empty, so no empty third line
        // follows.
        Text.remove_prefix(end == std::string_view::npos ? Text.size() : end + 1);
    }
    return lines;
}

namespace {

// The error every write of ReplaceFileContents fails with; 0 for none.
int InjectedWriteError = 0;

} // namespace

void InjectWriteError(int ErrorNumber)
{
    InjectedWriteError = ErrorNumber;
}

bool ReplaceFileContents(const std::filesystem::path& Path, std::string_view Bytes, std::string& Error)
{
    const auto reason = [&](int ErrorNumber) { Error = Path.string() + ": " + std::strerror(ErrorNumber); };
    // mkstemp replaces the six X's and creates the file exclusively, next to Path, so the later
    // rename stays inside one folder.
    std::string temporary = Path.string() + ".XXXXXX";
    const int handle = mkstemp(temporary.data());
    if (handle < 0) {
        reason(errno);
        return false;
    }
    // Once the temporary file is open, every failure closes it and removes it, so none is left
    // behind.
    const auto fail = [&](int ErrorNumber) {
        reason(ErrorNumber);
        ::close(handle);
        ::unlink(temporary.c_str());
        return false;
    };
    // The temporary file is private; the replacement gets the old file's permissions, or
    // those of any new file (what the umask leaves of read and write for everybody).
    struct stat existing {};
    mode_t mode = 0;
    if (::stat(Path.c_str(), &existing) == 0) {
        mode = existing.st_mode & 07777;
    } else {
        // The umask can only be read by setting it, so it is set to 0 and put back at once.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        // Example: a umask of 022 gives 0666 & ~022 = 0644.
        mode = 0666 & ~mask;
    }
    if (::fchmod(handle, mode) != 0)
        return fail(errno);
    if (InjectedWriteError != 0)
        return fail(InjectedWriteError);
    std::size_t written = 0;
    while (written < Bytes.size()) {
        const ssize_t count = ::write(handle, Bytes.data() + written, Bytes.size() - written);
        if (count < 0) {
            // A write cut short by a signal is retried; a short count just loops for the rest of
            // the bytes.
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        written += static_cast<std::size_t>(count);
    }
    // fsync comes before rename so the name never points at bytes not yet on disk.
    if (::fsync(handle) != 0)
        return fail(errno);
    // After close the handle is gone whatever the result, so this path only removes the temporary
    // file instead of calling fail.
    if (::close(handle) != 0) {
        reason(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    // Until rename succeeds Path keeps its old contents; rename swaps in the new file in one step.
    if (std::rename(temporary.c_str(), Path.c_str()) != 0) {
        reason(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool IsRegularFile(const std::filesystem::path& Path)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(Path, ignored);
}

bool IsNameInsideFolder(std::string_view Name)
{
    if (Name.empty())
        return true;
    // A leading separator or a colon in the second place counts as absolute, so "C:x" is outside.
    if (Name.front() == '/' || Name.front() == '\\' || (Name.size() >= 2 && Name[1] == ':'))
        return false;
    while (!Name.empty()) {
        const std::size_t end = Name.find_first_of("/\\");
        // Only a whole ".." part fails; "a..b" and "..x" are ordinary names.
        if (Name.substr(0, end) == "..")
            return false;
        Name.remove_prefix(end == std::string_view::npos ? Name.size() : end + 1);
    }
    return true;
}

} // namespace qv
