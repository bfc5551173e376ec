/*
 * Tests the conversion between the binary component stream and its text form. One object holding
 * every value kind must convert exactly in both directions, and the tests also cover integer kind
 * sizes, where long strings and binary values break onto new lines, graphic data shown as nested
 * objects, and parser errors that name a line. Helpers build binary streams by hand with
 * TComponentWriter, in the order a reader consumes them: signature, class, object name, name/value
 * property pairs ended by a list end, then child objects ended by another. TComponentReader then
 * walks the converted bytes in that same order to pick out single values.
 */
#include "graphics/ComponentStream.h"
#include "graphics/ComponentText.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// The text of one object with every kind of value the converters handle.
const char* const EveryKind =
    "object TQvContainerComponent\r\n"
    "  Left = 10\r\n"
    "  Width = -300\r\n"
    "  Big = 100000\r\n"
    "  Scale = 1.5\r\n"
    "  Caption = 'It'#39's'#13#10'two'\r\n"
    "  Empty = ''\r\n"
    "  Flag = True\r\n"
    "  Off = False\r\n"
    "  Link = nil\r\n"
    "  Style = fsSolid\r\n"
    "  Items = (\r\n"
    "    1\r\n"
    "    'a')\r\n"
    "  Options = [akLeft, akTop]\r\n"
    "  Blob = {0102FF}\r\n"
    "  Rows = <\r\n"
    "    item [3]\r\n"
    "      X = 1\r\n"
    "    end\r\n"
    "    item\r\n"
    "      Y = 'two'\r\n"
    "    end>\r\n"
    "  object Fill: TColorLayer [2]\r\n"
    "    Size = 20\r\n"
    "  end\r\n"
    "  inherited TEffectsLayer\r\n"
    "  end\r\n"
    "end\r\n";

// Builds by hand the exact bytes that EveryKind must convert to. The object name is empty, and
// each property is written as its name followed by its value.
std::string EveryKindBinary()
{
    TComponentWriter w;
    w.WriteSignature();
    w.WriteStr("TQvContainerComponent");
    w.WriteStr("");
    // By the smallest-kind rule, 10, -300 and 100000 land in the 8-, 16- and 32-bit integer kinds.
    w.WriteStr("Left"), w.WriteInteger(10);
    w.WriteStr("Width"), w.WriteInteger(-300);
    w.WriteStr("Big"), w.WriteInteger(100000);
    w.WriteStr("Scale"), w.WriteFloat(1.5L);
    // The apostrophe and the CR LF in this value appear in the text as the codes #39, #13 and #10
    // between quoted pieces.
    w.WriteStr("Caption"), w.WriteString("It's\r\ntwo");
    w.WriteStr("Empty"), w.WriteString("");
    w.WriteStr("Flag"), w.WriteBoolean(true);
    // True uses the Boolean kind, while False and nil are identifiers written here as "false" and
    // "NIL". The text form spells them False and nil, and this test pins that mapping in both
    // directions.
    w.WriteStr("Off"), w.WriteIdent("false");
    w.WriteStr("Link"), w.WriteIdent("NIL");
    w.WriteStr("Style"), w.WriteIdent("fsSolid");
    w.WriteStr("Items"), w.WriteListBegin(), w.WriteInteger(1), w.WriteString("a"), w.WriteListEnd();
    w.WriteStr("Options"), w.WriteSet({"akLeft", "akTop"});
    w.WriteStr("Blob"), w.WriteBinary(std::string("\x01\x02\xFF", 3));
    // A collection is a sequence of items, each with its properties closed by a list end. The
    // first item carries its index 3 before its properties, which shows as "item [3]" in the text.
    w.WriteStr("Rows"), w.WriteKind(TValueKind::Collection);
    w.WriteInteger(3), w.WriteStr("X"), w.WriteInteger(1), w.WriteListEnd();
    w.WriteStr("Y"), w.WriteString("two"), w.WriteListEnd();
    // This list end closes the collection itself, and the next one closes the object's properties.
    w.WriteListEnd();
    w.WriteListEnd();  // properties
    // The child position 2 shows after the class as "[2]", and the child's name is written in the
    // text as "Fill: TColorLayer".
    w.WritePrefix(FilerChildPos, 2);
    w.WriteStr("TColorLayer"), w.WriteStr("Fill");
    w.WriteStr("Size"), w.WriteInteger(20);
    // The first list end closes the child's properties and the second closes its own, empty, list
    // of children.
    w.WriteListEnd(), w.WriteListEnd();
    // The inherited prefix turns the object keyword into "inherited". The child has an empty name,
    // so the text shows the class alone.
    w.WritePrefix(FilerInherited, 0);
    w.WriteStr("TEffectsLayer"), w.WriteStr("");
    w.WriteListEnd(), w.WriteListEnd();
    w.WriteListEnd();  // children
    return w.Bytes();
}

