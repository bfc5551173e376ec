#pragma once

#include "machine/ElektronikaMachine.h"
#include "machine/ElektronikaProcessor.h"

#include <array>
#include <cstdint>
#include <string>

// The processor of the B3-21: number and exponent entry into X, the operand registers X
// and Y, the memory registers 2..8, the cyclic stack of six numbers, arithmetic and
// functions with their limits, the error state, and the program commands: branches with
// their address step, calls and returns. Command codes are 16 * row + column.

namespace qv {

// Command codes the keyboard and the tests name.
inline constexpr int B321Return = 72;
inline constexpr int B321Jump = 88;
inline constexpr int B321Call = 104;
inline constexpr int B321RunStop = 120;

// Entry states.
inline constexpr int B321ResultShown = 0;
inline constexpr int B321EntryArmed = 1;
inline constexpr int B321MantissaEntry = 2;
inline constexpr int B321ExponentEntry = 3;
inline constexpr int B321ErrorShown = 4;
inline constexpr int B321Error = 5;

inline constexpr int B321CycledStackSize = 6;
inline constexpr int B321ProgramSize = 60;

// The address the calculator shows for program step Step: six steps to each ten.
constexpr int B321AddressOfStep(int Step)
{
    return Step % 6 + 10 * (Step / 6);
}

// The program step an address step holding Code designates: the address 10 * row +
// column - 1, six steps to each ten. Codes of columns 1..6 address the 60 steps; others
// give steps the caller clamps.
constexpr int B321StepOfCode(int Code)
{
    const int address = 10 * (Code / 16) + Code % 16 - 1;
    return address % 10 + 6 * (address / 10);
}

class TB321 : public TElektronikaProcessor {
public:
    // 8 mantissa and 2 exponent digits, 9 registers (X, Y and 2..8), 5 return addresses,
    // radians. Machine must be a TElektronikaProgrammableMachine.
    TB321(TMachine* Machine, std::string Name);

    void Reset() override;
    // The processor base's fields, then "State", "Indicator" (the display text),
    // "OldExp", "DigitPos", "PointPos", "PointState", "PrvOpCode", "Doubled" and "CS0" ..
    // "CS5" (packed records). What is read is brought into range: the state (the result
    // shown for an unknown one), the exponent correction (-99..99), the entry positions
    // (0..8, the point 1..8), the point flag (0 or 1) and the pending command (none
    // unless a branch or a call).
    void DeclareState(TStateFields& Fields) override;
    // The registers and the return stack; the operand stack "Y", "X" (registers 1 and 0);
    // the cyclic stack "X", "0" .. "5".
    void DeclareRows(TProcessorRows& Rows) override;

    // Clears a shown error, completes a pending branch with its address step or executes
    // a one-step command, and shows the error when X ends with an invalid exponent sign.
    void Execute(int Code) override;
    // 73, 88, 89, 105 and 121 take an address step.
    bool IsAddressCommand(int Code) const override;

    // Moves a number being entered into X with its exponent, then moves the mantissa up
    // over its leading zeros.
    void FinishEntry();
    // The error state: a running program stops, then State 5.
    void Error();

    // Builds the display text for the machine's Mode and keeps it as IndicatorText, the
    // point in a place of its own. Does not allocate: it runs after every program step.
    void BuildPlaces(int Mode) override;
    // BuildPlaces, then the text with the point turned into a comma that takes no place of
    // its own. Does not allocate.
    void BuildIndicator(int Mode, TIndicatorText& Text) override;
    // Any mode change clears a shown error.
    void ModeSet(int Old, int Mode) override;

    TBDR& X() { return Registers[0]; }
    const TBDR& X() const { return Registers[0]; }
    TBDR& Y() { return Registers[1]; }
    const TBDR& Y() const { return Registers[1]; }
    long double GetX() const { return FromBD(Registers[0]); }
    long double GetY() const { return FromBD(Registers[1]); }

    std::uint8_t State = B321ResultShown;
    // The display text last built, before the comma conversion.
    TIndicatorText IndicatorText;
    int OldExp = 0;
    std::array<TBDR, B321CycledStackSize> CS{};
    int DigitPos = 8;
    int PointPos = 8;
    std::uint8_t PointState = 0;
    int PrvOpCode = 0;
    bool Doubled = false;

private:
    int Mode() const { return FMachine.Mode(); }
    bool IsErrorState() const { return State == B321ErrorShown || State == B321Error; }
    void ExecuteCommand(int Code);
    void ExecuteBranch(int Code);
    void Return();
    void EnterDigit(int Digit);
    void ChangeSign();
    void StartExponent();
    void ClearX();
    void RecallRegister(int Row);
    void Rotate(bool Forward);
    void Arithmetic(int Code);
    void Square();
    void Reciprocal();
    // X := Value, with magnitudes below 1e-99 held as zero.
    void SetResult(long double Value);

    TElektronikaProgrammableMachine& FMachine;
};

} // namespace qv
