/*
 * Holds the B3-34 family's 80-row command table, built by constexpr row makers, and derives from
 * it each code's listing name, group and command-table legend. A lookup matches a plain row on its
 * exact code and a register row on the high digit, the low digit being the register. Legends come
 * from the face's keys (B334Keys) through KeyGiving, except where LegendPatches, consulted first,
 * overrides them.
 */
#include "program/B334CommandSet.h"

#include "models/B334Keys.h"
#include "platform/Text.h"

#include <algorithm>

namespace qv {

namespace {

using enum TB334Group;

// A one-step row with up to two further forms; never an MK-61 K function.
constexpr TB334Command Step(std::uint8_t Code, TB334Group Group, std::string_view Name, std::string_view Key,
                            std::string_view Form = {}, std::string_view SecondForm = {})
{
    return {Code, TB334Shape::Single, Group, Name, Key, {Form, SecondForm}, {}, false};
}

// An MK-61 K function: one step, no further forms, and Mk61Function set.
constexpr TB334Command KFunction(std::uint8_t Code, TB334Group Group, std::string_view Name, std::string_view Key)
{
    return {Code, TB334Shape::Single, Group, Name, Key, {}, {}, true};
}

// Address rows all fall in the Control group and take at most one further form.
constexpr TB334Command Jump(std::uint8_t Code, std::string_view Name, std::string_view Key,
                            std::string_view Form = {})
{
    return {Code, TB334Shape::Address, Control, Name, Key, {Form, {}}, {}, false};
}

// Only register rows carry an MK-61 name. Forms has no default, so each row either states its
// Latin spelling or leaves it empty.
constexpr TB334Command Registers(std::uint8_t Code, TB334Group Group, std::string_view Name, std::string_view Key,
                                 std::array<std::string_view, 2> Forms, std::string_view Mk61Name = {})
{
    return {Code, TB334Shape::Registers, Group, Name, Key, Forms, Mk61Name, false};
}

// The registers as the command table names them: А, В, С and Е Cyrillic, D Latin.
constexpr std::array<std::string_view, 15> RegisterLegends{"0", "1", "2", "3", "4", "5", "6", "7",
                                                           "8", "9", "А", "В", "С", "D", "Е"};

// Where the command table deliberately differs from the face (B334CommandLegend).
struct TLegendPatch {
    std::uint8_t Code;
    std::string_view Legend;
};

// Consulted before the command table, so a patch wins over any key. An empty legend leaves the
// code blank in the table.
constexpr std::array<TLegendPatch, 11> LegendPatches{{
    {0x26, ""}, {0x27, ""}, {0x28, ""}, {0x29, ""}, {0x2A, ""}, {0x55, ""}, {0x56, ""},
    {0x37, "КА"}, {0x38, "КВ"}, {0x39, "КС"}, {0x3A, "КD"},
}};

// The first key of the face whose meaning (a member of TKey) gives Code, or null.
const TKey* KeyGiving(TKeyMeaning TKey::*Meaning, int Code, TKeyAction Action = TKeyAction::Command)
{
    for (const TKey& key : B334Keys) {
        const TKeyMeaning& meaning = key.*Meaning;
        if (meaning.Code == Code &&
            (meaning.Action == Action || (Action == TKeyAction::Command && meaning.Action == TKeyAction::Address)))
            return &key;
    }
    return nullptr;
}

// The legend of the one-step or jump command Code as keyed on the face.
std::string KeyedLegend(int Code)
{
    if (const TKey* key = KeyGiving(&TKey::Plain, Code))
        return std::string(key->Legend);
    // An F meaning with an empty FLegend is passed over, falling through to the K meaning.
    if (const TKey* key = KeyGiving(&TKey::F, Code); key && !key->FLegend.empty())
        return "F " + std::string(key->FLegend);
    // A K meaning without its own legend borrows the key's plain legend after "К".
    if (const TKey* key = KeyGiving(&TKey::K, Code))
        return "К" + std::string(key->KLegend.empty() ? key->Legend : key->KLegend);
    return {};
}

// The legend of the register command group Group (the code's high digit) as keyed: a
// store or recall key, or К before a control key, which names the jump, call or
// condition the key gives (its condition after F, followed by a blank).
std::string KeyedRegisterLegend(int Group)
{
    if (const TKey* key = KeyGiving(&TKey::Plain, Group, TKeyAction::Register))
        return std::string(key->Legend);
    const TKey* key = KeyGiving(&TKey::K, Group, TKeyAction::Register);
    if (!key)
        return {};
    // When the key's plain meaning is itself a register or address action, "К" plus the plain
    // legend names the command. Otherwise the F legend names the condition, and a blank separates
    // it from the register that follows.
    const bool named = key->Plain.Action == TKeyAction::Register || key->Plain.Action == TKeyAction::Address;
    return named ? "К" + std::string(key->Legend) : "К" + std::string(key->FLegend) + " ";
}

} // namespace

// Each row: code, group, listing name, language key, further forms. The forms beside the
// names: Latin transliterations of the Cyrillic letters that look like no Latin one, the
// English "R/S", and x² as typed without the superscript.
const std::array<TB334Command, 80> B334Commands{{
    Step(0x00, Entry, "0", "SZero"),
    Step(0x01, Entry, "1", "SOne"),
    Step(0x02, Entry, "2", "STwo"),
    Step(0x03, Entry, "3", "SThree"),
    Step(0x04, Entry, "4", "SFour"),
    Step(0x05, Entry, "5", "SFive"),
    Step(0x06, Entry, "6", "SSix"),
    Step(0x07, Entry, "7", "SSeven"),
    Step(0x08, Entry, "8", "SEight"),
    Step(0x09, Entry, "9", "SNine"),
    Step(0x0A, Entry, ".", "SPoint", ","),
    Step(0x0B, Entry, "/-/", "SSign"),
    Step(0x0C, Entry, "ВП", "SExponent", "VP"),
    Step(0x0D, Entry, "СХ", "SClear"),
    Step(0x0E, Entry, "^", "SUp"),
    Step(0x0F, Entry, "FВХ", "SRestore"),
    Step(0x10, Entry, "+", "SPlus"),
    Step(0x11, Entry, "-", "SMinus"),
    Step(0x12, Entry, "*", "SMultiply"),
    Step(0x13, Entry, "/", "SDivide"),
    Step(0x14, Entry, "XY", "SExchange"),
    Step(0x15, Function, "X**10", "SPower10"),
    Step(0x16, Function, "EXP", "SExp"),
    Step(0x17, Function, "LG", "SLg"),
    Step(0x18, Function, "LN", "SLn"),
    Step(0x19, Function, "ARCSIN", "SArcsin"),
    Step(0x1A, Function, "ARCCOS", "SArccos"),
    Step(0x1B, Function, "ARCTG", "SArctg"),
    Step(0x1C, Function, "SIN", "SSin"),
    Step(0x1D, Function, "COS", "SCos"),
    Step(0x1E, Function, "TG", "STg"),
    Step(0x20, Function, "PI", "SPi"),
    Step(0x21, Function, "SQRT", "SSqrt"),
    Step(0x22, Function, "SQR", "SSqr", "x2"),
    Step(0x23, Function, "1/X", "SInverse"),
    Step(0x24, Function, "X**Y", "SPower"),
    Step(0x25, Entry, "FO", "SRotate"),
    KFunction(0x26, Error, "K+", "SKPlus"),
    Step(0x27, Error, "K-", "SKMinus"),
    Step(0x28, Error, "K*", "SKMultiply"),
    Step(0x29, Error, "K/", "SKDivide"),
    KFunction(0x2A, Error, "KXY", "SKExchange"),
    KFunction(0x30, Error, "K3", "SK3"),
    KFunction(0x31, Error, "K4", "SK4"),
    KFunction(0x32, Error, "K5", "SK5"),
    KFunction(0x33, Error, "K6", "SK6"),
    KFunction(0x34, Error, "K7", "SK7"),
    KFunction(0x35, Error, "K8", "SK8"),
    KFunction(0x36, Error, "K9", "SK9"),
    KFunction(0x37, Error, "KA", "SKA"),
    KFunction(0x38, Error, "KB", "SKB"),
    KFunction(0x39, Error, "KC", "SKC"),
    KFunction(0x3A, Error, "KD", "SKD"),
    KFunction(0x3B, Nothing, "K^", "SKUp"),
    Step(0x3E, Entry, "Y", "SY"),
    Registers(0x40, Register, "П", "SStore", {"P"}, "x→П"),
    Step(0x50, Control, "С/П", "SRunStop", "S/P", "R/S"),
    Jump(0x51, "БП", "SGoto", "BP"),
    Step(0x52, Control, "В/0", "SReturn"),
    Jump(0x53, "ПП", "SGosub", "PP"),
    Step(0x54, Entry, "КНОП", "SKNop", "KNOP"),
    Step(0x55, Entry, "K1", "SK1"),
    Step(0x56, Entry, "K2", "SK2"),
    Jump(0x57, "FX<>0", "SXNotEqual0"),
    Jump(0x58, "FL2", "SL2"),
    Jump(0x59, "FX>=0", "SXNotLess0"),
    Jump(0x5A, "FL3", "SL3"),
    Jump(0x5B, "FL1", "SL1"),
    Jump(0x5C, "FX<0", "SXLess0"),
    Jump(0x5D, "FL0", "SL0"),
    Jump(0x5E, "FX=0", "SXEqual0"),
    Registers(0x60, Register, "ИП", "SRecall", {"IP"}, "П→x"),
    Registers(0x70, Control, "КХ<>0", "SKXNotEqual0", {}),
    Registers(0x80, Control, "КБП", "SKGoto", {"KBP"}),
    Registers(0x90, Control, "КХ>=0", "SKXNotLess0", {}),
    Registers(0xA0, Control, "КПП", "SKGosub", {"KPP"}),
    Registers(0xB0, Register, "КП", "SKStore", {"KP"}, "К x→П"),
    Registers(0xC0, Control, "КХ<0", "SKXLess0", {}),
    Registers(0xD0, Register, "КИП", "SKRecall", {"KIP"}, "К П→x"),
    Registers(0xE0, Control, "КХ=0", "SKXEqual0", {}),
}};

const TB334Command* FindB334Command(std::uint8_t Code)
{
    const auto found = std::find_if(B334Commands.begin(), B334Commands.end(), [Code](const TB334Command& Row) {
        // For example, 0x6A matches the ИП row at 0x60 as register A, while 0x5A matches only its
        // exact row, FL3.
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
    // The register is the low digit, so 0x45 gives "П5". Register F still gets a name here, though
    // its group is Nothing.
    if (row->Shape == TB334Shape::Registers)
        name += HexDigitChar(Code);
    return name;
}

std::string B334CommandLegend(std::uint8_t Code)
{
    // Patches come first, so codes such as 0x26 stay blank even though a row names them.
    for (const TLegendPatch& patch : LegendPatches)
        if (patch.Code == Code)
            return std::string(patch.Legend);
    const TB334Command* row = FindB334Command(Code);
    if (!row)
        return {};
    // One-step and jump codes take the legend of the key that gives the code itself.
    if (row->Shape != TB334Shape::Registers)
        return KeyedLegend(Code);
    const std::size_t reg = Code & 0x0F;
    // Register F falls outside RegisterLegends and gives an empty legend.
    if (reg >= RegisterLegends.size())
        return {};
    // For 0x6A, this is the prefix of high digit 6 followed by the Cyrillic А.
    return KeyedRegisterLegend(Code >> 4) + std::string(RegisterLegends[reg]);
}

TB334Group B334CommandGroup(std::uint8_t Code)
{
    const TB334Command* row = FindB334Command(Code);
    // Register F of a register row is Nothing (0x4F, for example), while 0x4E keeps the row's
    // Register group.
    if (!row || (row->Shape == TB334Shape::Registers && (Code & 0x0F) == 0x0F))
        return Nothing;
    return row->Group;
}

} // namespace qv
