/*
 * Handles the MK-52's two store keys ahead of the B3-34 keyboard. The address key finishes entry
 * and copies X, its places clamped, into the store address; the exchange key starts the machine's
 * store exchange. Any other key goes to the B3-34 keyboard.
 */
#include "models/MK52Keyboard.h"

#include "models/MK52Keys.h"
#include "models/MK52Machine.h"

namespace qv {

TMK52Keyboard::TMK52Keyboard(TMachine* Machine, std::string Name) : TB334Keyboard(Machine, std::move(Name)) {}

void TMK52Keyboard::PressKey(int Key)
{
    auto& machine = static_cast<TMK52Machine&>(*Machine);
    const TKey* key = FindKey(MK52StoreKeys, Key);
    const TKeyAction action = key ? key->Plain.Action : TKeyAction::None;
    if (action == TKeyAction::StoreAddress) {
        TMK52& processor = machine.Cpu();
        processor.FinishEntry();
        processor.SetROMAddress(processor.X);
    } else if (action == TKeyAction::StoreExchange) {
        machine.Exchange();
    } else {
        TB334Keyboard::PressKey(Key);
    }
}

} // namespace qv
