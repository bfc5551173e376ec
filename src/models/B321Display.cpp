#include "models/B321.h"

#include <algorithm>
#include <string_view>

// The display text of the B3-21. It runs after every program step, so nothing here
// allocates: the text is put together in a fixed buffer.

namespace qv {

namespace {

constexpr int TextLength = 12;

// A short text in a fixed buffer, with the few edits the display needs. The point is
// kept apart and put in its place when the text is written out.
class TDisplayBuffer {
public:
    static constexpr int Capacity = TIndicatorText::Capacity;

    int Length() const { return FLength; }
    char operator[](int Index) const { return FText[Index]; }
    void Append(char C)
    {
        if (FLength < Capacity)
            FText[FLength++] = C;
    }
    void AppendBlanks(int Count)
    {
        for (int i = 0; i < Count; ++i)
            Append(' ');
    }
    void PadTo(int Length) { AppendBlanks(Length - FLength); }
    void RemoveLast() { --FLength; }
    // Puts the point before the character at Index (0-based), or at the end past it. The
    // last edit: nothing is appended after it.
    void InsertPoint(int Index)
    {
        if (FLength < Capacity)
            FPoint = std::clamp(Index, 0, FLength);
    }
    // Replaces the first character of the text, the point when it stands first.
    void SetFirst(char C)
    {
        if (FPoint == 0)
            FPointChar = C;
        else if (FLength > 0)
            FText[0] = C;
    }
    void WriteTo(TIndicatorText& Text) const
    {
        Text.Clear();
        for (int i = 0; i < FLength; ++i) {
            if (i == FPoint)
                Text.Append(FPointChar);
            Text.Append(FText[i]);
        }
        if (FPoint == FLength)
            Text.Append(FPointChar);
    }

private:
    char FText[Capacity];
    int FLength = 0;
    int FPoint = -1;
    char FPointChar = '.';
};

// A place value shows as its hexadecimal digit with A..F as "-", "L", "C", Cyrillic GHE,
// "E" and a blank (DigitChar); a sign code as a blank for plus, "-" for minus, and
// otherwise as a place.
char SignCodeChar(int Code)
{
    if (Code == 0)
        return ' ';
    if (Code == 9)
        return '-';
    return DigitChar(Code);
}

void AppendCode(TDisplayBuffer& Text, int Code)
{
    Text.Append(DigitChar(Code >> 4 & 0x0F));
    Text.Append(DigitChar(Code & 0x0F));
}

} // namespace

void TB321::BuildPlaces(int Mode)
{
    const TBDR& x = X();
    TDisplayBuffer t;
    if (Mode == ModeProgramming) {
        // The codes of the three steps before IP, the latest first, then IP's address.
        for (int back = 1; back <= 3; ++back) {
            const int step = IP - back;
            if (step < 0) {
                t.AppendBlanks(3 * (4 - back));
                break;
            }
            AppendCode(t, step < ProgramMemory->Size() ? GetCode(step) : 0);
            t.Append(' ');
        }
        const int address = B321AddressOfStep(std::clamp(IP, 0, B321ProgramSize - 1));
        t.Append(' ');
        t.Append(static_cast<char>('0' + address / 10));
        t.Append(static_cast<char>('0' + address % 10));
    } else if (State == B321MantissaEntry) {
        t.Append(SignCodeChar(x[BDMantissaSign]));
        for (int place = 8; place > DigitPos; --place)
            t.Append(DigitChar(x[place - 1]));
        t.PadTo(TextLength);
        t.InsertPoint(10 - PointPos);
    } else if (State == B321ExponentEntry) {
        // The mantissa as it was shown when the exponent entry began.
        const std::string_view shown = IndicatorText.View();
        const int kept = shown.find('.') != std::string_view::npos ? 10 : 9;
        for (int i = 0; i < kept; ++i)
            t.Append(i < static_cast<int>(shown.size()) ? shown[static_cast<std::size_t>(i)] : ' ');
        t.Append(SignCodeChar(x[BDExponentSign]));
        t.Append(DigitChar(x[BDExponentPlace + 1]));
        t.Append(DigitChar(x[BDExponentPlace]));
    } else {
        const int e = ExpValue(x);
        const bool fixed = e >= 0 && e <= 7;
        t.Append(SignCodeChar(x[BDMantissaSign]));
        for (int place = 7; place >= 0; --place)
            t.Append(DigitChar(x[place]));
        // Trailing zeros go; in fixed form the digits before the point stay.
        const int keep = fixed ? e + 2 : 1;
        while (t.Length() > keep && t[t.Length() - 1] == '0')
            t.RemoveLast();
        t.PadTo(9);
        if (fixed) {
            t.AppendBlanks(3);
            t.InsertPoint(e + 2);
        } else {
            t.Append(SignCodeChar(x[BDExponentSign]));
            t.Append(DigitChar(x[BDExponentPlace + 1]));
            t.Append(DigitChar(x[BDExponentPlace]));
            t.InsertPoint(2);
        }
    }
    if (IsErrorState())
        t.SetFirst('0');
    t.WriteTo(IndicatorText);
}

void TB321::ModeSet(int, int)
{
    if (IsErrorState())
        State = B321ResultShown;
}

void TB321::BuildIndicator(int Mode, TIndicatorText& Text)
{
    BuildPlaces(Mode);
    // The comma shares the place of the digit before it: the point becomes a comma and the
    // text loses its tenth character.
    const std::string_view places = IndicatorText.View();
    const bool point = places.find('.') != std::string_view::npos;
    Text.Clear();
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (point && i == 9)
            continue;
        Text.Append(places[i] == '.' ? ',' : places[i]);
    }
}

} // namespace qv
