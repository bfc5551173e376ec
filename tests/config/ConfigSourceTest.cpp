#include "config/ConfigSource.h"
#include "stream/BinaryStateStream.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string_view>
#include <variant>
#include <vector>

namespace qv {
namespace {

std::string Compile(const std::string& Source)
{
    std::istringstream in(Source);
    std::ostringstream out;
    CompileConfigSource(in, out);
    return out.str();
}

// The message of the error that compiling Source throws, or "" when it compiles; a faulty
// source must write nothing.
std::string ErrorOf(const std::string& Source)
{
    std::istringstream in(Source);
    std::ostringstream out;
    try {
        CompileConfigSource(in, out);
    } catch (const ESourceError& e) {
        EXPECT_TRUE(out.str().empty()) << Source;
        return e.what();
    }
    return "";
}

TEST(ConfigSource, QuotedValuesBecomeStringsAndNumbersIntegers)
{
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
    const TSimulatorGroupItem& entry = *root.Children[2]->Children[1];
    EXPECT_EQ(entry.Name, "0");
    EXPECT_EQ(std::get<std::int64_t>(entry.Children[0]->Value), 24);
    EXPECT_EQ(std::get<std::string>(entry.Children[1]->Value), "\b");
    EXPECT_EQ(std::get<std::string>(entry.Children[2]->Value), "12");
    EXPECT_EQ(reader.ReadInt64("Big", 0), 5000000000LL);
    // Written as a 64-bit record: tag 4 right before the name "Big".
    EXPECT_NE(binary.find("\x04\x03" "Big"), std::string::npos);
}

TEST(ConfigSource, FaultySourcesNameThePlaceAndWriteNothing)
{
    struct Case {
        const char* Source;
        const char* Message;
    };
    const Case cases[] = {
        {"group Controls\n  group 3\n    Left = 1O\n  end\nend\n", "Controls/3/Left = 1O is neither a quoted text nor an integer"},
        {"Name = \"A\"\nname = \"B\"\n", "name is given twice"},
        {"group Keys\n  Count 3\nend\n", "'Count 3' in Keys is neither a group, an end, a value nor a comment"},
        {"Name = MK-61\n", "Name = MK-61 is neither a quoted text nor an integer"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf(c.Source), c.Message) << c.Source;
}

// The names and texts of the values in Group, in order.
std::vector<std::string> ValuesOf(const TSimulatorGroupItem& Group)
{
    std::vector<std::string> values;
    for (const auto& child : Group.Children)
        values.push_back(child->Name + "=" + child->ValueText());
    return values;
}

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
    EXPECT_EQ(ErrorOf(Buttons("TMK61Machine", "    FLegend = \"L0\"\n")),
              "Controls/0/FLegend: the legends of the keys of the TMK61Machine come from its key table");
    std::string unknown = Buttons("TMK61Machine");
    unknown.replace(unknown.find("\"10\""), 4, "\"40\"");
    EXPECT_EQ(ErrorOf(unknown), "Controls/1: the TMK61Machine has no key 40");
    unknown.replace(unknown.find("\"40\""), 4, "\"F\"");
    EXPECT_EQ(ErrorOf(unknown), "Controls/1: the TMK61Machine has no key F");
}

} // namespace
} // namespace qv
