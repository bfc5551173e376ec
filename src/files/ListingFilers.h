#pragma once

#include "files/Filers.h"

#include <string>
#include <string_view>

// The program listing format ("*.lst") and the one path every listing of the current
// program takes: a program as books print it, read with the assembler and written with
// the disassembler the document loaded for its model (the grammar is the one
// AssembleListing reads, ListingAssembler.h). The importer, the exporter, qv and the
// program editor's paste and copy all go through PasteListing and ListingText.

namespace qv {

// Reads a listing into the program memory from step 0 on, the steps after it zero;
// nothing else of the document changes. A listing that does not assemble throws
// ESimulatorException naming the line, the column and the text, and loads nothing.
// Available for the programmable models with an assembler; it reads a text without NUL
// bytes whose first line with words, wherever it lies in the file, starts with an
// address or a command (LooksLikeListing).
extern const TImporterClass ListingImporterClass;
// Writes the program up to its last step that is not zero, one command per line, in the
// letters of the current language (the text of "SListingLetters": "Latin" or Cyrillic).
extern const TExporterClass ListingExporterClass;

// Stores the steps of Listing into the program memory of the document's machine from
// step First on; the other steps keep their values. Returns the step after the last one
// stored (First for a listing without commands). A listing that does not assemble, or
// does not fit into the memory from First on, throws EListingError (line, column, text)
// and stores nothing; a model without an assembler throws ESimulatorException. A machine
// without a program stores nothing and returns First.
int PasteListing(TSimulatorDocument& Document, std::string_view Listing, int First);

// Steps First..First+Count-1 of the current program as a listing (WriteListing, widened
// to whole commands), in the letters of the current language; empty for a machine
// without a program. A model without an assembler throws ESimulatorException.
std::string ListingText(const TSimulatorDocument& Document, int First, int Count);

} // namespace qv
