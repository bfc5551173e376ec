#pragma once

#include "files/Filers.h"
#include "program/Disassembler.h"

#include <string>
#include <string_view>

// The program listing format ("*.lst"): a program as books print it, read with the
// assembler and written with the disassembler of the current programmable model (the
// grammar is the one AssembleListing reads, ListingAssembler.h).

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

// The steps of Listing from step First on in the current machine, checked as the
// importer checks them (EListingError).
TProgramBytes DocumentListingSteps(const TSimulatorDocument& Document, std::string_view Listing, int First);

// Steps First..First+Count-1 of the current program as the exporter writes them.
std::string DocumentListing(const TSimulatorDocument& Document, int First, int Count);

} // namespace qv
