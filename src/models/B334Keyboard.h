#pragma once

#include "machine/DeviceModel.h"

#include <string>

// The keyboard of the B3-34: turns key numbers from the face, with the pending F, K, store,
// recall and address prefixes, into command codes, reading the key table B334Keys.

namespace qv {

class TElektronikaProgrammableMachine;
struct TKey;
struct TKeyMeaning;

class TB334Keyboard : public TKeyboard {
public:
    // Machine must be a TElektronikaProgrammableMachine whose Processor is a TB334.
    TB334Keyboard(TMachine* Machine, std::string Name);

    // Clears the F flag and the pending prefix.
    void Reset() override;
    // While a program runs any key stops it. Otherwise the key is translated; a finished
    // command starts the program (С/П) or steps it (ПП) in calculation mode, and is
    // otherwise stored or executed by the machine. Key numbers the face does not have do
    // nothing.
    void PressKey(int Key) override;

    bool FPressed = false;
    // The pending prefix, one byte as the calculator's keyboard logic keeps it: 0 none,
    // 0x20 an address follows, 0x10 + D the next key completes command 16 * D + its
    // digit, from 0x21 up К (from 0x50 up К that names a register before a control key).
    int Pending = 0;

private:
    // Translates Key; true with the command when a command results.
    bool Translate(const TKey& Key, int& Command);
    // A control key (БП, ПП, П, ИП, С/П, В/О, the step keys and their F meanings).
    bool Control(const TKey& Key, const TKeyMeaning& Meaning, int& Command);
    // A digit or operation key whose meaning gives Code; KCode is its command after К.
    bool Operand(int Code, int KCode, int& Command);

    TElektronikaProgrammableMachine& FMachine;
};

} // namespace qv
