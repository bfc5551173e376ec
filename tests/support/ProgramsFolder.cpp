/*
 * Builds programs folders for browser tests. DocumentBytes writes a single "Document" group of
 * four strings through either the text or the binary writer, and WriteDocument saves those bytes
 * to a file. GeneratePrograms writes many such documents with properties from GeneratedProperties.
 * It then places damaged, unreadable and foreign files beside them and returns every path it made,
 * grouped by kind.
 */
#include "support/ProgramsFolder.h"

#include "stream/BinaryStateStream.h"
#include "stream/TextStateStream.h"
#include "support/FileWriting.h"

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

namespace qv::test {

namespace {

std::string DocumentBytes(const TDocumentProperties& Properties, bool TextForm)
{
    std::ostringstream bytes;
    {
        // The writer is chosen at run time through its base pointer. The inner scope destroys it
        // before bytes.str() is taken.
        std::unique_ptr<TSimulatorWriter> writer;
        if (TextForm)
            writer = std::make_unique<TSimulatorTextWriter>(bytes);
        else
            writer = std::make_unique<TSimulatorBinaryWriter>(bytes);
        writer->BeginGroup("Document");
        writer->WriteString("Title", Properties.Title);
        writer->WriteString("Subject", Properties.Subject);
        writer->WriteString("Author", Properties.Author);
        writer->WriteString("DocumentAuthor", Properties.DocumentAuthor);
        writer->EndGroup("Document");
    }
    return bytes.str();
}

} // namespace

void WriteDocument(const std::filesystem::path& Path, const TDocumentProperties& Properties, bool TextForm)
{
    WriteFile(Path, DocumentBytes(Properties, TextForm));
}

TDocumentProperties GeneratedProperties(int Index)
{
    char number[8];
    // For Index 13 this gives "Program 0013", "Subject 6", "Author 3" and "Typist 1".
    std::snprintf(number, sizeof number, "%04d", Index);
    return {std::string("Program ") + number, "Subject " + std::to_string(Index % 7),
            "Author " + std::to_string(Index % 5), "Typist " + std::to_string(Index % 3)};
}

TGeneratedPrograms GeneratePrograms(const std::filesystem::path& Folder, int Count)
{
    namespace fs = std::filesystem;
    TGeneratedPrograms programs;
    for (int i = 0; i < Count; ++i) {
        // I % 10 spreads the documents over ten subfolders: document 13 goes to "Folder 3".
        // Create_directories does nothing when the folder already exists.
        const fs::path folder = Folder / ("Folder " + std::to_string(i % 10));
        fs::create_directories(folder);
        const TDocumentProperties properties = GeneratedProperties(i);
        const fs::path path = folder / (properties.Title + ".qv");
        // Documents 0, 3, 6, … use the text form, and the rest use the binary form.
        WriteDocument(path, properties, i % 3 == 0);
        programs.Documents.push_back(path);
    }
    // Index -1 is never among the Documents. Cutting its binary bytes in half gives a file that
    // starts validly and then breaks off.
    const std::string whole = DocumentBytes(GeneratedProperties(-1), false);
    programs.Damaged = {Folder / "Cut short.qv", Folder / "Garbage.qv", Folder / "Garbage text.qv"};
    WriteFile(programs.Damaged[0], whole.substr(0, whole.size() / 2));
    // The binary stream header is followed by 64 bytes of garbage.
    WriteFile(programs.Damaged[1], std::string(BinaryStreamHeader) + std::string(64, '\xFF'));
    // A text-form Document group is opened, followed by a garbage line before its end.
    WriteFile(programs.Damaged[2], "group Document\r\n  \xFF\xFE\"\"\"=\r\nend\r\n");
    programs.Unreadable = {Folder / "Lost link.qv", Folder / "Pipe.qv"};
    // Nowhere.qv is never created, so the link points at nothing.
    fs::create_symlink(Folder / "Nowhere.qv", programs.Unreadable[0]);
    ::mkfifo(programs.Unreadable[1].c_str(), 0600);
    // The .txt name and plain text set this file apart from the documents.
    programs.Foreign = Folder / "Readme.txt";
    WriteFile(programs.Foreign, "Not a document.\n");
    return programs;
}

} // namespace qv::test
