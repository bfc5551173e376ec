/*
 * Tests the state streams, where a typed writer stores named values in nested groups and a reader
 * looks them up by name in its current group, falling back to a given default. A fixture
 * parametrised over the text and binary forms round-trips every value type and checks the shared
 * reading rules. Further tests pin the exact text lines and binary records, the text reader's
 * tolerance of hand-written files, and the errors the binary reader raises on damaged input.
 */
#include "stream/BinaryStateStream.h"
#include "stream/TextStateStream.h"

#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <sstream>
#include <vector>

namespace qv {
namespace {

// The bytes of a literal, embedded zeros included.
template <std::size_t N>
std::string Literal(const char (&Bytes)[N])
{
    // N - 1 drops the literal's terminating zero; building from the array and a length keeps
    // embedded zero bytes, where the char* constructor would stop at the first one.
    return std::string(Bytes, N - 1);
}

// One stream form: how to make its writer and its reader.
struct StreamForm {
    const char* Name;
    std::unique_ptr<TSimulatorWriter> (*MakeWriter)(std::ostream&);
    std::unique_ptr<TSimulatorReader> (*MakeReader)(std::istream&);
};

// Each form pairs a writer with the group reader of the same format, so a test written against the
// base interfaces runs against both; the lambdas capture nothing, so they convert to the plain
// function pointers StreamForm holds.
const StreamForm Forms[] = {
    {"Text", [](std::ostream& s) -> std::unique_ptr<TSimulatorWriter> { return std::make_unique<TSimulatorTextWriter>(s); },
     [](std::istream& s) -> std::unique_ptr<TSimulatorReader> { return std::make_unique<TSimulatorGroupTextReader>(s); }},
    {"Binary", [](std::ostream& s) -> std::unique_ptr<TSimulatorWriter> { return std::make_unique<TSimulatorBinaryWriter>(s); },
     [](std::istream& s) -> std::unique_ptr<TSimulatorReader> { return std::make_unique<TSimulatorGroupBinaryReader>(s); }},
};

// Lets gtest print a parameter by its name instead of its raw bytes.
void PrintTo(const StreamForm& Form, std::ostream* Out)
{
    *Out << Form.Name;
}

class BothForms : public testing::TestWithParam<StreamForm> {
protected:
    // Writes through Write, then returns a reader over exactly the bytes written. The writer lives
    // in an inner scope and is destroyed before the bytes are taken, so anything it emits on
    // destruction is included.
    template <typename TWrite>
    std::unique_ptr<TSimulatorReader> RoundTrip(TWrite Write)
    {
        std::ostringstream out;
        {
            auto writer = GetParam().MakeWriter(out);
            Write(*writer);
        }
        Bytes = out.str();
        In = std::make_unique<std::istringstream>(Bytes);
        return GetParam().MakeReader(*In);
    }