TEST(ComponentTextTest, EveryValueKindBothWays)
{
    const std::string binary = EveryKindBinary();
    // Both directions are compared byte for byte, so the text form is pinned down exactly,
    // including CR LF line ends and two-space indents.
    EXPECT_EQ(BinaryToText(binary), EveryKind);
    EXPECT_EQ(TextToBinary(EveryKind), binary);
}

TEST(ComponentTextTest, IntegersTakeTheSmallestKind)
{
    const struct {
        std::int64_t Value;
        TValueKind Kind;
    } rows[] = {{127, TValueKind::Int8}, {-128, TValueKind::Int8}, {128, TValueKind::Int16},
                {-32768, TValueKind::Int16}, {32768, TValueKind::Int32}, {-2147483647 - 1, TValueKind::Int32}};
    for (const auto& r : rows) {
        TComponentWriter w;
        w.WriteInteger(r.Value);
        TComponentReader reader(w.Bytes());
        EXPECT_EQ(reader.NextKind(), r.Kind) << r.Value;
        EXPECT_EQ(reader.ReadInteger(), r.Value);
        // AtEnd shows the writer put no bytes after the value.
        EXPECT_TRUE(reader.AtEnd());
    }
}

// The text of an object with one string property, and the string read back from it.
std::string StringText(const std::string& Value)
{
    // Returns the text form of the string and also checks that converting that text back yields
    // the same string.
    TComponentWriter w;
    w.WriteSignature();
    w.WriteStr("T"), w.WriteStr("");
    w.WriteStr("S"), w.WriteString(Value);
    w.WriteListEnd(), w.WriteListEnd();
    const std::string text = BinaryToText(w.Bytes());
    const std::string binary = TextToBinary(text);
    TComponentReader back(binary);
    back.ReadSignature();
    // These three reads skip the class name, the empty object name and the property name "S".
    back.ReadStr(), back.ReadStr(), back.ReadStr();
    EXPECT_EQ(back.ReadString(), Value);
    return text;
}

TEST(ComponentTextTest, LongStringsBreakEverySixtyFourCharacters)
{
    const std::string a64(64, 'a');
    // Exactly 64 characters stay on the property's line. With 65, the value moves to the next
    // lines as a 64-character piece and a 'b' piece joined by +.
    EXPECT_EQ(StringText(a64), "object T\r\n  S = '" + a64 + "'\r\nend\r\n");
    EXPECT_EQ(StringText(a64 + "b"), "object T\r\n  S = \r\n    '" + a64 + "' +\r\n    'b'\r\nend\r\n");
    // A long string (kind 12) of 300 characters with quotes and control characters inside.
    std::string mixed;
    // A quote goes at every multiple of 7 and a tab at other multiples of 11; every other place
    // gets a letter. So i=0 gives a quote, i=11 a tab and i=1 'B'.
    for (int i = 0; i < 300; ++i)
        mixed += static_cast<char>(i % 7 == 0 ? '\'' : (i % 11 == 0 ? '\t' : 'A' + i % 26));
    const std::string text = StringText(mixed);
    EXPECT_EQ(text.find("''"), std::string::npos);  // quoted pieces never touch
    EXPECT_NE(text.find("#39"), std::string::npos);
    EXPECT_NE(text.find("#9"), std::string::npos);
}

TEST(ComponentTextTest, QuotedPartsAndCodesMakeOneString)
{
    // A doubled quote inside the quotes stands for one quote. Code runs and quoted pieces, joined
    // directly or by +, all become one string.
    const std::string text = "object T\n  S = 'It''s'#13#10'end' + #65'B'\nend\n";
    const std::string binary = TextToBinary(text);
    TComponentReader r(binary);
    r.ReadSignature();
    r.ReadStr(), r.ReadStr();
    EXPECT_EQ(r.ReadStr(), "S");
    EXPECT_EQ(r.ReadString(), "It's\r\nendAB");
}

