#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The state stream: a tree of named groups holding named typed values, written in one
// pass and read back by name from an in-memory tree. Two encodings share these bases:
// the text form (TextStateStream.h) and the binary form (BinaryStateStream.h).

namespace qv {

// A stream that cannot be read: a wrong header, an unknown record tag, a record cut short.
// The message names the reader's class and what is wrong.
class EReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes values under names into a stream the caller owns. BeginGroup and EndGroup
// calls must be balanced. Every write goes to the stream at once.
class TSimulatorWriter {
public:
    explicit TSimulatorWriter(std::ostream& Stream) : Stream(Stream) {}
    virtual ~TSimulatorWriter() = default;
    TSimulatorWriter(const TSimulatorWriter&) = delete;
    TSimulatorWriter& operator=(const TSimulatorWriter&) = delete;

    virtual void WriteData(std::string_view Name, std::span<const std::uint8_t> Bytes) = 0;
    virtual void WriteString(std::string_view Name, std::string_view Text) = 0;
    virtual void WriteShortInt(std::string_view Name, std::int8_t Value) = 0;
    virtual void WriteSmallInt(std::string_view Name, std::int16_t Value) = 0;
    virtual void WriteInteger(std::string_view Name, std::int32_t Value) = 0;
    virtual void WriteInt64(std::string_view Name, std::int64_t Value) = 0;
    virtual void WriteSingle(std::string_view Name, float Value) = 0;
    virtual void WriteDouble(std::string_view Name, double Value) = 0;
    virtual void WriteExtended(std::string_view Name, long double Value) = 0;
    virtual void WriteBoolean(std::string_view Name, bool Value) = 0;
    virtual void BeginGroup(std::string_view Name);
    virtual void EndGroup(std::string_view Name);

protected:
    std::ostream& Stream;
};

// A node of the in-memory tree: a group (with Children) or a value (with Value).
// Groups and values share one child list, in stream order.
struct TSimulatorGroupItem {
    using TValue = std::variant<std::monostate, std::int64_t, bool, std::string>;

    TSimulatorGroupItem* Parent = nullptr;
    std::string Name;
    TValue Value;
    std::vector<std::unique_ptr<TSimulatorGroupItem>> Children;

    // Appends a new child node and returns it; the node owns it.
    TSimulatorGroupItem& AddChild(std::string_view ChildName);
    // The value as text: integers in decimal, a Boolean as "-1" or "0", text as it is,
    // an empty value as "".
    std::string ValueText() const;
};

// The deepest nesting of groups a reader accepts. Files of the system nest three or
// four deep; the bound keeps a hostile file from building a tree too deep to walk.
inline constexpr int MaxGroupDepth = 64;

// Reads a whole stream into a tree when constructed, then answers reads by name from the
// tree; the stream is not touched afterwards. Names are compared without regard to the
// case of ASCII letters, and the first of several equal names wins. Every read returns
// the caller's default when the name is absent or its text does not convert.
class TSimulatorReader {
public:
    virtual ~TSimulatorReader() = default;
    TSimulatorReader(const TSimulatorReader&) = delete;
    TSimulatorReader& operator=(const TSimulatorReader&) = delete;

    // Enters the first child group of that name; when there is none, an empty group is
    // appended and entered, so reads inside it return their defaults and nested
    // BeginGroup calls succeed.
    virtual void BeginGroup(std::string_view Name);
    // Returns to the parent group; the name is not compared. At the root it stays there.
    virtual void EndGroup(std::string_view Name);

    // Fills Buffer from the stored bytes; how many depends on the form. Bytes not read
    // keep their contents; a missing name leaves the buffer untouched.
    virtual void ReadData(std::string_view Name, std::span<std::uint8_t> Buffer) = 0;
    virtual std::string ReadString(std::string_view Name, std::string_view Default) = 0;
    // Integers: decimal text (a leading "$" means hexadecimal) narrowed to the width.
    virtual std::int8_t ReadShortInt(std::string_view Name, std::int8_t Default);
    virtual std::int16_t ReadSmallInt(std::string_view Name, std::int16_t Default);
    virtual std::int32_t ReadInteger(std::string_view Name, std::int32_t Default);
    virtual std::int64_t ReadInt64(std::string_view Name, std::int64_t Default);
    virtual float ReadSingle(std::string_view Name, float Default);
    virtual double ReadDouble(std::string_view Name, double Default);
    virtual long double ReadExtended(std::string_view Name, long double Default);
    // True when the stored text converts to a non-zero integer.
    virtual bool ReadBoolean(std::string_view Name, bool Default);

    // Number of entries (values and groups) in the current group. Counted lists use it
    // to bound a stored count by what the stream really holds.
    std::size_t ChildCount() const { return Current->Children.size(); }

    // The root of the tree, for callers that walk it.
    const TSimulatorGroupItem& Root() const { return *FRoot; }

protected:
    TSimulatorReader();

    // The value node of that name in the current group, or nullptr.
    const TSimulatorGroupItem* Find(std::string_view Name) const;

    std::unique_ptr<TSimulatorGroupItem> FRoot;
    TSimulatorGroupItem* Current;
    // Nesting depth of Current while the tree is built.
    int LoadDepth = 0;
};

} // namespace qv
