#pragma once

#include "stream/StateStream.h"

// The binary form of the state stream: the 18-byte header "Quorvantinumerix" CR LF,
// then records of tag (1 byte), name length (1 byte), name and payload. Integers are
// little-endian; the extended float is the 10-byte x87 format.

namespace qv {

// Record tags of the binary form.
enum class TBinaryTag : std::uint8_t {
    BeginGroup = 0,
    ShortInt = 1,
    SmallInt = 2,
    Integer = 3,
    Int64 = 4,
    Single = 5,
    Double = 6,
    Extended = 7,
    Boolean = 8,
    String = 9,
    Data = 10,
    EndGroup = 255,
};

// The header every binary stream starts with, and the shorter one of older files.
inline constexpr std::string_view BinaryStreamHeader = "Quorvantinumerix\r\n";
inline constexpr std::string_view OldBinaryStreamHeader = "Brennostavium\r\n";

// Writes the header when constructed. Names longer than 255 bytes are cut to 255.
// EndGroup writes a record carrying the name it is given.
class TSimulatorBinaryWriter : public TSimulatorWriter {
public:
    explicit TSimulatorBinaryWriter(std::ostream& Stream);

    void WriteData(std::string_view Name, std::span<const std::uint8_t> Bytes) override;
    void WriteString(std::string_view Name, std::string_view Text) override;
    void WriteShortInt(std::string_view Name, std::int8_t Value) override;
    void WriteSmallInt(std::string_view Name, std::int16_t Value) override;
    void WriteInteger(std::string_view Name, std::int32_t Value) override;
    void WriteInt64(std::string_view Name, std::int64_t Value) override;
    void WriteSingle(std::string_view Name, float Value) override;
    void WriteDouble(std::string_view Name, double Value) override;
    void WriteExtended(std::string_view Name, long double Value) override;
    void WriteBoolean(std::string_view Name, bool Value) override;
    void BeginGroup(std::string_view Name) override;
    void EndGroup(std::string_view Name) override;

private:
    void WriteRecord(TBinaryTag Tag, std::string_view Name, const void* Payload, std::size_t Size);
    void WriteCounted(TBinaryTag Tag, std::string_view Name, const void* Bytes, std::size_t Size);
};

// Reads the binary form. Accepts the header or the older 15-byte header. Values are kept
// as the tree's integers, Booleans and texts: floats as the shortest text that reads back
// exactly as the stored value of their own width.
// Throws EReadError, with this class's name in the message, for a wrong header
// ("Unkown header"), an unknown tag ("Unknown ID = " and the tag), a record cut short
// or a length running past the end ("Stream read error"), an end record with no open
// group, and groups nested deeper than MaxGroupDepth. A stream that ends with groups still open is read as it stands.
class TSimulatorGroupBinaryReader : public TSimulatorReader {
public:
    explicit TSimulatorGroupBinaryReader(std::istream& Stream);

    // Copies min(Buffer.size(), stored length) bytes.
    void ReadData(std::string_view Name, std::span<std::uint8_t> Buffer) override;
    // The stored bytes as they are.
    std::string ReadString(std::string_view Name, std::string_view Default) override;
};

} // namespace qv
