#include "machine/ChipTrigonometry.h"

#include "machine/ChipFunctions.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <span>

namespace qv {

namespace {

constexpr std::int64_t Low = 10'000'000;
constexpr std::int64_t High = 100'000'000;
constexpr TChipNumber One{Low, 0};

// The finest place the fixed-point sums keep: far below every unit's last decimal.
constexpr int FinestPower = -12;

struct TAngleUnit {
    TChipNumber QuarterTurn;
    // The half turn in steps of 10^-8 of the unit.
    std::int64_t HalfTurn;
    // Radians times this factor give the unit; zero for radians.
    TChipNumber PerRadian;
    // The power of ten of the fixed point's last decimal.
    int LastPower;
};

TAngleUnit UnitOf(TChipAngle Angle)
{
    switch (Angle) {
    case TChipAngle::Degrees: return {{90'000'000, 1}, 18'000'000'000, {57'295'780, 1}, -6};
    case TChipAngle::Grads: return {{10'000'000, 2}, 20'000'000'000, {63'661'977, 1}, -6};
    default: return {{15'707'963, 0}, 314'159'260, {}, -7};
    }
}

constexpr std::int64_t PowersOfTen[] = {
    1,
    10,
    100,
    1'000,
    10'000,
    100'000,
    1'000'000,
    10'000'000,
    100'000'000,
    1'000'000'000,
    10'000'000'000,
    100'000'000'000,
    1'000'000'000'000,
    10'000'000'000'000,
    100'000'000'000'000,
    1'000'000'000'000'000,
    10'000'000'000'000'000,
    100'000'000'000'000'000,
    1'000'000'000'000'000'000,
};

// 10^Power for Power 0 .. 18.
std::int64_t PowerOfTen(int Power)
{
    return PowersOfTen[Power];
}

// N in whole units of 10^Power, rounded down or up. Every angle here is below a few
// hundred, so the units fit even at the finest place.
std::int64_t UnitsOf(const TChipNumber& N, int Power, bool Up)
{
    const int shift = N.Exponent - 7 - Power;
    if (shift >= 0)
        return N.Mantissa * PowerOfTen(shift);
    if (shift < -18)
        return N.Mantissa > 0 ? (Up ? 1 : 0) : (Up ? 0 : -1);
    const std::int64_t divisor = PowerOfTen(-shift);
    std::int64_t units = N.Mantissa / divisor;
    const std::int64_t rest = N.Mantissa % divisor;
    if (rest != 0 && (rest > 0) == Up)
        units += Up ? 1 : -1;
    return units;
}

// Units × 10^Power as a chip number: eight digits, the rest cut from the magnitude.
TChipNumber CutToChip(std::int64_t Units, int Power)
{
    if (Units == 0)
        return {};
    std::int64_t magnitude = std::llabs(Units);
    int exponent = Power + 7;
    while (magnitude >= High) {
        magnitude /= 10;
        ++exponent;
    }
    while (magnitude < Low) {
        magnitude *= 10;
        --exponent;
    }
    return {Units < 0 ? -magnitude : magnitude, exponent};
}

// The places of the finest sums in one place of the unit's last decimal.
std::int64_t LastPlace(const TAngleUnit& Unit)
{
    return PowerOfTen(Unit.LastPower - FinestPower);
}

// A number of the unit's last decimals as a chip number: a ninth digit, past 100 degrees
// or grads, is rounded off the magnitude as the adder's normalisation does.
TChipNumber FromLastPlaces(std::int64_t Places, const TAngleUnit& Unit)
{
    return NormalChipNumber(Places, Unit.LastPower + 7);
}

// A positive sum of the fixed-point register, cut to the unit's last decimal.
TChipNumber FixedSum(std::int64_t FinestUnits, const TAngleUnit& Unit)
{
    return FromLastPlaces(FinestUnits / LastPlace(Unit), Unit);
}

// The complement of a magnitude in the fixed point: one place of the unit's last decimal
// below minus the magnitude cut to that decimal.
TChipNumber Negative(std::int64_t FinestUnits, const TAngleUnit& Unit)
{
    return FromLastPlaces(-(FinestUnits / LastPlace(Unit) + 1), Unit);
}

TChipNumber InUnit(const TChipNumber& Radians, const TAngleUnit& Unit)
{
    return Unit.PerRadian.Mantissa == 0 ? Radians : ChipMultiply(Radians, Unit.PerRadian);
}

bool AboveOne(const TChipNumber& T)
{
    return T.Exponent > 0 || (T.Exponent == 0 && T.Mantissa > Low);
}

TChipNumber Magnitude(const TChipNumber& X)
{
    return {std::llabs(X.Mantissa), X.Exponent};
}

// √(1 - T²) on the chips' arithmetic.
TChipNumber CosineOf(const TChipNumber& T)
{
    return ChipSqrt(ChipSubtract(One, ChipMultiply(T, T)));
}

std::int64_t Finest(const TChipNumber& N, bool Up)
{
    return UnitsOf(N, FinestPower, Up);
}


// The place of the steps in which the direct functions reduce an angle.
constexpr int StepPower = -8;

// An angle of a direct function brought within an eighth of a turn.
struct TReducedAngle {
    // The angle in radians, 0 .. an eighth of a turn.
    TChipNumber Radians;
    // The argument lay beyond an eighth of a turn from the nearest whole half turn, and
    // Radians is the rest to the quarter turn.
    bool Complement = false;
    // The argument lay below the nearest whole half turn.
    bool Below = false;
    // The nearest whole number of half turns is odd.
    bool OddTurns = false;
};

// X mod Modulus for X = Mantissa × 10^Shift, Shift ≥ 0, one decimal place at a time.
std::int64_t DecimalModulo(std::int64_t Mantissa, int Shift, std::int64_t Modulus)
{
    std::int64_t rest = Mantissa % Modulus;
    for (int i = 0; i < Shift; ++i)
        rest = rest * 10 % Modulus;
    return rest;
}

TChipNumber ToRadians(const TChipNumber& Angle, const TAngleUnit& Unit)
{
    return Unit.PerRadian.Mantissa == 0 || Angle.Mantissa == 0 ? Angle : ChipDivide(Angle, Unit.PerRadian);
}

TReducedAngle Reduce(const TChipNumber& X, const TAngleUnit& Unit)
{
    TReducedAngle reduced;
    reduced.Below = X.Mantissa < 0;
    const std::int64_t magnitude = std::llabs(X.Mantissa);
    // Below a tenth the argument keeps all its digits and needs no reduction.
    if (X.Exponent < -1) {
        reduced.Radians = ToRadians({magnitude, X.Exponent}, Unit);
        return reduced;
    }
    const std::int64_t half = Unit.HalfTurn;
    std::int64_t steps = DecimalModulo(magnitude, X.Exponent + 1, 2 * half);
    if (steps > half + half / 2) {
        steps = 2 * half - steps;
        reduced.Below = !reduced.Below;
    } else if (steps > half / 2) {
        steps -= half;
        reduced.OddTurns = true;
        if (steps < 0) {
            steps = -steps;
            reduced.Below = !reduced.Below;
        }
    }
    if (4 * steps >= half) {
        steps = half / 2 - steps;
        reduced.Complement = true;
    }
    reduced.Radians = ToRadians(CutToChip(steps, StepPower), Unit);
    return reduced;
}

TChipNumber WithSign(const TChipNumber& N, bool Negative)
{
    return Negative ? TChipNumber{-N.Mantissa, N.Exponent} : N;
}

// The cotangent of an angle in radians within an eighth of a turn, by pseudo-division and
// pseudo-multiplication on decimal digits. The angle, on its own scale (its first digit s
// places after the point), is divided digit by digit by the inverse tangents of 10^-k,
// k = s .. s + 5, counting how many times each fits; what stays is small enough to stand
// for its own tangent. A vector (1, rest) is then turned once per count by the angle whose
// tangent is 10^-k, a shift by k places and an add for each part, and the cotangent is
// the ratio of the parts, its eight digits rounded half up. Below 10^-4 the turns never
// reach the vector's first part, which stays 1, and the cotangent is the divider's
// quotient, cut.
//
// The registers keep seventeen places past the angle's first digit, so that the rounded
// cotangent is the exact one's.
constexpr int KeptPlaces = 17;
constexpr int AngleDigits = 6;
constexpr std::int64_t Kept = 100'000'000'000'000'000;
// The inverse tangent of 10^-k times 10^(17 + k), k = 0 .. 8; beyond, 10^17 to the places
// kept.
constexpr std::int64_t ScaledArcTangents[] = {
    78'539'816'339'744'831, 99'668'652'491'162'027, 99'996'666'866'652'382,
    99'999'966'666'686'667, 99'999'999'666'666'669, 99'999'999'996'666'667,
    99'999'999'999'966'667, 99'999'999'999'999'667, 99'999'999'999'999'997,
};
constexpr int MaxPower = static_cast<int>(std::size(PowersOfTen)) - 1;
// The scale from which on the vector's first part stays 1.
constexpr int UnturnedScale = 4;

std::int64_t DownPlaces(std::int64_t Value, int Places)
{
    return Places > MaxPower ? 0 : Value / PowerOfTen(Places);
}

// The eight digits of Numerator / Denominator × 10^Power, rounded half up or cut, for a
// ratio below a hundred: the quotient's digits found one by one, as long division does.
TChipNumber Ratio(std::int64_t Numerator, std::int64_t Denominator, int Power, bool Rounded)
{
    constexpr int Digits = 11;
    std::int64_t quotient = 0;
    std::int64_t rest = Numerator;
    for (int i = 0; i < Digits; ++i) {
        quotient = quotient * 10 + rest / Denominator;
        rest = rest % Denominator * 10;
    }
    int drop = 0;
    for (std::int64_t digits = quotient; digits >= High; digits /= 10)
        ++drop;
    const std::int64_t place = PowerOfTen(drop);
    return NormalChipNumber((quotient + (Rounded ? place / 2 : 0)) / place, Power - (Digits - 1) + drop + 7);
}

TChipNumber Cotangent(const TChipNumber& Radians)
{
    const int scale = -Radians.Exponent - 1;
    std::int64_t rest = Radians.Mantissa * PowerOfTen(KeptPlaces - 8);
    int counts[AngleDigits] = {};
    for (int digit = 0; digit < AngleDigits; ++digit) {
        const int k = scale + digit;
        const std::int64_t step =
            (k < static_cast<int>(std::size(ScaledArcTangents)) ? ScaledArcTangents[k] : Kept) / PowerOfTen(digit);
        for (; rest >= step; rest -= step)
            ++counts[digit];
    }
    std::int64_t x = Kept;
    std::int64_t y = rest;
    for (int digit = AngleDigits - 1; digit >= 0; --digit) {
        for (int i = 0; i < counts[digit]; ++i) {
            const std::int64_t turnedX = x - DownPlaces(y, 2 * scale + digit);
            y += x / PowerOfTen(digit);
            x = turnedX;
        }
    }
    return Ratio(x, y, scale, scale < UnturnedScale);
}

// The quotient Numerator / Denominator × 10^KeptPlaces, cut, for Numerator < Denominator:
// the long division's digits one by one.
std::int64_t KeptQuotient(std::int64_t Numerator, std::int64_t Denominator)
{
    std::int64_t quotient = 0;
    std::int64_t rest = Numerator;
    for (int i = 0; i <= KeptPlaces; ++i) {
        quotient = quotient * 10 + rest / Denominator;
        rest = rest % Denominator * 10;
    }
    return quotient;
}

// The inverse tangents of 10^-k as the chips store them, times 10^(17 + k): seven
// decimals of atan(10^-k) × 10^k, rounded; beyond k = 3 they are 10^-k itself.
constexpr std::int64_t StoredArcTangents[] = {
    78'539'820'000'000'000,
    99'668'650'000'000'000,
    99'996'670'000'000'000,
    99'999'970'000'000'000,
};

// The places of the vector's parts in the inverse cotangent.
constexpr int VectorPlaces = 11;

// The angle of the vector (X, Y), 0 ≤ Y ≤ X, on the scale Scale (its tangent's first digit
// Scale places after the point), times 10^(KeptPlaces + Scale): the vector is turned
// backwards by the angle whose tangent is 10^-k, k = Scale .. Scale + 5, as often as its
// second part stays ≥ 0 (the second part loses the first shifted by k places, the first
// gains the second shifted by k places). The turns counted times ArcTangents (the inverse
// tangents of 10^-k times 10^(17 + k), 10^17 beyond the table) give the angle; the small
// second part left over, divided by the first, stands for its own angle.
std::int64_t AngleOfVector(std::int64_t X, std::int64_t Y, int Scale, std::span<const std::int64_t> ArcTangents)
{
    std::int64_t angle = 0;
    for (int digit = 0; digit < AngleDigits; ++digit) {
        const int k = Scale + digit;
        const std::int64_t step =
            (k < static_cast<int>(ArcTangents.size()) ? ArcTangents[static_cast<std::size_t>(k)] : Kept) /
            PowerOfTen(digit);
        for (std::int64_t shifted = X / PowerOfTen(digit); Y >= shifted; shifted = X / PowerOfTen(digit)) {
            const std::int64_t turnedY = Y - shifted;
            X += DownPlaces(Y, 2 * Scale + digit);
            Y = turnedY;
            angle += step;
        }
    }
    return angle + KeptQuotient(Y, X);
}

// AngleOfVector's angle as a number, its eight digits cut or rounded up.
TChipNumber AngleNumber(std::int64_t Angle, int Scale, bool RoundUp)
{
    int drop = 0;
    for (std::int64_t digits = Angle; digits >= High; digits /= 10)
        ++drop;
    const std::int64_t place = PowerOfTen(drop);
    return NormalChipNumber((Angle + (RoundUp ? place - 1 : 0)) / place, drop - KeptPlaces - Scale + 7);
}

// The inverse cotangent in radians of C ≥ 1, its eight digits cut: the angle of the vector
// (C, 1) on C's scale (C = c × 10^E, 1 ≤ c < 10) with the stored inverse tangents.
TChipNumber ArcCotangent(const TChipNumber& C)
{
    const int scale = C.Exponent;
    const std::int64_t angle =
        AngleOfVector(C.Mantissa * PowerOfTen(VectorPlaces - 7), PowerOfTen(VectorPlaces), scale, StoredArcTangents);
    return AngleNumber(angle, scale, false);
}

// The inverse tangent in radians of 0 < T ≤ 1: the inverse cotangent of 1 / T, which the
// chips' divider forms first.
TChipNumber ArcTanOnScale(const TChipNumber& T)
{
    return ArcCotangent(ChipDivide(One, T));
}

// The inverse tangent in radians of 0 < T ≤ 1 on the full constants, from which the inverse
// cosine is formed: the angle of the vector (1, T) on T's own scale (its first digit s
// places after the point, 1 itself on the scale of the units), its eight digits rounded up.
TChipNumber RoundedArcTan(const TChipNumber& T)
{
    const int scale = std::max(-T.Exponent - 1, 0);
    const std::int64_t angle =
        AngleOfVector(Kept, T.Mantissa * PowerOfTen(KeptPlaces - 7 + scale + T.Exponent), scale, ScaledArcTangents);
    return AngleNumber(angle, scale, true);
}

// The chips form the sine and the cosine of the angle from its cotangent on their own
// eight-digit arithmetic: 1 / √(cot² + 1) and cot / √(cot² + 1).
TChipNumber Cosecant(const TChipNumber& Cot)
{
    return ChipSqrt(ChipAdd(ChipMultiply(Cot, Cot), One));
}

TChipNumber SineOnEighth(const TChipNumber& Radians, bool Cosine)
{
    if (Radians.Mantissa == 0)
        return Cosine ? One : TChipNumber{};
    const TChipNumber cot = Cotangent(Radians);
    return ChipDivide(Cosine ? cot : One, Cosecant(cot));
}

} // namespace

TChipNumber ChipSin(const TChipNumber& X, TChipAngle Angle)
{
    const TReducedAngle reduced = Reduce(X, UnitOf(Angle));
    return WithSign(SineOnEighth(reduced.Radians, reduced.Complement), reduced.Below != reduced.OddTurns);
}

TChipNumber ChipCos(const TChipNumber& X, TChipAngle Angle)
{
    const TReducedAngle reduced = Reduce(X, UnitOf(Angle));
    return WithSign(SineOnEighth(reduced.Radians, !reduced.Complement), reduced.OddTurns);
}

bool ChipTan(const TChipNumber& X, TChipAngle Angle, TChipNumber& Result)
{
    // The tangent is 1 / cot of the angle, beyond an eighth of a turn the cotangent of the
    // rest itself.
    const TReducedAngle reduced = Reduce(X, UnitOf(Angle));
    if (reduced.Radians.Mantissa == 0) {
        Result = {};
        return !reduced.Complement;
    }
    const TChipNumber cot = Cotangent(reduced.Radians);
    Result = WithSign(reduced.Complement ? cot : ChipDivide(One, cot), reduced.Below);
    return true;
}

TChipNumber ChipArcTan(const TChipNumber& X, TChipAngle Angle)
{
    if (X.Mantissa == 0)
        return {};
    const TAngleUnit unit = UnitOf(Angle);
    const TChipNumber t = Magnitude(X);
    if (!AboveOne(t)) {
        const TChipNumber angle = InUnit(ArcTanOnScale(t), unit);
        return X.Mantissa > 0 ? angle : Negative(Finest(angle, false), unit);
    }
    const TChipNumber rest = InUnit(RoundedArcTan(ChipDivide(One, t)), unit);
    const std::int64_t quarter = Finest(unit.QuarterTurn, false);
    if (X.Mantissa > 0)
        return FixedSum(quarter - Finest(rest, true), unit);
    // A negative argument sums the quarter turn and the rest with a guard place two
    // below the last decimal, which the complement then moves up.
    const std::int64_t place = LastPlace(unit);
    const std::int64_t sum = quarter - Finest(rest, false) + place / 100;
    return FromLastPlaces(-((sum + place - 1) / place), unit);
}

TChipNumber ChipArcSin(const TChipNumber& X, TChipAngle Angle)
{
    if (X.Mantissa == 0)
        return {};
    const TAngleUnit unit = UnitOf(Angle);
    const TChipNumber t = Magnitude(X);
    const TChipNumber cosine = CosineOf(t);
    if (cosine.Mantissa == 0)
        return X.Mantissa > 0 ? unit.QuarterTurn : TChipNumber{-unit.QuarterTurn.Mantissa, unit.QuarterTurn.Exponent};
    const TChipNumber angle = ChipArcTan(ChipDivide(t, cosine), Angle);
    return X.Mantissa > 0 ? angle : Negative(Finest(angle, false), unit);
}

TChipNumber ChipArcCos(const TChipNumber& X, TChipAngle Angle)
{
    const TAngleUnit unit = UnitOf(Angle);
    if (X.Mantissa == 0)
        return unit.QuarterTurn;
    const std::int64_t quarter = Finest(unit.QuarterTurn, false);
    const TChipNumber t = Magnitude(X);
    const TChipNumber cosine = CosineOf(t);
    if (cosine.Mantissa == 0)
        return X.Mantissa > 0 ? TChipNumber{} : FixedSum(2 * quarter, unit);
    const TChipNumber tangent = ChipDivide(t, cosine);
    if (!AboveOne(tangent)) {
        // The quarter turn less (or plus) the inverse sine, cut to the unit's decimals.
        const TChipNumber sine = InUnit(RoundedArcTan(tangent), unit);
        return FixedSum(X.Mantissa > 0 ? quarter - Finest(sine, true) : quarter + Finest(sine, false), unit);
    }
    const TChipNumber angle = InUnit(RoundedArcTan(ChipDivide(One, tangent)), unit);
    return X.Mantissa > 0 ? angle : FixedSum(2 * quarter - Finest(angle, true), unit);
}

} // namespace qv
