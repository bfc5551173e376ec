#pragma once

#include "program/B334CommandSet.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The command set of the B3-21 in one table, in the shape of the B3-34 family's
// (B334CommandSet.h): every command's code (16 * row + column of the key table), its name
// in a program listing, the other forms the assembler takes for it and its group. The
// assembler reads the table, and the build writes the disassembler definition file
// B3-21.dis from it (B321DefinitionText).

namespace qv {

// The registers the B3-21 stores into and recalls from: 0..8, register r in row r.
inline constexpr int B321RegisterCount = 9;

// One row of the command set. Texts are UTF-8.
struct TB321Command {
    // For a register row, the code of register 0; register r is Code + 16 * r.
    std::uint8_t Code;
    // Single, Address (followed by an address step) or Registers (П and ИП).
    TB334Shape Shape;
    TB334Group Group;
    // The name a listing gives; a register row's name is followed directly by the
    // register's digit ("П" and "П5").
    std::string_view Name;
    // Further forms the assembler takes, used like Name; unused ones empty.
    std::array<std::string_view, 3> Forms;
};

// The 43 rows in code order. A code no row names does nothing and has no name.
extern const std::array<TB321Command, 43> B321Commands;

// The row that names Code, or null.
const TB321Command* FindB321Command(std::uint8_t Code);

// The text of Code in a listing: its row's name, followed by the register for a register
// row; the two hexadecimal digits of Code ("1F") for a code no row names.
std::string B321CommandName(std::uint8_t Code);

// The group of Code: its row's group, Nothing for a code no row names.
TB334Group B321CommandGroup(std::uint8_t Code);

} // namespace qv
