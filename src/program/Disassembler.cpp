#include "program/Disassembler.h"

namespace qv {

void TDisassembler::Disassemble(TProgramBytes&, std::string& Text)
{
    Text = "?";
}

} // namespace qv
