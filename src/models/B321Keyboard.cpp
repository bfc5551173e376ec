#include "models/B321Keyboard.h"

#include "machine/ElektronikaMachine.h"
#include "models/B321Keys.h"

namespace qv {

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
    const TB321Key* key = B321Key(Key);
    if (!key)
        return;
    const auto underR = [&] {
        R = false;
        Perform(key->R);
    };
    const auto underF = [&] {
        if (key->F.Action == TB321Action::AsPlain) {
            Perform(key->Plain);
            return;
        }
        F = false;
        Perform(key->F);
    };
    if (key->FFirst && F)
        underF();
    else if (R)
        underR();
    else if (F)
        underF();
    else
        Perform(key->Plain);
}

void TB321Keyboard::Perform(const TB321Meaning& Meaning)
{
    TElektronikaProcessor& processor = *FMachine.Processor;
    const bool calculating = FMachine.Mode() == ModeCalculation;
    switch (Meaning.Action) {
    case TB321Action::Command: FMachine.StoreOrExecute(Meaning.Code); break;
    case TB321Action::Nothing:
    case TB321Action::AsPlain: break;
    case TB321Action::Calculation: FMachine.SetMode(ModeCalculation); break;
    case TB321Action::Programming: FMachine.SetMode(ModeProgramming); break;
    case TB321Action::Forward: processor.SetIP(processor.IP + 1); break;
    case TB321Action::Back: processor.SetIP(processor.IP - 1); break;
    case TB321Action::PrefixR: R = true; break;
    case TB321Action::PrefixF: F = true; break;
    case TB321Action::RunOrCommand:
        if (calculating)
            FMachine.SetMode(ModeRunning);
        else
            FMachine.StoreOrExecute(Meaning.Code);
        break;
    case TB321Action::StepOrCommand:
        if (calculating)
            FMachine.StepProgram();
        else
            FMachine.StoreOrExecute(Meaning.Code);
        break;
    }
}

} // namespace qv
