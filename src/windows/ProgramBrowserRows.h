#pragma once

#include "files/SimulatorDocument.h"
#include "platform/Clock.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The rows of the program browser: every file of the programs folder with the properties
// of the document it holds. The folder scan gathers only paths and sizes, so it is quick
// however many files there are; the properties are read afterwards, a few rows at a time.

namespace qv {

// One file of the programs folder.
struct TFileInfo {
    std::string Title;
    std::string Subject;
    std::string Author;
    std::string DocumentAuthor;
    std::string FullPath;
    // The size in bytes as decimal text.
    std::string Size;
    // True once the properties have been read, or tried and given up.
    bool Read = false;
};

// The columns of the browser, left to right.
enum class TFileColumn { Title, Subject, Author, DocumentAuthor, FileName, Size };
inline constexpr int FileColumnCount = 6;

// Compares two UTF-8 texts without regard to letter case (Latin, Latin-1 and Cyrillic
// letters); negative, zero or positive as A sorts before, with or after B. Bytes that are
// no UTF-8 compare by their value.
int CompareNoCase(std::string_view A, std::string_view B);

// Every file under Folder and its subfolders, whatever its name (also files that are no
// documents), with its full path and size, sorted by full path without regard to letter
// case. An entry whose size cannot be taken (a broken link) has size "0". A missing
// folder gives no rows.
std::vector<TFileInfo> ScanProgramsFolder(const std::filesystem::path& Folder);

// Reads the document properties of the file into Info as a new document of Host would
// hold them: title, subject and author empty and the document author Host's default,
// unless the file's "Document" group gives them. A file that is no document, is damaged,
// cannot be opened or is not a regular file (a pipe would block the reading) keeps those
// values; nothing throws. Info.Read becomes true.
void ReadFileInfo(TFileInfo& Info, IDocumentHost& Host);

// The text of a cell: the title (the file name when the title is empty), subject, author,
// document author, file name without folder, size.
std::string FileCellText(const TFileInfo& Info, TFileColumn Column);

// The browser's rows and the reading of their properties in slices.
class TProgramBrowserRows {
public:
    explicit TProgramBrowserRows(IDocumentHost& Host) : FHost(Host) {}

    // Replaces the rows with those of ScanProgramsFolder; none is read yet.
    void Scan(const std::filesystem::path& Folder);
    // The same over several folders: the rows of each in turn (the user's programs, then
    // the shipped samples); an empty folder, or one named before, adds none.
    void Scan(const std::vector<std::filesystem::path>& Folders);

    // Reads rows in order from the first unread one, each once whatever its outcome, and
    // stops when all are read or when more than Budget milliseconds of Clock have passed
    // since the call began; at least one row is read when one is left. Returns the indexes
    // of the rows read.
    std::vector<std::size_t> ReadSlice(IClock& Clock, std::uint32_t Budget);

    bool AllRead() const { return FNextUnread >= FRows.size(); }
    const std::vector<TFileInfo>& Rows() const { return FRows; }

private:
    IDocumentHost& FHost;
    std::vector<TFileInfo> FRows;
    std::size_t FNextUnread = 0;
};

} // namespace qv
