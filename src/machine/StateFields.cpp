/*
 * Implements the field list. The Add overloads record each member with its stream kind and range,
 * and Save, Load and BringIntoRange walk that list in its order. Each member variant is dispatched
 * with std::visit: integers pass through a 64-bit value and are written in the width of their
 * kind, while records and integer arrays are written as little-endian data blocks. Loading passes
 * the current value as the default, so a missing key keeps it. ConstrainField then cuts the value
 * to its stored width and applies the range, and the AfterLoad steps run last. BringIntoRange does
 * the same constraining without any reading.
 */
#include "machine/StateFields.h"

#include <algorithm>
#include <string>

namespace qv {

namespace {

// Merges the lambdas given to std::visit into one callable with an overload for each variant
// alternative.
template <typename... TFunctions>
struct TOverloaded : TFunctions... {
    using TFunctions::operator()...;
};
// Spelled out for compilers without deduction for aggregates (clang before 17, which
// builds the fuzz harnesses).
template <class... TFunctions>
TOverloaded(TFunctions...) -> TOverloaded<TFunctions...>;

std::int64_t IntegerOf(const TIntegerMember& Member)
{
    // Any integer member is read widened to 64 bits; a bool reads as 0 or 1.
    return std::visit([](const auto* Value) { return static_cast<std::int64_t>(*Value); }, Member);
}

void SetInteger(const TIntegerMember& Member, std::int64_t Value)
{
    // Casts to the member's own type: a bool takes true for any nonzero value, and narrower types
    // keep the value modulo their width.
    std::visit([Value](auto* Target) { *Target = static_cast<std::remove_pointer_t<decltype(Target)>>(Value); },
               Member);
}

// Integers as little-endian bytes, four per value.
std::vector<std::uint8_t> PackIntegers(std::span<const std::int32_t> Values)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(Values.size() * 4);
    for (const std::int32_t value : Values) {
        const auto bits = static_cast<std::uint32_t>(value);
        // Lowest byte first: -2 has the bits 0xFFFFFFFE and gives FE FF FF FF.
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
    }
    return bytes;
}

void UnpackIntegers(std::span<const std::uint8_t> Bytes, std::span<std::int32_t> Values)
{
    // Bytes must hold four bytes per value. The loop goes from b = 3 down to 0, so byte 0 ends in
    // the lowest bits.
    for (std::size_t i = 0; i < Values.size(); ++i) {
        std::uint32_t bits = 0;
        for (int b = 3; b >= 0; --b)
            bits = (bits << 8) | Bytes[i * 4 + static_cast<std::size_t>(b)];
        Values[i] = static_cast<std::int32_t>(bits);
    }
}

// The places of consecutive records as one run of integers.
std::span<std::int32_t> Places(std::span<TBDR> Records)
{
    // Views all the records' places as one run that starts at the first record's data and is
    // Records.size() times the place count long. An empty span gives a null view of length zero.
    return {Records.empty() ? nullptr : Records[0].data(), Records.size() * std::tuple_size_v<TBDR>};
}

// Reads over the current values, so that bytes the stream lacks keep them.
void ReadIntegers(TSimulatorReader& Reader, std::string_view Name, std::span<std::int32_t> Values)
{
    // Four bytes per value, which is the size UnpackIntegers expects back.
    std::vector<std::uint8_t> bytes = PackIntegers(Values);
    Reader.ReadData(Name, bytes);
    UnpackIntegers(bytes, Values);
}

void SaveInteger(TSimulatorWriter& Writer, const TStateField& Field, const TIntegerMember& Member)
{
    const std::int64_t value = IntegerOf(Member);
    // Each kind is written in its own stream width. For example, an int member holding 300 and
    // saved as Byte writes 44, which is 300 mod 256.
    switch (Field.Kind) {
    case TStateKind::Integer: Writer.WriteInteger(Field.Name, static_cast<std::int32_t>(value)); break;
    case TStateKind::ShortInt: Writer.WriteShortInt(Field.Name, static_cast<std::int8_t>(value)); break;
    case TStateKind::Boolean: Writer.WriteBoolean(Field.Name, value != 0); break;
    default: {
        const auto byte = static_cast<std::uint8_t>(value);
        Writer.WriteData(Field.Name, std::span<const std::uint8_t>(&byte, 1));
        break;
    }
    }
}

std::int64_t ReadInteger(TSimulatorReader& Reader, const TStateField& Field, std::int64_t Value)
{
    // The current value is the reader's default, so a missing key returns it unchanged; the Byte
    // case fills the byte with it first for the same reason.
    switch (Field.Kind) {
    case TStateKind::Integer: return Reader.ReadInteger(Field.Name, static_cast<std::int32_t>(Value));
    case TStateKind::ShortInt: return Reader.ReadShortInt(Field.Name, static_cast<std::int8_t>(Value));
    case TStateKind::Boolean: return Reader.ReadBoolean(Field.Name, Value != 0) ? 1 : 0;
    default: {
        auto byte = static_cast<std::uint8_t>(Value);
        Reader.ReadData(Field.Name, std::span<std::uint8_t>(&byte, 1));
        return byte;
    }
    }
}

std::int64_t InRange(const TStateRange& Range, std::int64_t Value)
{
    // A field with no range, or with another kind's range, keeps the value.
    const auto* range = std::get_if<TIntegerRange>(&Range);
    return range ? (*range)(Value) : Value;
}

// An integer as the stream holds it for the field's kind.
std::int64_t AsStored(const TStateField& Field, std::int64_t Value)
{
    // Reproduces what a save and load would do to the value. An int declared Byte at 300 becomes
    // 44, and a Boolean at 5 becomes 1, so BringIntoRange matches Load.
    switch (Field.Kind) {
    case TStateKind::Integer: return static_cast<std::int32_t>(Value);
    case TStateKind::ShortInt: return static_cast<std::int8_t>(Value);
    case TStateKind::Boolean: return Value != 0 ? 1 : 0;
    default: return static_cast<std::uint8_t>(Value);
    }
}

void SaveField(TSimulatorWriter& Writer, const TStateField& Field)
{
    std::visit(TOverloaded{
                   [&](const TIntegerMember& Member) { SaveInteger(Writer, Field, Member); },
                   [&](const long double* Value) { Writer.WriteExtended(Field.Name, *Value); },
                   [&](const TIndicatorText* Text) { Writer.WriteString(Field.Name, Text->View()); },
                   [&](std::span<TBDR> Records) {
                       // A PackedRecord holds one record and is written by its Format processor.
                       // Other record fields write every place as four bytes.
                       if (Field.Kind == TStateKind::PackedRecord)
                           Field.Format->WriteBD(Writer, Field.Name, Records.front());
                       else
                           Writer.WriteData(Field.Name, PackIntegers(Places(Records)));
                   },
                   [&](std::span<int> Values) { Writer.WriteData(Field.Name, PackIntegers(Values)); },
               },
               Field.Member);
}

// Brings the member's value into the field's range, as a value just read.
void ConstrainField(const TStateField& Field)
{
    std::visit(TOverloaded{
                   [&](const TIntegerMember& Member) {
                       // The value is cut to the stored width first, and the range sees only the
                       // result.
                       SetInteger(Member, InRange(Field.Range, AsStored(Field, IntegerOf(Member))));
                   },
                   [&](long double* Value) {
                       // A float is changed only by a TFloatRange.
                       if (const auto* range = std::get_if<TFloatRange>(&Field.Range))
                           *Value = (*range)(*Value);
                   },
                   [](TIndicatorText*) {},
                   [&](std::span<TBDR> Records) {
                       const auto* range = std::get_if<TRecordRange>(&Field.Range);
                       for (TBDR& record : Records) {
                           for (std::int32_t& place : record)
                               place = std::clamp(place, 0, 15);
                           if (range)
                               (*range)(record);
                       }
                   },
                   [&](std::span<int> Values) {
                       // Integers fields skip the width step; each value goes straight through the
                       // range.
                       for (int& value : Values)
                           value = static_cast<int>(InRange(Field.Range, value));
                   },
               },
               Field.Member);
}

void LoadField(TSimulatorReader& Reader, const TStateField& Field)
{
    std::visit(TOverloaded{
                   [&](const TIntegerMember& Member) {
                       SetInteger(Member, ReadInteger(Reader, Field, IntegerOf(Member)));
                   },
                   [&](long double* Value) { *Value = Reader.ReadExtended(Field.Name, *Value); },
                   [&](TIndicatorText* Text) { Text->Assign(Reader.ReadString(Field.Name, std::string(Text->View()))); },
                   [&](std::span<TBDR> Records) {
                       if (Field.Kind == TStateKind::PackedRecord)
                           Field.Format->ReadBD(Reader, Field.Name, Records.front());
                       else
                           ReadIntegers(Reader, Field.Name, Places(Records));
                   },
                   [&](std::span<int> Values) { ReadIntegers(Reader, Field.Name, Values); },
               },
               Field.Member);
    // Runs even when the key was missing, so a kept value is also brought into range.
    ConstrainField(Field);
}

} // namespace

