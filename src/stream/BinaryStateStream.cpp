/*
 * Writes a simulator's state as a run of tagged binary records after a header, and reads such a
 * stream back into a tree of named items. A record is a tag byte, a name-length byte, the name,
 * and a payload whose size the tag fixes; strings and data carry a four-byte length and then their
 * bytes. BeginGroup and EndGroup records bracket nested groups. The reader loads the whole stream
 * in its constructor through a bounds-checked cursor, then leaves Current at the root for the Read
 * methods.
 */
#include "stream/BinaryStateStream.h"

#include "platform/NumberText.h"

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <iterator>

namespace qv {

// WriteExtended and the Extended case copy only the first ten bytes of a long double, which hold
// the whole value only in the 80-bit format.
static_assert(LDBL_MANT_DIG == 64, "the extended float must be the x87 80-bit format");

namespace {

constexpr std::size_t ExtendedSize = 10;
constexpr std::string_view ReaderName = "TSimulatorGroupBinaryReader";

// Every read error passes through here, so each message starts with the reader's name, as in
// "TSimulatorGroupBinaryReader: Unknown ID = 99".
[[noreturn]] void Fail(std::string_view What)
{
    std::string message(ReaderName);
    message += ": ";
    message += What;
    throw EReadError(message);
}

// Walks the bytes of a binary stream; every read checks that the bytes are there.
class TByteCursor {
public:
    TByteCursor(std::string_view Bytes, std::size_t Start) : Bytes(Bytes), Position(Start) {}

    bool AtEnd() const { return Position == Bytes.size(); }
    std::size_t Offset() const { return Position; }

    std::string_view Take(std::size_t Count)
    {
        // The check is written as a subtraction so that a huge Count cannot wrap Position + Count;
        // Position never exceeds Bytes.size(), so the difference cannot go below zero.
        if (Count > Bytes.size() - Position)
            Fail("Stream read error: record cut short at byte " + std::to_string(Position));
        const std::string_view part = Bytes.substr(Position, Count);
        Position += Count;
        return part;
    }

    std::uint8_t TakeByte() { return static_cast<std::uint8_t>(Take(1)[0]); }

