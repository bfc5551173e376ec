#pragma once

#include "machine/DeviceModel.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace qv {

// The calculator number record: mantissa digits least significant first (places 0..11,
// of which the first MantissaDigits are used), exponent digits least significant first
// (places 12..13), the mantissa sign code (14) and the exponent sign code (15). Digit
// values 10..15 are the calculators' non-decimal digits.
using TBDR = std::array<std::int32_t, 16>;

inline constexpr int BDExponentPlace = 12;
inline constexpr int BDMantissaSign = 14;
inline constexpr int BDExponentSign = 15;
inline constexpr int BDMaxMantissaDigits = 12;
inline constexpr int BDMaxExponentDigits = 2;

// A processor that holds numbers as digit records, with the digit-level arithmetic of
// the Elektronika family. Records are passed by value, so a result may be written into
// one of the inputs.
class TBDProcessor : public TProcessor {
public:
    using TProcessor::TProcessor;

    // Mantissa places moved Count toward the least significant; the vacated most
    // significant places receive 0.
    virtual void ShiftRight(TBDR A, int Count, TBDR& R);
    // Mantissa places moved Count toward the most significant; place 0 receives 0.
    virtual void ShiftLeft(TBDR A, int Count, TBDR& R);
    // Digit-wise decimal sum of the mantissas; a final carry sets Overflow to 1.
    virtual void AddMantissa(TBDR A, TBDR B, TBDR& R);
    // Digit-wise A - B of the mantissas; a final borrow sets Overflow to 1.
    virtual void SubMantissa(TBDR A, TBDR B, TBDR& R);
    // Digit-wise sum of the exponents, R keeping A's other places; a final carry sets
    // Overflow to 2.
    virtual void AddExponent(TBDR A, TBDR B, TBDR& R);
    // Digit-wise A - B of the exponents; on a final borrow the result is turned into its
    // ten's complement with the minus sign code.
    virtual void SubExponent(TBDR A, TBDR B, TBDR& R);
    // Signed sum of the mantissas: equal signs add and keep the sign, different signs
    // subtract the smaller from the larger and take the larger's sign (Borrow tells
    // whether B was the larger). Exponents are not aligned here.
    virtual void Add(TBDR A, TBDR B, TBDR& R);
    // Signed difference; nothing in the base.
    virtual void Subtract(TBDR A, TBDR B, TBDR& R);

    // X as a record: |X| rounded to MantissaDigits + 1 significant digits (ties to even),
    // then cut to MantissaDigits; an exponent longer than ExponentDigits keeps its first
    // digits. Callers keep X finite and within the model's range. Does not allocate.
    void ToBD(long double X, TBDR& R) const;
    // The record as an extended float; places holding anything but 0..9 count as 0.
    // Does not allocate.
    long double FromBD(const TBDR& R) const;
    // The value as the calculator can hold it: FromBD of ToBD of X.
    long double Normalize(long double X) const;
    // The mantissa digits read as an integer, negative when the sign code is not plus.
    long double MantissaValue(const TBDR& R) const;
    // Writes R compactly under Name: the mantissa sign code, the mantissa digits most
    // significant first, the exponent sign code, the exponent digits (one byte each).
    void WriteBD(TSimulatorWriter& Writer, std::string_view Name, const TBDR& R) const;
    // Reads what WriteBD wrote; a missing name or a shorter block leaves the places it
    // lacks as they were. Every place read is brought into 0..15, the digit values and
    // sign codes the calculators know.
    void ReadBD(TSimulatorReader& Reader, std::string_view Name, TBDR& R) const;

    bool IsPlus(std::int32_t SignCode) const { return SignCode == PlusCode; }

    int MantissaDigits = 12;
    int ExponentDigits = 2;
    int PlusCode = 0;
    int MinusCode = 9;
    int Borrow = 0;
    int Overflow = 0;

private:
    static constexpr int PackedBDSize = BDMaxMantissaDigits + BDMaxExponentDigits + 2;
    // The bytes WriteBD writes; returns their count.
    int PackBD(const TBDR& R, std::uint8_t* Bytes) const;
    void UnpackBD(const std::uint8_t* Bytes, TBDR& R) const;
    int MantissaCount() const;
    int ExponentCount() const;
};

} // namespace qv
