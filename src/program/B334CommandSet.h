#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The command set of the B3-34 family (B3-34, MK-61, MK-52, MK-54, MK-56) in one table:
// every command's code, its name in a program listing, the language key that describes
// it, the other forms the assembler takes for it, and its group. The assembler, the
// describer and the command table window read the table, and the build writes the
// disassembler definition files B3-34.dis and MK-61.dis from it (B334DefinitionText).
// The command table's legends come from the keys of the family's face (B334Keys.h).

namespace qv {

// What a command does, as far as a listing tells it by colour.
enum class TB334Group : std::uint8_t {
    Entry,     // number entry, stack and arithmetic
    Function,  // elementary functions
    Register,  // store and recall
    Control,   // jumps, calls, loops, stop and return
    Error,     // ends in the error display
    Nothing,   // does nothing
};

// How many codes a row names and how many steps its command takes.
enum class TB334Shape : std::uint8_t {
    Single,     // one code, one step
    Address,    // one code, followed by an address step
    Registers,  // 16 codes, Code + register 0..F; register F does nothing
};

// One row of the command set. Texts are UTF-8.
struct TB334Command {
    std::uint8_t Code;
    TB334Shape Shape;
    TB334Group Group;
    // The name a listing gives; a register row's name is followed directly by the
    // register's hexadecimal digit ("П" and "П5").
    std::string_view Name;
    // The language key of the command's description ("SSin"); a register row's key is
    // followed by the key of the register ("SStore" and "SR5"), and the assembler takes
    // it as a form of the name, followed by the register digit.
    std::string_view Key;
    // Further forms the assembler takes, used like Name; unused ones empty.
    std::array<std::string_view, 2> Forms;
    // For register rows: the name printed on the MK-61, after which the register may
    // follow a blank ("П→x" and "П→x 5"); empty for the others.
    std::string_view Mk61Name;
    // One of the K functions the MK-61 and MK-52 add; the other models end in the error
    // display on it or do nothing.
    bool Mk61Function;
};

// The 80 rows in code order. A code no row names does nothing and has no name.
extern const std::array<TB334Command, 80> B334Commands;

// The row that names Code, or null.
const TB334Command* FindB334Command(std::uint8_t Code);

// The text of Code in a listing: its row's name, followed by the register for a register
// row; the two hexadecimal digits of Code ("1F") for a code no row names.
std::string B334CommandName(std::uint8_t Code);

// The text of Code in the command table, as keyed on the B3-34's face: the legend of the
// key that gives it, after "F " for an F meaning and "К" for a K meaning ("F sin⁻¹",
// "КНОП"); a register command's legend is followed by the register ("П" and "ПА",
// "Кx≠0 " and "Кx≠0 А", the registers А, В, С and Е in Cyrillic letters, D Latin). Where
// the table deliberately differs from the face, a patch says so: blank for the K codes
// that only end in an error or do nothing on the B3-34 (K+ … K↔, K1, K2), and the K codes
// of the point, sign, exponent and clear keys named by the registers those keys stand
// for ("КА" … "КD"). Empty for a code no row names, for Y, which no key gives, and for
// register F.
std::string B334CommandLegend(std::uint8_t Code);

// The group of Code: its row's group, Nothing for register F of a register row and for a
// code no row names.
TB334Group B334CommandGroup(std::uint8_t Code);

} // namespace qv
