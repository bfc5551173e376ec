/*
 * Writes and reads the line-based text form of the state stream. The writer formats each value
 * into one "NAME = TEXT" line, indented by Indent, which BeginGroup and EndGroup move in steps of
 * two. The reader loads the whole stream, splits it into lines and lets ParseLine grow the tree.
 * ReadString and ReadData then undo the writer's quoting and hex encoding.
 */
#include "stream/TextStateStream.h"

#include "platform/NumberText.h"
#include "platform/Text.h"

#include <algorithm>
#include <iterator>

namespace qv {

namespace {

constexpr std::string_view LineEnd = "\r\n";

bool StartsWithGroup(std::string_view Line)
{
    // Compares the first six characters without regard to letter case, so "group X" and "GROUP X"
    // both open a group.
    return Line.size() >= 6 && SameName(Line.substr(0, 6), "GROUP ");
}

bool IsDigit(char C)
{
    return C >= '0' && C <= '9';
}

// Walks the text once: "A#09B##" gives A, the byte 9, B and #. A "#" before a non-digit, or before
// a lone digit, is skipped and the following character is kept, so "#5x" gives "5x".
std::string DecodeString(std::string_view Text)
{
    std::string result;
    result.reserve(Text.size());
    std::size_t i = 0;
    while (i < Text.size()) {
        const char c = Text[i];
        if (c != '#') {
            result += c;
            ++i;
        } else if (i + 1 == Text.size()) {
            result += '#';
            ++i;
        } else if (Text[i + 1] == '#') {
            result += '#';
            i += 2;
        } else if (i + 2 < Text.size() && IsDigit(Text[i + 1]) && IsDigit(Text[i + 2])) {
            result += static_cast<char>((Text[i + 1] - '0') * 10 + (Text[i + 2] - '0'));
            i += 3;
        } else {
            ++i;
        }
    }
    return result;
}

} // namespace

void TSimulatorTextWriter::WriteLine(std::string_view Text)
{
    const std::string indent(static_cast<std::size_t>(Indent), ' ');
    Stream << indent << Text << LineEnd;
}

void TSimulatorTextWriter::WriteValue(std::string_view Name, std::string_view Text)
{
    std::string line(Name);
    line += " = ";
    line += Text;
    WriteLine(line);
}

void TSimulatorTextWriter::WriteData(std::string_view Name, std::span<const std::uint8_t> Bytes)
{
    std::string text;
    text.reserve(Bytes.size() * 2);
    for (std::uint8_t byte : Bytes) {
        text += HexDigitChar(byte >> 4);
        text += HexDigitChar(byte);
    }
    WriteValue(Name.empty() ? std::string_view("Binary") : Name, text);
}

void TSimulatorTextWriter::WriteString(std::string_view Name, std::string_view Text)
{
    std::string quoted = "\"";
    for (char c : Text) {
        const auto byte = static_cast<unsigned char>(c);
        // This test comes before the control-byte case so that "#" itself is doubled. The cast to
        // an unsigned byte keeps UTF-8 bytes above 127 out of the escape. A tab (9) becomes "#09".
        if (c == '#') {
            quoted += "##";
        } else if (byte < 32) {
            quoted += '#';
            quoted += static_cast<char>('0' + byte / 10);
            quoted += static_cast<char>('0' + byte % 10);
        } else {
            quoted += c;
        }
    }
    quoted += '"';
    WriteValue(Name, quoted);
}

void TSimulatorTextWriter::WriteShortInt(std::string_view Name, std::int8_t Value)
{
    // Cast to unsigned, so -1 is written as 255; ReadShortInt narrows it back to -1.
    WriteValue(Name, std::to_string(static_cast<std::uint8_t>(Value)));
}

void TSimulatorTextWriter::WriteSmallInt(std::string_view Name, std::int16_t Value)
{
    WriteValue(Name, std::to_string(static_cast<std::uint16_t>(Value)));
}

void TSimulatorTextWriter::WriteInteger(std::string_view Name, std::int32_t Value)
{
    WriteValue(Name, std::to_string(Value));
}

void TSimulatorTextWriter::WriteInt64(std::string_view Name, std::int64_t Value)
{
    WriteValue(Name, std::to_string(Value));
}

void TSimulatorTextWriter::WriteSingle(std::string_view Name, float Value)
{
    WriteValue(Name, FloatToText(Value));
}

void TSimulatorTextWriter::WriteDouble(std::string_view Name, double Value)
{
    WriteValue(Name, FloatToText(Value));
}

void TSimulatorTextWriter::WriteExtended(std::string_view Name, long double Value)
{
    WriteValue(Name, FloatToText(Value));
}

void TSimulatorTextWriter::WriteBoolean(std::string_view Name, bool Value)
{
    WriteValue(Name, Value ? "1" : "0");
}

void TSimulatorTextWriter::BeginGroup(std::string_view Name)
{
    std::string line = "group ";
    line += Name;
    WriteLine(line);
    Indent += 2;
}

void TSimulatorTextWriter::EndGroup(std::string_view)
{
    // Outdents first so that "end" lines up with its "group" line.
    Indent -= 2;
    WriteLine("end");
}

TSimulatorGroupTextReader::TSimulatorGroupTextReader(std::istream& Stream)
{
    // The whole stream is read into memory first. ParseLine copies names and values into the tree,
    // so the views into content are needed only while parsing.
    const std::string content{std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>()};
    std::string_view rest = content;
    // Lines end at LF; the CR of a CR LF line end is a blank that ParseLine trims.
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos) {
            ParseLine(rest);
            break;
        }
        ParseLine(rest.substr(0, end));
        rest.remove_prefix(end + 1);
    }
    // ParseLine leaves Current at the innermost open group; without this reset, a stream that ends
    // with groups open would start reads there.
    Current = FRoot.get();
}

