/*
 * Checks the compiler that turns a text configuration source into the binary group stream
 * TSimulatorGroupBinaryReader reads back. Sources go in as strings through Compile and ErrorOf,
 * and the bases they name come from Sources, a loader over an in-memory map of names to texts, or
 * from files beside the source. The tests either walk the output as a tree of named items or
 * compare it byte for byte with the output of an equivalent source written out in full. A faulty
 * source must throw ESourceError with a message naming the place, and leave the output empty.
 */
#include "config/ConfigSource.h"
#include "stream/BinaryStateStream.h"
#include "support/FileWriting.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <map>
#include <span>
#include <sstream>
#include <string_view>
#include <variant>
#include <vector>

namespace qv {
namespace {

// With the default empty loader any base line is an error, as the last check of
// FaultyBasesAreErrors shows.
std::string Compile(const std::string& Source, const TSourceLoader& LoadBase = {})
{
    std::istringstream in(Source);
    std::ostringstream out;
    CompileConfigSource(in, out, LoadBase);
    return out.str();
}

// Loads bases from a map of names to texts; an unknown name cannot be read.
TSourceLoader Sources(std::map<std::string, std::string> Texts)
{
    // The map is moved into the lambda, so the loader owns its texts; the thrown message has no
    // name because the compiler adds it, giving "Missing.txt: cannot be read".
    return [Texts = std::move(Texts)](const std::string& Name) {
        const auto found = Texts.find(Name);
        if (found == Texts.end())
            throw ESourceError("cannot be read");
        return found->second;
    };
}

// The message of the error that compiling Source throws, or "" when it compiles; a faulty
// source must write nothing.
std::string ErrorOf(const std::string& Source, const TSourceLoader& LoadBase = {})
{
    std::istringstream in(Source);
    std::ostringstream out;
    try {
        CompileConfigSource(in, out, LoadBase);
    } catch (const ESourceError& e) {
        // Checked inside the catch: by the time it throws, the compiler must have written nothing.
        EXPECT_TRUE(out.str().empty()) << Source;
        return e.what();
    }
    return "";
}

TEST(ConfigSource, QuotedValuesBecomeStringsAndNumbersIntegers)
{
    // Covers a comment line, a quoted string, a $-hex integer, a CRLF line end, nested groups, a
    // quoted number and a value beyond 32 bits.
    const std::string binary = Compile("// a model\n"
                                       "Name = \"SMK61Name\"\n"
                                       "IndicatorOnColor = $C8FF50\n"
                                       "group Keys\r\n"
                                       "  Count = 1\n"
                                       "  group 0\n"
                                       "    Index = 24\n"
                                       "    Value = \"#08\"\n"
                                       "    // the numeric text stays text: \n"
                                       "    Hint = \"12\"\n"
                                       "  end\n"
                                       "end\n"
                                       "Big = 5000000000\n");
    std::istringstream in(binary);
    TSimulatorGroupBinaryReader reader(in);
    const TSimulatorGroupItem& root = reader.Root();
    ASSERT_EQ(root.Children.size(), 4u); // the comment is left out
    EXPECT_EQ(std::get<std::string>(root.Children[0]->Value), "SMK61Name");
    EXPECT_EQ(std::get<std::int64_t>(root.Children[1]->Value), 0xC8FF50);
    // Children[2] is the Keys group, whose first child is Count, so group "0" is Children[1].
    const TSimulatorGroupItem& entry = *root.Children[2]->Children[1];
    EXPECT_EQ(entry.Name, "0");
    EXPECT_EQ(std::get<std::int64_t>(entry.Children[0]->Value), 24);
    // The quoted "#08" comes back as the single character "\b".
    EXPECT_EQ(std::get<std::string>(entry.Children[1]->Value), "\b");
    EXPECT_EQ(std::get<std::string>(entry.Children[2]->Value), "12");
    // 5000000000 exceeds 32 bits and still reads back whole as a 64-bit integer.
    EXPECT_EQ(reader.ReadInt64("Big", 0), 5000000000LL);
    // Written as a 64-bit record: tag 4 right before the name "Big".
    EXPECT_NE(binary.find("\x04\x03" "Big"), std::string::npos);
}

// A faulty source and the message of its error.
struct ErrorCase {
    const char* Source;
    const char* Message;
};

void ExpectErrors(std::span<const ErrorCase> Cases, const TSourceLoader& LoadBase = {})
{
    for (const ErrorCase& c : Cases)
        EXPECT_EQ(ErrorOf(c.Source, LoadBase), c.Message) << c.Source;
}

TEST(ConfigSource, FaultySourcesNameThePlaceAndWriteNothing)
{
    // Messages give the slash-separated path of the faulty value; "1O" ends in the letter O, a
    // name given twice in another case is still a duplicate, a line without '=' is rejected and
    // unquoted text is no value.
    const ErrorCase cases[] = {
        {"group Controls\n  group 3\n    Left = 1O\n  end\nend\n", "Controls/3/Left = 1O is neither a quoted text nor an integer"},
        {"Name = \"A\"\nname = \"B\"\n", "name is given twice"},
        {"group Keys\n  Count 3\nend\n", "'Count 3' in Keys is neither a group, an end, a value nor a comment"},
        {"Name = MK-61\n", "Name = MK-61 is neither a quoted text nor an integer"},
    };
    ExpectErrors(cases);
}

// Base text shared by the derivation tests: top-level values, a Face group and a Controls group
// with two entries.
const std::string Base = "// the base\n"
                         "Name = \"SB334Name\"\n"
                         "Year = \"1980\"\n"
                         "group Face\n"
                         "  Model = \"B3-34\"\n"
                         "  Body = \"##26221F\"\n"
                         "end\n"
                         "group Controls\n"
                         "  group 0\n"
                         "    Left = 10\n"
                         "    Top = 20\n"
                         "  end\n"
                         "  group 1\n"
                         "    Left = 30\n"
                         "  end\n"
                         "end\n"
                         "Disassembler = \"B3-34.dis\"\n";

// The derived source overrides base values in their place, even when spelled in another case
// ("name", "face"); anything the base lacks goes after the group's own entries, so Width follows
// Left in group 1, group 2 follows group 1 and Note comes last, while comments are dropped.
TEST(ConfigSource, ADerivedSourceChangesItsBaseInPlaceAndAppendsWhatTheBaseLacks)
{
    const std::string derived = "// a model like the base\n"
                                "base \"B3-34.txt\"\n"
                                "name = \"SMK54Name\"\n"
                                "group Controls\n"
                                "  group 1\n"
                                "    Left = 40\n"
                                "    Width = 60\n"
                                "  end\n"
                                "  group 2\n"
                                "    Left = 50\n"
                                "  end\n"
                                "end\n"
                                "group face\n"
                                "  Model = \"MK-54\"\n"
                                "end\n"
                                "Note = \"SMK54Note\"\n";
    const std::string merged = "Name = \"SMK54Name\"\n"
                               "Year = \"1980\"\n"
                               "group Face\n"
                               "  Model = \"MK-54\"\n"
                               "  Body = \"##26221F\"\n"
                               "end\n"
                               "group Controls\n"
                               "  group 0\n"
                               "    Left = 10\n"
                               "    Top = 20\n"
                               "  end\n"
                               "  group 1\n"
                               "    Left = 40\n"
                               "    Width = 60\n"
                               "  end\n"
                               "  group 2\n"
                               "    Left = 50\n"
                               "  end\n"
                               "end\n"
                               "Disassembler = \"B3-34.dis\"\n"
                               "Note = \"SMK54Note\"\n";
    EXPECT_EQ(Compile(derived, Sources({{"B3-34.txt", Base}})), Compile(merged));
    // A base of a base is read first.
    const std::string third = "base \"MK-54.txt\"\nYear = \"1982\"\n";
    // expected is merged with Year changed in place: the text up to "Year", the new line, then
    // everything from "\ngroup Face" on.
    const std::string expected = Compile(merged.substr(0, merged.find("Year")) + "Year = \"1982\"" +
                                         merged.substr(merged.find("\ngroup Face")));
    // third rests on derived, which rests on Base, so the chain is resolved two bases deep.
    EXPECT_EQ(Compile(third, Sources({{"B3-34.txt", Base}, {"MK-54.txt", derived}})), expected);
}

TEST(ConfigSource, FaultyBasesAreErrors)
{
    // Texts for the error cases: a source basing on itself, two basing on each other, a chain of
    // five files, a base with a faulty value, and bases whose group or value clashes with the
    // deriving source.
    const TSourceLoader chain = Sources({
        {"Self.txt", "base \"Self.txt\"\n"},
        {"A.txt", "base \"B.txt\"\n"},
        {"B.txt", "base \"A.txt\"\n"},
        {"1.txt", "base \"2.txt\"\n"},
        {"2.txt", "base \"3.txt\"\n"},
        {"3.txt", "base \"4.txt\"\n"},
        {"4.txt", "base \"5.txt\"\n"},
        {"5.txt", "Name = \"deep\"\n"},
        {"Faulty.txt", "group Controls\n  Left = 1O\nend\n"},
        {"Group.txt", "group Face\nend\n"},
        {"Base.txt", Base},
    });
    // Each base passed through adds its name and ": " before the message, so an error in B.txt
    // reached from A.txt reads "A.txt: B.txt: ..."; a base must be a quoted name without folders,
    // and a base line after another value is just a faulty line.
    const ErrorCase cases[] = {
        {"base \"Self.txt\"\n", "Self.txt: base \"Self.txt\" leads back to itself"},
        {"base \"A.txt\"\n", "A.txt: B.txt: base \"A.txt\" leads back to itself"},
        {"base \"1.txt\"\n", "1.txt: 2.txt: 3.txt: 4.txt: base \"5.txt\" goes deeper than 4 bases"},
        {"base \"Missing.txt\"\n", "Missing.txt: cannot be read"},
        {"base \"Faulty.txt\"\n", "Faulty.txt: Controls/Left = 1O is neither a quoted text nor an integer"},
        {"base \"Group.txt\"\nFace = 1\n", "Face is a group in the base and a value here"},
        {"base \"Base.txt\"\ngroup Year\nend\n", "Year is a value in the base and a group here"},
        {"base \"../Base.txt\"\n", "'base \"../Base.txt\"' names no source beside this one: base \"FILE NAME\""},
        {"base Base.txt\n", "'base Base.txt' names no source beside this one: base \"FILE NAME\""},
        {"Name = \"A\"\nbase \"Base.txt\"\n",
         "'base \"Base.txt\"' in the top level is neither a group, an end, a value nor a comment"},
    };
    ExpectErrors(cases, chain);
    // Starting at 2.txt, the bases 2, 3, 4 and 5 make four, the most allowed; starting at 1.txt
    // makes five.
    EXPECT_EQ(ErrorOf("base \"2.txt\"\n", chain), "");  // four bases below a source are allowed
    // Without a loader even a well-formed base line fails, and the message quotes the line.
    EXPECT_EQ(ErrorOf("base \"Base.txt\"\n"), "base \"Base.txt\": no base sources can be read here");
}

TEST(ConfigSource, AFileNamesItsBasesBesideIt)
{
    // Both sources sit in the temporary folder, so CompileConfigSourceFile finds the base named in
    // the second one beside it.
    const test::TTempFolder folder;
    test::WriteFile(folder.Path() / "B3-34.txt", Base);
    test::WriteFile(folder.Path() / "MK-54.txt", "base \"B3-34.txt\"\r\nYear = \"1982\"\r\n");
    std::ostringstream compiled;
    CompileConfigSourceFile(folder.Path() / "MK-54.txt", compiled);
    std::istringstream in(compiled.str());
    TSimulatorGroupBinaryReader reader(in);
    // Name comes from the base and Year from the deriving file, which also uses CRLF line ends.
    EXPECT_EQ(reader.ReadString("Name", ""), "SB334Name");
    EXPECT_EQ(reader.ReadString("Year", ""), "1982");

    std::ostringstream none;
    try {
        CompileConfigSourceFile(folder.Path() / "MK-61.txt", none);
        ADD_FAILURE() << "a missing file compiled";
    } catch (const ESourceError& e) {
        // For the top file the message is bare, with no file name before it.
        EXPECT_STREQ(e.what(), "cannot be read");
    }
}


// The names and texts of the values in Group, in order.
std::vector<std::string> ValuesOf(const TSimulatorGroupItem& Group)
{
    // Each child as "name=text" through its ValueText, in stored order, so whole control groups
    // compare as one vector.
    std::vector<std::string> values;
    for (const auto& child : Group.Children)
        values.push_back(child->Name + "=" + child->ValueText());
    return values;
}

// Builds a source for ClassName with three controls: key 6 spelled "BUTTON" with KeyKind and then
// MoreLines, key 10 spelled "Button", and TRACKBAR 30.
std::string Buttons(std::string_view ClassName, std::string_view MoreLines = "")
{
    return "Class = \"" + std::string(ClassName) + "\"\n"
           "group Controls\n"
           "  group 0\n"
           "    Control = \"BUTTON\"\n"
           "    Name = \"6\"\n"
           "    KeyKind = \"Control\"\n" + std::string(MoreLines) +
           "  end\n"
           "  group 1\n"
           "    Control = \"Button\"\n"
           "    Name = \"10\"\n"
           "  end\n"
           "  group 2\n"
           "    Control = \"TRACKBAR\"\n"
           "    Name = \"30\"\n"
           "  end\n"
           "end\n";
}

TEST(ConfigSource, ButtonsTakeTheLegendsTheirModelPrintsOnTheirKeys)
{
    struct Case {
        const char* ClassName;
        std::vector<std::string> Key6, Key10;
    };
    // With a key table, legends are inserted right after Name and before KeyKind, only non-empty
    // ones are written, the class name matches in any case and "Button" counts as a button; the
    // trackbar stays as given.
    const Case cases[] = {
        {"TB334Machine",
         {"Control=BUTTON", "Name=6", "Legend=ИП", "FLegend=L0", "KeyKind=Control"},
         {"Control=Button", "Name=10", "Legend=7", "FLegend=sin"}},
        {"tmk61machine",  // the MK-61's own legends
         {"Control=BUTTON", "Name=6", "Legend=П→x", "FLegend=L0", "KeyKind=Control"},
         {"Control=Button", "Name=10", "Legend=7", "FLegend=sin", "KLegend=[x]"}},
        {"TB321Machine",
         {"Control=BUTTON", "Name=6", "Legend=xʸ", "KeyKind=Control"},
         {"Control=Button", "Name=10", "Legend=8", "FLegend=ИП", "RLegend=П"}},
    };
    for (const Case& c : cases) {
        std::istringstream in(Compile(Buttons(c.ClassName)));
        TSimulatorGroupBinaryReader reader(in);
        // Root child 1 is Controls, since Class is child 0.
        const TSimulatorGroupItem& controls = *reader.Root().Children[1];
        EXPECT_EQ(ValuesOf(*controls.Children[0]), c.Key6) << c.ClassName;
        EXPECT_EQ(ValuesOf(*controls.Children[1]), c.Key10) << c.ClassName;
        EXPECT_EQ(ValuesOf(*controls.Children[2]), (std::vector<std::string>{"Control=TRACKBAR", "Name=30"}));
    }
    // A class without face keys keeps the legends its source gives.
    std::istringstream in(Compile(Buttons("TOtherMachine", "    Legend = \"x\"\n")));
    TSimulatorGroupBinaryReader reader(in);
    EXPECT_EQ(ValuesOf(*reader.Root().Children[1]->Children[0]),
              (std::vector<std::string>{"Control=BUTTON", "Name=6", "KeyKind=Control", "Legend=x"}));
}

TEST(ConfigSource, ButtonsOfAModelWithFaceKeysGiveNoLegendsAndNameItsKeys)
{
    // A button of a class with a key table may not set a legend itself; the message names the path
    // of that value.
    EXPECT_EQ(ErrorOf(Buttons("TMK61Machine", "    FLegend = \"L0\"\n")),
              "Controls/0/FLegend: the legends of the keys of the TMK61Machine come from its key table");
    std::string unknown = Buttons("TMK61Machine");
    // Replaces the four characters "10", quotes included, with "40"; the next replacement turns
    // that into a key name that is not a number at all.
    unknown.replace(unknown.find("\"10\""), 4, "\"40\"");
    EXPECT_EQ(ErrorOf(unknown), "Controls/1: the TMK61Machine has no key 40");
    unknown.replace(unknown.find("\"40\""), 4, "\"F\"");
    EXPECT_EQ(ErrorOf(unknown), "Controls/1: the TMK61Machine has no key F");
}

} // namespace
} // namespace qv
