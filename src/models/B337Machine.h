#pragma once

#include "models/B318AMachine.h"

#include <string_view>

// The B3-37: the B3-18A with its power switch on in position 1 and Cyrillic PE as the
// overflow and error mark.

namespace qv {

class TB337Machine : public TB318AMachine {
public:
    using TB318AMachine::TB318AMachine;
    static constexpr std::string_view StaticClassName = "TB337Machine";

    std::string_view ClassName() const override { return StaticClassName; }

protected:
    int OnPosition() const override { return 1; }
    // Cyrillic PE, byte 207.
    char OverflowMark() const override { return static_cast<char>(207); }
};

} // namespace qv
