#include "program/DisassemblerB334.h"

#include "platform/TextLookup.h"

#include <array>
#include <string_view>

namespace qv {

namespace {

struct TCodeKey {
    std::uint8_t Code;
    std::string_view Key;
};

constexpr std::array<TCodeKey, 60> OneStepKeys{{
    {0x00, "SZero"},      {0x01, "SOne"},        {0x02, "STwo"},       {0x03, "SThree"},     {0x04, "SFour"},
    {0x05, "SFive"},      {0x06, "SSix"},        {0x07, "SSeven"},     {0x08, "SEight"},     {0x09, "SNine"},
    {0x0A, "SPoint"},     {0x0B, "SSign"},       {0x0C, "SExponent"},  {0x0D, "SClear"},     {0x0E, "SUp"},
    {0x0F, "SRestore"},   {0x10, "SPlus"},       {0x11, "SMinus"},     {0x12, "SMultiply"},  {0x13, "SDivide"},
    {0x14, "SExchange"},  {0x15, "SPower10"},    {0x16, "SExp"},       {0x17, "SLg"},        {0x18, "SLn"},
    {0x19, "SArcsin"},    {0x1A, "SArccos"},     {0x1B, "SArctg"},     {0x1C, "SSin"},       {0x1D, "SCos"},
    {0x1E, "STg"},        {0x20, "SPi"},         {0x21, "SSqrt"},      {0x22, "SSqr"},       {0x23, "SInverse"},
    {0x24, "SPower"},     {0x25, "SRotate"},     {0x26, "SKPlus"},     {0x27, "SKMinus"},    {0x28, "SKMultiply"},
    {0x29, "SKDivide"},   {0x2A, "SKExchange"},  {0x30, "SK3"},        {0x31, "SK4"},        {0x32, "SK5"},
    {0x33, "SK6"},        {0x34, "SK7"},         {0x35, "SK8"},        {0x36, "SK9"},        {0x37, "SKA"},
    {0x38, "SKB"},        {0x39, "SKC"},         {0x3A, "SKD"},        {0x3B, "SKUp"},       {0x3E, "SY"},
    {0x50, "SRunStop"},   {0x52, "SReturn"},     {0x54, "SKNop"},      {0x55, "SK1"},        {0x56, "SK2"},
}};

constexpr std::array<TCodeKey, 10> RegisterGroupKeys{{
    {0x40, "SStore"},   {0x60, "SRecall"},  {0x70, "SKXNotEqual0"}, {0x80, "SKGoto"},   {0x90, "SKXNotLess0"},
    {0xA0, "SKGosub"},  {0xB0, "SKStore"},  {0xC0, "SKXLess0"},     {0xD0, "SKRecall"}, {0xE0, "SKXEqual0"},
}};

constexpr std::array<TCodeKey, 10> TwoStepKeys{{
    {0x51, "SGoto"},  {0x53, "SGosub"}, {0x57, "SXNotEqual0"}, {0x58, "SL2"}, {0x59, "SXNotLess0"},
    {0x5A, "SL3"},    {0x5B, "SL1"},    {0x5C, "SXLess0"},     {0x5D, "SL0"}, {0x5E, "SXEqual0"},
}};

template <std::size_t N>
const TCodeKey* FindCode(const std::array<TCodeKey, N>& Table, int Code)
{
    for (const TCodeKey& entry : Table)
        if (entry.Code == Code)
            return &entry;
    return nullptr;
}

// "S" + Prefix + the hexadecimal digit: SR0 .. SRF, SA0 .. SAF.
std::string DigitKey(char Prefix, int Digit)
{
    return std::string("S") + Prefix + "0123456789ABCDEF"[Digit & 15];
}

} // namespace

void TDisassemblerB334::Disassemble(TProgramBytes& Code, std::string& Text)
{
    Text = "???";
    if (Code.empty())
        return;
    const int code = Code.front();
    if (const TCodeKey* entry = FindCode(OneStepKeys, code)) {
        Text = GetText(entry->Key);
    } else if (const TCodeKey* group = FindCode(RegisterGroupKeys, code & 0xF0)) {
        Text = GetText(group->Key) + GetText(DigitKey('R', code));
    } else if (const TCodeKey* twoStep = FindCode(TwoStepKeys, code)) {
        Text = GetText(twoStep->Key);
        if (Code.size() < 2)
            Text += " ??";
        else
            Text += " " + GetText(DigitKey('A', Code[1] >> 4)) + GetText(DigitKey('A', Code[1]));
    } else {
        return;
    }
    Code.erase(Code.begin());
}

} // namespace qv
