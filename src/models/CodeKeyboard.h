#pragma once

#include "machine/DeviceModel.h"
#include "models/KeyTable.h"

#include <span>
#include <string>

// A keyboard without prefix keys: each key of its table gives one command code, which goes
// straight to the processor. It keeps no state and saves nothing.

namespace qv {

class TCodeKeyboard : public TKeyboard {
public:
    // Processor receives the codes and Keys is the key table; both outlive the keyboard.
    TCodeKeyboard(TMachine* Machine, std::string Name, TProcessor& Processor, std::span<const TKey> Keys);

    // The code of the key goes to the processor; numbers the table lacks do nothing.
    void PressKey(int Key) override;

private:
    TProcessor& FProcessor;
    const std::span<const TKey> FKeys;
};

} // namespace qv
