#pragma once

#include "machine/ChipArithmetic.h"
#include "machine/ElektronikaMachine.h"
#include "machine/ElektronikaProcessor.h"

#include <cstdint>
#include <string>

// The processor of the B3-34: number entry, the operand stack X, Y, Z, T with the
// previous-X register X1, the registers, arithmetic and functions with their limits, the
// error display, and the program commands: jumps, calls, loops and indirect commands.
// The MK-61, MK-52, MK-54 and MK-56 derive from it.

namespace qv {

// Command codes the keyboard and the run loop treat specially.
inline constexpr int B334RunStop = 0x50;   // С/П
inline constexpr int B334Jump = 0x51;      // БП
inline constexpr int B334Return = 0x52;    // В/О
inline constexpr int B334Call = 0x53;      // ПП

// Entry states.
inline constexpr int B334ResultShown = 0;
inline constexpr int B334EntryArmed = 1;
inline constexpr int B334MantissaEntry = 2;
inline constexpr int B334ExponentEntry = 3;
inline constexpr int B334ErrorShown = 4;
inline constexpr int B334ErrorKept = 5;

class TB334 : public TElektronikaProcessor {
public:
    // 8 mantissa and 2 exponent digits, 14 registers R0..RD, 5 return addresses, radians.
    // Machine, when given, must be a TElektronikaProgrammableMachine.
    TB334(TMachine* Machine, std::string Name);

    void Reset() override;
    // The processor base's fields, then "State", "Indicator" (the display places),
    // "IndicatorPoint", "IndicatorPointPos", "OldExp", "FE", "FM", "X", "Y", "Z", "T",
    // "X1", "Angle" (one byte), "DigitPos", "PointPos", "PointState" (one byte),
    // "PrvOpCode" and "Doubled". What is read is brought into range: the display and
    // number places (0..15), the entry positions (0..8), the state (the result shown for
    // an unknown one), the angle unit (radians for an unknown one), the display point
    // position (0..12), the exponent correction (-99..99) and the pending command (none
    // unless an address command).
    void DeclareState(TStateFields& Fields) override;
    // The registers and the return stack, then the operand stack "T", "Z", "Y", "X", "X1".
    void DeclareRows(TProcessorRows& Rows) override;

    // The chip-exact mode: where the family's chips differ from the written rules (the
    // rounding of the arithmetic, the functions, a few stack and entry details, loops,
    // indirect commands on negative registers, the return stack, the counter past the last
    // step), the processor does as the chips do. Off at creation; the machine keeps it
    // with its state. Turning it on lets the counter run past the last step: the MK-61's
    // through 160 addresses (105 .. 159 show as A5 .. F9), the 98-step models' through 100.
    bool ChipExact() const { return FChipExact; }
    void SetChipExact(bool On);

    // DoExecute.
    void Execute(int Code) override;
    // 0x51, 0x53 and 0x57..0x5E take an address step.
    bool IsAddressCommand(int Code) const override;
    // In the chip-exact mode an address past the program memory runs the program cell the
    // chips' counter maps it to, from step 0 on; 0 otherwise.
    int CodePast(int Address) const override;
    // Executes a one-step command; false for codes it does not know.
    virtual bool ExecuteSingle(int Code);
    // Completes the two-step command in PrvOpCode with its address byte.
    virtual void ExecuteAddress(int Address);
    // Clears a shown error, completes a pending two-step command or executes a one-step
    // one, and shows the error when X ends with an invalid exponent sign code.
    virtual void DoExecute(int Code);

    // Moves the digits being entered into X and normalizes X (see the entry states).
    void FinishEntry();
    // Shows the error display, advances IP in running mode when Advance, and stops a
    // running program.
    void Error(bool Advance);
    // One program step from the keyboard, in calculation mode only. In the chip-exact
    // mode a two-step command runs with its address, and an undefined K code moves the
    // counter on by one only.
    void Step();
    // The register (ForRegister) or program address that indirect command register N
    // gives, after aligning and modifying that register.
    int IndirectAddress(int N, bool ForRegister);

