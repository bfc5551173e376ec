/*
 * Checks reading a machine configuration: the catalogue keys with their defaults, the face
 * description from a binary file, damaged counts, and the control-index lists that grids use. The
 * binary reader is fed from a stream first written by TSimulatorBinaryWriter. The text reader is
 * fed through Config. The tests then compare what ReadMachineConfig and its helpers produce.
 */
#include "config/MachineConfig.h"
#include "stream/BinaryStateStream.h"
#include "stream/TextStateStream.h"

#include <gtest/gtest.h>
#include <sstream>

namespace qv {
namespace {

// Configuration files are binary; the tests write them from readable text.
std::unique_ptr<TSimulatorGroupTextReader> Config(const std::string& Text, std::istringstream& In)
{
    // The reader reads from In, so the caller keeps the stream alive for as long as the reader.
    In.str(Text);
    return std::make_unique<TSimulatorGroupTextReader>(In);
}

TEST(MachineConfig, CatalogueKeysWithTheirDefaults)
{
    std::istringstream in;
    auto reader = Config("Class = \"TMK61Machine\"\r\n"
                         "Type = \"SProgrammableType\"\r\n"
                         "Manufacturer = \"\"\r\n"
                         "SimilarTo = \"TB334Machine TMK54Machine\"\r\n",
                         in);
    TMachineInfo info;
    info.MachineFile = "MK61.cfg";
    ReadCatalogueKeys(*reader, info);
    // With no Name key the name falls back to the file. An empty Manufacturer and a missing Year
    // give their unknown keys.
    EXPECT_EQ(info.Name, "MK61.cfg");
    EXPECT_EQ(info.MachineClass, "TMK61Machine");
    EXPECT_EQ(info.Type, "SProgrammableType");
    EXPECT_EQ(info.Manufacturer, "SManufacturerUnknown");
    EXPECT_EQ(info.Year, "SYearUnknown");
    EXPECT_EQ(info.SimilarTo, "TB334Machine TMK54Machine");
    EXPECT_EQ(info.Note, "");
}

TEST(MachineConfig, FaceDescriptionFromABinaryFile)
{
    std::ostringstream out;
    {
        TSimulatorBinaryWriter w(out);
        w.BeginGroup("Keys");
        w.WriteInteger("Count", 2);
        w.BeginGroup("0");
        w.WriteShortInt("Index", 12);
        w.WriteString("Value", "f");
        w.EndGroup("0");
        w.BeginGroup("1");
        w.WriteInteger("Index", 20);
        w.WriteString("Value", "ab");
        w.EndGroup("1");
        w.EndGroup("Keys");
        w.WriteInteger("IndicatorOnColor", 0x00FFFF);
        w.WriteInteger("IndicatorDigitCount", 12);
        w.WriteInteger("IndicatorLeft", 40);
        w.WriteString("Assembler", "B334.asm");
        w.BeginGroup("Bitmaps");
        w.WriteString("UpBitmap", "Photos\\MK61Up.jpg");
        w.WriteSmallInt("UpBitmapWidth", 600);
        w.EndGroup("Bitmaps");
        w.BeginGroup("Controls");
        w.WriteInteger("Count", 1);
        w.BeginGroup("0");
        w.WriteString("Control", "TrackBar");
        w.WriteString("Name", "a1");
        w.WriteInteger("Style", 0x102);
        w.WriteInteger("Max", 2);
        w.WriteString("Hint", "Angle");
        w.EndGroup("0");
        w.EndGroup("Controls");
        w.BeginGroup("Grids");
        w.WriteInteger("Count", 1);
        w.BeginGroup("0");
        w.WriteInteger("ColumnCount", 5);
        w.WriteString("ControlIndexes", "1..3, 7");
        w.EndGroup("0");
        w.EndGroup("Grids");
    }
    std::istringstream in(out.str());
    TSimulatorGroupBinaryReader reader(in);
    const TMachineConfig config = ReadMachineConfig(reader);

    // Each key entry becomes "Index=VALUE" with the value in upper case; Index is read both as a
    // short and as a full integer.
    EXPECT_EQ(config.KeyMap, (std::vector<std::string>{"12=F", "20=AB"}));
    EXPECT_EQ(config.Display.OnColor, 0x00FFFFu);
    // The colour and the bitmap height that were not written come back as their defaults.
    EXPECT_EQ(config.Display.OffColor, 0x003000u);
    EXPECT_EQ(config.Display.DigitCount, 12);
    EXPECT_EQ(config.IndicatorLeft, 40);
    EXPECT_EQ(config.Assembler, "B334.asm");
    EXPECT_EQ(config.UpBitmap, "Photos\\MK61Up.jpg");
    EXPECT_EQ(config.UpBitmapWidth, 600);
    EXPECT_EQ(config.UpBitmapHeight, 1);
    ASSERT_EQ(config.Controls.size(), 1u);
    EXPECT_EQ(config.Controls[0].Control, "TRACKBAR");
    EXPECT_EQ(config.Controls[0].Name, "A1");
    // Kind and name come back in upper case, and of Style 0x102 only 2 is kept.
    EXPECT_EQ(config.Controls[0].Style, 2);
    EXPECT_EQ(config.Controls[0].Max, 2);
    EXPECT_EQ(config.Controls[0].Hint, "Angle");
    ASSERT_EQ(config.Grids.size(), 1u);
    EXPECT_EQ(config.Grids[0].ColumnCount, 5);
    // Grid indexes are written from one and read from zero: "1..3, 7" gives 0, 1, 2 and 6.
    EXPECT_EQ(ParseControlIndexes(config.Grids[0].ControlIndexes), (std::vector<int>{0, 1, 2, 6}));

    // The display adds one indicator, placed at IndicatorLeft.
    const T_Others others = DisplayOthers(config);
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(others[0].ClassName, "TSimulatorIndicator");
    EXPECT_EQ(others[0].Left, 40);
}

TEST(MachineConfig, MissingGroupsAndDamagedCountsGiveShortLists)
{
    std::istringstream in;
    auto reader = Config("group Controls\r\n"
                         "  Count = 2000000000\r\n"
                         "  group 0\r\n"
                         "    Control = \"Button\"\r\n"
                         "  end\r\n"
                         "end\r\n"
                         "group Grids\r\n"
                         "  Count = -4\r\n"
                         "end\r\n",
                         in);
    const TMachineConfig config = ReadMachineConfig(*reader);
    EXPECT_TRUE(config.KeyMap.empty());
    // "Count" itself is one of the entries, so at most two controls can be read.
    EXPECT_LE(config.Controls.size(), 2u);
    EXPECT_EQ(config.Controls[0].Control, "BUTTON");
    // A negative count reads as no grids at all.
    EXPECT_TRUE(config.Grids.empty());
}

TEST(MachineConfig, ControlIndexes)
{
    struct Case {
        const char* Text;
        std::vector<int> Indexes;
    };
    // Spaces are allowed around numbers and dots, a range written backwards gives nothing, and
    // entries keep the order written.
    const Case cases[] = {
        {"", {}},
        {"  ", {}},
        {"5", {4}},
        {" 1 .. 3 ,7 ", {0, 1, 2, 6}},
        {"3..1", {}},
        {"10..12,1", {9, 10, 11, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseControlIndexes(c.Text), c.Indexes) << c.Text;

    // The list stops at 128 entries. Repeated indexes are kept, so two ranges of 100 also reach
    // that limit.
    EXPECT_EQ(ParseControlIndexes("1..1000000000").size(), 128u);
    EXPECT_EQ(ParseControlIndexes("1..100, 1..100").size(), 128u);
    // Letters, empty entries, open ranges and a dash each throw EConfigError with "not a valid
    // control index" in its message.
    for (const char* bad : {"1,x", "1,,2", "1..", "..4", "1-3"}) {
        try {
            ParseControlIndexes(bad);
            ADD_FAILURE() << bad << " was accepted";
        } catch (const EConfigError& error) {
            EXPECT_NE(std::string(error.what()).find("not a valid control index"), std::string::npos);
        }
    }
}

} // namespace
} // namespace qv
