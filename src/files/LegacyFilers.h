#pragma once

#include "files/Filers.h"

// Two program formats of older programs, for the Elektronika machines:
// - HMK: the first bytes of the program memory, one byte per step, nothing else (at most
//   105 bytes);
// - TXT: a numbered listing, one step per line: the decimal address, two separator
//   characters, the code as two characters in the display's hexadecimal notation ("-"
//   for A, "L" for B), anything after that ignored. It can only be read.

namespace qv {

// Detection takes any file of at most 105 bytes, except a plain text (no control
// characters besides tabs and line ends) that the listing importer reads and that does
// not start as a TXT listing: that is a listing.
extern const TImporterClass OldHMKImporterClass;
extern const TExporterClass OldHMKExporterClass;
// Lines too short to hold a code, and addresses outside the memory, are skipped. A code
// that is no hexadecimal number stops the import with ESimulatorException naming the
// line; the lines before it are already stored.
extern const TImporterClass OldTXTImporterClass;

} // namespace qv
