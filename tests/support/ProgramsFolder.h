#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Programs folders for the program browser: documents with known properties and the
// awkward files a real folder gathers.

namespace qv::test {

// The properties of the "Document" group of a document.
struct TDocumentProperties {
    std::string Title;
    std::string Subject;
    std::string Author;
    std::string DocumentAuthor;
};

// Writes a document holding only its "Document" group, in the binary form or, with
// TextForm, in the text form.
void WriteDocument(const std::filesystem::path& Path, const TDocumentProperties& Properties, bool TextForm);

// The properties of the generated document number Index.
TDocumentProperties GeneratedProperties(int Index);

// A programs folder of Count documents spread over ten subfolders
// ("Folder 3/Program 0013.qv", properties GeneratedProperties(13)), every third in the
// text form, beside the files that give the browser nothing to read.
struct TGeneratedPrograms {
    std::vector<std::filesystem::path> Documents;
    // Files that start as documents and break off or go on with garbage.
    std::vector<std::filesystem::path> Damaged;
    // A link to a missing file and a named pipe: nothing can be read from either.
    std::vector<std::filesystem::path> Unreadable;
    // A text file that is no document.
    std::filesystem::path Foreign;
};
TGeneratedPrograms GeneratePrograms(const std::filesystem::path& Folder, int Count);

} // namespace qv::test
