/*
 * Writes and reads a binary stream of typed values, each starting with a one-byte kind. Integers
 * take the smallest of 8, 16 or 32 bits, little-endian; strings carry a one-byte or four-byte
 * length; lists, sets and collections end with a terminator. TComponentWriter appends to its byte
 * string. TComponentReader walks its input with a position that every read checks against the end,
 * throwing EComponentStreamError on a short stream or an unexpected kind. SkipValue and SkipObject
 * pass over whole values and objects, counting nesting through TNesting so that deep input throws
 * instead of recursing without bound.
 */
#include "graphics/ComponentStream.h"

#include "platform/Text.h"

#include <cstring>

namespace qv {

namespace {

const char Signature[] = "TPF0";

} // namespace

void TComponentWriter::WriteSignature()
{
    FBytes.append(Signature, 4);
}

void TComponentWriter::WritePrefix(int Flags, int Position)
{
    if (Flags == 0)
        return;
    // The flags are kept to the low four bits under a set top nibble, so flags 5 give the byte
    // 0xF5; ReadPrefix recognises the prefix by that nibble.
    FBytes.push_back(static_cast<char>(0xF0 | (Flags & 0x0F)));
    if (Flags & FilerChildPos)
        WriteInteger(Position);
}

void TComponentWriter::WriteStr(std::string_view Text)
{
    // Cut to 255 bytes so that the length fits the single length byte.
    Text = Text.substr(0, 255);
    FBytes.push_back(static_cast<char>(Text.size()));
    FBytes.append(Text);
}

void TComponentWriter::WriteKind(TValueKind Kind)
{
    FBytes.push_back(static_cast<char>(Kind));
}

void TComponentWriter::PutLength(std::uint32_t Length)
{
    for (int i = 0; i < 4; ++i)
        FBytes.push_back(static_cast<char>((Length >> (8 * i)) & 0xFF));
}

void TComponentWriter::WriteInteger(std::int64_t Value)
{
    const auto value = static_cast<std::int32_t>(Value);
    // The smallest kind that holds the value is used: 300 (0x012C) is written as the Int16 kind
    // followed by 2C 01.
    if (value >= -128 && value <= 127) {
        WriteKind(TValueKind::Int8);
        FBytes.push_back(static_cast<char>(value));
    } else if (value >= -32768 && value <= 32767) {
        WriteKind(TValueKind::Int16);
        FBytes.push_back(static_cast<char>(value & 0xFF));
        FBytes.push_back(static_cast<char>((value >> 8) & 0xFF));
    } else {
        WriteKind(TValueKind::Int32);
        PutLength(static_cast<std::uint32_t>(value));
    }
}

void TComponentWriter::WriteFloat(long double Value)
{
    static_assert(sizeof(long double) >= 10);
    WriteKind(TValueKind::Extended);
    char bytes[sizeof(long double)] = {};
    // Only the first 10 bytes of the long double's memory are written; the static_assert
    // guarantees there are that many.
    std::memcpy(bytes, &Value, sizeof(long double));
    FBytes.append(bytes, 10);
}

void TComponentWriter::WriteString(std::string_view Text)
{
    // Up to 255 bytes fit the String kind's one-byte length; longer texts use LString with a
    // four-byte length.
    if (Text.size() <= 255) {
        WriteKind(TValueKind::String);
        WriteStr(Text);
    } else {
        WriteKind(TValueKind::LString);
        PutLength(static_cast<std::uint32_t>(Text.size()));
        FBytes.append(Text);
    }
}

void TComponentWriter::WriteIdent(std::string_view Name)
{
    // The three names compared by SameName get kinds of their own with no text; ReadIdent turns
    // them back into these spellings.
    if (SameName(Name, "False"))
        WriteKind(TValueKind::False);
    else if (SameName(Name, "True"))
        WriteKind(TValueKind::True);
    else if (SameName(Name, "nil"))
        WriteKind(TValueKind::Nil);
    else {
        WriteKind(TValueKind::Ident);
        WriteStr(Name);
    }
}

void TComponentWriter::WriteBinary(std::string_view Data)
{
    WriteKind(TValueKind::Binary);
    PutLength(static_cast<std::uint32_t>(Data.size()));
    FBytes.append(Data);
}

void TComponentWriter::WriteBinaryWith(const std::function<void()>& Fill)
{
    WriteKind(TValueKind::Binary);
    const std::size_t at = FBytes.size();
    // A zero length is reserved here and patched once Fill has appended: if Fill adds 6 bytes, the
    // four bytes at at hold 6. Fill must append to this writer for its bytes to be counted.
    PutLength(0);
    Fill();
    const auto length = static_cast<std::uint32_t>(FBytes.size() - at - 4);
    for (int i = 0; i < 4; ++i)
        FBytes[at + static_cast<std::size_t>(i)] = static_cast<char>((length >> (8 * i)) & 0xFF);
}

void TComponentWriter::WriteSet(const std::vector<std::string>& Names)
{
    WriteKind(TValueKind::Set);
    for (const std::string& name : Names)
        WriteStr(name);
    // The empty string ends the set, so an empty name in Names would read back as the set's end.
    WriteStr("");
}

TComponentReader::TNesting::TNesting(TComponentReader& Reader) : FReader(Reader)
{
    // Throws once MaxComponentDepth levels are counted, before the count grows.
    if (FReader.FDepth >= MaxComponentDepth)
        throw EComponentStreamError("The component stream is nested too deep");
    ++FReader.FDepth;
}

std::uint8_t TComponentReader::ReadByte()
{
    if (FPos >= FBytes.size())
        throw EComponentStreamError("The component stream ends too early");
    return static_cast<std::uint8_t>(FBytes[FPos++]);
}

std::string_view TComponentReader::ReadBytes(std::size_t Count)
{
    // Compares against the bytes left instead of adding to FPos, so a huge Count cannot wrap
    // around; the view returned shares the reader's bytes.
    if (Count > FBytes.size() - FPos)
        throw EComponentStreamError("The component stream ends too early");
    const std::string_view bytes = FBytes.substr(FPos, Count);
    FPos += Count;
    return bytes;
}

std::uint32_t TComponentReader::ReadLength()
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(ReadByte()) << (8 * i);
    return value;
}