    // The angle unit, listed radians, degrees, grads.
    void DeclareServiceFields(TServiceFields& Fields) override;
    // Calculation and running modes show X (or the number being entered, or the error);
    // programming mode shows the three steps before IP and IP. BuildDisplay, then
    // DisplayText.
    void BuildIndicator(int Mode, TIndicatorText& Text) override;
    // BuildDisplay.
    void BuildPlaces(int Mode) override;
    // Leaving for calculation mode or entering programming mode finishes a number being
    // entered.
    void ModeSet(int Old, int Mode) override;

    // Brings Display, IndicatorPoint and IndicatorPointPos up to date for Mode.
    void BuildDisplay(int Mode);
    // The 12 display places as text, with "." after IndicatorPointPos characters when
    // the point is shown. Does not allocate.
    void DisplayText(TIndicatorText& Text) const;

    long double GetX() const { return FromBD(X); }
    // X rounded and cut to 8 digits.
    void SetX(long double Value) { ToBD(Value, X); }
    long double GetY() const { return FromBD(Y); }
    // All 8 mantissa places of X are 0; signs and exponent ignored.
    bool IsXZero() const;
    void Lift();
    void Drop();

    TBDR Display{};
    bool IndicatorPoint = true;
    int IndicatorPointPos = 2;
    std::uint8_t State = B334ResultShown;
    int OldExp = 0;
    std::int8_t FE = 0;
    std::int8_t FM = 0;
    TBDR X{};
    TBDR Y{};
    TBDR Z{};
    TBDR T{};
    TBDR X1{};
    int DigitPos = 8;
    int PointPos = 8;
    bool PointState = false;
    int PrvOpCode = 0;
    bool Doubled = false;

protected:
    // The field "Angle": one byte, radians for an unknown unit.
    void DeclareAngle(TStateFields& Fields);
    int Mode() const;
    void SetMode(int Mode);
    // IP + 1, wrapping to 0 past the last step.
    void AdvanceIP();
    // The program address of an address byte: tens in the high half, units in the low.
    int DecodeAddress(int Address) const;
    // Jumps: SetIP(Target).
    void JumpTo(int Target) { SetIP(Target); }
    // Stores a call's return address; false (after the error) when the stack is full. In
    // the chip-exact mode the return stack is the chips' shift register of five entries,
    // the latest in Sub[0]: a sixth call drops the oldest address and never fails.
    bool PushReturn();
    // The address В/О returns after, taken from the return stack; false (after the error)
    // when the written rules find it broken. In the chip-exact mode the entries move up
    // and the bottom one stays, so an empty stack keeps returning after its bottom entry.
    bool PopReturn(int& Address);
    // X := Value, with magnitudes below 1e-99 held as zero.
    void SetResult(long double Value);
    // The register of a store or recall code: its low half, R0 for a register past the
    // model's last (RE on the B3-34).
    int DirectRegister(int Code) const;

    TElektronikaProgrammableMachine* const FMachine;

private:
    void EnterDigit(int Digit);
    void EnterPoint();
    void ChangeSign();
    void EnterExponent();
    void Arithmetic(int Code);
    // + - × ÷ on the chips' digits (ChipArithmetic.h); false when an operand holds
    // non-decimal places, which the written rules then compute.
    bool ChipArithmetic(int Code);
    // Stores a result of the chips' arithmetic into X: an exponent past 99 shows the error
    // without a step advance and leaves zero, one below -99 leaves zero.
    void SetChipResult(const TChipNumber& Result);
    void Square();
    void Reciprocal();
    void ClearEntry();
    void FunctionOfX(int Code);
    // A function of X as the chip-exact mode computes it (B334ChipFunctions.cpp), X1
    // already set; false for X with non-decimal places, which the written rules take.
    bool ChipFunctionOfX(int Code);
    // The FL0 .. FL3 loops on register Register to Target.
    void Loop(int Register, int Target);
    // С/П, БП, В/О and ПП as one-step commands; false for БП, whose address follows.
    bool ExecuteControl(int Code);
    bool ExecuteIndirect(int Code);
    // R plus or minus 1 on the mantissa places, as the indirect commands modify registers.
    void ModifyByOne(TBDR& R, bool Increment);
    bool SubValid() const { return SubIndex >= 0 && SubIndex < SubDepth; }
    // The register of an indirect command brought to its integer part in the low places
    // (unnormalised), as the chips align it before modifying it.
    void AlignForIndirect(TBDR& R);

    bool FChipExact = false;
    // A single step from the keyboard is running (Step).
    bool FStepping = false;
};

} // namespace qv
