#pragma once

#include "machine/BDProcessor.h"
#include "machine/IndicatorText.h"
#include "stream/StateStream.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

// The state of a processor declared once, as a list of fields: the key in the state
// stream, the member that holds the value, how the stream holds it and the range a value
// read from a file is brought into. Saving and loading walk the same list, so the keys
// are written and read in one order, and no value from outside input stays out of range.

namespace qv {

// How the state stream holds a field.
enum class TStateKind {
    Integer,       // a 32-bit integer
    ShortInt,      // an 8-bit integer
    Boolean,       // a Boolean
    Byte,          // a data block of one byte
    Extended,      // an extended float
    Text,          // a display text as a string
    Records,       // number records in one data block, each as 16 little-endian 32-bit integers
    PackedRecord,  // one number record as its processor packs it (TBDProcessor::WriteBD)
    Integers,      // 32-bit integers in one data block, little-endian
};

// The member an integer field reads and writes, through the integer value it holds (a
// Boolean holds 0 or 1).
using TIntegerMember = std::variant<bool*, std::int8_t*, std::uint8_t*, int*>;
// The member of a field: an integer, an extended float, a display text, number records
// or 32-bit integers.
using TStateMember = std::variant<TIntegerMember, long double*, TIndicatorText*, std::span<TBDR>, std::span<int>>;

// Maps a value read from a stream to the value kept.
using TIntegerRange = std::function<std::int64_t(std::int64_t)>;
using TFloatRange = std::function<long double(long double)>;
// Brings a record read from a stream, its places already in 0..15, into the values its
// model knows.
using TRecordRange = std::function<void(TBDR&)>;
// No range (every value read is kept), or the range of the field's kind.
using TStateRange = std::variant<std::monostate, TIntegerRange, TFloatRange, TRecordRange>;

// Min..Max, a value outside taking the nearer bound. Min must not exceed Max.
TIntegerRange Clamped(std::int64_t Min, std::int64_t Max);
// Min..Max, a value outside becoming Otherwise.
TIntegerRange WithinOr(std::int64_t Min, std::int64_t Max, std::int64_t Otherwise);
// The values Accept answers true for; any other becomes Otherwise.
TIntegerRange AcceptedOr(std::function<bool(std::int64_t)> Accept, std::int64_t Otherwise);

// One field of the list: its key, how the stream holds it, its member and its range.
struct TStateField {
    // The key; it views text that outlives the list, such as a literal.
    std::string_view Name;
    TStateKind Kind;
    TStateMember Member;
    TStateRange Range;
    // The processor whose number format packs a PackedRecord; nullptr for other kinds.
    const TBDProcessor* Format = nullptr;
};

// The fields of a processor in stream order, with the steps that bring values into range
// once every field has been read. The members must outlive the list.
class TStateFields {
public:
    void Integer(std::string_view Name, int& Value, TIntegerRange Range = {});
    void ShortInt(std::string_view Name, std::int8_t& Value);
    void Boolean(std::string_view Name, bool& Value);
    // One byte holding Value: an int cut to its lowest byte, a Boolean as 0 or 1.
    void Byte(std::string_view Name, std::uint8_t& Value, TIntegerRange Range = {});
    void Byte(std::string_view Name, int& Value, TIntegerRange Range = {});
    void Byte(std::string_view Name, bool& Value);
    void Extended(std::string_view Name, long double& Value, TFloatRange Range = {});
    void Text(std::string_view Name, TIndicatorText& Value);
    // One record; its places are always brought into 0..15, then Range applies.
    void Record(std::string_view Name, TBDR& Value, TRecordRange Range = {});
    // Records in one block; their places are brought into 0..15.
    void Records(std::string_view Name, std::span<TBDR> Values);
    // A record in the packed form of Format's number format (TBDProcessor::ReadBD keeps
    // its places in 0..15).
    void PackedRecord(std::string_view Name, TBDR& Value, const TBDProcessor& Format);
    // Integers in one block; Range applies to each.
    void Integers(std::string_view Name, std::span<int> Values, TIntegerRange Range = {});
    // A step that runs after every field has been read and brought into its range, for a
    // range that depends on more than one value.
    void AfterLoad(std::function<void()> Step);

    // Writes every field in list order.
    void Save(TSimulatorWriter& Writer) const;
    // Reads every field in list order; a missing key keeps the member's value. Each value
    // read is brought into its field's range, then the AfterLoad steps run in their order.
    void Load(TSimulatorReader& Reader) const;
    // Brings every member's current value into its field's range as Load brings a value
    // read (an integer first takes the width the stream gives its kind, records keep
    // their places in 0..15), then runs the AfterLoad steps. A state that a save and a
    // load keep as it is stays as it is.
    void BringIntoRange() const;

private:
    void Add(std::string_view Name, TStateKind Kind, TStateMember Member, TStateRange Range = {});

    std::vector<TStateField> FFields;
    std::vector<std::function<void()>> FAfterLoad;
};

} // namespace qv