void TComponentReader::ReadSignature()
{
    if (ReadBytes(4) != std::string_view(Signature, 4))
        throw EComponentStreamError("Invalid stream format");
}

void TComponentReader::ReadPrefix(int& Flags, int& Position)
{
    Flags = 0;
    Position = 0;
    // The prefix is optional: if the next byte lacks any of its four top bits, Flags and Position
    // stay zero and nothing is consumed.
    if (FPos < FBytes.size() && (static_cast<std::uint8_t>(FBytes[FPos]) & 0xF0) == 0xF0) {
        Flags = ReadByte() & 0x0F;
        if (Flags & FilerChildPos)
            Position = static_cast<int>(ReadInteger());
    }
}

std::string TComponentReader::ReadStr()
{
    const std::uint8_t length = ReadByte();
    return std::string(ReadBytes(length));
}

TValueKind TComponentReader::NextKind() const
{
    if (FPos >= FBytes.size())
        throw EComponentStreamError("The component stream ends too early");
    // Peeks without consuming; EndOfList and ReadFloat decide from it.
    return static_cast<TValueKind>(FBytes[FPos]);
}

TValueKind TComponentReader::ReadKind()
{
    const std::uint8_t kind = ReadByte();
    if (kind > static_cast<std::uint8_t>(TValueKind::Collection))
        throw EComponentStreamError("Invalid property value kind " + std::to_string(kind));
    return static_cast<TValueKind>(kind);
}

bool TComponentReader::EndOfList()
{
    // Only the Null kind is consumed; any other kind is left for the caller to read.
    if (NextKind() != TValueKind::Null)
        return false;
    ++FPos;
    return true;
}

void TComponentReader::ReadListEnd()
{
    if (ReadKind() != TValueKind::Null)
        throw EComponentStreamError("The end of a list was expected");
}

std::int64_t TComponentReader::ReadInteger()
{
    switch (ReadKind()) {
    case TValueKind::Int8: return static_cast<std::int8_t>(ReadByte());
    case TValueKind::Int16: {
        const std::uint16_t low = ReadByte();
        // The low byte comes first, and the cast sign-extends, so FF FF reads as -1.
        return static_cast<std::int16_t>(low | static_cast<std::uint16_t>(ReadByte() << 8));
    }
    case TValueKind::Int32: return static_cast<std::int32_t>(ReadLength());
    default: throw EComponentStreamError("An integer value was expected");
    }
}

