#pragma once

#include "models/MK33Machine.h"

#include <string_view>

// The S-333: the MK-33 without π on the memory-recall key pressed twice and without the
// rounding to two decimals by the equals key.

namespace qv {

class TS333Machine : public TMK33Machine {
public:
    static constexpr std::string_view StaticClassName = "TS333Machine";

    explicit TS333Machine(const TMachineContext& Context) : TMK33Machine(Context) { MK33().S333 = 1; }

    std::string_view ClassName() const override { return StaticClassName; }
};

} // namespace qv
