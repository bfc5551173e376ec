#pragma once

#include "Arguments.h"
#include "Session.h"

#include <ostream>
#include <string>
#include <vector>

// The "--show" sections that follow the display in the output of "keys" and "run".

namespace qv::cli {

// The values of every "--show" option, each one of "stack", "registers", "returns" and
// "state"; any other value is a usage error.
std::vector<std::string> TakeSections(TArguments& Args);

// Writes the sections in order: the rows of the operand-stack, register and return-stack
// windows, one per line (name, tab, value), or the whole document as a text state stream.
void WriteSections(const std::vector<std::string>& Sections, TSession& Session, std::ostream& Out);

// The help lines of the option.
inline constexpr std::string_view SectionsHelp =
    "  --show WHAT      after the display, print WHAT; may be given several times:\n"
    "                   stack      the operand stack (T, Z, Y, X, X1 on the B3-34 family)\n"
    "                   registers  the registers (0 .. 9, A .. E)\n"
    "                   returns    the return stack: S (its index), then 0 .. 4\n"
    "                   (one row per line: the name, a tab, the value; numbers in the\n"
    "                   register form of the register window, \"$...\" for a raw record)\n"
    "                   state      the whole document as a text state stream\n";

} // namespace qv::cli
