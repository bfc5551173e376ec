/*
 * Turns key numbers into processor command codes through B319MKeys, tracking the F prefix and the
 * DV flag; both flags are saved and loaded.
 */
#include "models/B319MKeyboard.h"

#include "models/B319MKeys.h"

namespace qv {

TB319MKeyboard::TB319MKeyboard(TMachine* Machine, std::string Name, TProcessor& Processor)
    : TKeyboard(Machine, std::move(Name)), FProcessor(Processor)
{
}

void TB319MKeyboard::PressKey(int Key)
{
    const TKey* key = FindKey(B319MKeys, Key);
    if (!key)
        return;
    const bool prefixed = F;
    const TKeyMeaning& meaning = prefixed ? key->F : key->Plain;
    // Pressing F sets the prefix from either state and clears DV, so a following F-0 can give the
    // correction again.
    if (meaning.Action == TKeyAction::PrefixF) {
        DV = false;
        F = true;
        return;
    }
    if (prefixed && !key->KeepsF)
        F = false;
    if (meaning.Action != TKeyAction::Command)
        return;
    // The first F-0 sets DV and reaches the processor; while DV stays set, a further one is
    // dropped.
    if (prefixed && meaning.Code == B319MCorrection) {
        const bool given = DV;
        DV = true;
        if (given)
            return;
    }
    FProcessor.Execute(meaning.Code);
}

void TB319MKeyboard::SaveState(TSimulatorWriter& Writer)
{
    Writer.WriteBoolean("F", F);
    Writer.WriteBoolean("DV", DV);
}

void TB319MKeyboard::LoadState(TSimulatorReader& Reader)
{
    F = Reader.ReadBoolean("F", F);
    DV = Reader.ReadBoolean("DV", DV);
}

} // namespace qv
