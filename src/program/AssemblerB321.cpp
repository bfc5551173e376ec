#include "program/AssemblerB321.h"

#include <array>

namespace qv {

namespace {

struct TB321Command {
    std::uint8_t Code;
    std::array<std::string_view, 3> Names;
};

// The commands with their names: the listing's, then Latin and key forms.
constexpr std::array<TB321Command, 41> B321Commands{{
    {0x03, {"SINCOS"}},       {0x04, {"0"}},           {0x06, {"^"}},
    {0x13, {"LN"}},           {0x14, {"1"}},           {0x16, {"XY"}},
    {0x23, {"PI"}},           {0x24, {"2"}},           {0x26, {"*"}},
    {0x33, {"EXP"}},          {0x34, {"3"}},           {0x36, {"/"}},
    {0x38, {"X**Y"}},         {0x39, {"КНОП", "KNOP"}}, {0x43, {"O→", "O->"}},
    {0x44, {"4"}},            {0x45, {"1/X"}},         {0x46, {".", ","}},
    {0x48, {"В/0", "В/О", "V/0"}}, {0x49, {"X>=0"}},   {0x53, {"O←", "O<-"}},
    {0x54, {"5"}},            {0x55, {"SQR"}},         {0x56, {"/-/"}},
    {0x58, {"БП", "BP"}},     {0x59, {"X=0"}},         {0x64, {"6"}},
    {0x65, {"SQRT"}},         {0x66, {"ВП", "VP"}},    {0x68, {"ПП", "PP"}},
    {0x69, {"X<0"}},          {0x74, {"7"}},           {0x76, {"СХ", "CX"}},
    {0x78, {"С/П", "S/P", "R/S"}}, {0x79, {"X<>0"}},   {0x83, {"COS"}},
    {0x84, {"8"}},            {0x86, {"-"}},           {0x93, {"SIN"}},
    {0x94, {"9"}},            {0x96, {"+"}},
}};

} // namespace

void TAssemblerB321::Assemble(std::string_view Text, TProgramBytes& Code)
{
    Code.clear();
    std::string mnemonic;
    NormalizeMnemonic(Text, mnemonic);
    if (mnemonic.empty())
        return;
    std::string form;
    for (const TB321Command& command : B321Commands) {
        for (const std::string_view name : command.Names) {
            if (name.empty())
                continue;
            NormalizeMnemonic(name, form);
            if (form == mnemonic) {
                Code.push_back(command.Code);
                return;
            }
        }
    }
    // "П" and "ИП" (or "P", "IP") with a register 0..8.
    const char last = mnemonic.back();
    if (last < '0' || last > '8')
        return;
    const std::string_view head = std::string_view(mnemonic).substr(0, mnemonic.size() - 1);
    const int row = last - '0';
    if (head == "П" || head == "P")
        Code.push_back(static_cast<std::uint8_t>(16 * row + 1));
    else if (head == "ИП" || head == "IP")
        Code.push_back(static_cast<std::uint8_t>(16 * row + 2));
}

bool TAssemblerB321::TakesAddress(std::uint8_t Code) const
{
    switch (Code) {
    case 0x49: case 0x58: case 0x59: case 0x68: case 0x69: case 0x79: return true;
    default: return false;
    }
}

bool TAssemblerB321::AssembleAddress(std::string_view Text, std::uint8_t& Step) const
{
    if (Text.size() != 2 || Text[0] < '0' || Text[0] > '9' || Text[1] < '0' || Text[1] > '8')
        return false;
    Step = static_cast<std::uint8_t>(16 * (Text[0] - '0') + (Text[1] - '0') + 1);
    return true;
}

int TAssemblerB321::StepAddress(int Step) const
{
    return Step % 6 + 10 * (Step / 6);
}

} // namespace qv
