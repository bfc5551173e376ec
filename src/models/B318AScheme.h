#pragma once

#include "machine/ElektronikaMachine.h"
#include "machine/ElektronikaProcessor.h"
#include "models/SchemeCommand.h"

#include <cstdint>
#include <span>
#include <string>

// The number handling that the non-programmable calculators share with the B3-18A: an
// 8-digit fixed-point display, the operand registers X and Y, one memory register
// (Registers[0]), a pending operation, digit entry into the places 8 .. 1, finishing an
// entry, the range limits of the display and its text, and the functions with their
// results cut to six decimal places. The B3-18A and B3-37 (TB318A), the MK-33 and S-333
// (TMK33), the MK-60 (TMK60) and the B3-19M (TB319M) each list their commands as a table
// (SchemeCommand.h) that the scheme executes.

namespace qv {

// The states every model of the scheme shares; 0 and 1 mean what the model says.
inline constexpr std::uint8_t SchemeEntry = 2;
inline constexpr std::uint8_t SchemeOverflow = 3;
inline constexpr std::uint8_t SchemeError = 4;

// The six-decimal cut of the function results: V cut towards zero to six decimal places.
long double Trunc6(long double V);

class TB318AScheme : public TElektronikaProcessor {
public:
    // 8 mantissa and 2 exponent digits, sign codes 0 and 9, one register, no return stack.
    TB318AScheme(TMachine* Machine, std::string Name);

    // The inherited reset, then X, Y and memory 0, nothing pending and no constant
    // operation, State 0, the entry positions at place 8.
    void Reset() override;
    // Performs the row of Code in the model's command table. In the overflow and error
    // states only a row marked InError is executed and every other code is ignored; a
    // code that is not ignored ends with FinalStep, whether it has a row or not.
    void Execute(int Code) override;
    // The processor base's fields, then "X", "Y", "Operation", the model's fields
    // (DeclareModelState), "State", "DigitPos", "PointPos", "PointState" (one byte each
    // for the state and the point). What is read is brought into range: X, Y and the
    // memory hold digits and the two sign codes, the state is known (0 otherwise), the
    // entry positions stay on the places (the point in LowestPointPos..9), the point
    // flag is 0 or 1 and the pending operation is one the model knows (none otherwise).
    void DeclareState(TStateFields& Fields) override;
    // The memory register, then the operand stack "Y", "X".
    void DeclareRows(TProcessorRows& Rows) override;

    // In State 0 or 1 only: X of magnitude up to 1e-8 becomes 0; X or the memory of 1e8
    // and above is divided by 1e8 and the state becomes the overflow. The display calls it
    // before building its text.
    void EnforceRange();
    // Appends the number the display shows, without marks: in entry the typed digits with the
    // point, otherwise X in fixed form with its trailing zeros removed (two decimals kept
    // when PointPos is -1); padded in front to 9 characters, the sign character (blank or
    // "-") in front or, with SignAtEnd, behind; a number below 1 is cut to 10 characters.
    // Does not allocate.
    void NumberText(TIndicatorText& Text, bool SignAtEnd) const;
    // The display of the B3-18A, B3-37 and B3-19M, after EnforceRange: the error as
    // OverflowMark, eight blanks and "0."; otherwise the number with its sign in front,
    // after OverflowMark in the overflow state. Does not allocate.
    void BuildIndicator(int Mode, TIndicatorText& Text) override;

    long double GetX() const { return FromBD(X); }
    long double GetY() const { return FromBD(Y); }
    long double GetMemory() const { return GetRegister(0); }
    // All 8 mantissa places of R are 0.
    static bool IsZero(const TBDR& R);

