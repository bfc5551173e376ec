/*
 * Carries out the program commands of the B3-34 processor: run/stop, return, the keyboard step,
 * the two-step jumps, calls, conditions and loops, and the indirect commands. The return stack
 * works in one of two ways. With FChipExact it shifts a fixed array of ElektronikaSubEntries
 * entries; otherwise SubIndex indexes it and SubValid guards it. ExecuteAddress completes the
 * two-step command whose code PrvOpCode holds. ExecuteIndirect takes its target from a register
 * through IndirectAddress, which aligns the register (AlignForIndirect) and counts it by one
 * (ModifyByOne) before reading its low places. Mantissa places run from 0, the lowest, to 7, the
 * highest.
 */
#include "models/B334.h"

#include <algorithm>
#include <cmath>

// The program half of the B3-34 processor: stop and return, one step from the keyboard,
// the two-step jumps, calls, conditions and loops, and the indirect commands with the
// modification of their register.

namespace qv {

namespace {

// Remainder in 0..Divisor-1 even for a negative Value: -3 mod 10 gives 7. A divisor of 0 or less
// gives 0 and avoids a division by zero.
int PositiveMod(int Value, int Divisor)
{
    if (Divisor <= 0)
        return 0;
    const int r = Value % Divisor;
    return r < 0 ? r + Divisor : r;
}

// Compares two mantissas of 8 places from the top place down.
bool MantissaLess(const TBDR& A, const TBDR& B)
{
    // Equal mantissas give false, so calling it both ways round tests for equality, as Loop does.
    for (int place = 7; place >= 0; --place)
        if (A[place] != B[place])
            return A[place] < B[place];
    return false;
}

// Place-by-place sum or difference of 8 mantissa places; a place above 9 carries its
// tens on, a negative place borrows 10. Returns the carry out of place 7 (1 when an
// addition overflows, -1 for a final borrow).
int PlaceArithmetic(const TBDR& A, const TBDR& B, bool Subtract, TBDR& R)
{
    int carry = 0;
    for (int place = 0; place < 8; ++place) {
        int v = Subtract ? A[place] - B[place] + carry : A[place] + B[place] + carry;
        // E.g. 5 - 7 gives -2, stored as 8 with a borrow of 1 from the next place; 9 + 4 gives 13,
        // stored as 3 with a carry of 1.
        if (v < 0) {
            v += 10;
            carry = -1;
        } else {
            carry = v / 10;
            v %= 10;
        }
        R[place] = v;
    }
    return carry;
}

} // namespace

// Reads the code's two hexadecimal digits as decimal tens and units: 0x25 gives 25. A low digit
// above 9 adds on, so 0x1A gives 20.
int TB334::DecodeAddress(int Address) const
{
    return (Address / 16) * 10 + Address % 16;
}

bool TB334::PushReturn()
{
    int returnAddress = IP;
    // An IP past the last program address is saved as 0.
    if (ProgramMemory && returnAddress > LastAddress())
        returnAddress = 0;
    if (FChipExact) {
        // Exact chips: every entry moves down one, the last one dropping out, and the newest goes
        // to entry 0. SubIndex only counts, up to the entry count.
        for (int i = ElektronikaSubEntries - 1; i > 0; --i)
            Sub[static_cast<std::size_t>(i)] = Sub[static_cast<std::size_t>(i - 1)];
        Sub[0] = returnAddress;
        SubIndex = std::min(SubIndex + 1, ElektronikaSubEntries);
        return true;
    }
    // An invalid index before or after the push signals an error and empties the stack. Returning
    // false keeps the caller from jumping.
    if (!SubValid()) {
        Error(true);
        SubIndex = 0;
        return false;
    }
    Sub[static_cast<std::size_t>(SubIndex)] = returnAddress;
    ++SubIndex;
    if (!SubValid()) {
        Error(true);
        SubIndex = 0;
        return false;
    }
    return true;
}

bool TB334::PopReturn(int& Address)
{
    if (FChipExact) {
        // Exact chips: entry 0 is taken and the rest move up, with the last entry keeping its
        // value. An empty stack still yields whatever entry 0 holds.
        Address = Sub[0];
        for (int i = 0; i + 1 < ElektronikaSubEntries; ++i)
            Sub[static_cast<std::size_t>(i)] = Sub[static_cast<std::size_t>(i + 1)];
        SubIndex = std::max(SubIndex - 1, 0);
        return true;
    }
    // A return with an empty stack goes to address 0, so the caller sets IP to 1.
    if (SubIndex == 0) {
        Address = 0;
        return true;
    }
    --SubIndex;
    if (!SubValid()) {
        Error(true);
        SubIndex = 0;
        return false;
    }
    Address = Sub[static_cast<std::size_t>(SubIndex)];
    return true;
}

bool TB334::ExecuteControl(int Code)
{
    // Any other code returns false and is left to the caller.
    switch (Code) {
    case B334RunStop:
        SetMode(Mode() == ModeCalculation ? ModeRunning : ModeCalculation);
        return true;
    case B334Return: {
        if (Mode() == ModeCalculation) {
            // In calculation mode, return only sets IP to 0.
            SetIP(0);
            return true;
        }
        // Returning, the chips end a number being entered.
        if (FChipExact)
            FinishEntry();
        int address = 0;
        if (PopReturn(address))
            SetIP(address + 1);
        return true;
    }
    case B334Call:
        // In calculation mode the call key steps the program once. While running, it is kept in
        // PrvOpCode, so the address that follows completes a call through ExecuteAddress.
        if (Mode() == ModeCalculation)
            Step();
        else if (Mode() == ModeRunning)
            PrvOpCode = B334Call;
        return true;
    default:
        return false;
    }
}

void TB334::Step()
{
    if (!FMachine)
        return;
    // FStepping is set only for the length of the StepProgram calls.
    FStepping = true;
    FMachine->StepProgram();
    // The chips run a two-step command whole, its address included.
    if (FChipExact && PrvOpCode != 0 && State < B334ErrorShown)
        FMachine->StepProgram();
    FStepping = false;
}

int TB334::CodePast(int Address) const
{
    if (!FChipExact || !ProgramMemory || ProgramMemory->Size() == 0)
        return 0;
    // Wraps an address beyond program memory back into it: with size 105, address 110 gives (110 -
    // 105) % 105 = 5.
    return GetCode((Address - ProgramMemory->Size()) % ProgramMemory->Size());
}

void TB334::Loop(int Register, int Target)
{
    if (!FChipExact) {
        // E.g. 3 becomes 2 and jumps, and 2.5 becomes 1 and jumps; any value below 2 leaves 1 and
        // falls through.
        const long double v = std::trunc(GetRegister(Register) - 1);
        if (v > 0) {
            SetRegister(Register, v);
            JumpTo(Target);
        } else {
            SetRegister(Register, 1);
        }
        return;
    }
    // The chips align the counter to its integer part and leave it so when it is 1;
    // otherwise they count it down by one on its digits and jump.
    TBDR& counter = Registers[static_cast<std::size_t>(Register)];
    AlignForIndirect(counter);
    TBDR one{};
    one[0] = 1;
    if (!MantissaLess(counter, one) && !MantissaLess(one, counter))
        return;
    // Counted on its digits, so a counter of 0 becomes 99999999 with the sign place one lower.
    ModifyByOne(counter, false);
    JumpTo(Target);
}

void TB334::ExecuteAddress(int Address)
{
    // A number being entered is finished first, so the conditions test its final value.
    FinishEntry();
    const int target = DecodeAddress(Address);
    switch (PrvOpCode) {
    case B334Jump: JumpTo(target); break;
    case B334Call:
        if (PushReturn())
            JumpTo(target);
        break;
    // The conditional codes jump only when X meets their test; otherwise execution goes on at the
    // next step.
    case 0x57:
        if (IsXZero())
            JumpTo(target);
        break;
    case 0x59:
        if (GetX() < 0)
            JumpTo(target);
        break;
    case 0x5C:
        if (GetX() >= 0)
            JumpTo(target);
        break;
    case 0x5E:
        if (GetX() != 0)
            JumpTo(target);
        break;
    // Each loop code counts down its own register, 0 to 3.
    case 0x5D: Loop(0, target); break;
    case 0x5B: Loop(1, target); break;
    case 0x58: Loop(2, target); break;
    case 0x5A: Loop(3, target); break;
    default: break;
    }
}

bool TB334::ExecuteIndirect(int Code)
{
    // The low hexadecimal digit names the register and the high one the command. A low digit of F
    // is not indirect and returns false.
    const int n = Code & 0x0F;
    if (n == 0x0F)
        return false;
    FinishEntry();
    State = B334ResultShown;
    switch (Code >> 4) {
    case 0x7:
        if (IsXZero())
            JumpTo(IndirectAddress(n, false));
        break;
    case 0x8: JumpTo(IndirectAddress(n, false)); break;
    case 0x9:
        if (GetX() < 0)
            JumpTo(IndirectAddress(n, false));
        break;
    case 0xA:
        if (PushReturn())
            JumpTo(IndirectAddress(n, false));
        break;
    // B stores X into the register that the indirect register names; D lifts the stack and recalls
    // that register into X.
    case 0xB: Registers[static_cast<std::size_t>(IndirectAddress(n, true))] = X; break;
    case 0xC:
        if (GetX() >= 0)
            JumpTo(IndirectAddress(n, false));
        break;
    case 0xD: {
        Lift();
        X = Registers[static_cast<std::size_t>(IndirectAddress(n, true))];
        break;
    }
    // Any other high digit, E among them, jumps when X is not zero.
    default:
        if (GetX() != 0)
            JumpTo(IndirectAddress(n, false));
        break;
    }
    return true;
}

int TB334::IndirectAddress(int N, bool ForRegister)
{
    bool substituted = false;
    // A number past the last register reads register 0 but leaves it unmodified.
    if (N > RegisterCount - 1) {
        N = 0;
        substituted = true;
    }
    TBDR r = Registers[static_cast<std::size_t>(N)];

    AlignForIndirect(r);

    // Registers 0..3 count down by one and 4..6 up by one, and the result is written back; higher
    // registers stay as they are.
    if (N <= 3 && !substituted)
        ModifyByOne(r, false);
    else if (N >= 4 && N <= 6)
        ModifyByOne(r, true);
    Registers[static_cast<std::size_t>(N)] = r;

    if (ForRegister)
        return PositiveMod(r[1] > 0 ? (r[0] + 10) % 16 : r[0], RegisterCount);
    // The two low places as a decimal number, wrapped to the memory size; without memory the size
    // is 1, so the result is 0.
    return PositiveMod(r[1] * 10 + r[0], ProgramMemory ? ProgramMemory->Size() : 1);
}

void TB334::AlignForIndirect(TBDR& R)
{
    // A positive exponent below 10 is raised one at a time to 7, with a one-place shift per step.
    if (R[BDExponentSign] == PlusCode) {
        if (R[BDExponentPlace + 1] == 0) {
            while (R[BDExponentPlace] >= 0 && R[BDExponentPlace] < 7) {
                ShiftRight(R, 1, R);
                ++R[BDExponentPlace];
            }
        }
    } else if (R[BDExponentSign] == MinusCode) {
        int v = R[BDExponentPlace + 1] * 10 + R[BDExponentPlace];
        // With exponent digits giving v = 5, k = 12 mod 10 = 2: two shifts, and v ends at 3. When
        // k comes out above 7, nothing shifts.
        int k = PositiveMod(v + 7, 10);
        if (k > 7)
            k = 0;
        for (int i = 0; i < k; ++i) {
            ShiftRight(R, 1, R);
            --v;
        }
        R[BDExponentPlace + 1] = v / 10;
        R[BDExponentPlace] = v % 10;
    }
}

void TB334::ModifyByOne(TBDR& R, bool Increment)
{
    if (FChipExact) {
        // The chips count on the eight places and the sign place as one nine-digit number.
        const int step = Increment ? 1 : -1;
        // E.g. 00000000 counted down gives 99999999, and the borrow lowers the sign place by one.
        int carry = step;
        for (int place = 0; place < 8 && carry != 0; ++place) {
            const int v = R[place] + carry;
            R[place] = (v + 10) % 10;
            carry = v > 9 ? 1 : (v < 0 ? -1 : 0);
        }
        R[BDMantissaSign] = (R[BDMantissaSign] + carry + 10) % 10;
        return;
    }
    const bool plus = R[BDMantissaSign] == PlusCode;
    // Only a sign place holding PlusCode or MinusCode is counted; any other value leaves R
    // unchanged.
    if (!plus && R[BDMantissaSign] != MinusCode)
        return;
    TBDR one{};
    one[0] = 1;
    TBDR result = R;
    if (plus == Increment) {
        // Moving away from zero: the magnitude grows by one, the sign stays.
        if (PlaceArithmetic(R, one, false, result) > 0) {
            ShiftRight(result, 1, result);
            result[7] = 1;
            TBDR exponentOne{};
            exponentOne[BDExponentPlace] = 1;
            Overflow = 0;
            AddExponent(result, exponentOne, result);
            if (Overflow == 2) {
                Overflow = 0;
                R = result;
                Error(false);
                return;
            }
        }
    } else if (plus) {
        // Toward zero from a plus value: R - 1, with the sign turning minus when R was below 1.
        PlaceArithmetic(R, one, true, result);
        result[BDMantissaSign] = MantissaLess(R, one) ? MinusCode : PlusCode;
    } else {
        PlaceArithmetic(one, R, true, result);
        result[BDMantissaSign] = MantissaLess(one, R) ? MinusCode : PlusCode;
    }
    R = result;
}

} // namespace qv
