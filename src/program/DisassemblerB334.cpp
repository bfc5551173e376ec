/*
 * Describes commands of the B3-34 family by looking up each code's row in the command set and
 * joining language texts. The text is the row's key, then a register-digit key for register
 * commands or address-digit keys taken from the following step for address commands.
 */
#include "program/DisassemblerB334.h"

#include "platform/Text.h"
#include "platform/TextLookup.h"
#include "program/B334CommandSet.h"

namespace qv {

namespace {

// The text of the key "S" + Prefix + the hexadecimal digit: SR0 .. SRF, SA0 .. SAF.
std::string DigitText(char Prefix, int Digit)
{
    // For example, 'R' and 5 give the key "SR5".
    return GetText(std::string("S") + Prefix + HexDigitChar(Digit));
}

} // namespace

std::string DescribeB334Command(std::uint8_t Code)
{
    const TB334Command* row = FindB334Command(Code);
    if (!row)
        return {};
    std::string text = GetText(row->Key);
    if (row->Shape == TB334Shape::Registers)
        text += DigitText('R', Code & 0x0F);
    return text;
}

void TDisassemblerB334::Disassemble(TProgramBytes& Code, std::string& Text)
{
    Text = "???";
    if (Code.empty())
        return;
    const TB334Command* row = FindB334Command(Code.front());
    if (!row)
        return;
    Text = DescribeB334Command(Code.front());
    if (row->Shape == TB334Shape::Address) {
        if (Code.size() < 2)
            Text += " ??";
        else
            Text += " " + DigitText('A', Code[1] >> 4) + DigitText('A', Code[1]);
    }
    // Only the command step is removed; the address step stays for the caller.
    Code.erase(Code.begin());
}

} // namespace qv
