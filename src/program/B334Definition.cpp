/*
 * Builds the text of a disassembler definition file for one listing of the B3-34 family. The text
 * has a header and syntax comment, then the [Command] state with one entry per code taken from the
 * command set, then two states that each read one hexadecimal digit of an address step. Entries of
 * address commands lead to [Address], which leads on to [AddressLow], which returns to [Command].
 */
#include "program/B334Definition.h"

#include "platform/Text.h"
#include "program/B334CommandSet.h"
#include "program/DefinitionText.h"

#include <string_view>

namespace qv {

namespace {

// The state reading one hexadecimal digit of an address step.
void AppendAddressDigit(std::string& Text, char LabelPrefix, std::string_view Next)
{
    // There are sixteen entries, one per 4-bit value, so every half of an address step matches;
    // the label prefix keeps the two states' labels apart ("H0".."HF" against "L0".."LF").
    for (int digit = 0; digit < 16; ++digit) {
        const std::string hex(1, HexDigitChar(digit));
        AppendDefinitionEntry(Text, LabelPrefix + hex, DefinitionBits(digit, 4), hex, Next,
                              DefinitionColour(TB334Group::Control));
    }
}

} // namespace

std::string B334DefinitionText(TB334Listing Listing)
{
    const bool mk61 = Listing == TB334Listing::MK61;
    std::string text(mk61 ? "; Disassembler of the MK-61 and MK-52.\n" : "; Disassembler of the B3-34, MK-54 and MK-56.\n");
    text += DefinitionSyntax;
    text += mk61 ? "; The K codes 0x26, 0x2A and 0x30..0x3B are the extra functions (purple).\n"
                 : "; The K codes 0x26..0x2A and 0x30..0x3A end in an error on these models.\n";
    AppendCommandSection(text, [mk61](std::uint8_t Code) {
        const TB334Command* row = FindB334Command(Code);
        // Purple goes only to rows flagged Mk61Function, and only in the MK61 listing; every other
        // code takes its group colour. A code with no row still gets an entry, but never leads to
        // [Address].
        return TDefinitionEntry{B334CommandName(Code), row && row->Shape == TB334Shape::Address,
                                mk61 && row && row->Mk61Function ? "clPurple" : DefinitionColour(B334CommandGroup(Code))};
    });
    text += "\n; The address step of a jump, call or loop: its two digits as keyed.\n[Address]\n";
    // The high digit is read first because the bits are matched most significant first.
    AppendAddressDigit(text, 'H', "AddressLow");
    text += "\n[AddressLow]\n";
    AppendAddressDigit(text, 'L', "Command");
    return text;
}

} // namespace qv
