#pragma once

#include <string>

// The disassembler definition files of the B3-34 family, written from its command set
// (B334CommandSet.h). The build writes them beside the configurations that name them.

namespace qv {

// Which models a definition file serves.
enum class TB334Listing {
    B334,  // the B3-34, MK-54 and MK-56
    MK61,  // the MK-61 and MK-52, which show their K functions in purple
};

// The definition file in the syntax TUniDisassembler reads (UTF-8, lines ending in LF):
// the state [Command] with one entry per code 0..255, giving the code's name and the
// colour of its group (black entry, teal function, green register, blue control, red
// error, gray nothing), and leading address commands on to the states [Address] and
// [AddressLow], which read the two hexadecimal digits of the address step.
std::string B334DefinitionText(TB334Listing Listing);

} // namespace qv
