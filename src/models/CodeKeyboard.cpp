/*
 * Sends the command code of a pressed key to the processor. Keys with any other plain action, and
 * numbers the table lacks, do nothing.
 */
#include "models/CodeKeyboard.h"

namespace qv {

TCodeKeyboard::TCodeKeyboard(TMachine* Machine, std::string Name, TProcessor& Processor, std::span<const TKey> Keys)
    : TKeyboard(Machine, std::move(Name)), FProcessor(Processor), FKeys(Keys)
{
}

void TCodeKeyboard::PressKey(int Key)
{
    if (const TKey* key = FindKey(FKeys, Key); key && key->Plain.Action == TKeyAction::Command)
        FProcessor.Execute(key->Plain.Code);
}

} // namespace qv