TEST(ComponentTextTest, BinaryValuesOfThirtyOneAndThirtyTwoBytes)
{
    // The lambda wraps Size bytes of 0xAB as a property and converts them to text, checking that
    // the text converts back to the same bytes.
    const auto text = [](int Size) {
        TComponentWriter w;
        w.WriteSignature();
        w.WriteStr("T"), w.WriteStr("");
        w.WriteStr("B"), w.WriteBinary(std::string(static_cast<std::size_t>(Size), '\xAB'));
        w.WriteListEnd(), w.WriteListEnd();
        const std::string result = BinaryToText(w.Bytes());
        EXPECT_EQ(TextToBinary(result), w.Bytes());
        return result;
    };
    const std::string ab31 = [] { std::string s; for (int i = 0; i < 31; ++i) s += "AB"; return s; }();
    // 31 bytes make 62 hex digits and stay on the property's line. From 32 bytes on, the digits
    // start on a new line and break after every 32 bytes.
    EXPECT_EQ(text(31), "object T\r\n  B = {" + ab31 + "}\r\nend\r\n");
    EXPECT_EQ(text(32), "object T\r\n  B = {\r\n    " + ab31 + "AB}\r\nend\r\n");
    EXPECT_EQ(text(33), "object T\r\n  B = {\r\n    " + ab31 + "AB\r\n    AB}\r\nend\r\n");
    // Lower-case digits and line breaks between pairs read as well.
    const std::string binary = TextToBinary("object T B = {ab\n cd} end");
    TComponentReader r(binary);
    r.ReadSignature();
    r.ReadStr(), r.ReadStr(), r.ReadStr();
    // The lower-case digits ab and cd become the bytes 0xAB and 0xCD, even across the line break.
    EXPECT_EQ(r.ReadBinary(), "\xAB\xCD");
}

TEST(ComponentTextTest, GraphicDataIsWrittenAsNestedObjects)
{
    // Data between the | marks is written as a nested object rather than hex digits, one level
    // inside another.
    const char* const text =
        "object TQvContainerComponent\r\n"
        "  Container.Data = |\r\n"
        "    object TGraphicComponent\r\n"
        "      Graphic.SelfName = 'Indicator'\r\n"
        "      Graphic.Data = |\r\n"
        "        object Indicator: TIndicatorLayer\r\n"
        "          DigitNum = 12\r\n"
        "        end\r\n"
        "      |\r\n"
        "    end\r\n"
        "  |\r\n"
        "end\r\n";
    const std::string binary = TextToBinary(text);
    EXPECT_EQ(BinaryToText(binary), text);
    TComponentReader r(binary);
    r.ReadSignature();
    r.ReadStr(), r.ReadStr();
    EXPECT_EQ(r.ReadStr(), "Container.Data");
    const std::string data = r.ReadBinary();
    // The converted data starts with QVGR and holds the TPF0 signature at offset 5. The byte at
    // offset 4 is not checked.
    EXPECT_EQ(data.substr(0, 4), "QVGR");
    EXPECT_EQ(data.substr(5, 4), "TPF0");
    // Binary data that merely starts like a graphic but is shorter stays hexadecimal.
    TComponentWriter w;
    w.WriteSignature();
    w.WriteStr("T"), w.WriteStr("");
    w.WriteStr("B"), w.WriteBinary("QVG");
    w.WriteListEnd(), w.WriteListEnd();
    // Only three bytes long, this value is printed as the hex of "QVG", bytes 0x51 0x56 0x47.
    EXPECT_EQ(BinaryToText(w.Bytes()), "object T\r\n  B = {515647}\r\nend\r\n");
}

TEST(ComponentTextTest, KeywordsInAnyCaseAndTextAfterTheEnd)
{
    // Keywords match in any case and text after the final end is ignored. Dotted names read the
    // same with spaces around the dots.
    EXPECT_EQ(TextToBinary("OBJECT T END garbage ("), TextToBinary("object T end"));
    EXPECT_EQ(TextToBinary("Object T\n  A.B.C = x.y\nEnd"), TextToBinary("object T A . B . C = x.y end"));
}

