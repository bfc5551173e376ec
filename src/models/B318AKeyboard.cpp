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
        if (key->Code == PrefixF) {
            DV = false;
            F = true;
        } else {
            FProcessor.Execute(key->Code);
        }
        return;
    }
    if (key->FCode == PrefixArc) {
        Arc = true;
        return;
    }
    int code = key->FCode;
    if (Arc && key->ArcCode != NoCode) {
        code = key->ArcCode;
        Arc = false;
    }
    if (!key->KeepsF)
        F = false;
    if (code == B318ACorrection) {
        const bool given = DV;
        DV = true;
        if (given)
            return;
    }
    if (code >= 0)
        FProcessor.Execute(code);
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
