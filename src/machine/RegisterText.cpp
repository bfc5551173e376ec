/*
 * Converts number records to and from the text the register windows show. BDToText reads the eight
 * mantissa places from the highest index down, then the two exponent places and both sign codes,
 * each as a display character. When every one is a decimal digit with a plain sign, it builds a
 * scientific literal, parses it and prints it again; otherwise it gives the raw "$" form. TextToBD
 * reads both forms back: a number goes through the shared format processor's ToBD, and a raw text
 * is read one position at a time.
 */
#include "machine/RegisterText.h"

#include "machine/ElektronikaProcessor.h"
#include "platform/DisplayDigits.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qv {

namespace {

// The number of mantissa places; place Mantissa - 1 holds the first digit shown.
constexpr int Mantissa = 8;

// The number format of the text form.
class TTextFormat final : public TBDProcessor {
public:
    // A processor used here only for its eight-digit number format; Execute does nothing, since
    // only ToBD is called on it.
    TTextFormat() : TBDProcessor(nullptr, "RegisterText") { MantissaDigits = Mantissa; }
    void Execute(int) override {}
};

const TTextFormat& Format()
{
    // Built on the first call and shared by every later TextToBD.
    static const TTextFormat format;
    return format;
}

// The place value of a display character; 0 for any other character.
int DigitOfChar(char C)
{
    // A negative result from DigitValue becomes 0.
    return std::max(DigitValue(C), 0);
}

// The sign code of a character as SignChar writes it: "+" 0, "-" 9, "1".."8" and the
// display characters of 11..15 their values; 0 for any other character.
int SignOfChar(char C)
{
    if (C == '-')
        return 9;
    const int value = DigitValue(C);
    // Values 9 and 10 also fall to 0, so only "-" yields the code 9.
    return (value >= 1 && value <= 8) || value >= 11 ? value : 0;
}

bool IsDecimal(char C)
{
    // Only ASCII digits count, so a record holding places 10..15 is shown in raw form.
    return C >= '0' && C <= '9';
}

} // namespace

std::string BDToText(const TBDR& R)
{
    char mantissa[Mantissa];
    for (int i = 0; i < Mantissa; ++i)
        mantissa[i] = DigitChar(R[static_cast<std::size_t>(Mantissa - 1 - i)]);
    const char exponent[2] = {DigitChar(R[BDExponentPlace + 1]), DigitChar(R[BDExponentPlace])};
    const char mantissaSign = SignChar(R[BDMantissaSign]);
    const char exponentSign = SignChar(R[BDExponentSign]);

    bool decimal = IsDecimal(exponent[0]) && IsDecimal(exponent[1]);
    for (const char c : mantissa)
        decimal = decimal && IsDecimal(c);
    const auto isSign = [](char C) { return C == '+' || C == '-'; };
    // For example, digits 15000000 with signs "+" and "-" and exponent 12 build "+1.5000000e-12",
    // which is printed back as "1.5e-12".
    if (decimal && isSign(mantissaSign) && isSign(exponentSign)) {
        std::string number{mantissaSign, mantissa[0], '.'};
        number.append(mantissa + 1, mantissa + Mantissa);
        number += {'e', exponentSign, exponent[0], exponent[1]};
        long double value = 0;
        if (TryTextToFloat(number, value)) {
            char text[64];
            // The general format with 15 significant digits drops trailing zeros, and its output
            // fits easily in 64 characters.
            const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
            return std::string(text, result.ptr);
        }
    }
    // A literal that fails to parse also lands here; the result is always the 14 characters that
    // TextToBD requires.
    std::string raw{'$', mantissaSign, mantissa[0], '.'};
    raw.append(mantissa + 1, mantissa + Mantissa);
    raw += {exponentSign, exponent[0], exponent[1]};
    return raw;
}

bool TextToBD(std::string_view S, TBDR& R)
{
    // Checked first, because S.front() below needs at least one character.
    if (S.empty())
        return false;
    if (S.front() != '$') {
        long double value = 0;
        // Nine significant digits are rounded before the eighth is cut, so 9.999999995e99
        // would already need a third exponent digit.
        if (!TryTextToFloat(S, value) || std::fabs(value) >= 9.999999995e99L)
            return false;
        // Magnitudes under 1e-99 become zero, because two exponent digits cannot hold them.
        if (std::fabs(value) < 1e-99L)
            value = 0;
        // The record is cleared so that ToBD starts from all-zero places.
        R = TBDR{};
        Format().ToBD(value, R);
        return true;
    }
    if (S.size() != 14)
        return false;
    // Positions are 1-based, following the raw layout. Position 4, the ".", is never read, so any
    // character there is accepted.
    const auto at = [S](std::size_t Position) { return S[Position - 1]; };
    TBDR record{};
    record[BDMantissaSign] = SignOfChar(at(2));
    record[Mantissa - 1] = DigitOfChar(at(3));
    for (int i = 0; i < Mantissa - 1; ++i)
        record[static_cast<std::size_t>(Mantissa - 2 - i)] = DigitOfChar(at(5 + static_cast<std::size_t>(i)));
    record[BDExponentSign] = SignOfChar(at(12));
    record[BDExponentPlace + 1] = DigitOfChar(at(13));
    record[BDExponentPlace] = DigitOfChar(at(14));
    R = record;
    return true;
}

} // namespace qv
