/*
 * Builds the B3-21 table from three constexpr row makers and answers lookups on it. A plain row
 * matches its own code; a register row matches Code + 16 * r for each r below B321RegisterCount.
 * Naming and grouping both go through that one lookup.
 */
#include "program/B321CommandSet.h"

#include "platform/Text.h"

#include <algorithm>

namespace qv {

namespace {

using enum TB334Group;

// A one-step row; Forms defaults to three empty spellings.
constexpr TB321Command Step(std::uint8_t Code, TB334Group Group, std::string_view Name,
                            std::array<std::string_view, 3> Forms = {})
{
    return {Code, TB334Shape::Single, Group, Name, Forms};
}

// Every row that takes an address step falls in the Control group.
constexpr TB321Command Jump(std::uint8_t Code, std::string_view Name, std::array<std::string_view, 3> Forms = {})
{
    return {Code, TB334Shape::Address, Control, Name, Forms};
}

constexpr TB321Command Registers(std::uint8_t Code, std::string_view Name, std::array<std::string_view, 3> Forms)
{
    return {Code, TB334Shape::Registers, Register, Name, Forms};
}

} // namespace

// Each row: code, group, listing name, further forms: Latin transliterations of the
// Cyrillic letters that look like no Latin one, the English "R/S", the arrows of the
// register rotations written with ASCII.
const std::array<TB321Command, 43> B321Commands{{
    Registers(0x01, "П", {"P"}),
    Registers(0x02, "ИП", {"IP"}),
    Step(0x03, Function, "SINCOS"),
    Step(0x04, Entry, "0"),
    Step(0x06, Entry, "^"),
    Step(0x13, Function, "LN"),
    Step(0x14, Entry, "1"),
    Step(0x16, Entry, "XY"),
    Step(0x23, Function, "PI"),
    Step(0x24, Entry, "2"),
    Step(0x26, Entry, "*"),
    Step(0x33, Function, "EXP"),
    Step(0x34, Entry, "3"),
    Step(0x36, Entry, "/"),
    Step(0x38, Function, "X**Y"),
    Step(0x39, Entry, "КНОП", {"KNOP"}),
    Step(0x43, Entry, "O→", {"O->"}),
    Step(0x44, Entry, "4"),
    Step(0x45, Function, "1/X"),
    Step(0x46, Entry, ".", {","}),
    Step(0x48, Control, "В/0", {"В/О", "V/0"}),
    Jump(0x49, "X>=0"),
    Step(0x53, Entry, "O←", {"O<-"}),
    Step(0x54, Entry, "5"),
    Step(0x55, Function, "SQR"),
    Step(0x56, Entry, "/-/"),
    Jump(0x58, "БП", {"BP"}),
    Jump(0x59, "X=0"),
    Step(0x64, Entry, "6"),
    Step(0x65, Function, "SQRT"),
    Step(0x66, Entry, "ВП", {"VP"}),
    Jump(0x68, "ПП", {"PP"}),
    Jump(0x69, "X<0"),
    Step(0x74, Entry, "7"),
    Step(0x76, Entry, "СХ", {"CX"}),
    Step(0x78, Control, "С/П", {"S/P", "R/S"}),
    Jump(0x79, "X<>0"),
    Step(0x83, Function, "COS"),
    Step(0x84, Entry, "8"),
    Step(0x86, Entry, "-"),
    Step(0x93, Function, "SIN"),
    Step(0x94, Entry, "9"),
    Step(0x96, Entry, "+"),
}};

const TB321Command* FindB321Command(std::uint8_t Code)
{
    // A linear search in table order, in which the first matching row wins.
    const auto found = std::find_if(B321Commands.begin(), B321Commands.end(), [Code](const TB321Command& Row) {
        if (Row.Shape != TB334Shape::Registers)
            return Code == Row.Code;
        // A register row's Code is the low digit (1 for П, 2 for ИП), and the high digit is the
        // register. So 0x51 matches П as register 5, while 0x91 matches no row, because 9 is not
        // below B321RegisterCount.
        return (Code & 0x0F) == Row.Code && (Code >> 4) < B321RegisterCount;
    });
    return found == B321Commands.end() ? nullptr : &*found;
}

std::string B321CommandName(std::uint8_t Code)
{
    const TB321Command* row = FindB321Command(Code);
    if (!row)
        return {HexDigitChar(Code >> 4), HexDigitChar(Code)};
    std::string name(row->Name);
    // Here the register is the high digit: 0x52 gives "ИП5".
    if (row->Shape == TB334Shape::Registers)
        name += HexDigitChar(Code >> 4);
    return name;
}

TB334Group B321CommandGroup(std::uint8_t Code)
{
    const TB321Command* row = FindB321Command(Code);
    // Unnamed codes get Nothing, the group of commands that do nothing.
    return row ? row->Group : Nothing;
}

} // namespace qv