long double TComponentReader::ReadFloat()
{
    // Integer kinds are accepted too and converted, so a whole number stored compactly still reads
    // as a float.
    if (NextKind() != TValueKind::Extended)
        return static_cast<long double>(ReadInteger());
    ReadKind();
    // Zeroed first, so any bytes beyond the 10 copied stay zero.
    long double value = 0;
    std::memcpy(&value, ReadBytes(10).data(), 10);
    return value;
}

std::string TComponentReader::ReadString()
{
    switch (ReadKind()) {
    case TValueKind::String: return ReadStr();
    case TValueKind::LString: return std::string(ReadBytes(ReadLength()));
    default: throw EComponentStreamError("A string value was expected");
    }
}

std::string TComponentReader::ReadIdent()
{
    switch (ReadKind()) {
    case TValueKind::Ident: return ReadStr();
    case TValueKind::False: return "False";
    case TValueKind::True: return "True";
    case TValueKind::Nil: return "nil";
    default: throw EComponentStreamError("An identifier was expected");
    }
}

bool TComponentReader::ReadBoolean()
{
    switch (ReadKind()) {
    case TValueKind::False: return false;
    case TValueKind::True: return true;
    default: throw EComponentStreamError("A boolean value was expected");
    }
}

std::string TComponentReader::ReadBinary()
{
    if (ReadKind() != TValueKind::Binary)
        throw EComponentStreamError("A binary value was expected");
    return std::string(ReadBytes(ReadLength()));
}

std::vector<std::string> TComponentReader::ReadSet()
{
    if (ReadKind() != TValueKind::Set)
        throw EComponentStreamError("A set value was expected");
    std::vector<std::string> names;
    // Names are read until the empty one that WriteSet puts last.
    for (std::string name = ReadStr(); !name.empty(); name = ReadStr())
        names.push_back(name);
    return names;
}

void TComponentReader::SkipValue()
{
    switch (ReadKind()) {
    case TValueKind::Null:
    case TValueKind::False:
    case TValueKind::True:
    case TValueKind::Nil: break;
    // Lists and collections recurse under TNesting, so their depth is bounded by
    // MaxComponentDepth.
    case TValueKind::List: {
        const TNesting nesting(*this);
        while (!EndOfList())
            SkipValue();
        break;
    }
    case TValueKind::Int8: ReadBytes(1); break;
    case TValueKind::Int16: ReadBytes(2); break;
    case TValueKind::Int32: ReadBytes(4); break;
    case TValueKind::Extended: ReadBytes(10); break;
    case TValueKind::String:
    case TValueKind::Ident: ReadStr(); break;
    case TValueKind::Binary:
    case TValueKind::LString: ReadBytes(ReadLength()); break;
    case TValueKind::Set:
        while (!ReadStr().empty()) {
        }
        break;
    case TValueKind::Collection: {
        const TNesting nesting(*this);
        while (!EndOfList()) {
            // Each collection item may start with an integer and then holds name/value pairs ended
            // by Null. The item's Null is consumed by the inner EndOfList, and the collection's
            // own Null by the outer one.
            const TValueKind next = NextKind();
            if (next == TValueKind::Int8 || next == TValueKind::Int16 || next == TValueKind::Int32)
                ReadInteger();
            while (!EndOfList()) {
                ReadStr();
                SkipValue();
            }
        }
        break;
    }
    }
}

void SkipObject(TComponentReader& Reader)
{
    // An object is an optional prefix, two short strings, name/value properties up to a Null, and
    // child objects up to another Null; each child counts one more level.
    const TComponentReader::TNesting nesting(Reader);
    int flags = 0, position = 0;
    Reader.ReadPrefix(flags, position);
    Reader.ReadStr();
    Reader.ReadStr();
    while (!Reader.EndOfList()) {
        Reader.ReadStr();
        Reader.SkipValue();
    }
    while (!Reader.EndOfList())
        SkipObject(Reader);
}

} // namespace qv
