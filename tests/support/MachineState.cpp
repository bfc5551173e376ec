/*
 * Connects machines to the text form of the state stream for tests. StateText and LoadStateText
 * run SaveState and LoadState through the text writer and reader over string streams. StateKeys
 * and StateValue parse the text into a group tree and walk the values directly inside one group.
 * ModelMachineClasses builds one registry of model classes on its first call and keeps it.
 */
#include "support/MachineState.h"

#include "models/ModelClasses.h"
#include "stream/TextStateStream.h"

#include <sstream>

namespace qv::test {

namespace {

// Searches depth first in stream order. An item holding monostate is a group, and any other item
// is a value and is passed over. A matching group is returned before its own children are
// searched.
const TSimulatorGroupItem* FindGroup(const TSimulatorGroupItem& Item, std::string_view Name)
{
    for (const auto& child : Item.Children) {
        if (!std::holds_alternative<std::monostate>(child->Value))
            continue;
        if (child->Name == Name)
            return child.get();
        if (const TSimulatorGroupItem* found = FindGroup(*child, Name))
            return found;
    }
    return nullptr;
}

// Calls Action for each value directly inside the group Group of Text.
template <typename TAction>
void ForEachValue(std::string_view Text, std::string_view Group, TAction Action)
{
    std::istringstream stream{std::string(Text)};
    TSimulatorGroupTextReader reader(stream);
    // When no group matches, Action is never called, so StateKeys gives an empty list and
    // StateValue an empty string.
    const TSimulatorGroupItem* group = Group.empty() ? &reader.Root() : FindGroup(reader.Root(), Group);
    if (!group)
        return;
    for (const auto& child : group->Children)
        if (!std::holds_alternative<std::monostate>(child->Value))
            Action(*child);
}

} // namespace

std::string StateText(TMachine& Machine)
{
    std::ostringstream stream;
    {
        TSimulatorTextWriter writer(stream);
        Machine.SaveState(writer);
    }
    return stream.str();
}

void LoadStateText(TMachine& Machine, std::string_view Text)
{
    std::istringstream stream{std::string(Text)};
    TSimulatorGroupTextReader reader(stream);
    Machine.LoadState(reader);
}

std::vector<std::string> StateKeys(std::string_view Text, std::string_view Group)
{
    std::vector<std::string> keys;
    ForEachValue(Text, Group, [&](const TSimulatorGroupItem& Value) { keys.push_back(Value.Name); });
    return keys;
}

std::string StateValue(std::string_view Text, std::string_view Group, std::string_view Key)
{
    std::string found;
    // Seen keeps the first match and ignores later values with the same name. A missing key and an
    // empty value both give "".
    bool seen = false;
    ForEachValue(Text, Group, [&](const TSimulatorGroupItem& Value) {
        if (!seen && Value.Name == Key) {
            found = Value.ValueText();
            seen = true;
        }
    });
    return found;
}

const std::vector<const TMachineClass*>& ModelMachineClasses()
{
    // The static local is initialised once, on the first call. The returned reference stays valid
    // for the rest of the process.
    static const TMachineRegistry registry = [] {
        TMachineRegistry classes;
        RegisterModelClasses(classes);
        return classes;
    }();
    return registry.Classes();
}

} // namespace qv::test
