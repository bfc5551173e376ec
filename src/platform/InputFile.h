#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

// The one way the system reads files that come from outside: documents and programs the
// user opens, the data folders beside the executable, the settings file. A file is opened
// without blocking and checked before a byte is read: only a regular file is read (a
// FIFO, socket, device or folder is refused at once, whoever is or is not at its other
// end), and only up to the limit of its kind, so that a wrong file costs neither a hang
// nor the machine's memory. The file is read once, whole, into memory; readers parse the
// bytes from there.

namespace qv {

// The kinds of outside files, each with the most bytes the system reads of it. Every
// limit lies far above the largest real file of its kind, so that only a file that cannot
// be one is refused.
enum class TInputKind {
    // Anything File > Open and the runner read: documents (a machine's state and a few
    // texts a person typed: some kilobytes), HMK dumps (105 bytes), TXT and text listings
    // (a line per step: a few kilobytes even with long comments). 16 MiB.
    Document,
    // Machine configuration files of Calculators/ (binary state streams of a face's
    // controls: tens of kilobytes). 4 MiB.
    Configuration,
    // Text files of the data folders and the settings file: assembler and disassembler
    // definitions, language files, tips, history and thanks texts (each some kilobytes),
    // the settings store (window places and a few paths). 4 MiB.
    Text,
    // Pictures (face photographs, flags, lamps, graphics containers) and archives of
    // pictures (the tricks): a face photograph sharp on a large screen is a few
    // megabytes. 64 MiB.
    Picture,
};

// The most bytes read of a file of Kind.
std::uint64_t InputLimit(TInputKind Kind);

// A file that cannot be read: the message names the file and says why ("PATH: is a
// FIFO, not a regular file", "PATH: is 20 MiB, more than the 16 MiB a document may have",
// "PATH: No such file or directory").
class EInputFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the whole regular file Path of Kind. Throws EInputFileError when it cannot be
// opened, is no regular file, is larger than the kind's limit (also when it grows past
// it while being read) or cannot be read. Never blocks on a FIFO or device.
std::string ReadInputFile(const std::filesystem::path& Path, TInputKind Kind);

// As ReadInputFile, without throwing: false with Error set and Bytes empty on failure.
bool TryReadInputFile(const std::filesystem::path& Path, TInputKind Kind, std::string& Bytes, std::string& Error);

// Checks, without reading it, that Path is a regular file within the limit of Kind, for
// readers that must open the file by name themselves (the ZIP library). Throws
// EInputFileError as ReadInputFile does.
void CheckInputFile(const std::filesystem::path& Path, TInputKind Kind);

} // namespace qv
