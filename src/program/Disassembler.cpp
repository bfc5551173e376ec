/*
 * Gives the base describer's fixed "?" and leaves Code untouched.
 */
#include "program/Disassembler.h"

namespace qv {

void TDisassembler::Disassemble(TProgramBytes&, std::string& Text)
{
    Text.assign(1, '?');
}

} // namespace qv
