#pragma once

#include "machine/DeviceModel.h"

#include <string>

// The keyboard of the B3-21: turns key numbers from the face, with the pending F and R
// prefixes, into command codes, mode changes, IP moves and single steps (B321Keys.h). A
// reset of the machine leaves the flags as they are, so a pending prefix survives it.

namespace qv {

class TElektronikaProgrammableMachine;
struct TKeyMeaning;

class TB321Keyboard : public TKeyboard {
public:
    // Machine must be a TElektronikaProgrammableMachine whose Processor is a TB321.
    TB321Keyboard(TMachine* Machine, std::string Name);

    // "F", "R", "IP" and "P".
    void SaveState(TSimulatorWriter& Writer) override;
    void LoadState(TSimulatorReader& Reader) override;
    // While a program runs any key only stops it. Otherwise R is tested before F (F first
    // on the keys "/-/" and "ВП"); the prefix used is cleared and the key's meaning under
    // it carried out. Key numbers the face does not have are ignored.
    void PressKey(int Key) override;

    bool F = false;
    bool R = false;
    // Kept in the saved state only; no key sets them.
    bool IP = false;
    bool P = false;

private:
    void Perform(const TKeyMeaning& Meaning);

    TElektronikaProgrammableMachine& FMachine;
};

} // namespace qv
