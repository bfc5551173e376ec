#pragma once

#include "files/Filers.h"

#include <filesystem>

// The formats of the application's own state stream, in its text and binary forms: a
// whole document, a document poured into the current model, and only the program.

namespace qv {

// True when the stream starts as a state stream in the text form ("group", letter case
// as written) or the binary form (either header). Rewinds before reading.
bool IsTextStateStream(std::istream& Stream);
bool IsBinaryStateStream(std::istream& Stream);

// True when the file Path holds a state stream in either form; reads it through
// ReadInputFile, whose EInputFileError it throws.
bool IsStateFile(const std::filesystem::path& Path);

// A whole document: properties, the machine the file names and its state.
extern const TImporterClass MainImporterClass;
// Properties and the stored state poured into the current machine.
extern const TImporterClass CurrentImporterClass;
// Only the program memory, into the current programmable machine; nothing else of the
// document changes.
extern const TImporterClass ProgramImporterClass;
extern const TExporterClass MainBinaryExporterClass;
extern const TExporterClass MainTextExporterClass;

// Reads only the "Document" group of a state stream into Document (not the
// application's): the program browser shows the properties of files it lists. Does
// nothing when the stream is no state stream.
void ReadPropertiesInto(std::istream& Stream, TSimulatorDocument& Document);

} // namespace qv
