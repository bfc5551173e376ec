#include "config/ConfigSource.h"
#include "stream/BinaryStateStream.h"

#include <gtest/gtest.h>
#include <sstream>
#include <variant>

namespace qv {
namespace {

std::string Compile(const std::string& Source)
{
    std::istringstream in(Source);
    std::ostringstream out;
    CompileConfigSource(in, out);
    return out.str();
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
    for (const Case& c : cases) {
        std::istringstream in(c.Source);
        std::ostringstream out;
        try {
            CompileConfigSource(in, out);
            ADD_FAILURE() << c.Source << " compiled";
        } catch (const ESourceError& e) {
            EXPECT_EQ(std::string(e.what()), c.Message);
        }
        EXPECT_TRUE(out.str().empty()) << c.Source;
    }
}

} // namespace
} // namespace qv
