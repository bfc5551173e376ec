/*
 * Builds the program browser's rows in two stages: a recursive folder scan that records each
 * file's path and size, sorted by a case-blind UTF-8 comparison, and a later reading of document
 * properties that ReadSlice spreads over calls within a time budget. TProgramBrowserRows keeps the
 * rows and FNextUnread, the first row not yet read; Scan resets both, so a Scan made while rows
 * are still being read starts the reading over.
 */
#include "windows/ProgramBrowserRows.h"

#include "files/StateFilers.h"
#include "platform/FileScanner.h"
#include "platform/InputFile.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace qv {

namespace {

// The next code point of Text at Pos, which moves past it; a byte that starts no valid
// sequence is taken alone, as its value.
char32_t NextCodePoint(std::string_view Text, std::size_t& Pos)
{
    const auto byte = [&](std::size_t I) { return static_cast<unsigned char>(Text[I]); };
    const unsigned char lead = byte(Pos);
    // The lead byte gives the sequence length; a continuation byte (10xxxxxx) or a byte of 0xF8
    // and above gets 0 and falls to the single-byte path below.
    const int length = lead < 0x80            ? 1
                       : (lead & 0xE0) == 0xC0 ? 2
                       : (lead & 0xF0) == 0xE0 ? 3
                       : (lead & 0xF8) == 0xF0 ? 4
                                               : 0;
    // A sequence cut short by the end of Text is also taken one byte at a time, so Pos never moves
    // past the end.
    if (length <= 1 || Pos + static_cast<std::size_t>(length) > Text.size()) {
        ++Pos;
        return lead;
    }
    // The mask keeps the lead's payload bits: for two bytes it is 0x1F, so 0xD0 0x90 gives (0x10
    // << 6) | 0x10 = 0x410.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(Pos + static_cast<std::size_t>(i));
        // A byte that is no continuation ends the sequence early: only the lead is consumed, and
        // the next call starts at that byte.
        if ((next & 0xC0) != 0x80) {
            ++Pos;
            return lead;
        }
        code = (code << 6) | (next & 0x3F);
    }
    Pos += static_cast<std::size_t>(length);
    return code;
}

char32_t FoldCase(char32_t Code)
{
    // Upper case goes to lower case by a fixed offset of 0x20: ASCII A-Z, Latin-1 0xC0-0xDE except
    // 0xD7, and Cyrillic 0x410-0x42F.
    if ((Code >= U'A' && Code <= U'Z') || (Code >= 0xC0 && Code <= 0xDE && Code != 0xD7) ||
        (Code >= 0x410 && Code <= 0x42F))
        return Code + 0x20;
    // Cyrillic 0x400-0x40F map to 0x450-0x45F, for example 0x401 to 0x451.
    if (Code >= 0x400 && Code <= 0x40F)
        return Code + 0x50;
    return Code;
}

std::string FileNameOf(const std::string& FullPath)
{
    return std::filesystem::path(FullPath).filename().string();
}

} // namespace

int CompareNoCase(std::string_view A, std::string_view B)
{
    std::size_t a = 0;
    std::size_t b = 0;
    while (a < A.size() && b < B.size()) {
        const char32_t x = FoldCase(NextCodePoint(A, a));
        const char32_t y = FoldCase(NextCodePoint(B, b));
        if (x != y)
            return x < y ? -1 : 1;
    }
    // When one text runs out first, it sorts first: 1 - 0 gives 1 when A has bytes left, 0 - 1
    // gives -1 when B has, and 0 when both ended together.
    return (a < A.size()) - (b < B.size());
}

std::vector<TFileInfo> ScanProgramsFolder(const std::filesystem::path& Folder)
{
    std::vector<TFileInfo> rows;
    TFileScanner scanner;
    scanner.Mask = "*.*";
    scanner.Recursive = true;
    // Only the path and size are taken here, so the scan opens no file; the properties are left to
    // ReadFileInfo.
    scanner.OnFile = [&rows](TFileScanner&, const std::string& Path, const std::filesystem::directory_entry& Entry) {
        std::error_code error;
        const std::uintmax_t size = Entry.file_size(error);
        TFileInfo& row = rows.emplace_back();
        row.FullPath = Path;
        // file_size reports a failure through error instead of throwing, and such an entry gets
        // size "0".
        row.Size = std::to_string(error ? 0 : size);
    };
    scanner.Scan(Folder.string());
    // stable_sort keeps the scanner's order among paths that differ only in letter case.
    std::stable_sort(rows.begin(), rows.end(), [](const TFileInfo& X, const TFileInfo& Y) {
        return CompareNoCase(X.FullPath, Y.FullPath) < 0;
    });
    return rows;
}

void ReadFileInfo(TFileInfo& Info, IDocumentHost& Host)
{
    // Set first, so the row counts as read even when the reading below throws.
    Info.Read = true;
    TSimulatorDocument document(Host);
    try {
        std::istringstream stream(ReadInputFile(Info.FullPath, TInputKind::Document));
        ReadPropertiesInto(stream, document);
    } catch (...) {
        // A damaged file keeps what was read before the damage; the other rows go on.
    }
    Info.Title = document.Title;
    Info.Subject = document.Subject;
    Info.Author = document.Author;
    Info.DocumentAuthor = document.DocumentAuthor;
}

std::string FileCellText(const TFileInfo& Info, TFileColumn Column)
{
    switch (Column) {
    case TFileColumn::Title:
        return Info.Title.empty() ? FileNameOf(Info.FullPath) : Info.Title;
    case TFileColumn::Subject:
        return Info.Subject;
    case TFileColumn::Author:
        return Info.Author;
    case TFileColumn::DocumentAuthor:
        return Info.DocumentAuthor;
    case TFileColumn::FileName:
        return FileNameOf(Info.FullPath);
    case TFileColumn::Size:
        return Info.Size;
    }
    return {};
}

void TProgramBrowserRows::Scan(const std::filesystem::path& Folder)
{
    Scan(std::vector<std::filesystem::path>{Folder});
}

void TProgramBrowserRows::Scan(const std::vector<std::filesystem::path>& Folders)
{
    FRows.clear();
    FNextUnread = 0;
    std::vector<std::filesystem::path> scanned;
    for (const std::filesystem::path& folder : Folders) {
        // Appending an empty element and then normalising makes "a/b", "a/b/" and "a/./b" equal,
        // so a folder named twice is scanned once.
        const std::filesystem::path normal = (folder / "").lexically_normal();
        if (folder.empty() || std::find(scanned.begin(), scanned.end(), normal) != scanned.end())
            continue;
        scanned.push_back(normal);
        std::vector<TFileInfo> rows = ScanProgramsFolder(folder);
        FRows.insert(FRows.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    }
}

std::vector<std::size_t> TProgramBrowserRows::ReadSlice(IClock& Clock, std::uint32_t Budget)
{
    std::vector<std::size_t> read;
    const std::uint32_t start = Clock.TickCount();
    // The budget is checked only after a row is read, so each call reads at least one row while
    // any is left.
    while (FNextUnread < FRows.size()) {
        ReadFileInfo(FRows[FNextUnread], FHost);
        read.push_back(FNextUnread++);
        // The unsigned subtraction still gives the elapsed time when the tick count wraps around
        // between the two readings.
        if (static_cast<std::uint32_t>(Clock.TickCount() - start) > Budget)
            break;
    }
    return read;
}

} // namespace qv
