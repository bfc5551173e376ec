/*
 * Holds the pieces that every definition file shares: a fixed syntax comment, the mapping from
 * command groups to colours, and the formatting of an entry line. AppendCommandSection calls the
 * supplied function once for each code to fill the [Command] state. Callers append any further
 * states after that section.
 */
#include "program/DefinitionText.h"

#include "platform/Text.h"

namespace qv {

const std::string_view DefinitionSyntax =
    "; Each section is a state of the disassembler, [Command] the one every command starts in.\n"
    "; A line reads  label=bits, \"text\", next section, colour : the bits are matched against\n"
    "; the program, most significant bit first; the text goes into the listing; the next\n"
    "; section reads the following bits (back to [Command] when the command is complete).\n"
    "; Colours: black number entry, stack and arithmetic; teal functions; green register\n"
    "; commands; blue jumps, calls, loops and the stop and return commands; red commands\n"
    "; that end in an error; gray codes that do nothing (written as their two hexadecimal\n"
    "; digits when no key gives them).\n";

std::string_view DefinitionColour(TB334Group Group)
{
    // Nothing falls through to gray, as does any value outside the enumerators.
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

// For example, (5, 4) takes bits 3 to 0 and gives "0101". Bits of Value above Count are dropped,
// and a Count of 0 gives "".
std::string DefinitionBits(int Value, int Count)
{
    std::string bits;
    for (int bit = Count - 1; bit >= 0; --bit)
        bits += (Value >> bit) & 1 ? '1' : '0';
    return bits;
}

void AppendDefinitionEntry(std::string& Text, std::string_view Label, std::string_view Bits, std::string_view Name,
                           std::string_view Next, std::string_view Colour)
{
    // Fields are separated by ", " and the name is placed in double quotes.
    Text.append(Label).append("=").append(Bits).append(", \"").append(Name).append("\", ");
    Text.append(Next).append(", ").append(Colour).append("\n");
}

void AppendCommandSection(std::string& Text, const std::function<TDefinitionEntry(std::uint8_t Code)>& Entry)
{
    Text += "[Command]\n";
    // The loop counts with an int so it reaches 255 without wrapping. Code 0x5A, for example, gets
    // the label "5A" and the bits "01011010".
    for (int code = 0; code < 256; ++code) {
        const TDefinitionEntry entry = Entry(static_cast<std::uint8_t>(code));
        AppendDefinitionEntry(Text, std::string{HexDigitChar(code >> 4), HexDigitChar(code)}, DefinitionBits(code, 8),
                              entry.Name, entry.Address ? "Address" : "Command", entry.Colour);
    }
}

} // namespace qv
