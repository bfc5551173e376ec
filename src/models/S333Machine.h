#pragma once

#include "models/MK33Machine.h"

#include <string_view>

// The S-333: the MK-33 without π on the memory-recall key pressed twice and without the
// rounding to two decimals by the equals key.

namespace qv {

struct TS333Model : TMK33Model {
    static constexpr std::string_view ClassName = "TS333Machine";
    static constexpr const TFaceKeys& Face = S333Face;
    static void Prepare(TMK33& Processor) { Processor.S333 = 1; }
};

using TS333Machine = TModelMachine<TS333Model>;

} // namespace qv
