#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The describer of program steps every model's disassembler derives from.

namespace qv {

// Program steps, one byte per step.
using TProgramBytes = std::vector<std::uint8_t>;

class TDisassembler {
public:
    virtual ~TDisassembler() = default;

    // Describes the command at the front of Code. Describers that read steps remove the
    // steps they used from Code. The base reads nothing and gives "?".
    virtual void Disassemble(TProgramBytes& Code, std::string& Text);
};

} // namespace qv
