#pragma once

#include "machine/BDProcessor.h"
#include "machine/Devices.h"
#include "machine/IndicatorText.h"
#include "machine/ProcessorRows.h"
#include "machine/ServiceFields.h"
#include "machine/StateFields.h"
#include "platform/DisplayDigits.h"

#include <array>
#include <string>

// The processor base of every Elektronika calculator: the register file R0..RE, the return
// stack, the instruction pointer, the angle unit, the digit arithmetic of the family and
// the elementary functions with the domain tests all models share.

namespace qv {

// Angle units as the processor keeps them in Angle.
inline constexpr int AngleDegrees = 0;
inline constexpr int AngleRadians = 1;
inline constexpr int AngleGrads = 2;

inline constexpr int ElektronikaRegisters = 15;
inline constexpr int ElektronikaSubEntries = 5;

// The display character of a sign code: 0 "+", 1..8 the digit, 9 and 10 "-", 11..15 as
// DigitChar; any other value "?".
char SignChar(int Value);

class TElektronikaProcessor : public TBDProcessor {
public:
    // Angle in radians, no registers and no return stack until the model sets them.
    TElektronikaProcessor(TMachine* Machine, std::string Name);

    // Empties the return stack; models extend it.
    void Reset() override;
    // Writes the fields DeclareState lists, in their order.
    void SaveState(TSimulatorWriter& Writer) final;
    // Reads the fields DeclareState lists; missing keys keep the current values. What is
    // read is brought into each field's range, since a document is outside input.
    void LoadState(TSimulatorReader& Reader) final;
    // The state fields in stream order: "Stack", "Sub", "SubIndex", "IP", "Registers"
    // (records as 16 little-endian integers), the places of the records in 0..15, SubIndex
    // in 0..SubDepth, the return addresses on program steps (0 without program memory)
    // and IP as SetIP stores it. A model appends its own fields after those of its base.
    // The list is made anew for every save and load, so its ranges follow the processor
    // as it is then.
    virtual void DeclareState(TStateFields& Fields);
    // The rows of the state windows: the first RegisterCount registers and, with program
    // memory, the return stack ("S", then the addresses "0" .. "4").
    // A model adds its operand stack and the rows only it has.
    virtual void DeclareRows(TProcessorRows& Rows);
    // The service fields only the processor knows (its angle unit, what only its model
    // keeps), added to their groups; nothing here.
    virtual void DeclareServiceFields(TServiceFields&) {}
    // The display text of the state in the machine's Mode (ModeCalculation for a model
    // without programs), bringing the processor's own display places up to date on the
    // way. Must not allocate: it runs after every program step. Empty here.
    virtual void BuildIndicator(int Mode, TIndicatorText& Text);
    // Brings the display places up to date after a program step (a number keyed in later
    // starts from them); the text itself is not needed there. Builds the whole text here.
    virtual void BuildPlaces(int Mode);
    // Called after every mode change the machine is asked for, also one that keeps the
    // mode, with the mode before it; nothing here.
    virtual void ModeSet(int, int) {}
    // Brings the state into the ranges LoadState gives what it reads (DeclareState), so
    // that a value edited from outside leaves the processor as a loaded file could; a
    // state that saving and loading keep stays as it is.
    void BringIntoRange();

    // Shifts toward the least significant place; each vacated top place receives the
    // record's mantissa sign code, so a negative number shifts in nines.
    void ShiftRight(TBDR A, int Count, TBDR& R) override;
    // Decimal sum that tolerates digits 10..15; a final carry shifts the sum down, puts 1
    // into the top place and raises the exponent by one.
    void AddMantissa(TBDR A, TBDR B, TBDR& R) override;
    // The smaller mantissa subtracted from the larger, the result moved up over its
    // leading zeros (lowering the exponent) and its sign flipped when B was the larger.
    void SubMantissa(TBDR A, TBDR B, TBDR& R) override;
    // Signed sum with the exponents aligned: the operand with the smaller exponent is
    // shifted down and takes the larger exponent.
    void Add(TBDR A, TBDR B, TBDR& R) override;
    // A - B: Add with B's sign reversed.
    void Subtract(TBDR A, TBDR B, TBDR& R) override;
    // True when Code takes an address as its second program step; none does here.
    virtual bool IsAddressCommand(int Code) const;
    // The command a running program executes at an address past the program memory, which
    // the counter reaches only with ExtraAddresses; 0 here.
    virtual int CodePast(int Address) const;