    std::uint64_t TakeLittleEndian(std::size_t Count)
    {
        const std::string_view part = Take(Count);
        std::uint64_t value = 0;
        // Builds the value from the last byte down: bytes 34 12 with Count 2 give 0x1234. Count
        // must be at most 8.
        for (std::size_t i = Count; i-- > 0;)
            value = (value << 8) | static_cast<std::uint8_t>(part[i]);
        return value;
    }

private:
    std::string_view Bytes;
    std::size_t Position;
};

// Copies Size bytes into a zeroed value of the host's float type and answers its text, so the tree
// keeps floats as text.
template <typename TFloat>
std::string TakeFloatText(TByteCursor& Cursor, std::size_t Size)
{
    TFloat value{};
    std::memcpy(&value, Cursor.Take(Size).data(), Size);
    return FloatToText(value);
}

// Writes the lowest byte first, the order TakeLittleEndian reads: 0x1234 with Count 2 gives 34 12.
void PutLittleEndian(char* Target, std::uint64_t Value, std::size_t Count)
{
    for (std::size_t i = 0; i < Count; ++i, Value >>= 8)
        Target[i] = static_cast<char>(Value & 0xFF);
}

} // namespace

TSimulatorBinaryWriter::TSimulatorBinaryWriter(std::ostream& Stream) : TSimulatorWriter(Stream)
{
    // Every stream written starts with the current header; the reader also accepts the old one.
    Stream.write(BinaryStreamHeader.data(), static_cast<std::streamsize>(BinaryStreamHeader.size()));
}

void TSimulatorBinaryWriter::WriteRecord(TBinaryTag Tag, std::string_view Name, const void* Payload,
                                         std::size_t Size)
{
    // The name's length is stored in one byte, so a longer name is cut to its first 255 bytes.
    const std::string_view name = Name.substr(0, 255);
    const char head[2] = {static_cast<char>(Tag), static_cast<char>(name.size())};
    Stream.write(head, 2);
    Stream.write(name.data(), static_cast<std::streamsize>(name.size()));
    Stream.write(static_cast<const char*>(Payload), static_cast<std::streamsize>(Size));
}

void TSimulatorBinaryWriter::WriteCounted(TBinaryTag Tag, std::string_view Name, const void* Bytes,
                                          std::size_t Size)
{
    char length[4];
    // The length fills the record's payload slot, and the bytes follow after it.
    PutLittleEndian(length, Size, 4);
    WriteRecord(Tag, Name, length, 4);
    Stream.write(static_cast<const char*>(Bytes), static_cast<std::streamsize>(Size));
}

void TSimulatorBinaryWriter::WriteData(std::string_view Name, std::span<const std::uint8_t> Bytes)
{
    WriteCounted(TBinaryTag::Data, Name, Bytes.data(), Bytes.size());
}

void TSimulatorBinaryWriter::WriteString(std::string_view Name, std::string_view Text)
{
    WriteCounted(TBinaryTag::String, Name, Text.data(), Text.size());
}

void TSimulatorBinaryWriter::WriteShortInt(std::string_view Name, std::int8_t Value)
{
    WriteRecord(TBinaryTag::ShortInt, Name, &Value, 1);
}

void TSimulatorBinaryWriter::WriteSmallInt(std::string_view Name, std::int16_t Value)
{
    char bytes[2];
    // Going through the unsigned type splits the bit pattern rather than the value: -2 gives FE
    // FF.
    PutLittleEndian(bytes, static_cast<std::uint16_t>(Value), 2);
    WriteRecord(TBinaryTag::SmallInt, Name, bytes, 2);
}

void TSimulatorBinaryWriter::WriteInteger(std::string_view Name, std::int32_t Value)
{
    char bytes[4];
    PutLittleEndian(bytes, static_cast<std::uint32_t>(Value), 4);
    WriteRecord(TBinaryTag::Integer, Name, bytes, 4);
}

void TSimulatorBinaryWriter::WriteInt64(std::string_view Name, std::int64_t Value)
{
    char bytes[8];
    PutLittleEndian(bytes, static_cast<std::uint64_t>(Value), 8);
    WriteRecord(TBinaryTag::Int64, Name, bytes, 8);
}

void TSimulatorBinaryWriter::WriteSingle(std::string_view Name, float Value)
{
    WriteRecord(TBinaryTag::Single, Name, &Value, sizeof Value);
}

void TSimulatorBinaryWriter::WriteDouble(std::string_view Name, double Value)
{
    WriteRecord(TBinaryTag::Double, Name, &Value, sizeof Value);
}

void TSimulatorBinaryWriter::WriteExtended(std::string_view Name, long double Value)
{
    WriteRecord(TBinaryTag::Extended, Name, &Value, ExtendedSize);
}

void TSimulatorBinaryWriter::WriteBoolean(std::string_view Name, bool Value)
{
    // Any true becomes byte 1, and the reader takes any nonzero byte as true.
    const std::uint8_t byte = Value ? 1 : 0;
    WriteRecord(TBinaryTag::Boolean, Name, &byte, 1);
}

void TSimulatorBinaryWriter::BeginGroup(std::string_view Name)
{
    // Group records have no payload; the reader nests what follows until the next EndGroup,
    // whatever that record's name.
    WriteRecord(TBinaryTag::BeginGroup, Name, nullptr, 0);
}

void TSimulatorBinaryWriter::EndGroup(std::string_view Name)
{
    WriteRecord(TBinaryTag::EndGroup, Name, nullptr, 0);
}

TSimulatorGroupBinaryReader::TSimulatorGroupBinaryReader(std::istream& Stream)
{
    // Reads the whole stream into memory; the cursor's views below point into this local string.
    const std::string content{std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>()};
    const std::string_view bytes = content;
    std::size_t start = 0;
    if (bytes.starts_with(BinaryStreamHeader))
        start = BinaryStreamHeader.size();
    else if (bytes.starts_with(OldBinaryStreamHeader))
        start = OldBinaryStreamHeader.size();
    else
        Fail("Unkown header");

    TByteCursor cursor(bytes, start);
    // Each record starts with its tag and then its name, whose length is the byte after the tag.
    while (!cursor.AtEnd()) {
        const std::size_t recordStart = cursor.Offset();
        const std::uint8_t tag = cursor.TakeByte();
        const std::string_view name = cursor.Take(cursor.TakeByte());
        switch (static_cast<TBinaryTag>(tag)) {
        case TBinaryTag::BeginGroup:
            // MaxGroupDepth bounds the nesting, so a run of BeginGroup records fails with the
            // record's offset instead of nesting without end.
            if (LoadDepth == MaxGroupDepth)
                Fail("groups nested deeper than " + std::to_string(MaxGroupDepth) + " at byte " +
                     std::to_string(recordStart));
            Current = &Current->AddChild(name);
            ++LoadDepth;
            break;
        case TBinaryTag::EndGroup:
            // An EndGroup at the root has no group to close.
            if (!Current->Parent)
                Fail("end of group without a group at byte " + std::to_string(recordStart));
            Current = Current->Parent;
            --LoadDepth;
            break;
        case TBinaryTag::ShortInt:
            Current->AddChild(name).Value = static_cast<std::int64_t>(cursor.TakeLittleEndian(1));
            break;
        case TBinaryTag::SmallInt:
            Current->AddChild(name).Value = static_cast<std::int64_t>(cursor.TakeLittleEndian(2));
            break;
        case TBinaryTag::Integer:
            // The cast through int32 restores the sign: bytes FE FF FF FF give -2.
            Current->AddChild(name).Value =
                static_cast<std::int64_t>(static_cast<std::int32_t>(cursor.TakeLittleEndian(4)));
            break;
        case TBinaryTag::Int64:
            // A 64-bit integer is kept as its decimal text, not as a number.
            Current->AddChild(name).Value =
                std::to_string(static_cast<std::int64_t>(cursor.TakeLittleEndian(8)));
            break;
        case TBinaryTag::Single:
            Current->AddChild(name).Value = TakeFloatText<float>(cursor, sizeof(float));
            break;
        case TBinaryTag::Double:
            Current->AddChild(name).Value = TakeFloatText<double>(cursor, sizeof(double));
            break;
        case TBinaryTag::Extended:
            Current->AddChild(name).Value = TakeFloatText<long double>(cursor, ExtendedSize);
            break;
        case TBinaryTag::Boolean:
            Current->AddChild(name).Value = cursor.TakeByte() != 0;
            break;
        case TBinaryTag::String:
        case TBinaryTag::Data: {
            // String and Data share one layout and both become text; Take fails when the stated
            // length runs past the end.
            const std::size_t length = cursor.TakeLittleEndian(4);
            Current->AddChild(name).Value = std::string(cursor.Take(length));
            break;
        }
        default:
            Fail("Unknown ID = " + std::to_string(tag));
        }
    }
    // Current followed the groups while loading; it is set back to the root for reading.
    Current = FRoot.get();
}

void TSimulatorGroupBinaryReader::ReadData(std::string_view Name, std::span<std::uint8_t> Buffer)
{
    const TSimulatorGroupItem* item = Find(Name);
    if (!item)
        return;
    const std::string text = item->ValueText();
    // At most Buffer.size() bytes are copied. A missing item leaves Buffer untouched, and a
    // shorter value fills only its own length: a 3-byte value in an 8-byte buffer sets the first 3
    // bytes.
    const std::size_t count = std::min(Buffer.size(), text.size());
    if (count > 0)
        std::memcpy(Buffer.data(), text.data(), count);
}

std::string TSimulatorGroupBinaryReader::ReadString(std::string_view Name, std::string_view Default)
{
    const TSimulatorGroupItem* item = Find(Name);
    return item ? item->ValueText() : std::string(Default);
}

} // namespace qv
