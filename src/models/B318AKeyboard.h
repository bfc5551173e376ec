#pragma once

#include "machine/DeviceModel.h"

#include <string>

// The keyboard of the B3-18A and the B3-37: the key table B318AKeys with the F prefix, the
// arc prefix and the correction key (F pressed a second time).

namespace qv {

class TB318AKeyboard : public TKeyboard {
public:
    // Processor receives the command codes; it outlives the keyboard.
    TB318AKeyboard(TMachine* Machine, std::string Name, TProcessor& Processor);

    // Without F the key's code goes to the processor, and F sets the prefix. With F the
    // key's F meaning does (clearing F): the arc meaning when the arc prefix is set too
    // (clearing both), the arc key only sets its prefix, F again gives the correction once
    // and keeps F. Key numbers the face does not have do nothing.
    void PressKey(int Key) override;
    // "F", "Arc", "DV". The flags keep their values when the calculator is reset.
    void SaveState(TSimulatorWriter& Writer) override;
    void LoadState(TSimulatorReader& Reader) override;

    bool F = false;
    bool Arc = false;
    // F was pressed a second time: the correction has been given.
    bool DV = false;

private:
    TProcessor& FProcessor;
};

} // namespace qv
