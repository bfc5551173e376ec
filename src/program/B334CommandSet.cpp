#include "program/B334CommandSet.h"

#include "platform/Text.h"

#include <algorithm>

namespace qv {

namespace {

using enum TB334Group;

constexpr TB334Command Step(std::uint8_t Code, TB334Group Group, std::string_view Name, std::string_view Legend,
                            std::string_view Form = {}, std::string_view SecondForm = {})
{
    return {Code, TB334Shape::Single, Group, Name, Legend, {Form, SecondForm}, {}, false};
}

constexpr TB334Command KFunction(std::uint8_t Code, TB334Group Group, std::string_view Name, std::string_view Legend)
{
    return {Code, TB334Shape::Single, Group, Name, Legend, {}, {}, true};
}

constexpr TB334Command Jump(std::uint8_t Code, std::string_view Name, std::string_view Legend,
                            std::string_view Form = {})
{
    return {Code, TB334Shape::Address, Control, Name, Legend, {Form, {}}, {}, false};
}

constexpr TB334Command Registers(std::uint8_t Code, TB334Group Group, std::string_view Name, std::string_view Legend,
                                 std::array<std::string_view, 2> Forms, std::string_view Mk61Name = {})
{
    return {Code, TB334Shape::Registers, Group, Name, Legend, Forms, Mk61Name, false};
}

// The registers as the command table names them: А, В, С and Е Cyrillic, D Latin.
constexpr std::array<std::string_view, 15> RegisterLegends{"0", "1", "2", "3", "4", "5", "6", "7",
                                                           "8", "9", "А", "В", "С", "D", "Е"};

} // namespace

// Each row: code, group, listing name, command table legend, further forms. The legends
// write the functions and conditions with the symbols the keys carry on the face (π, √,
// x², 10ˣ, xʸ, ↔, x≠0, x≥0). The forms beside the names: Latin transliterations of the
// Cyrillic letters that look like no Latin one, the English "R/S", and the language keys of
// the register commands.
const std::array<TB334Command, 80> B334Commands{{
    Step(0x00, Entry, "0", "0"),
    Step(0x01, Entry, "1", "1"),
    Step(0x02, Entry, "2", "2"),
    Step(0x03, Entry, "3", "3"),
    Step(0x04, Entry, "4", "4"),
    Step(0x05, Entry, "5", "5"),
    Step(0x06, Entry, "6", "6"),
    Step(0x07, Entry, "7", "7"),
    Step(0x08, Entry, "8", "8"),
    Step(0x09, Entry, "9", "9"),
    Step(0x0A, Entry, ".", ",", ","),
    Step(0x0B, Entry, "/-/", "/-/"),
    Step(0x0C, Entry, "ВП", "ВП", "VP"),
    Step(0x0D, Entry, "СХ", "Сх"),
    Step(0x0E, Entry, "^", "^"),
    Step(0x0F, Entry, "FВХ", "F Вх"),
    Step(0x10, Entry, "+", "+"),
    Step(0x11, Entry, "-", "-"),
    Step(0x12, Entry, "*", "*"),
    Step(0x13, Entry, "/", "/"),
    Step(0x14, Entry, "XY", "↔"),
    Step(0x15, Function, "X**10", "F 10ˣ"),
    Step(0x16, Function, "EXP", "F exp"),
    Step(0x17, Function, "LG", "F lg"),
    Step(0x18, Function, "LN", "F ln"),
    Step(0x19, Function, "ARCSIN", "F arcsin"),
    Step(0x1A, Function, "ARCCOS", "F arccos"),
    Step(0x1B, Function, "ARCTG", "F arctg"),
    Step(0x1C, Function, "SIN", "F sin"),
    Step(0x1D, Function, "COS", "F cos"),
    Step(0x1E, Function, "TG", "F tg"),
    Step(0x20, Function, "PI", "F π"),
    Step(0x21, Function, "SQRT", "F √"),
    Step(0x22, Function, "SQR", "F x²"),
    Step(0x23, Function, "1/X", "F 1/x"),
    Step(0x24, Function, "X**Y", "F xʸ"),
    Step(0x25, Entry, "FO", "F ⟳"),
    KFunction(0x26, Error, "K+", ""),
    Step(0x27, Error, "K-", ""),
    Step(0x28, Error, "K*", ""),
    Step(0x29, Error, "K/", ""),
    KFunction(0x2A, Error, "KXY", ""),
    KFunction(0x30, Error, "K3", "К3"),
    KFunction(0x31, Error, "K4", "К4"),
    KFunction(0x32, Error, "K5", "К5"),
    KFunction(0x33, Error, "K6", "К6"),
    KFunction(0x34, Error, "K7", "К7"),
    KFunction(0x35, Error, "K8", "К8"),
    KFunction(0x36, Error, "K9", "К9"),
    KFunction(0x37, Error, "KA", "КА"),
    KFunction(0x38, Error, "KB", "КВ"),
    KFunction(0x39, Error, "KC", "КС"),
    KFunction(0x3A, Error, "KD", "КD"),
    KFunction(0x3B, Nothing, "K^", "К^"),
    Step(0x3E, Entry, "Y", ""),
    Registers(0x40, Register, "П", "П", {"SStore", "P"}, "x→П"),
    Step(0x50, Control, "С/П", "С/П", "S/P", "R/S"),
    Jump(0x51, "БП", "БП", "BP"),
    Step(0x52, Control, "В/0", "В/О"),
    Jump(0x53, "ПП", "ПП", "PP"),
    Step(0x54, Entry, "КНОП", "КНОП", "KNOP"),
    Step(0x55, Entry, "K1", ""),
    Step(0x56, Entry, "K2", ""),
    Jump(0x57, "FX<>0", "F x≠0"),
    Jump(0x58, "FL2", "FL2"),
    Jump(0x59, "FX>=0", "F x≥0"),
    Jump(0x5A, "FL3", "FL3"),
    Jump(0x5B, "FL1", "FL1"),
    Jump(0x5C, "FX<0", "F x<0"),
    Jump(0x5D, "FL0", "FL0"),
    Jump(0x5E, "FX=0", "F x=0"),
    Registers(0x60, Register, "ИП", "ИП", {"SRecall", "IP"}, "П→x"),
    Registers(0x70, Control, "КХ<>0", "Кх≠0 ", {"SKXNotEqual0"}),
    Registers(0x80, Control, "КБП", "КБП", {"SKGoto", "KBP"}),
    Registers(0x90, Control, "КХ>=0", "Кх≥0 ", {"SKXNotLess0"}),
    Registers(0xA0, Control, "КПП", "КПП", {"SKGosub", "KPP"}),
    Registers(0xB0, Register, "КП", "КП", {"SKStore", "KP"}, "К x→П"),
    Registers(0xC0, Control, "КХ<0", "Кх<0 ", {"SKXLess0"}),
    Registers(0xD0, Register, "КИП", "КИП", {"SKRecall", "KIP"}, "К П→x"),
    Registers(0xE0, Control, "КХ=0", "Кх=0 ", {"SKXEqual0"}),
}};

const TB334Command* FindB334Command(std::uint8_t Code)
{
    const auto found = std::find_if(B334Commands.begin(), B334Commands.end(), [Code](const TB334Command& Row) {
        return Row.Shape == TB334Shape::Registers ? (Code & 0xF0) == Row.Code : Code == Row.Code;
    });
    return found == B334Commands.end() ? nullptr : &*found;
}

std::string B334CommandName(std::uint8_t Code)
{
    const TB334Command* row = FindB334Command(Code);
    if (!row)
        return {HexDigitChar(Code >> 4), HexDigitChar(Code)};
    std::string name(row->Name);
    if (row->Shape == TB334Shape::Registers)
        name += HexDigitChar(Code);
    return name;
}

std::string B334CommandLegend(std::uint8_t Code)
{
    const TB334Command* row = FindB334Command(Code);
    if (!row || row->Legend.empty())
        return {};
    if (row->Shape != TB334Shape::Registers)
        return std::string(row->Legend);
    const std::size_t reg = Code & 0x0F;
    if (reg >= RegisterLegends.size())
        return {};
    return std::string(row->Legend) + std::string(RegisterLegends[reg]);
}

TB334Group B334CommandGroup(std::uint8_t Code)
{
    const TB334Command* row = FindB334Command(Code);
    if (!row || (row->Shape == TB334Shape::Registers && (Code & 0x0F) == 0x0F))
        return Nothing;
    return row->Group;
}

} // namespace qv