TIntegerRange Clamped(std::int64_t Min, std::int64_t Max)
{
    // For example, Clamped(0, 9) maps 12 to 9 and -3 to 0.
    return [Min, Max](std::int64_t Value) { return std::clamp(Value, Min, Max); };
}

TIntegerRange WithinOr(std::int64_t Min, std::int64_t Max, std::int64_t Otherwise)
{
    // For example, WithinOr(0, 3, 0) maps 7 to 0 and keeps 2.
    return [Min, Max, Otherwise](std::int64_t Value) { return Value >= Min && Value <= Max ? Value : Otherwise; };
}

TIntegerRange AcceptedOr(std::function<bool(std::int64_t)> Accept, std::int64_t Otherwise)
{
    return [Accept = std::move(Accept), Otherwise](std::int64_t Value) { return Accept(Value) ? Value : Otherwise; };
}

void TStateFields::Add(std::string_view Name, TStateKind Kind, TStateMember Member, TStateRange Range)
{
    // An empty range function keeps every value, as no range does.
    const bool empty = std::visit(TOverloaded{
                                      [](std::monostate) { return true; },
                                      [](const auto& Function) { return !Function; },
                                  },
                                  Range);
    // Format stays nullptr here; PackedRecord sets it right after.
    FFields.push_back({Name, Kind, Member, empty ? TStateRange{} : std::move(Range)});
}

