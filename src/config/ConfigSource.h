#pragma once

#include <filesystem>
#include <functional>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>

// Sources of the machine configuration files: the text form of the state stream, written
// by hand, compiled into the binary form the simulator reads.

namespace qv {

// A source that cannot be compiled. The message names the value's path ("Controls/3/Left")
// and what is wrong with it, after the names of the base sources it lies in
// ("B3-34.txt: Controls/3/Left ...").
class ESourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Gives the text of the base source Name, or throws ESourceError when it cannot.
using TSourceLoader = std::function<std::string(const std::string& Name)>;

// The longest chain of bases below a source.
inline constexpr int MaxBaseDepth = 4;

// Reads the text form from Source and writes the same tree in the binary form to Target,
// groups and values in source order. A value in double quotes becomes a string (with the
// text form's "#" escapes decoded); any other value must be a decimal integer (or "$"
// hexadecimal) and becomes a 32-bit integer, or a 64-bit one when it does not fit.
// Lines may end with LF or CR LF. Lines whose name begins with "//" are comments and are
// left out.
//
// A source whose first line other than comments is base "NAME" derives from the source
// NAME, a file name without a folder that LoadBase reads: the base, with its own base, is
// read first and the following lines change it. A value replaces the base's value of the
// same name in the same group, where the base has it; a group adds to the base's group
// of the same name; what the base lacks is appended to its group.
//
// When the top-level Class names a machine class with face keys (models/FaceKeys.h),
// every BUTTON control takes the legends of the key its Name gives, as that model prints
// them: Legend, FLegend, KLegend and RLegend, those that are not empty, in that order
// before its KeyKind (or last).
//
// Throws ESourceError, before anything is written, for a value that is neither quoted nor
// an integer, a line that is neither a group, an end, a value nor a comment, a name used
// twice in one group (compared without regard to case), a name that is a group on one
// side of a base and a value on the other, a base line without LoadBase or with a name
// that is not a plain quoted file name, a base chain longer than MaxBaseDepth or leading
// back to a source in it, and a button of a model with face keys that names a key the
// model lacks or gives a legend itself. Errors of LoadBase pass through in the same way.
void CompileConfigSource(std::istream& Source, std::ostream& Target, const TSourceLoader& LoadBase = {});

// Compiles the source file Source, whose bases are the files of those names beside it.
// Throws ESourceError as above, also for a file that cannot be read.
void CompileConfigSourceFile(const std::filesystem::path& Source, std::ostream& Target);

} // namespace qv
