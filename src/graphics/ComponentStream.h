#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The binary component stream of the graphics containers: a signature "TPF0", then an
// object (optional prefix, class name, object name, properties as name and value closed by
// a 0 byte, child objects closed by a 0 byte). Values are a kind byte and its data.

namespace qv {

enum class TValueKind : std::uint8_t {
    Null = 0,      // end of a list
    List = 1,
    Int8 = 2,
    Int16 = 3,
    Int32 = 4,
    Extended = 5,  // 10-byte extended real
    String = 6,    // up to 255 characters
    Ident = 7,
    False = 8,
    True = 9,
    Binary = 10,
    Set = 11,
    LString = 12,  // 4-byte length
    Nil = 13,
    Collection = 14,
};

// Prefix flags of an object.
enum : int { FilerInherited = 1, FilerChildPos = 2 };

// The deepest nesting of objects, lists, collections and layered-graphic data a reader
// of component streams accepts. The system's containers nest a few levels; the bound
// keeps a hostile file from recursing through the stack.
inline constexpr int MaxComponentDepth = 64;

// A component stream that cannot be read: cut short, a wrong signature, an unexpected
// kind, nested deeper than MaxComponentDepth.
class EComponentStreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Appends the stream's pieces to a byte string the caller reads with Bytes().
class TComponentWriter {
public:
    const std::string& Bytes() const { return FBytes; }
    std::string& Bytes() { return FBytes; }

    void WriteSignature();
    // Writes the prefix byte 0xF0 | Flags when Flags is not 0, then, with FilerChildPos,
    // Position as an integer value.
    void WritePrefix(int Flags, int Position);
    // A length byte and at most 255 characters (longer texts are cut).
    void WriteStr(std::string_view Text);
    void WriteKind(TValueKind Kind);
    void WriteListBegin() { WriteKind(TValueKind::List); }
    // The 0 byte that closes properties, child objects, lists and collections.
    void WriteListEnd() { WriteKind(TValueKind::Null); }
    // The smallest of kinds Int8, Int16, Int32 that holds Value (Value is cut to 32 bits).
    void WriteInteger(std::int64_t Value);
    void WriteFloat(long double Value);
    // Kind String up to 255 characters, LString beyond.
    void WriteString(std::string_view Text);
    // False, True and nil (in any case) as kinds False, True and Nil; others as Ident.
    void WriteIdent(std::string_view Name);
    void WriteBoolean(bool Value) { WriteKind(Value ? TValueKind::True : TValueKind::False); }
    void WriteBinary(std::string_view Data);
    // A binary value whose bytes Fill appends to this writer; its 4-byte length is written
    // as a placeholder first and filled in once Fill returns.
    void WriteBinaryWith(const std::function<void()>& Fill);
    void WriteSet(const std::vector<std::string>& Names);

private:
    void PutLength(std::uint32_t Length);

    std::string FBytes;
};

// Reads a component stream from bytes the caller keeps alive. Every read past the end or
// of an unexpected kind throws EComponentStreamError. Lengths read from the stream are
// checked against the bytes left before anything is copied.
class TComponentReader {
public:
    explicit TComponentReader(std::string_view Bytes) : FBytes(Bytes) {}

    // One level of nesting of the reader for the life of the object. Whoever recurses
    // into an object, list or collection holds one per level; the one past
    // MaxComponentDepth throws EComponentStreamError.
    class TNesting {
    public:
        explicit TNesting(TComponentReader& Reader);
        ~TNesting() { --FReader.FDepth; }
        TNesting(const TNesting&) = delete;
        TNesting& operator=(const TNesting&) = delete;

    private:
        TComponentReader& FReader;
    };

    std::size_t Position() const { return FPos; }
    void SetPosition(std::size_t Position) { FPos = Position; }
    bool AtEnd() const { return FPos >= FBytes.size(); }

    void ReadSignature();
    // Reads an optional prefix: Flags (0 without one) and the child position (0 without).
    void ReadPrefix(int& Flags, int& Position);
    std::string ReadStr();
    TValueKind NextKind() const;
    TValueKind ReadKind();
    // True (and the 0 byte consumed) at the end of a list.
    bool EndOfList();
    void ReadListEnd();
    std::int64_t ReadInteger();
    long double ReadFloat();
    // Kinds String and LString.
    std::string ReadString();
    // Kinds Ident, False, True and Nil, as their names.
    std::string ReadIdent();
    bool ReadBoolean();
    std::string ReadBinary();
    std::vector<std::string> ReadSet();
    // Skips one value of any kind 1..14, lists and collections within MaxComponentDepth.
    void SkipValue();
    // Raw access for converters.
    std::uint8_t ReadByte();
    std::uint32_t ReadLength();
    std::string_view ReadBytes(std::size_t Count);

private:
    std::string_view FBytes;
    std::size_t FPos = 0;
    int FDepth = 0;
};

// Skips one object (prefix, names, properties, children) of a component stream; throws
// EComponentStreamError for objects nested deeper than MaxComponentDepth.
void SkipObject(TComponentReader& Reader);

} // namespace qv