    std::uint8_t State = 0;
    int DigitPos = 8;
    int PointPos = 8;
    std::uint8_t PointState = 0;
    int LastCode = 0;
    TBDR X{};
    TBDR Y{};
    int Operation = 0;
    // The pending operation repeats with each equals; the models that keep it save it.
    bool ConstantOperation = false;
    // 0 degrees, 1 radians; the models with functions use it.
    std::uint8_t AngleSwitch = 1;
    // The display character of the overflow and error mark; the model sets its own.
    char OverflowMark = '*';

protected:
    // The fields the model keeps between "Operation" and "State"; none in the base.
    virtual void DeclareModelState(TStateFields&) {}
    // The model's commands, the row of code N at index N (IsIndexedByCode).
    virtual std::span<const TSchemeCommand> Commands() const = 0;
    // The model's clear key, its operation key Code, and its equals key.
    virtual void Clear() = 0;
    virtual void OperationKey(int Code) = 0;
    virtual void Equals() = 0;
    // What the pending operation Code does: the Pending of its row, None without a row.
    TPendingKind PendingKind(int Code) const;

    // Starts a new number: in State 0 X goes to Y first; X := 0, the entry state, places
    // at 8, no point.
    virtual void BeginEntry();
    // Digit entry: begins a number from State 0 or 1, then stores the digit at DigitPos.
    // Without KeepLeadingZeros a 0 before any digit only sets State 1. A ninth digit is
    // ignored.
    void EnterDigit(int Digit, bool KeepLeadingZeros);
    // The point: a number shown as a result starts a new entry "0." as a digit would;
    // during an entry it only marks that the following digits come after the point.
    void EnterPoint();
    // Flips the mantissa sign of X between the plus and the minus code.
    void ChangeSign();
    // Moves a number being typed into X (exponent from the point position) and brings
    // the mantissa up over its leading zeros.
    void FinishEntry();
    // The correction key during an entry: removes the last typed digit (with no digit
    // left X := Y) and finishes the entry. Nothing outside an entry.
    void Correction();
    // Performs the pending operation into X; Reversed (a constant operation) takes X - Y
    // and X / Y. False after a division by zero or a result the record cannot hold,
    // which show the error.
    bool Perform(bool Reversed);
    // Perform (not reversed), then Y holds the operand X was, for a constant operation to
    // repeat; false after the error.
    bool PerformKeepingOperand();
    // The percent of X by the pending operation; false after the error.
    bool Percent();

    // Stores Value into R as the calculator holds it (rounded to nine digits, cut to
    // eight; magnitudes below 1e-99 become 0). False, leaving R as it is, when the record
    // cannot hold the value: not finite, or 1e100 and above.
    bool Hold(long double Value, TBDR& R) const;
    // Hold into X; a value it cannot hold shows the error.
    bool SetX(long double Value);
    // Hold into the memory; a value it cannot hold shows the error.
    bool SetMemory(long double Value);
    // The error state with X := 0.
    void Error();

    // The functions of the scientific models; each clears Y and the pending operation,
    // finishes the entry, and shows its result with State 0 or the error.
    // Kind 0 sine, 1 cosine, 2 tangent of X in the unit of AngleSwitch.
    void Trigonometric(int Kind);
    // Kind 0 arcsine, 1 arccosine, 2 arctangent, in the unit of AngleSwitch.
    void InverseTrigonometric(int Kind);
    // Decimal or natural logarithm.
    void Logarithm(bool Decimal);
    // e^X.
    void Exponential();
    // 10^X; a power the record cannot hold shows the error with X as it stands.
    void PowerOfTen();
    // x^y: keeps the logarithm of X in Y with PowerCode pending, for the exponent to come.
    void BeginPower(int PowerCode);

    // After every command that was not ignored: a number below 1 keeps only the digits
    // the fixed display can show; LastCode := Code.
    void FinalStep(int Code);

    // The lowest value PointPos may hold (the MK-33 marks the two-decimal display by -1).
    int LowestPointPos = 0;
    // Digit entry keeps a 0 typed before any other digit (the MK-33).
    bool KeepLeadingZeros = false;
    // The value of the π command, to the digits the model holds.
    long double PiValue = 3.1415926L;

private:
    // The operation of Row.
    void Run(const TSchemeCommand& Row);
    // The operations that finish the entry first and show Row.Shows after a result.
    void RunOnResult(const TSchemeCommand& Row);
    // The exponent of R from its signed value, limited to two digits.
    void SetExponent(TBDR& R, int Exponent) const;
    // Digits and signs of a record read from a file, brought into range.
    void Sanitize(TBDR& R) const;
};

} // namespace qv
