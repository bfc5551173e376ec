#pragma once

#include <string>

// The disassembler definition file of the B3-21, written from its command set
// (B321CommandSet.h). The build writes it beside the configuration that names it.

namespace qv {

// The definition file in the syntax TUniDisassembler reads (UTF-8, lines ending in LF):
// the state [Command] with one entry per code 0..255, giving the code's name and the
// colour of its group, and leading the jumps, calls and conditions on to the states
// [Address] and [AddressColumn], which read the row and the column of the address step
// (the column less one; "?" for a row or column no key gives).
std::string B321DefinitionText();

} // namespace qv
