/*
 * Base behaviour shared by the text and binary readers. Loading appends nodes to an in-memory tree
 * and moves Current through it. Each typed read then looks up a child of Current by name, converts
 * that child's value text, and returns the caller's default when this fails. The narrow integer
 * reads go through ReadInteger, and the writer's group hooks do nothing.
 */
#include "stream/StateStream.h"

#include "platform/NumberText.h"
#include "platform/Text.h"

namespace qv {

namespace {

// Shared by the three float reads; a null Item (the name was not found) or text that does not
// convert gives Default.
template <typename TFloat>
TFloat ReadFloatText(const TSimulatorGroupItem* Item, TFloat Default)
{
    TFloat value{};
    if (Item && TryTextToFloat(Item->ValueText(), value))
        return value;
    return Default;
}

} // namespace

void TSimulatorWriter::BeginGroup(std::string_view) {}

void TSimulatorWriter::EndGroup(std::string_view) {}

TSimulatorGroupItem& TSimulatorGroupItem::AddChild(std::string_view ChildName)
{
    auto child = std::make_unique<TSimulatorGroupItem>();
    child->Parent = this;
    child->Name = ChildName;
    Children.push_back(std::move(child));
    return *Children.back();
}

// Every typed read goes through this text. So a Boolean node read with ReadInteger gives -1, and
// an integer node read with ReadBoolean gives true when it is non-zero.
std::string TSimulatorGroupItem::ValueText() const
{
    if (const auto* number = std::get_if<std::int64_t>(&Value))
        return std::to_string(*number);
    if (const auto* flag = std::get_if<bool>(&Value))
        return *flag ? "-1" : "0";
    if (const auto* text = std::get_if<std::string>(&Value))
        return *text;
    return {};
}

// Current starts at the root; derived constructors move it while they load the tree.
TSimulatorReader::TSimulatorReader() : FRoot(std::make_unique<TSimulatorGroupItem>()), Current(FRoot.get()) {}

const TSimulatorGroupItem* TSimulatorReader::Find(std::string_view Name) const
{
    // Only the name is compared, so a group of that name is found as readily as a value; the first
    // match in stream order wins.
    for (const auto& child : Current->Children)
        if (SameName(child->Name, Name))
            return child.get();
    return nullptr;
}

void TSimulatorReader::BeginGroup(std::string_view Name)
{
    // Takes the first child of that name, whether it was stored as a group or as a value.
    for (const auto& child : Current->Children)
        if (SameName(child->Name, Name)) {
            Current = child.get();
            return;
        }
    Current = &Current->AddChild(Name);
}

void TSimulatorReader::EndGroup(std::string_view)
{
    if (Current->Parent)
        Current = Current->Parent;
}

std::int8_t TSimulatorReader::ReadShortInt(std::string_view Name, std::int8_t Default)
{
    // Narrowing keeps the low bits: a stored 255, which is how the text writer writes -1, reads
    // back as -1.
    return static_cast<std::int8_t>(ReadInteger(Name, Default));
}

std::int16_t TSimulatorReader::ReadSmallInt(std::string_view Name, std::int16_t Default)
{
    return static_cast<std::int16_t>(ReadInteger(Name, Default));
}

std::int32_t TSimulatorReader::ReadInteger(std::string_view Name, std::int32_t Default)
{
    std::int32_t value = 0;
    const TSimulatorGroupItem* item = Find(Name);
    if (item && TryTextToInt32(item->ValueText(), value))
        return value;
    return Default;
}

std::int64_t TSimulatorReader::ReadInt64(std::string_view Name, std::int64_t Default)
{
    std::int64_t value = 0;
    const TSimulatorGroupItem* item = Find(Name);
    if (item && TryTextToInt64(item->ValueText(), value))
        return value;
    return Default;
}

float TSimulatorReader::ReadSingle(std::string_view Name, float Default)
{
    return ReadFloatText(Find(Name), Default);
}

double TSimulatorReader::ReadDouble(std::string_view Name, double Default)
{
    return ReadFloatText(Find(Name), Default);
}

long double TSimulatorReader::ReadExtended(std::string_view Name, long double Default)
{
    return ReadFloatText(Find(Name), Default);
}

bool TSimulatorReader::ReadBoolean(std::string_view Name, bool Default)
{
    // Read through the 64-bit conversion, so "1" from the text writer and "-1" from a stored
    // Boolean both give true.
    std::int64_t value = 0;
    const TSimulatorGroupItem* item = Find(Name);
    if (item && TryTextToInt64(item->ValueText(), value))
        return value != 0;
    return Default;
}

} // namespace qv
