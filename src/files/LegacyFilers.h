#pragma once

#include "files/Filers.h"

// Two program formats of older programs, for the Elektronika machines:
// - HMK: the first bytes of the program memory, one byte per step, nothing else (at most
//   105 bytes);
// - TXT: a numbered listing, one step per line: the decimal address, two separator
//   characters, the code as two characters in the display's hexadecimal notation ("-"
//   for A, "L" for B), anything after that ignored. It can only be read.

namespace qv {

extern const TImporterClass OldHMKImporterClass;
extern const TExporterClass OldHMKExporterClass;
// Lines too short to hold a code, and addresses outside the memory, are skipped. A code
// that is no hexadecimal number stops the import with ESimulatorException naming the
// line; the lines before it are already stored.
extern const TImporterClass OldTXTImporterClass;

} // namespace qv