TEST(ComponentTextTest, ParserErrorsNameTheirLine)
{
    const struct {
        std::string Text;
        const char* Message;
    } rows[] = {
        {"", "OBJECT expected on line 1"},
        {"thing T end", "OBJECT expected on line 1"},
        {"object\n\n12", "Identifier expected on line 3"},
        {"object T\n  A 5\nend", "''='' expected on line 2"},
        {"object T\n  A = 'abc\nend", "Invalid string constant on line 2"},
        {"object T\n  A = 'abc", "Invalid string constant on line 2"},
        {"object T\n  A = 'x' + 5\nend", "String expected on line 2"},
        {"object T [x] end", "Number expected on line 1"},
        {"object T\n A = {12\n 3G}\nend", "Invalid binary value on line 3"},
        {"object T\n A = {123}\nend", "Invalid binary value on line 2"},
        {"object T\n A = ?\nend", "Invalid property value on line 2"},
        {"object T\n A = <\n  thing\n  end>\nend", "item expected on line 3"},
        {"object T\n A = [a b]\nend", "'','' expected on line 2"},
        {"object T\n A = 1\n", "Identifier expected on line 3"},
        {"object T\n A = |\n  nothing\n |\nend", "OBJECT expected on line 3"},
        {"object T\n A = '" + std::string(5000, 'x') + "'\nend", "Line too long on line 2"},
    };
    for (const auto& r : rows) {
        try {
            TextToBinary(r.Text);
            ADD_FAILURE() << "accepted: " << r.Text.substr(0, 60);
        } catch (const EParserError& e) {
            EXPECT_STREQ(e.what(), r.Message) << r.Text.substr(0, 60);
        }
    }
}

TEST(ComponentStreamTest, DamagedBinaryIsRefused)
{
    // "TPF" is shorter than the signature, "XXXX" has the wrong one, and the cut stream loses its
    // final list-end bytes.
    EXPECT_THROW(BinaryToText("TPF"), EComponentStreamError);
    EXPECT_THROW(BinaryToText("XXXX"), EComponentStreamError);
    std::string cut = EveryKindBinary();
    cut.resize(cut.size() - 3);
    EXPECT_THROW(BinaryToText(cut), EComponentStreamError);
}

// Objects, lists and collections nested Depth deep in the binary form: each object holds
// the next as its child, or each list value is the next list.
std::string NestedBinary(int Depth, char How)
{
    // For 'o', Depth objects nest as children, each with no properties, and Depth list ends then
    // close them. Depth 3 gives three objects and three closing ends. For 'l' and 'c', property A
    // holds Depth-1 nested lists or collections around the integer 1.
    TComponentWriter w;
    w.WriteSignature();
    w.WriteStr("T"), w.WriteStr("");
    if (How == 'o') {
        w.WriteListEnd();
        for (int i = 1; i < Depth; ++i)
            w.WriteStr("T"), w.WriteStr(""), w.WriteListEnd();
        for (int i = 0; i < Depth; ++i)
            w.WriteListEnd();
        return w.Bytes();
    }
    w.WriteStr("A");
    for (int i = 0; i < Depth - 1; ++i)
        How == 'l' ? w.WriteListBegin() : (w.WriteKind(TValueKind::Collection), w.WriteStr("A"));
    w.WriteInteger(1);
    for (int i = 0; i < Depth - 1; ++i)
        How == 'l' ? w.WriteListEnd() : (w.WriteListEnd(), w.WriteListEnd());
    w.WriteListEnd(), w.WriteListEnd();
    return w.Bytes();
}

TEST(ComponentStreamTest, NestingIsBoundedInBothForms)
{
    // The object itself is one level, so MaxComponentDepth levels in all still read.
    for (const char how : {'o', 'l', 'c'}) {
        SCOPED_TRACE(how);
        // A nesting of exactly MaxComponentDepth levels must convert both ways, while one more
        // level must be refused.
        const std::string deepest = NestedBinary(MaxComponentDepth, how);
        const std::string text = BinaryToText(deepest);
        EXPECT_EQ(TextToBinary(text), deepest);
        TComponentReader reader(deepest);
        reader.ReadSignature();
        reader.ReadStr(), reader.ReadStr();
        // For lists and collections, SkipValue is also tried on the deepest property value after
        // its name has been read.
        if (how != 'o') {
            reader.ReadStr();
            EXPECT_NO_THROW(reader.SkipValue());
        }

        const std::string deeper = NestedBinary(MaxComponentDepth + 1, how);
        EXPECT_THROW(BinaryToText(deeper), EComponentStreamError);
    }
    const std::string tooDeep = "object T\n A = " + std::string(1000, '(') + "\nend";
    try {
        TextToBinary(tooDeep);
        ADD_FAILURE() << "accepted";
    } catch (const EParserError& e) {
        EXPECT_STREQ(e.what(), "Nested too deep on line 2");
    }
    // Two hundred thousand list kinds would otherwise recurse through the stack.
    const std::string manyLists(200000, '\x01');
    // The reader gets no signature, so SkipValue starts at the first 0x01 byte and must throw
    // rather than descend 200000 times.
    TComponentReader reader(manyLists);
    EXPECT_THROW(reader.SkipValue(), EComponentStreamError);
}

} // namespace
} // namespace qv
