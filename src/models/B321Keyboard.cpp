/*
 * Turns a key number from the face into an action on the programmable machine: PressKey finds the
 * key in B321Keys and picks its plain, F or R meaning from the pending prefix flags, and Perform
 * carries that meaning out as a stored or executed command, a mode change, an IP move or a single
 * step.
 */
#include "models/B321Keyboard.h"

#include "machine/ElektronikaMachine.h"
#include "models/B321Keys.h"

namespace qv {

// The reference cast throws std::bad_cast when Machine is not a TElektronikaProgrammableMachine.
TB321Keyboard::TB321Keyboard(TMachine* Machine, std::string Name)
    : TKeyboard(Machine, std::move(Name)), FMachine(dynamic_cast<TElektronikaProgrammableMachine&>(*Machine))
{
}

void TB321Keyboard::SaveState(TSimulatorWriter& Writer)
{
    Writer.WriteBoolean("F", F);
    Writer.WriteBoolean("R", R);
    Writer.WriteBoolean("IP", IP);
    Writer.WriteBoolean("P", P);
}

void TB321Keyboard::LoadState(TSimulatorReader& Reader)
{
    F = Reader.ReadBoolean("F", F);
    R = Reader.ReadBoolean("R", R);
    IP = Reader.ReadBoolean("IP", IP);
    P = Reader.ReadBoolean("P", P);
}

void TB321Keyboard::PressKey(int Key)
{
    if (FMachine.Mode() == ModeRunning) {
        FMachine.SetMode(ModeCalculation);
        return;
    }
    const TKey* key = FindKey(B321Keys, Key);
    if (!key)
        return;
    const auto underR = [&] {
        R = false;
        Perform(key->R);
    };
    const auto underF = [&] {
        // On keys whose F meaning is AsPlain the F flag stays set, so the prefix still applies to
        // the next key.
        if (key->F.Action == TKeyAction::AsPlain) {
            Perform(key->Plain);
            return;
        }
        F = false;
        Perform(key->F);
    };
    // With both prefixes pending, key 26 takes its F meaning (code 85) and leaves R set, while key
    // 6 takes its R meaning (57) and leaves F set.
    if (key->FFirst && F)
        underF();
    else if (R)
        underR();
    else if (F)
        underF();
    else
        Perform(key->Plain);
}

void TB321Keyboard::Perform(const TKeyMeaning& Meaning)
{
    TElektronikaProcessor& processor = *FMachine.Processor;
    // Read once before the switch: in calculation mode С/П starts the program and ПП steps it, and
    // in other modes both store or execute their code.
    const bool calculating = FMachine.Mode() == ModeCalculation;
    switch (Meaning.Action) {
    case TKeyAction::Command: FMachine.StoreOrExecute(Meaning.Code); break;
    case TKeyAction::Calculation: FMachine.SetMode(ModeCalculation); break;
    case TKeyAction::Programming: FMachine.SetMode(ModeProgramming); break;
    case TKeyAction::Forward: processor.SetIP(processor.IP + 1); break;
    case TKeyAction::Back: processor.SetIP(processor.IP - 1); break;
    case TKeyAction::PrefixR: R = true; break;
    case TKeyAction::PrefixF: F = true; break;
    case TKeyAction::RunOrCommand:
        if (calculating)
            FMachine.SetMode(ModeRunning);
        else
            FMachine.StoreOrExecute(Meaning.Code);
        break;
    case TKeyAction::StepOrCommand:
        if (calculating)
            FMachine.StepProgram();
        else
            FMachine.StoreOrExecute(Meaning.Code);
        break;
    default: break;
    }
}

} // namespace qv
