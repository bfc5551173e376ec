#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// The text form of the component stream, as kept in "QCT" container files: objects,
// properties and values in the readable notation, with layered-graphic data ("QVGR"
// binary values) written as the nested objects between two "|" marks.

namespace qv {

// A text that cannot be converted. what() is "<text> on line <n>"; Reason and Line keep
// the two parts apart.
class EParserError : public std::runtime_error {
public:
    EParserError(const std::string& Reason, int Line);
    const std::string Reason;
    const int Line;
};

// Converts one object of the binary stream (starting with "TPF0") to its text form, lines
// ended by CR LF and indented by two spaces per level. Throws EComponentStreamError
// (ComponentStream.h) when the binary stream is damaged or nests objects, lists,
// collections and layered-graphic data deeper than MaxComponentDepth.
std::string BinaryToText(std::string_view Binary);

// Converts the text form of one object to the binary stream, starting with "TPF0". Text
// after the object's final "end" is not read. Throws EParserError with the line number,
// also ("Nested too deep") for objects, lists, collections and layered-graphic data
// nested deeper than MaxComponentDepth.
std::string TextToBinary(std::string_view Text);

} // namespace qv