    // Stores Address limited to 0 and, with program memory, to its last address.
    void SetIP(int Address) { IP = ProgramStep(Address); }
    // Address limited to 0 and, with program memory, to its last address (LastAddress).
    int ProgramStep(int Address) const;
    // The last address the counter reaches: the last step of the program memory, then
    // ExtraAddresses more; -1 without program memory.
    int LastAddress() const { return ProgramMemory ? ProgramMemory->Size() - 1 + ExtraAddresses : -1; }
    long double GetRegister(int Index) const { return FromBD(Registers[static_cast<std::size_t>(Index)]); }
    void SetRegister(int Index, long double X) { ToBD(X, Registers[static_cast<std::size_t>(Index)]); }
    void GetRegisterBD(int Index, TBDR& R) const { R = Registers[static_cast<std::size_t>(Index)]; }
    void SetRegisterBD(int Index, const TBDR& R) { Registers[static_cast<std::size_t>(Index)] = R; }
    int GetSub(int Index) const { return Sub[static_cast<std::size_t>(Index)]; }
    void SetSub(int Index, int Value) { Sub[static_cast<std::size_t>(Index)] = Value; }
    // The program byte at Address; the caller keeps it inside the program memory.
    int GetCode(int Address) const { return ProgramMemory->GetByte(Address); }

    // Angles in the current unit to radians and back.
    long double ToRadians(long double X) const;
    long double FromRadians(long double X) const;
    // X - Period * Trunc(X / Period), as the model's number format holds it.
    long double Reduce(long double Period, long double X) const;
    // X reduced by a full turn of the current unit; unchanged for an unknown unit.
    long double ReduceAngle(long double X) const;

    // The elementary functions: each returns false when the argument is outside its
    // domain and leaves Result untouched; otherwise it stores the result.
    bool TrySin(long double X, long double& Result) const;
    bool TryCos(long double X, long double& Result) const;
    bool TryTan(long double X, long double& Result) const;
    bool TryArcSin(long double X, long double& Result) const;
    bool TryArcCos(long double X, long double& Result) const;
    bool TryArcTan(long double X, long double& Result) const;
    bool TrySqrt(long double X, long double& Result) const;
    bool TryLg(long double X, long double& Result) const;
    bool TryLn(long double X, long double& Result) const;
    bool TryExp(long double X, long double& Result) const;
    bool TryPow10(long double X, long double& Result) const;
    // Base^Exponent for a positive base.
    bool TryPower(long double Base, long double Exponent, long double& Result) const;

    // The signed exponent of a record: places 13 and 12, negative with the minus code.
    int ExpValue(const TBDR& R) const;
    // Stores Exponent (-99..99) into places 13 and 12 with the plus or minus code.
    void SetExpValue(TBDR& R, int Exponent) const;
    // Moves the mantissa of R up over its leading zero places (finishing an entry). A zero
    // mantissa takes the exponent +00; otherwise the exponent is lowered by the places
    // moved, and a value that falls below 1e-99 becomes the zero record.
    void RaiseMantissa(TBDR& R);

    int RegisterCount = 0;
    int SubDepth = 0;
    int SubIndex = 0;
    std::array<TBDR, ElektronikaSubEntries> Stack{};
    std::array<int, ElektronikaSubEntries> Sub{};
    int IP = 0;
    // Addresses past the last program step that the counter runs through before it wraps
    // to 0 (a model's chips may count on beyond their memory); 0 for most.
    int ExtraAddresses = 0;
    int Angle = AngleRadians;
    // The machine's program memory; nullptr for models without programs.
    TMemory* ProgramMemory = nullptr;
    std::array<TBDR, ElektronikaRegisters> Registers{};
};

} // namespace qv