void TStateFields::Integer(std::string_view Name, int& Value, TIntegerRange Range)
{
    Add(Name, TStateKind::Integer, TIntegerMember(&Value), std::move(Range));
}

void TStateFields::ShortInt(std::string_view Name, std::int8_t& Value)
{
    // ShortInt and Boolean fields take no range, so Load keeps any value that fits their stored
    // width.
    Add(Name, TStateKind::ShortInt, TIntegerMember(&Value));
}

void TStateFields::Boolean(std::string_view Name, bool& Value)
{
    Add(Name, TStateKind::Boolean, TIntegerMember(&Value));
}

void TStateFields::Byte(std::string_view Name, std::uint8_t& Value, TIntegerRange Range)
{
    Add(Name, TStateKind::Byte, TIntegerMember(&Value), std::move(Range));
}

void TStateFields::Byte(std::string_view Name, int& Value, TIntegerRange Range)
{
    // An int kept as one byte is cut to 0..255 by ConstrainField before Range sees it.
    Add(Name, TStateKind::Byte, TIntegerMember(&Value), std::move(Range));
}

void TStateFields::Byte(std::string_view Name, bool& Value)
{
    // Written as 0 or 1; any nonzero byte read back sets the bool true.
    Add(Name, TStateKind::Byte, TIntegerMember(&Value));
}

void TStateFields::Extended(std::string_view Name, long double& Value, TFloatRange Range)
{
    Add(Name, TStateKind::Extended, &Value, std::move(Range));
}

void TStateFields::Text(std::string_view Name, TIndicatorText& Value)
{
    Add(Name, TStateKind::Text, &Value);
}

void TStateFields::Record(std::string_view Name, TBDR& Value, TRecordRange Range)
{
    // A single record is stored as a one-element span, so it takes the Records path: places are
    // clamped to 0..15, then Range applies.
    Add(Name, TStateKind::Records, std::span<TBDR>(&Value, 1), std::move(Range));
}

void TStateFields::Records(std::string_view Name, std::span<TBDR> Values)
{
    Add(Name, TStateKind::Records, Values);
}

void TStateFields::PackedRecord(std::string_view Name, TBDR& Value, const TBDProcessor& Format)
{
    // The one-element span gives ReadBD and WriteBD the record through Records.front().
    Add(Name, TStateKind::PackedRecord, std::span<TBDR>(&Value, 1));
    // Must follow Add directly, because back() is the field just pushed.
    FFields.back().Format = &Format;
}

void TStateFields::Integers(std::string_view Name, std::span<int> Values, TIntegerRange Range)
{
    Add(Name, TStateKind::Integers, Values, std::move(Range));
}

void TStateFields::AfterLoad(std::function<void()> Step)
{
    FAfterLoad.push_back(std::move(Step));
}

void TStateFields::Save(TSimulatorWriter& Writer) const
{
    // No range is applied on saving; values are written as they are.
    for (const TStateField& field : FFields)
        SaveField(Writer, field);
}

void TStateFields::Load(TSimulatorReader& Reader) const
{
    for (const TStateField& field : FFields)
        LoadField(Reader, field);
    // Every field has been read and constrained before the first step runs, so a step that joins
    // several values sees each one already within its own range.
    for (const auto& step : FAfterLoad)
        step();
}

void TStateFields::BringIntoRange() const
{
    // The same path as Load, with ConstrainField alone in place of reading.
    for (const TStateField& field : FFields)
        ConstrainField(field);
    for (const auto& step : FAfterLoad)
        step();
}

} // namespace qv
