#pragma once

#include "machine/DeviceModel.h"
#include "machine/MachineRegistry.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace qv::test {

// The whole state of Machine in the text form of the state stream.
std::string StateText(TMachine& Machine);

// Loads a state stream in the text form into Machine.
void LoadStateText(TMachine& Machine, std::string_view Text);

// The names of the values directly inside the first group named Group of a text-form
// state stream (searched depth first), in stream order; none without such a group. An
// empty Group names the values outside every group.
std::vector<std::string> StateKeys(std::string_view Text, std::string_view Group);

// The text of the first value Key directly inside that group; empty when there is none.
std::string StateValue(std::string_view Text, std::string_view Group, std::string_view Key);

// Every machine class the models register, in their catalogue order.
const std::vector<const TMachineClass*>& ModelMachineClasses();

// The row of a table over the registry whose Model is the class name Name; nullptr when
// the table has none.
template <typename TRow, std::size_t N>
const TRow* ModelRow(const TRow (&Rows)[N], std::string_view Name)
{
    const auto row = std::find_if(std::begin(Rows), std::end(Rows), [Name](const TRow& Row) { return Row.Model == Name; });
    return row == std::end(Rows) ? nullptr : row;
}

} // namespace qv::test
