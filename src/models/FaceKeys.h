#pragma once

#include "models/KeyTable.h"

#include <string_view>

// The keys of each model's face by machine class, for the parts that know a model only by
// its class name: the configuration compiler, which prints the legends on the faces.

namespace qv {

// The face keys the machine class named ClassName carries (compared without regard to the
// case of ASCII letters), or nullptr for a class no model registers.
const TFaceKeys* FindFaceKeys(std::string_view ClassName);

} // namespace qv
