#pragma once

#include "machine/DeviceModel.h"

#include <string>

// The keyboard of the B3-19M: the key table B319MKeys with the F prefix and the correction
// key (F and then the 0 key).

namespace qv {

class TB319MKeyboard : public TKeyboard {
public:
    // Processor receives the command codes; it outlives the keyboard.
    TB319MKeyboard(TMachine* Machine, std::string Name, TProcessor& Processor);

    // Without F the key's code goes to the processor, and F sets the prefix. With F the
    // key's F meaning does and clears F, except that the point keeps it and F again stays
    // the prefix; the correction is given once until F is pressed anew. Key numbers the
    // face does not have do nothing.
    void PressKey(int Key) override;
    // "F", "DV". The flags keep their values when the calculator is reset.
    void SaveState(TSimulatorWriter& Writer) override;
    void LoadState(TSimulatorReader& Reader) override;

    bool F = false;
    // The correction has been given since F was last pressed.
    bool DV = false;

private:
    TProcessor& FProcessor;
};

} // namespace qv
