#pragma once

#include "stream/StateStream.h"

// The text form of the state stream: one line per group, end and value, CR LF line ends,
// UTF-8, two blanks of indentation per open group:
//
//   group Machine
//     DeviceCount = 3
//     Name = "A#09B##"
//   end

namespace qv {

class TSimulatorTextWriter : public TSimulatorWriter {
public:
    using TSimulatorWriter::TSimulatorWriter;

    // Two upper-case hexadecimal digits per byte; an empty name is written as "Binary".
    void WriteData(std::string_view Name, std::span<const std::uint8_t> Bytes) override;
    // In double quotes; bytes below 32 become "#" and two decimal digits, "#" becomes "##".
    void WriteString(std::string_view Name, std::string_view Text) override;
    // The byte as an unsigned decimal (-1 is written as 255).
    void WriteShortInt(std::string_view Name, std::int8_t Value) override;
    // The 16-bit value as an unsigned decimal.
    void WriteSmallInt(std::string_view Name, std::int16_t Value) override;
    void WriteInteger(std::string_view Name, std::int32_t Value) override;
    void WriteInt64(std::string_view Name, std::int64_t Value) override;
    // Floats: the shortest text that reads back as exactly the same value, with ".".
    void WriteSingle(std::string_view Name, float Value) override;
    void WriteDouble(std::string_view Name, double Value) override;
    void WriteExtended(std::string_view Name, long double Value) override;
    // "0" or "1".
    void WriteBoolean(std::string_view Name, bool Value) override;
    // "group " and the name, then indents the following lines by two more blanks.
    void BeginGroup(std::string_view Name) override;
    // Outdents, then writes "end" (the name is not written).
    void EndGroup(std::string_view Name) override;

private:
    void WriteLine(std::string_view Text);
    void WriteValue(std::string_view Name, std::string_view Text);

    int Indent = 0;
};

// Reads the text form. Never fails: lines end with CR LF or LF alone (a last line without
// a line end is taken too) and trimmed of blanks; "group NAME" and "end" are recognised in any letter
// case, "NAME = VALUE" gives a value, and any other line becomes an entry without a name
// that no read finds. An "end" without an open group is ignored, and so are groups
// nested deeper than MaxGroupDepth, with everything inside them.
class TSimulatorGroupTextReader : public TSimulatorReader {
public:
    explicit TSimulatorGroupTextReader(std::istream& Stream);

    // Decodes pairs of hexadecimal digits into at most Buffer.size() bytes, stopping at
    // the end of the text or the first pair that is not hexadecimal.
    void ReadData(std::string_view Name, std::span<std::uint8_t> Buffer) override;
    // The stored text without its first and last character (the quotes), decoded: "##"
    // gives "#", "#" and two decimal digits give that byte, a "#" followed by anything
    // else is dropped, a "#" at the very end stays.
    std::string ReadString(std::string_view Name, std::string_view Default) override;

private:
    void ParseLine(std::string_view Line);

    // Groups opened below MaxGroupDepth and not yet closed; their contents are skipped.
    int SkippedGroups = 0;
};

} // namespace qv
