/*
 * Builds a dated, model- and document-tagged name for a document that is about to be replaced, and
 * writes it as a .qv file into a "Replaced" folder beside the automatic state file. After each
 * write, the folder is trimmed to the newest ReplacedWorkKept state files by modification time, so
 * the folder holds a bounded history of replaced work.
 */
#include "shell/ReplacedWork.h"

#include "platform/Clock.h"
#include "platform/FileContents.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <system_error>
#include <vector>

namespace qv {

namespace {

constexpr const char* Extension = ".qv";

std::string LocalStamp(double DateTime)
{
    // The day count is turned into whole seconds since the Unix epoch, rounded to the nearest
    // second, then broken down as UTC; for example, UnixEpochDateTime + 1.5 gives 129600 seconds,
    // which prints as "1970-01-02 12-00-00".
    const double seconds = std::floor((DateTime - UnixEpochDateTime) * 86400.0 + 0.5);
    const auto time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&time, &parts);
    // Room for six numbers of any size, so that no year is ever cut.
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d-%02d-%02d", parts.tm_year + 1900, parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return text;
}

std::string FileNamePart(std::string_view Text)
{
    std::string part;
    for (const char c : Text)
        part += (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) ? '_' : c;
    return part;
}

// The state files of the folder, oldest first.
std::vector<std::filesystem::path> StateFiles(const std::filesystem::path& Folder)
{
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> files;
    std::error_code error;
    for (std::filesystem::directory_iterator it(Folder, error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == Extension && IsRegularFile(it->path()))
            files.emplace_back(std::filesystem::last_write_time(it->path(), error), it->path());
    // Pairs sort by write time first, then by path when times tie, so removal starts from the
    // oldest files.
    std::sort(files.begin(), files.end());
    std::vector<std::filesystem::path> paths;
    for (const auto& file : files)
        paths.push_back(file.second);
    return paths;
}

} // namespace

std::filesystem::path ReplacedWorkFolder(const std::filesystem::path& AutoSaveFile)
{
    return AutoSaveFile.parent_path() / "Replaced";
}

std::string ReplacedWorkName(double DateTime, std::string_view Model, std::string_view Document)
{
    return LocalStamp(DateTime) + " " + FileNamePart(Model) + " " + FileNamePart(Document) + Extension;
}

bool WriteReplacedWork(const std::filesystem::path& Folder, const std::string& Name, std::string_view Contents,
                      std::string& Error)
{
    std::error_code made;
    std::filesystem::create_directories(Folder, made);
    if (made) {
        Error = Folder.string() + ": " + made.message();
        return false;
    }
    std::filesystem::path file = Folder / Name;
    const std::string stem = file.stem().string();
    // A name already taken gets " (2)", " (3)" and so on before the extension, for example "…
    // Factorial (2).qv"; the stem is taken once, so numbers never pile up.
    for (int copy = 2; std::filesystem::exists(file, made); ++copy)
        file = Folder / (stem + " (" + std::to_string(copy) + ")" + Extension);
    if (!ReplaceFileContents(file, Contents, Error))
        return false;
    std::vector<std::filesystem::path> files = StateFiles(Folder);
    // With 23 state files and ReplacedWorkKept at 20, this removes indexes 0 to 2, the three
    // oldest; with 20 or fewer, nothing is removed. A file that cannot be removed is left in place
    // without an error.
    for (std::size_t i = 0; i + ReplacedWorkKept < files.size(); ++i)
        std::filesystem::remove(files[i], made);
    return true;
}

} // namespace qv