void TSimulatorGroupTextReader::ParseLine(std::string_view Line)
{
    Line = TrimBlanks(Line);
    if (StartsWithGroup(Line)) {
        // At MaxGroupDepth, or inside a skipped group, a group is only counted; its value lines
        // are dropped until the matching "end".
        if (SkippedGroups > 0 || LoadDepth == MaxGroupDepth) {
            ++SkippedGroups;
        } else {
            Current = &Current->AddChild(Line.substr(6));
            ++LoadDepth;
        }
    } else if (SameName(Line, "END")) {
        // An "end" closes skipped groups first; an "end" at the root leaves Current and LoadDepth
        // unchanged.
        if (SkippedGroups > 0) {
            --SkippedGroups;
        } else if (Current->Parent) {
            Current = Current->Parent;
            --LoadDepth;
        }
    } else if (SkippedGroups == 0) {
        // Trimming took the blank after " = " from a value line with an empty value.
        std::size_t separator = Line.find(" = ");
        // For example, "Name =" has its separator at 4, and min(7, 6) below gives an empty value
        // rather than a position past the end. find takes the first " = ", so a value may contain
        // " = " but a name may not.
        if (separator == std::string_view::npos && Line.ends_with(" ="))
            separator = Line.size() - 2;
        if (separator == std::string_view::npos)
            Current->AddChild("").Value = std::string(Line);
        else
            Current->AddChild(Line.substr(0, separator)).Value = std::string(Line.substr(std::min(separator + 3, Line.size())));
    }
}

void TSimulatorGroupTextReader::ReadData(std::string_view Name, std::span<std::uint8_t> Buffer)
{
    const TSimulatorGroupItem* item = Find(Name);
    if (!item)
        return;
    const std::string text = item->ValueText();
    // Stops when Buffer is full or fewer than two characters are left, so an odd trailing digit is
    // ignored. For example, "0AFF" read into three bytes fills two and leaves the third as it was.
    for (std::size_t i = 0; i < Buffer.size() && 2 * i + 1 < text.size(); ++i) {
        const int high = HexDigitValue(text[2 * i]);
        const int low = HexDigitValue(text[2 * i + 1]);
        if (high < 0 || low < 0)
            break;
        Buffer[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
}

std::string TSimulatorGroupTextReader::ReadString(std::string_view Name, std::string_view Default)
{
    const TSimulatorGroupItem* item = Find(Name);
    if (!item)
        return std::string(Default);
    const std::string text = item->ValueText();
    // The first and last characters are dropped without checking that they are quotes. A stored
    // text shorter than two characters gives an empty string, not Default.
    if (text.size() < 2)
        return {};
    return DecodeString(std::string_view(text).substr(1, text.size() - 2));
}

} // namespace qv
