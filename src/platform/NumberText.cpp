/*
 * Converts number texts to integers and floats and back without the process locale. Integers go
 * through TryMagnitude, which reads the unsigned magnitude with from_chars and checks it against a
 * limit; the sign is applied afterwards in unsigned arithmetic. Floats are first rewritten by
 * NormalizeFloatText into a copy with ".", then parsed by the C library in the "C" locale.
 */
#include "platform/NumberText.h"

#include "platform/Text.h"

#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace qv {

namespace {

bool IsDigit(char C)
{
    return C >= '0' && C <= '9';
}

// Reads the magnitude of an integer text into Magnitude; fails above Limit for decimal
// texts and above HexLimit for hexadecimal ones.
bool TryMagnitude(std::string_view Text, std::uint64_t Limit, std::uint64_t HexLimit, bool& IsHex,
                  std::uint64_t& Magnitude)
{
    // The "$" follows any sign, which the caller has already removed, so "-$10" reads as minus
    // sixteen.
    IsHex = !Text.empty() && Text.front() == '$';
    if (IsHex)
        Text.remove_prefix(1);
    if (Text.empty())
        return false;
    const int base = IsHex ? 16 : 10;
    const auto result = std::from_chars(Text.data(), Text.data() + Text.size(), Magnitude, base);
    // The whole rest must be digits of the base: a trailing blank, a second sign or a magnitude
    // beyond 64 bits fails.
    if (result.ec != std::errc() || result.ptr != Text.data() + Text.size())
        return false;
    return Magnitude <= (IsHex ? HexLimit : Limit);
}

template <typename TSigned>
bool TryTextToSigned(std::string_view Text, TSigned& Value)
{
    using TUnsigned = std::make_unsigned_t<TSigned>;
    Text = TrimBlanks(Text);
    bool negative = false;
    if (!Text.empty() && (Text.front() == '-' || Text.front() == '+')) {
        negative = Text.front() == '-';
        Text.remove_prefix(1);
    }
    const std::uint64_t maxPositive = static_cast<std::uint64_t>(std::numeric_limits<TSigned>::max());
    // A negative decimal may go one past the largest positive value: for int32, "-2147483648"
    // passes and "2147483648" fails.
    const std::uint64_t limit = negative ? maxPositive + 1 : maxPositive;
    // Hexadecimal texts are bounded by the unsigned range only, so for int32 "$80000000" becomes
    // -2147483648.
    const std::uint64_t hexLimit = std::numeric_limits<TUnsigned>::max();
    bool isHex = false;
    std::uint64_t magnitude = 0;
    if (!TryMagnitude(Text, limit, hexLimit, isHex, magnitude))
        return false;
    TUnsigned bits = static_cast<TUnsigned>(magnitude);
    if (negative)
        bits = static_cast<TUnsigned>(TUnsigned{0} - bits);
    Value = static_cast<TSigned>(bits);
    return true;
}

// Checks the shape of a float text and copies it with "." as separator and without a
// leading "+" into Buffer. Returns the copied length, or 0 when the text is no float.
std::size_t NormalizeFloatText(std::string_view Text, std::array<char, 129>& Buffer)
{
    Text = TrimBlanks(Text);
    if (!Text.empty() && Text.front() == '+')
        Text.remove_prefix(1);
    // One place must stay free for the terminating zero the caller adds, so at most 128 characters
    // pass.
    if (Text.empty() || Text.size() >= Buffer.size())
        return 0;
    std::size_t i = 0;
    std::size_t length = 0;
    auto copy = [&](char C) { Buffer[length++] = C; ++i; };
    if (Text[i] == '-')
        copy('-');
    int mantissaDigits = 0;
    while (i < Text.size() && IsDigit(Text[i])) {
        copy(Text[i]);
        ++mantissaDigits;
    }
    // Either separator becomes ".", so "1,5" and "1.5" give the same copy; ".5" and "5." are
    // accepted too.
    if (i < Text.size() && (Text[i] == '.' || Text[i] == ',')) {
        copy('.');
        while (i < Text.size() && IsDigit(Text[i])) {
            copy(Text[i]);
            ++mantissaDigits;
        }
    }
    // At least one mantissa digit is needed, so "-", "." and "E5" fail.
    if (mantissaDigits == 0)
        return 0;
    if (i < Text.size() && (Text[i] == 'E' || Text[i] == 'e')) {
        copy('e');
        if (i < Text.size() && (Text[i] == '+' || Text[i] == '-'))
            copy(Text[i]);
        int exponentDigits = 0;
        while (i < Text.size() && IsDigit(Text[i])) {
            copy(Text[i]);
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return 0;
    }
    // Anything left over fails the whole text, as the second "." of "1.2.3" does.
    return i == Text.size() ? length : 0;
}

// The C library's conversion in the "C" locale. Unlike from_chars it keeps denormal
// results, which it reports as a range error like an underflow to zero; only an
// overflow fails.
locale_t ClassicLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

template <typename TFloat>
TFloat ParseFloat(const char* Text, char** End);

template <>
float ParseFloat<float>(const char* Text, char** End)
{
    return strtof_l(Text, End, ClassicLocale());
}

template <>
double ParseFloat<double>(const char* Text, char** End)
{
    return strtod_l(Text, End, ClassicLocale());
}

template <>
long double ParseFloat<long double>(const char* Text, char** End)
{
    return strtold_l(Text, End, ClassicLocale());
}

template <typename TFloat>
bool TryTextToFloatOf(std::string_view Text, TFloat& Value)
{
    std::array<char, 129> buffer;
    const std::size_t length = NormalizeFloatText(Text, buffer);
    if (length == 0)
        return false;
    buffer[length] = '\0';
    char* end = nullptr;
    const TFloat result = ParseFloat<TFloat>(buffer.data(), &end);
    // Only infinity is refused; an underflow returns its zero or denormal result.
    if (end != buffer.data() + length || std::isinf(result))
        return false;
    Value = result;
    return true;
}

template <typename TFloat>
std::string FloatToTextOf(TFloat Value)
{
    std::array<char, 64> buffer;
    // to_chars without a format picks the shorter of plain and exponent notation, as in "1e+20";
    // the loop then raises the "e".
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), Value);
    std::string text(buffer.data(), result.ptr);
    for (char& c : text)
        if (c == 'e')
            c = 'E';
    return text;
}

} // namespace

bool TryTextToInt64(std::string_view Text, std::int64_t& Value)
{
    return TryTextToSigned(Text, Value);
}

bool TryTextToInt32(std::string_view Text, std::int32_t& Value)
{
    return TryTextToSigned(Text, Value);
}

bool TryTextToFloat(std::string_view Text, long double& Value)
{
    return TryTextToFloatOf(Text, Value);
}

bool TryTextToFloat(std::string_view Text, double& Value)
{
    return TryTextToFloatOf(Text, Value);
}

bool TryTextToFloat(std::string_view Text, float& Value)
{
    return TryTextToFloatOf(Text, Value);
}

std::string FloatToText(long double Value)
{
    return FloatToTextOf(Value);
}

std::string FloatToText(double Value)
{
    return FloatToTextOf(Value);
}

std::string FloatToText(float Value)
{
    return FloatToTextOf(Value);
}

} // namespace qv
