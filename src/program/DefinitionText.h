#pragma once

#include "program/B334CommandSet.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The pieces every disassembler definition file the build writes shares: the comment on
// the syntax, the colours of the command groups and the lines of the entries.

namespace qv {

// The comment lines that explain a definition file's syntax and colours.
extern const std::string_view DefinitionSyntax;

// The colour identifier of a command group: black entry, teal function, green register,
// blue control, red error, gray nothing.
std::string_view DefinitionColour(TB334Group Group);

// The Count low bits of Value, most significant first ("0101").
std::string DefinitionBits(int Value, int Count);

// Appends the line  Label=Bits, "Name", Next, Colour  to Text.
void AppendDefinitionEntry(std::string& Text, std::string_view Label, std::string_view Bits, std::string_view Name,
                           std::string_view Next, std::string_view Colour);

// One code's entry of the state [Command]: its name, whether an address step follows
// (the entry leads on to [Address]) and its colour identifier.
struct TDefinitionEntry {
    std::string Name;
    bool Address;
    std::string_view Colour;
};

// Appends the state [Command] with one entry per code 0..255, labelled by the code's two
// hexadecimal digits, as Entry gives it.
void AppendCommandSection(std::string& Text, const std::function<TDefinitionEntry(std::uint8_t Code)>& Entry);

} // namespace qv
