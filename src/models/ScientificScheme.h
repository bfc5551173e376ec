#pragma once

#include "models/B318AScheme.h"

#include <string>

// What the two scientific models of the scheme (the B3-18A family and the B3-19M) add to
// it: the constant operation that repeats with each equals and the angle switch, both kept
// in the state. The angle switch keeps its position through a reset.

namespace qv {

class TScientificScheme : public TB318AScheme {
public:
    using TB318AScheme::TB318AScheme;

protected:
    // "ConstantOperation", then "Angle" (the angle switch, one byte: 0 or 1).
    void DeclareModelState(TStateFields& Fields) override;
};

} // namespace qv
