#include "models/B334.h"

#include <algorithm>

// The display of the B3-34: its places as digit values (Display), the point, and the text
// the face draws. Runs after every program step, so nothing here allocates.

namespace qv {

namespace {

constexpr int Blank = 15;

// How a sign code shows in a sign place: plus blank, minus "-", anything else as itself.
int SignPlace(int Code)
{
    if (Code == 0)
        return Blank;
    if (Code == 9)
        return 10;
    return Code;
}

} // namespace

void TB334::BuildIndicator(int Mode, TIndicatorText& Text)
{
    BuildDisplay(Mode);
    DisplayText(Text);
}

void TB334::BuildPlaces(int Mode)
{
    BuildDisplay(Mode);
}

void TB334::ModeSet(int Old, int Mode)
{
    if ((Mode != Old && Mode == ModeCalculation) || Mode == ModeProgramming)
        FinishEntry();
}

void TB334::BuildDisplay(int Mode)
{
    if (State == B334ErrorShown || State == B334ErrorKept)
        return;
    if (Mode == ModeProgramming) {
        Display.fill(Blank);
        // The three steps before IP, the latest leftmost.
        static constexpr int HighPlaces[3] = {7, 4, 1};
        for (int back = 1; back <= 3; ++back) {
            const int address = IP - back;
            if (address < 0 || !ProgramMemory || address >= ProgramMemory->Size())
                continue;
            const int code = GetCode(address);
            Display[HighPlaces[back - 1]] = code >> 4;
            Display[HighPlaces[back - 1] - 1] = code & 0x0F;
        }
        Display[BDExponentPlace + 1] = IP / 10;
        Display[BDExponentPlace] = IP % 10;
        IndicatorPoint = false;
        return;
    }
    switch (State) {
    case B334MantissaEntry:
        Display[BDMantissaSign] = SignPlace(X[BDMantissaSign]);
        for (int place = 0; place < 8; ++place)
            Display[place] = place >= DigitPos ? X[place] : Blank;
        IndicatorPoint = true;
        IndicatorPointPos = 10 - PointPos;
        return;
    case B334ExponentEntry:
        Display[BDMantissaSign] = SignPlace(X[BDMantissaSign]);
        Display[BDExponentSign] = SignPlace(X[BDExponentSign]);
        Display[BDExponentPlace] = X[BDExponentPlace];
        Display[BDExponentPlace + 1] = X[BDExponentPlace + 1];
        IndicatorPoint = true;
        return;
    default:
        break;
    }
    const int b = ExpValue(X);
    const bool fixed = b >= 0 && b <= 7;
    Display[BDMantissaSign] = SignPlace(X[BDMantissaSign]);
    for (int place = 0; place < 8; ++place)
        Display[place] = X[place];
    // Trailing zeros go blank: in fixed notation those after the point, in exponent
    // notation all of them (a zero mantissa is then entirely blank).
    const int limit = fixed ? 7 - b : 8;
    for (int place = 0; place < limit && X[place] == 0; ++place)
        Display[place] = Blank;
    if (fixed) {
        Display[BDExponentSign] = Blank;
        Display[BDExponentPlace] = Display[BDExponentPlace + 1] = Blank;
        IndicatorPointPos = b + 2;
    } else {
        Display[BDExponentSign] = SignPlace(X[BDExponentSign]);
        Display[BDExponentPlace] = X[BDExponentPlace];
        Display[BDExponentPlace + 1] = X[BDExponentPlace + 1];
        IndicatorPointPos = 2;
    }
    IndicatorPoint = true;
}

void TB334::DisplayText(TIndicatorText& Text) const
{
    static constexpr int Places[12] = {BDMantissaSign, 7, 6, 5, 4, 3, 2, 1, 0, BDExponentSign, BDExponentPlace + 1, BDExponentPlace};
    const int point = IndicatorPoint ? std::clamp(IndicatorPointPos, 0, 12) : -1;
    Text.Clear();
    for (int i = 0; i < 12; ++i) {
        if (i == point)
            Text.Append('.');
        Text.Append(DigitChar(Display[Places[i]]));
    }
    if (point == 12)
        Text.Append('.');
}

} // namespace qv
