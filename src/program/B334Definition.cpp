#include "program/B334Definition.h"

#include "platform/Text.h"
#include "program/B334CommandSet.h"

#include <string_view>

namespace qv {

namespace {

constexpr std::string_view Syntax =
    "; Each section is a state of the disassembler, [Command] the one every command starts in.\n"
    "; A line reads  label=bits, \"text\", next section, colour : the bits are matched against\n"
    "; the program, most significant bit first; the text goes into the listing; the next\n"
    "; section reads the following bits (back to [Command] when the command is complete).\n"
    "; Colours: black number entry, stack and arithmetic; teal functions; green register\n"
    "; commands; blue jumps, calls, loops and the stop and return commands; red commands\n"
    "; that end in an error; gray codes that do nothing (written as their two hexadecimal\n"
    "; digits when no key gives them).\n";

std::string_view ColourIdent(TB334Group Group)
{
    switch (Group) {
    case TB334Group::Entry: return "clBlack";
    case TB334Group::Function: return "clTeal";
    case TB334Group::Register: return "clGreen";
    case TB334Group::Control: return "clBlue";
    case TB334Group::Error: return "clRed";
    case TB334Group::Nothing: break;
    }
    return "clGray";
}

// The Count low bits of Value, most significant first.
std::string Bits(int Value, int Count)
{
    std::string bits;
    for (int bit = Count - 1; bit >= 0; --bit)
        bits += (Value >> bit) & 1 ? '1' : '0';
    return bits;
}

void AppendEntry(std::string& Text, std::string_view Label, std::string_view Bits, std::string_view Name,
                 std::string_view Next, std::string_view Colour)
{
    Text.append(Label).append("=").append(Bits).append(", \"").append(Name).append("\", ");
    Text.append(Next).append(", ").append(Colour).append("\n");
}

// The state reading one hexadecimal digit of an address step.
void AppendAddressDigit(std::string& Text, char LabelPrefix, std::string_view Next)
{
    for (int digit = 0; digit < 16; ++digit) {
        const std::string hex(1, HexDigitChar(digit));
        AppendEntry(Text, LabelPrefix + hex, Bits(digit, 4), hex, Next, ColourIdent(TB334Group::Control));
    }
}

} // namespace

std::string B334DefinitionText(TB334Listing Listing)
{
    const bool mk61 = Listing == TB334Listing::MK61;
    std::string text(mk61 ? "; Disassembler of the MK-61 and MK-52.\n" : "; Disassembler of the B3-34, MK-54 and MK-56.\n");
    text += Syntax;
    text += mk61 ? "; The K codes 0x26, 0x2A and 0x30..0x3B are the extra functions (purple).\n"
                 : "; The K codes 0x26..0x2A and 0x30..0x3A end in an error on these models.\n";
    text += "[Command]\n";
    for (int code = 0; code < 256; ++code) {
        const auto byte = static_cast<std::uint8_t>(code);
        const std::string label{HexDigitChar(code >> 4), HexDigitChar(code)};
        const TB334Command* row = FindB334Command(byte);
        const bool address = row && row->Shape == TB334Shape::Address;
        const std::string_view colour =
            mk61 && row && row->Mk61Function ? "clPurple" : ColourIdent(B334CommandGroup(byte));
        AppendEntry(text, label, Bits(code, 8), B334CommandName(byte),
                    address ? "Address" : "Command", colour);
    }
    text += "\n; The address step of a jump, call or loop: its two digits as keyed.\n[Address]\n";
    AppendAddressDigit(text, 'H', "AddressLow");
    text += "\n[AddressLow]\n";
    AppendAddressDigit(text, 'L', "Command");
    return text;
}

} // namespace qv
