#include "models/B334Keyboard.h"

#include "machine/ElektronikaMachine.h"
#include "models/B334.h"
#include "models/B334Keys.h"

namespace qv {

namespace {

// Values of the pending prefix.
constexpr int NoPrefix = 0;
constexpr int DigitFollows = 0x10;    // plus the high digit of the command
constexpr int AddressFollows = 0x20;  // above it, К is pending
constexpr int KNamesRegister = 0x50;  // from here up, К before a control key names a register

// К moves the pending byte on by 240 modulo 255, as the calculator does: from none it
// becomes К pending, and repeated К keeps it so for eleven more presses.
int AfterK(int Pending)
{
    return (Pending + 240) % 255;
}

// A key stands in an address or a register name for the low hexadecimal digit of the
// command code it gives.
int AddressDigit(int Code)
{
    return Code & 0x0F;
}

} // namespace

TB334Keyboard::TB334Keyboard(TMachine* Machine, std::string Name)
    : TKeyboard(Machine, std::move(Name)), FMachine(dynamic_cast<TElektronikaProgrammableMachine&>(*Machine))
{
}

void TB334Keyboard::Reset()
{
    FPressed = false;
    Pending = NoPrefix;
}

void TB334Keyboard::PressKey(int Key)
{
    if (FMachine.Mode() == ModeRunning) {
        FMachine.SetMode(ModeCalculation);
        return;
    }
    const TKey* key = FindKey(B334Keys, Key);
    int command = 0;
    if (!key || !Translate(*key, command))
        return;
    if (FMachine.Mode() == ModeCalculation && command == B334RunStop) {
        FMachine.SetMode(ModeRunning);
        return;
    }
    if (FMachine.Mode() == ModeCalculation && command == B334Call) {
        static_cast<TB334&>(*FMachine.Processor).Step();
        return;
    }
    FMachine.StoreOrExecute(command);
}

bool TB334Keyboard::Translate(const TKey& Key, int& Command)
{
    const bool prefixed = FPressed;
    const TKeyMeaning& meaning = prefixed ? Key.F : Key.Plain;
    if (meaning.Action == TKeyAction::PrefixF) {
        FPressed = true;
        // On the chips F cancels a pending К.
        if (Pending >= KNamesRegister && static_cast<const TB334&>(*FMachine.Processor).ChipExact())
            Pending = NoPrefix;
        return false;
    }
    if (meaning.Action == TKeyAction::PrefixK) {
        Pending = AfterK(Pending);
        return false;
    }
    FPressed = false;
    if (Key.K.Action == TKeyAction::Register)
        return Control(Key, meaning, Command);
    switch (meaning.Action) {
    case TKeyAction::Command: return Operand(meaning.Code, (prefixed ? Key.FK : Key.K).Code, Command);
    case TKeyAction::Calculation: FMachine.SetMode(ModeCalculation); break;
    case TKeyAction::Programming: FMachine.SetMode(ModeProgramming); break;
    default: break;
    }
    Pending = NoPrefix;
    return false;
}

bool TB334Keyboard::Control(const TKey& Key, const TKeyMeaning& Meaning, int& Command)
{
    if (Pending >= KNamesRegister) {
        Pending = DigitFollows + Key.K.Code;
        return false;
    }
    TElektronikaProcessor& processor = *FMachine.Processor;
    switch (Meaning.Action) {
    case TKeyAction::Command:
        Pending = NoPrefix;
        Command = Meaning.Code;
        return true;
    case TKeyAction::Address:
        Pending = Meaning.Code == B334Call && FMachine.Mode() == ModeCalculation ? NoPrefix : AddressFollows;
        Command = Meaning.Code;
        return true;
    case TKeyAction::Register: Pending = DigitFollows + Meaning.Code; return false;
    case TKeyAction::Forward: processor.SetIP(processor.IP + 1); return false;
    case TKeyAction::Back: processor.SetIP(processor.IP - 1); return false;
    default: return false;
    }
}

bool TB334Keyboard::Operand(int Code, int KCode, int& Command)
{
    if (Pending > AddressFollows) {
        Pending = NoPrefix;
        Command = KCode;
        return true;
    }
    if (Pending == AddressFollows) {
        Pending = DigitFollows + AddressDigit(Code);
        return false;
    }
    if (Pending >= DigitFollows) {
        Command = (Pending - DigitFollows) * 16 + AddressDigit(Code);
        Pending = NoPrefix;
        return true;
    }
    Command = Code;
    return true;
}

} // namespace qv