    // In is a member so the stream outlives the returned reader, which is built on a reference to
    // it; Bytes holds the written bytes.
    std::string Bytes;
    std::unique_ptr<std::istringstream> In;
};

// Builds a long double from the 80-bit extended layout: 64 mantissa bits in the first eight bytes,
// then sign and exponent in the next two, which relies on long double storing that layout, low
// byte first, in its first ten bytes.
long double BitsToExtended(std::uint64_t Mantissa, std::uint16_t SignExponent)
{
    long double value = 0;
    std::memcpy(&value, &Mantissa, 8);
    std::memcpy(reinterpret_cast<char*>(&value) + 8, &SignExponent, 2);
    return value;
}

bool SameBits(long double A, long double B)
{
    // Only the ten value bytes are compared, leaving out padding, and bits rather than values, so
    // -0.0 and 0.0 differ.
    return std::memcmp(&A, &B, 10) == 0;
}

TEST_P(BothForms, EveryValueTypeRoundTrips)
{
    // Bytes on both sides of the signed boundary and at both ends of the range.
    const std::vector<std::uint8_t> data = {0x00, 0x7F, 0x80, 0xFF, 0x12};
    // Extended values the text form has to keep exactly: a repeating fraction, a value below the
    // double range, the largest value and the smallest subnormal, a hand-built pattern, negative
    // zero and a long decimal.
    const long double extended[] = {
        2.0L / 3, -1e-4000L, std::numeric_limits<long double>::max(), std::numeric_limits<long double>::denorm_min(),
        BitsToExtended(0xFFFFFFFFFFFFFFFFULL, 0x3FFF), -0.0L, 9.9999999e99L};
    // A text with a tab, a '#', a control byte, quotes, a blank and bytes above 0x7F, all of which
    // must survive the text form's quoting.
    const std::string text = Literal("A\tB#\x01\"q\" \xD0\x9F");

    auto reader = RoundTrip([&](TSimulatorWriter& w) {
        w.BeginGroup("Values");
        w.WriteData("Data", data);
        w.WriteString("Text", text);
        w.WriteString("Empty", "");
        w.WriteShortInt("ShortInt", -1);
        w.WriteSmallInt("SmallInt", -2);
        w.WriteInteger("Integer", std::numeric_limits<std::int32_t>::min());
        w.WriteInt64("Int64", std::numeric_limits<std::int64_t>::max());
        w.WriteSingle("Single", 0.1f);
        w.WriteDouble("Double", 1.0 / 3);
        for (std::size_t i = 0; i < std::size(extended); ++i)
            w.WriteExtended("Extended" + std::to_string(i), extended[i]);
        w.WriteBoolean("True", true);
        w.WriteBoolean("False", false);
        w.EndGroup("Values");
    });

    // Values are read back inside the same group, and every default differs from its stored value,
    // so a lookup that fell back would fail.
    auto& r = *reader;
    r.BeginGroup("Values");
    // ReadData fills a buffer of the caller's size, so back is sized to the data written.
    std::vector<std::uint8_t> back(data.size());
    r.ReadData("Data", back);
    EXPECT_EQ(back, data);
    EXPECT_EQ(r.ReadString("Text", "?"), text);
    EXPECT_EQ(r.ReadString("Empty", "?"), "");
    EXPECT_EQ(r.ReadShortInt("ShortInt", 0), -1);
    EXPECT_EQ(r.ReadSmallInt("SmallInt", 0), -2);
    EXPECT_EQ(r.ReadInteger("Integer", 0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(r.ReadInt64("Int64", 0), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(r.ReadSingle("Single", 0), 0.1f);
    EXPECT_EQ(r.ReadDouble("Double", 0), 1.0 / 3);
    for (std::size_t i = 0; i < std::size(extended); ++i)
        EXPECT_TRUE(SameBits(r.ReadExtended("Extended" + std::to_string(i), 1), extended[i])) << i;
    EXPECT_TRUE(r.ReadBoolean("True", false));
    EXPECT_FALSE(r.ReadBoolean("False", true));
    r.EndGroup("Values");
}

TEST_P(BothForms, ReadingRules)
{
    auto reader = RoundTrip([](TSimulatorWriter& w) {
        // Two keys that differ only in letter case, so the reads below show that lookups ignore
        // case and take the first.
        w.WriteInteger("Twice", 1);
        w.WriteInteger("twice", 2);
        w.WriteString("Word", "seven");
        w.BeginGroup("Outer");
        w.BeginGroup("Inner");
        w.WriteInteger("Deep", 3);
        w.EndGroup("Inner");
        w.WriteInteger("After", 4);
        w.EndGroup("Outer");
        w.WriteInteger("Last", 5);
    });
    auto& r = *reader;
    // The first of duplicate keys, in any letter case, as often as asked.
    EXPECT_EQ(r.ReadInteger("TWICE", 0), 1);
    EXPECT_EQ(r.ReadInteger("twice", 0), 1);
    // Absent keys and texts that do not convert give the default.
    EXPECT_EQ(r.ReadInteger("Missing", 42), 42);
    EXPECT_EQ(r.ReadString("Missing", "dflt"), "dflt");
    // "seven" is not a number, so the integer and extended reads fall back to their defaults.
    EXPECT_EQ(r.ReadInteger("Word", -7), -7);
    EXPECT_EQ(r.ReadExtended("Word", 2.5L), 2.5L);
    EXPECT_TRUE(r.ReadBoolean("Word", true));

    // A missing group answers defaults and still balances.
    r.BeginGroup("NoSuchGroup");
    // A group opened inside a missing one is missing too, so Deep from Outer/Inner is not reached
    // through it.
    r.BeginGroup("Nested");
    EXPECT_EQ(r.ReadInteger("Deep", -1), -1);
    r.EndGroup("Nested");
    r.EndGroup("NoSuchGroup");

    // Group names match in any letter case: outer and INNER open Outer and Inner.
    r.BeginGroup("outer");
    r.BeginGroup("INNER");
    EXPECT_EQ(r.ReadInteger("Deep", 0), 3);
    r.EndGroup("Inner");
    // Closing with a differently cased name still returns to Outer, as this read shows.
    EXPECT_EQ(r.ReadInteger("After", 0), 4);
    // Only the current group is searched: Deep lives in Inner and is not found from Outer.
    EXPECT_EQ(r.ReadInteger("Deep", -1), -1);
    r.EndGroup("Outer");
    EXPECT_EQ(r.ReadInteger("Last", 0), 5);
    // More ends than begins stay at the root.
    r.EndGroup("Outer");
    EXPECT_EQ(r.ReadInteger("Last", 0), 5);
}

TEST_P(BothForms, NarrowsIntegersToTheirWidth)
{
    auto reader = RoundTrip([](TSimulatorWriter& w) {
        // 0x12345 does not fit in 16 bits, so narrower reads keep only the low bits: 0x2345 for 16
        // bits, 0x45 for 8.
        w.WriteInteger("Big", 0x12345);
        w.WriteShortInt("Byte", -128);
    });
    EXPECT_EQ(reader->ReadSmallInt("Big", 0), 0x2345);
    EXPECT_EQ(reader->ReadShortInt("Big", 0), 0x45);
    EXPECT_EQ(reader->ReadShortInt("Byte", 0), -128);
    // -128 reads back as 128 at 32 bits, so the 8-bit value is stored as its unsigned byte, and
    // the 8-bit read turns it back into -128.
    EXPECT_EQ(reader->ReadInteger("Byte", 0), 128);
}

TEST_P(BothForms, ReadDataFillsOnlyWhatIsStored)
{
    const std::vector<std::uint8_t> stored = {1, 2, 3};
    auto reader = RoundTrip([&](TSimulatorWriter& w) { w.WriteData("Data", stored); });
    // A buffer wider than the data gets the three stored bytes and keeps its 0xEE fill after them.
    std::vector<std::uint8_t> wide(6, 0xEE);
    reader->ReadData("Data", wide);
    EXPECT_EQ(wide, (std::vector<std::uint8_t>{1, 2, 3, 0xEE, 0xEE, 0xEE}));
    // A narrower buffer takes just the bytes that fit.
    std::vector<std::uint8_t> narrow(2, 0xEE);
    reader->ReadData("Data", narrow);
    EXPECT_EQ(narrow, (std::vector<std::uint8_t>{1, 2}));
    std::vector<std::uint8_t> untouched(2, 0xEE);
    // A missing key leaves the buffer as it was.
    reader->ReadData("Missing", untouched);
    EXPECT_EQ(untouched, (std::vector<std::uint8_t>{0xEE, 0xEE}));
}

// The name generator turns each form's Name into the instance suffix, so the tests run as Text and
// Binary.
INSTANTIATE_TEST_SUITE_P(StateStream, BothForms, testing::ValuesIn(Forms),
                         [](const testing::TestParamInfo<StreamForm>& info) { return std::string(info.param.Name); });

// Writes through Write with a text writer and returns the text; out.str() is taken while the
// writer is still alive, so only what the write calls produced is returned.
std::string WriteText(void (*Write)(TSimulatorWriter&))
{
    std::ostringstream out;
    TSimulatorTextWriter writer(out);
    Write(writer);
    return out.str();
}

TEST(TextStateStream, LinesAsWritten)
{
    const std::string text = WriteText([](TSimulatorWriter& w) {
        w.BeginGroup("Machine");
        w.WriteInteger("DeviceCount", -3);
        w.BeginGroup("Memory");
        w.WriteData("", std::vector<std::uint8_t>{0x0A, 0xFF});
        w.WriteString("S", std::string("A\tB#"));
        w.WriteShortInt("B", -1);
        w.WriteSmallInt("W", -1);
        w.WriteBoolean("On", true);
        w.WriteDouble("D", 0.5);
        w.EndGroup("Memory");
        w.EndGroup("Machine");
    });
    // Lines end in CR LF and are indented two blanks per open group, and a group closes with a
    // bare end. Data written with an empty name appears under the key Binary as hex pairs. Strings
    // are quoted, with a tab as #09 and '#' doubled. -1 at 8 and 16 bits is written unsigned, as
    // 255 and 65535, and true is 1.
    EXPECT_EQ(text, "group Machine\r\n"
                    "  DeviceCount = -3\r\n"
                    "  group Memory\r\n"
                    "    Binary = 0AFF\r\n"
                    "    S = \"A#09B##\"\r\n"
                    "    B = 255\r\n"
                    "    W = 65535\r\n"
                    "    On = 1\r\n"
                    "    D = 0.5\r\n"
                    "  end\r\n"
                    "end\r\n");
}

// Puts Text into the caller's stream and returns a reader on it, so In must outlive the reader.
std::unique_ptr<TSimulatorGroupTextReader> ReadText(const std::string& Text, std::istringstream& In)
{
    In.str(Text);
    return std::make_unique<TSimulatorGroupTextReader>(In);
}

TEST(TextStateStream, ToleratesHandWrittenFiles)
{
    std::istringstream in;
    // Keywords in any case, leading tabs and blanks, trailing blanks, a line with no '=' that is
    // skipped, an empty value, a $ hex prefix, a decimal comma, two more end lines than open
    // groups, and a last line with no line end.
    auto reader = ReadText("GROUP Machine\r\n"
                           "\t  Value = 12   \r\n"
                           "  Empty = \r\n"
                           "  not a value line\r\n"
                           "  Hex = $1F\r\n"
                           "  Comma = 2,5\r\n"
                           "End\r\n"
                           "end\r\n"
                           "end\r\n"
                           "Tail = 7",
                           in);
    reader->BeginGroup("machine");
    EXPECT_EQ(reader->ReadInteger("Value", 0), 12);
    // An empty value is no integer, so the integer default comes back, yet as a string it is a
    // present, empty text.
    EXPECT_EQ(reader->ReadInteger("Empty", 9), 9);
    EXPECT_EQ(reader->ReadString("Empty", "x"), "");
    // $1F is read as hexadecimal, giving 31.
    EXPECT_EQ(reader->ReadInteger("Hex", 0), 31);
    EXPECT_EQ(reader->ReadDouble("Comma", 0), 2.5);
    reader->EndGroup("machine");
    // Tail is still found at the root after the two unmatched end lines.
    EXPECT_EQ(reader->ReadInteger("Tail", 0), 7);
}

// Files written by Linux editors and scripts end their lines with LF alone, or mix both.
TEST(TextStateStream, LfLineEndsReadAsCrLf)
{
    // The same file with LF alone, then with CR LF and LF mixed and no final line end; both must
    // read alike.
    for (const std::string text : {"group Machine\nName = \"A#09B\"\ngroup Memory\nBinary = 0AFF\nend\nCount = 3\nend\nTail = 7\n",
                                   "group Machine\r\nName = \"A#09B\"\ngroup Memory\r\nBinary = 0AFF\nend\r\nCount = 3\nend\nTail = 7"}) {
        SCOPED_TRACE(text);
        std::istringstream in;
        auto reader = ReadText(text, in);
        reader->BeginGroup("Machine");
        EXPECT_EQ(reader->ReadString("Name", ""), "A\tB");
        reader->BeginGroup("Memory");
        std::vector<std::uint8_t> bytes(2);
        reader->ReadData("Binary", bytes);
        EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x0A, 0xFF}));
        reader->EndGroup("Memory");
        EXPECT_EQ(reader->ReadInteger("Count", 0), 3);
        reader->EndGroup("Machine");
        EXPECT_EQ(reader->ReadInteger("Tail", 0), 7);
    }
}

TEST(TextStateStream, GroupsBeyondTheDepthBoundAreSkippedWithTheirContents)
{
    // Opens MaxGroupDepth + 3 nested groups named G with Deep in the innermost, then closes three
    // so that Kept sits at depth MaxGroupDepth, closes the rest and puts Top at the root. With a
    // bound of D, groups D+1 to D+3 lie beyond it.
    std::string text;
    for (int i = 0; i < MaxGroupDepth + 3; ++i)
        text += "group G\r\n";
    text += "Deep = 1\r\n";
    for (int i = 0; i < 3; ++i)
        text += "end\r\n";
    text += "Kept = 2\r\n";
    for (int i = 0; i < MaxGroupDepth; ++i)
        text += "end\r\n";
    text += "Top = 3\r\n";

    std::istringstream in;
    auto reader = ReadText(text, in);
    // Opening G MaxGroupDepth times reaches the level of Kept.
    for (int i = 0; i < MaxGroupDepth; ++i)
        reader->BeginGroup("G");
    EXPECT_EQ(reader->ReadInteger("Kept", 0), 2);
    // The group one level deeper was dropped with its contents, so it opens as a missing group and
    // Deep gives the default 0.
    reader->BeginGroup("G");
    EXPECT_EQ(reader->ReadInteger("Deep", 0), 0);
    // MaxGroupDepth + 1 ends, one for each group opened including the missing one, lead back to
    // the root.
    for (int i = 0; i <= MaxGroupDepth; ++i)
        reader->EndGroup("G");
    EXPECT_EQ(reader->ReadInteger("Top", 0), 3);
}

TEST(TextStateStream, StringEscapes)
{
    struct Case {
        const char* Stored;
        std::string Read;
    };
    // Two decimal digits after '#' give the character with that code: #09 a tab, #31 code 31, #32
    // a blank. Otherwise the character after '#' is taken as it is (## gives #, #x gives x, a
    // final #1 gives 1), and a '#' that ends the text stays. A value without quotes, or with its
    // quote left open, reads as empty.
    const Case cases[] = {
        {"\"A#09B##\"", "A\tB#"},
        {"\"#1\"", "1"},
        {"\"ab#\"", "ab#"},
        {"\"#x#\"", "x#"},
        {"\"#31#32\"", "\x1f "},
        {"\"\"", ""},
        {"x", ""},
        {"\"#", ""},
    };
    for (const auto& c : cases) {
        std::istringstream in;
        auto reader = ReadText(std::string("S = ") + c.Stored, in);
        EXPECT_EQ(reader->ReadString("S", "?"), c.Read) << c.Stored;
    }
}

TEST(TextStateStream, HexDataStopsAtTheTextOrAtABadPair)
{
    std::istringstream in;
    // Ten holds five bytes, Bad has a pair that is not hex, and Odd ends in a single digit.
    auto reader = ReadText("Ten = 0102030405\r\nBad = 01ZZ03\r\nOdd = 010", in);
    std::vector<std::uint8_t> buffer(64, 0xEE);
    reader->ReadData("Ten", buffer);
    // Ten fills bytes 0 to 4, and the 64-byte buffer keeps its fill from index 5 on.
    EXPECT_EQ(buffer[4], 5);
    EXPECT_EQ(buffer[5], 0xEE);
    std::vector<std::uint8_t> bad(3, 0xEE);
    reader->ReadData("Bad", bad);
    // Reading stops at ZZ: 01 is kept and the 03 after it is never reached.
    EXPECT_EQ(bad, (std::vector<std::uint8_t>{1, 0xEE, 0xEE}));
    std::vector<std::uint8_t> odd(3, 0xEE);
    reader->ReadData("Odd", odd);
    // The trailing 0 is not a full pair, so only 01 is read.
    EXPECT_EQ(odd, (std::vector<std::uint8_t>{1, 0xEE, 0xEE}));
}

// Puts a header before hand-built records; the header is the current one unless another is given.
std::string BinaryRecords(const std::string& Records, std::string_view Header = BinaryStreamHeader)
{
    return std::string(Header) + Records;
}

// Returns the message of the EReadError raised while the binary reader is constructed, or "no
// error", so no read call is needed to find damage.
std::string ReadBinaryError(const std::string& Bytes)
{
    std::istringstream in(Bytes);
    try {
        TSimulatorGroupBinaryReader reader(in);
    } catch (const EReadError& error) {
        return error.what();
    }
    return "no error";
}

TEST(BinaryStateStream, RecordsAsWritten)
{
    std::ostringstream out;
    {
        TSimulatorBinaryWriter writer(out);
        writer.BeginGroup("G");
        writer.WriteSmallInt("W", 0x1234);
        writer.WriteString("S", "ab");
        writer.EndGroup("G");
    }
    // Records follow the header in the order written, and a group's end record names the group
    // again. The 16-bit value 0x1234 appears as 34 12, low byte first.
    EXPECT_EQ(out.str(), BinaryRecords(Literal("\x00\x01G"
                                                   "\x02\x01W\x34\x12"
                                                   "\x09\x01S\x02\x00\x00\x00"
                                                   "ab"
                                                   "\xFF\x01G")));
    std::ostringstream empty;
    { TSimulatorBinaryWriter writer(empty); }
    // A writer that writes nothing still leaves the 18-byte header, which is why the error offsets
    // below start counting records at 18.
    EXPECT_EQ(empty.str().size(), 18u);
}

TEST(BinaryStateStream, LongNamesAreCutTo255Bytes)
{
    const std::string longName(300, 'n');
    std::ostringstream out;
    {
        TSimulatorBinaryWriter writer(out);
        writer.WriteInteger(longName, 9);
    }
    std::istringstream in(out.str());
    TSimulatorGroupBinaryReader reader(in);
    // The 300-byte name was stored as its first 255 bytes, so the shortened name finds the value.
    EXPECT_EQ(reader.ReadInteger(longName.substr(0, 255), 0), 9);
}

TEST(BinaryStateStream, ReadsTheOlderHeader)
{
    // The older header is accepted, and the record after it reads the same way.
    std::istringstream in(BinaryRecords(Literal("\x03\x01X\x07\x00\x00\x00"), OldBinaryStreamHeader));
    TSimulatorGroupBinaryReader reader(in);
    EXPECT_EQ(reader.ReadInteger("X", 0), 7);
}

TEST(BinaryStateStream, GroupsLeftOpenAtTheEndStillRead)
{
    // The stream ends inside group G, with no end record.
    std::istringstream in(BinaryRecords(Literal("\x00\x01G\x08\x01" "B\x01")));
    TSimulatorGroupBinaryReader reader(in);
    reader.BeginGroup("G");
    EXPECT_TRUE(reader.ReadBoolean("B", false));
}

TEST(BinaryStateStream, DamagedStreamsRaiseClearErrors)
{
    struct Case {
        const char* What;
        std::string Bytes;
        std::string Message;
    };
    // Each message gives the offset from the stream start where the missing part begins. A lone
    // tag fails at 19. A name longer than what is left fails at 20. A payload after tag, length
    // and one-letter name fails at 21, and a length field of four bytes with nothing after it
    // fails at 25.
    const std::string cutShort = "TSimulatorGroupBinaryReader: Stream read error: record cut short at byte ";
    const Case cases[] = {
        {"empty", "", "TSimulatorGroupBinaryReader: Unkown header"},
        {"foreign header", "Quorvantinumerix\n\nxx", "TSimulatorGroupBinaryReader: Unkown header"},
        {"unknown tag", BinaryRecords(Literal("\x0B\x01X")), "TSimulatorGroupBinaryReader: Unknown ID = 11"},
        {"tag without name", BinaryRecords("\x03"), cutShort + "19"},
        {"name past the end", BinaryRecords(Literal("\x03\x09X")), cutShort + "20"},
        {"payload cut short", BinaryRecords(Literal("\x07\x01X\x01\x02")), cutShort + "21"},
        {"huge length", BinaryRecords(Literal("\x0A\x01X\xFF\xFF\xFF\xFF")), cutShort + "25"},
        {"nested too deep", BinaryRecords([] {
             // MaxGroupDepth + 1 two-byte records, each opening a group; the first one past the
             // bound starts at 18 + 2 * MaxGroupDepth.
             std::string groups;
             for (int i = 0; i <= MaxGroupDepth; ++i)
                 groups += Literal("\x00\x00");
             return groups;
         }()),
         "TSimulatorGroupBinaryReader: groups nested deeper than 64 at byte " + std::to_string(18 + 2 * MaxGroupDepth)},
        {"end without group", BinaryRecords(Literal("\xFF\x01G")),
         "TSimulatorGroupBinaryReader: end of group without a group at byte 18"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadBinaryError(c.Bytes), c.Message) << c.What;
}

} // namespace
} // namespace qv
