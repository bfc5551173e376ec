/*
 * Turns key numbers into processor command codes, tracking the F and arc prefixes and whether the
 * correction has been sent. The three flags carry over between presses and are saved and loaded by
 * name.
 */
#include "models/B318AKeyboard.h"

#include "models/B318AKeys.h"

namespace qv {

TB318AKeyboard::TB318AKeyboard(TMachine* Machine, std::string Name, TProcessor& Processor)
    : TKeyboard(Machine, std::move(Name)), FProcessor(Processor)
{
}

void TB318AKeyboard::PressKey(int Key)
{
    const TKey* key = FindKey(B318AKeys, Key);
    if (!key)
        return;
    if (!F) {
        if (key->Plain.Action == TKeyAction::PrefixF) {
            DV = false;
            F = true;
        } else if (key->Plain.Action == TKeyAction::Command) {
            FProcessor.Execute(key->Plain.Code);
        }
        return;
    }
    // The arc key leaves F set, so the next key is still read with its F meaning.
    if (key->F.Action == TKeyAction::PrefixArc) {
        Arc = true;
        return;
    }
    TKeyMeaning meaning = key->F;
    if (Arc && key->FK.Action != TKeyAction::None) {
        meaning = key->FK;
        Arc = false;
    }
    if (!key->KeepsF)
        F = false;
    // A key with no F command, such as C after F, does nothing but clear F.
    if (meaning.Action != TKeyAction::Command)
        return;
    // F stays set after the correction. DV stops a further F from sending it again until a plain F
    // press clears DV.
    if (meaning.Code == B318ACorrection) {
        const bool given = DV;
        DV = true;
        if (given)
            return;
    }
    FProcessor.Execute(meaning.Code);
}

void TB318AKeyboard::SaveState(TSimulatorWriter& Writer)
{
    Writer.WriteBoolean("F", F);
    Writer.WriteBoolean("Arc", Arc);
    Writer.WriteBoolean("DV", DV);
}

void TB318AKeyboard::LoadState(TSimulatorReader& Reader)
{
    F = Reader.ReadBoolean("F", F);
    Arc = Reader.ReadBoolean("Arc", Arc);
    DV = Reader.ReadBoolean("DV", DV);
}

} // namespace qv
