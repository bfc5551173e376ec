#pragma once

#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>

// Sources of the machine configuration files: the text form of the state stream, written
// by hand, compiled into the binary form the simulator reads.

namespace qv {

// A source that cannot be compiled. The message names the value's path ("Controls/3/Left")
// and what is wrong with it.
class ESourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the text form from Source and writes the same tree in the binary form to Target,
// groups and values in source order. A value in double quotes becomes a string (with the
// text form's "#" escapes decoded); any other value must be a decimal integer (or "$"
// hexadecimal) and becomes a 32-bit integer, or a 64-bit one when it does not fit.
// Lines may end with LF or CR LF. Lines whose name begins with "//" are comments and are
// left out.
//
// When the top-level Class names a machine class with face keys (models/FaceKeys.h),
// every BUTTON control takes the legends of the key its Name gives, as that model prints
// them: Legend, FLegend, KLegend and RLegend, those that are not empty, in that order
// before its KeyKind (or last).
//
// Throws ESourceError, before anything is written, for a value that is neither quoted nor
// an integer, a line that is neither a group, an end, a value nor a comment, a name used
// twice in one group (compared without regard to case), and a button of a model with face
// keys that names a key the model lacks or gives a legend itself.
void CompileConfigSource(std::istream& Source, std::ostream& Target);

} // namespace qv
