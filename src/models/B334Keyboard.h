#pragma once

#include "machine/DeviceModel.h"

#include <string>

// The keyboard of the B3-34: turns key numbers from the face, with the pending F, K, store,
// recall and address prefixes, into command codes.

namespace qv {

class TB334;
class TElektronikaProgrammableMachine;

class TB334Keyboard : public TKeyboard {
public:
    // Machine must be a TElektronikaProgrammableMachine whose Processor is a TB334.
    TB334Keyboard(TMachine* Machine, std::string Name);

    // Clears the F flag, the key code and the pending prefix.
    void Reset() override;
    // While a program runs any key stops it. Otherwise the key is translated; a finished
    // command starts the program (С/П) or steps it (ПП) in calculation mode, and is
    // otherwise stored or executed by the machine.
    void PressKey(int Key) override;

    bool FPressed = false;
    int Code = 0;
    int Pending = 0;

private:
    // Translates Code; true with the command when a command results.
    bool Translate(int& Command);

    TElektronikaProgrammableMachine& FMachine;
};

} // namespace qv
