/*
 * Writes the B3-21 disassembler definition as text. It consists of a header line, the syntax
 * block, a command section built code by code from the command set, and two states of 16 entries
 * each, one for each hexadecimal digit of the address step.
 */
#include "program/B321Definition.h"

#include "platform/Text.h"
#include "program/B321CommandSet.h"
#include "program/DefinitionText.h"

#include <string_view>

namespace qv {

namespace {

// The state reading one half of an address step: digit d gives the text Text(d).
template <typename TText>
void AppendAddressHalf(std::string& Text, char LabelPrefix, std::string_view Next, TText DigitText)
{
    // One entry per value of a four-bit half, labelled with the prefix plus the hexadecimal digit,
    // coloured as Control and leading on to state Next.
    for (int digit = 0; digit < 16; ++digit) {
        const std::string label{LabelPrefix, HexDigitChar(digit)};
        AppendDefinitionEntry(Text, label, DefinitionBits(digit, 4), DigitText(digit), Next,
                              DefinitionColour(TB334Group::Control));
    }
}

} // namespace

std::string B321DefinitionText()
{
    std::string text("; Disassembler of the B3-21: codes are row and column, 16 * row + column.\n");
    text += DefinitionSyntax;
    AppendCommandSection(text, [](std::uint8_t Code) {
        const TB321Command* row = FindB321Command(Code);
        // The second field is true only for Address rows. Unnamed codes get their hexadecimal name
        // and the colour of Nothing.
        return TDefinitionEntry{B321CommandName(Code), row && row->Shape == TB334Shape::Address,
                                DefinitionColour(B321CommandGroup(Code))};
    });
    text += "\n; The address step of a jump or call: the code of row r and column c is the address\n"
            "; r, c - 1; \"?\" marks a row or column no key gives.\n[Address]\n";
    AppendAddressHalf(text, 'R', "AddressColumn",
                      [](int Digit) { return Digit <= 9 ? std::string(1, HexDigitChar(Digit)) : std::string("?"); });
    text += "\n[AddressColumn]\n";
    AppendAddressHalf(text, 'C', "Command", [](int Digit) {
        // The column is shifted down by one, undoing the + 1 of TAssemblerB321::AssembleAddress.
        // Code 0x22 reads row "2", then column "1", for the address "21"; columns 0 and A..F give
        // "?".
        return Digit >= 1 && Digit <= 9 ? std::string(1, HexDigitChar(Digit - 1)) : std::string("?");
    });
    return text;
}

} // namespace qv
