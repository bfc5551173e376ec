// The configuration files and faces of the twelve calculators, as the build leaves them
// in the runnable tree.

#include "graphics/FaceLayout.h"
#include "config/MachineConfig.h"
#include "models/FaceKeys.h"
#include "stream/BinaryStateStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace qv {
namespace {

namespace fs = std::filesystem;

const fs::path DistFolder = QV_TEST_DIST_DIR;

// What the tests expect of one model; each TEST_P below runs once for every entry of Models.
struct TModel {
    const char* File;
    // Class name the catalogue entry must carry; it is also the name under which the model's key
    // table is looked up.
    const char* Class;
    const char* Type;
    int KeyCount;                // key numbers 0 .. KeyCount - 1
    std::vector<int> Switches;   // switch ids
    int PowerSwitch, PowerOn;    // the power switch and its "on" position (-1: none)
    int DigitCount;
    // Whether the face has exactly one BULB control; false means it must have none.
    bool Lamp;
};

// Key numbers and switch ids as each model's machine defines them.
const TModel Models[] = {
    {"B3-34.cfg", "TB334Machine", "SProgrammableType", 30, {30, 31}, 30, 1, 12, false},
    {"MK-61.cfg", "TMK61Machine", "SProgrammableType", 30, {30, 31}, 30, 1, 12, false},
    {"MK-52.cfg", "TMK52Machine", "SProgrammableType", 32, {32, 33, 34, 35}, 32, 1, 12, false},
    {"MK-54.cfg", "TMK54Machine", "SProgrammableType", 30, {30, 31}, 30, 1, 12, false},
    {"MK-56.cfg", "TMK56Machine", "SProgrammableType", 30, {30, 31}, 30, 1, 12, false},
    {"B3-21.cfg", "TB321Machine", "SBasicProgrammableType", 29, {29}, 29, 1, 15, false},
    {"B3-18A.cfg", "TB318AMachine", "SScientificType", 20, {20, 21}, 20, 0, 10, true},
    {"B3-37.cfg", "TB337Machine", "SScientificType", 20, {20, 21}, 20, 1, 10, true},
    {"B3-19M.cfg", "TB319MMachine", "SScientificType", 20, {20}, 20, 0, 10, false},
    {"MK-33.cfg", "TMK33Machine", "SAriphmeticType", 25, {}, -1, -1, 9, false},
    {"S-333.cfg", "TS333Machine", "SAriphmeticType", 25, {}, -1, -1, 9, false},
    {"MK-60.cfg", "TMK60Machine", "SAriphmeticType", 25, {}, -1, -1, 11, false},
};

// Lets gtest print a parameter as its file name in failure messages instead of dumping the
// struct's bytes.
void PrintTo(const TModel& Model, std::ostream* Stream)
{
    *Stream << Model.File;
}

struct TLoaded {
    TMachineInfo Info;
    TMachineConfig Config;
};

// Reads the catalogue keys and then the machine configuration through one binary reader over File;
// the machine file name is set from File's name alone, without its folder.
TLoaded Load(const fs::path& File)
{
    std::ifstream in(File, std::ios::binary);
    EXPECT_TRUE(in) << File;
    TSimulatorGroupBinaryReader reader(in);
    TLoaded loaded;
    loaded.Info.MachineFile = File.filename().string();
    ReadCatalogueKeys(reader, loaded.Info);
    loaded.Config = ReadMachineConfig(reader);
    return loaded;
}

bool Overlap(const TFaceRect& A, const TFaceRect& B)
{
    // The strict comparisons make rectangles half-open: two that only share an edge, say A.Right
    // == B.Left == 40, do not count as overlapping.
    return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom;
}

bool Inside(const TFaceRect& R, const TMachineConfig& Config)
{
    // Right and bottom edges may reach the bitmap's width and height exactly, but a rectangle of
    // zero width or height fails.
    return R.Left >= 0 && R.Top >= 0 && R.Right <= Config.UpBitmapWidth && R.Bottom <= Config.UpBitmapHeight &&
           R.Width() > 0 && R.Height() > 0;
}

class CalculatorData : public testing::TestWithParam<TModel> {};

TEST_P(CalculatorData, CatalogueEntry)
{
    const TModel& model = GetParam();
    const TMachineInfo info = Load(DistFolder / "Calculators" / model.File).Info;
    EXPECT_EQ(info.MachineClass, model.Class);
    EXPECT_EQ(info.Type, model.Type);
    // The strings are checked in place through pointers; each must begin with "S", which the
    // message treats as the mark of a language key.
    for (const std::string* key : {&info.Name, &info.Note, &info.Manufacturer})
        EXPECT_TRUE(key->starts_with("S")) << *key << " is no language key";
    EXPECT_FALSE(info.Category.empty());
    EXPECT_FALSE(info.SimilarTo.empty());
    // SimilarTo is searched as one string, so the model's own class name anywhere inside it fails.
    EXPECT_EQ(info.SimilarTo.find(model.Class), std::string::npos) << "a model is not similar to itself";
    EXPECT_EQ(info.Photographer, "");
}

TEST_P(CalculatorData, EveryKeyAndSwitchHasExactlyOneControl)
{
    const TModel& model = GetParam();
    const TMachineConfig config = Load(DistFolder / "Calculators" / model.File).Config;
    std::map<std::string, int> buttons, trackBars;
    int bulbs = 0;
    // Each control is counted by name under the kind its Control prefix gives; a control of any
    // other kind is reported as a failure.
    for (const T_Control& control : config.Controls) {
        if (control.Control.starts_with("BUTTON"))
            ++buttons[control.Name];
        else if (control.Control.starts_with("TRACKBAR")) {
            ++trackBars[control.Name];
            EXPECT_LE(control.Min, control.Position) << control.Name;
            EXPECT_LE(control.Position, control.Max) << control.Name;
            EXPECT_LT(control.Min, control.Max) << control.Name;
            // Models without a power switch have PowerSwitch -1, whose text "-1" matches no
            // trackbar name, so this check never runs for them.
            if (std::to_string(model.PowerSwitch) == control.Name) {
                EXPECT_EQ(control.Position, model.PowerOn) << "the face starts with the power on";
            }
        } else if (control.Control.starts_with("BULB")) {
            ++bulbs;
            EXPECT_TRUE(fs::exists(DistFolder / "Calculators" / control.BulbBitmap)) << control.BulbBitmap;
        } else {
            ADD_FAILURE() << "unexpected control kind " << control.Control;
        }
    }
    // The expected maps hold a count of 1 for each key number 0 .. KeyCount - 1 and each switch
    // id, so comparing whole maps catches a missing name, a duplicate (count 2) and an extra name
    // alike; the 32-key model must have buttons "0" .. "31" and trackbars "32" .. "35".
    std::map<std::string, int> expectedButtons, expectedTrackBars;
    for (int key = 0; key < model.KeyCount; ++key)
        expectedButtons[std::to_string(key)] = 1;
    for (int id : model.Switches)
        expectedTrackBars[std::to_string(id)] = 1;
    EXPECT_EQ(buttons, expectedButtons);
    EXPECT_EQ(trackBars, expectedTrackBars);
    EXPECT_EQ(bulbs, model.Lamp ? 1 : 0);
}

TEST_P(CalculatorData, ControlsAndDisplayLieInsideTheFaceWithoutOverlapping)
{
    const TModel& model = GetParam();
    const TMachineConfig config = Load(DistFolder / "Calculators" / model.File).Config;
    // Asserted, not expected, since Inside measures every rectangle against these sizes.
    ASSERT_GT(config.UpBitmapWidth, 1);
    ASSERT_GT(config.UpBitmapHeight, 1);
    // A grid entry may be -1 or a zero-based index into Controls; the failure message prints the
    // index plus one.
    for (const T_Grid& grid : config.Grids)
        for (int index : ParseControlIndexes(grid.ControlIndexes))
            EXPECT_TRUE(index == -1 || (index >= 0 && index < static_cast<int>(config.Controls.size())))
                << "grid index " << index + 1 << " names no control";

    // names[i] labels rects[i], which relies on ControlRects giving one rectangle per control in
    // Controls order; the display rectangle is appended last to both lists.
    std::vector<TFaceRect> rects = ControlRects(config);
    std::vector<std::string> names;
    for (const T_Control& control : config.Controls)
        names.push_back(control.Control + " " + control.Name);
    rects.push_back(IndicatorRect(config));
    names.push_back("display");
    for (std::size_t i = 0; i < rects.size(); ++i) {
        EXPECT_TRUE(Inside(rects[i], config)) << names[i] << " lies outside the face";
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(Overlap(rects[i], rects[j])) << names[i] << " overlaps " << names[j];
    }
}

TEST_P(CalculatorData, KeyMapNamesExistingKeysWithDistinctTexts)
{
    const TModel& model = GetParam();
    const TMachineConfig config = Load(DistFolder / "Calculators" / model.File).Config;
    std::set<std::string> buttons, texts;
    for (const T_Control& control : config.Controls)
        if (control.Control.starts_with("BUTTON"))
            buttons.insert(control.Name);
    std::set<std::string> mapped;
    ASSERT_FALSE(config.KeyMap.empty());
    for (const std::string& line : config.KeyMap) {
        // Each line has the form key=text: the key is what precedes the first '=', the text what
        // follows it.
        const std::size_t equals = line.find('=');
        const std::string key = line.substr(0, equals), text = line.substr(equals + 1);
        // The key must name a BUTTON control, the text must not be empty, and a failed insert into
        // texts means two lines share one text.
        EXPECT_TRUE(buttons.count(key)) << line << " names no key";
        EXPECT_FALSE(text.empty()) << line;
        EXPECT_TRUE(texts.insert(text).second) << "two entries share the text of " << line;
        mapped.insert(key);
    }
    // Every digit key of the model can be typed: ten distinct keys carry "0" to "9".
    int digits = 0;
    for (const std::string& line : config.KeyMap)
        digits += line.size() - line.find('=') == 2 && std::isdigit(static_cast<unsigned char>(line.back()));
    EXPECT_EQ(digits, 10);
}

TEST_P(CalculatorData, KeysCarryTheLegendsOfTheirKeyTable)
{
    const TModel& model = GetParam();
    // The legends come from the key table found by class name; the test stops if the class has
    // none.
    const TFaceKeys* face = FindFaceKeys(model.Class);
    ASSERT_NE(face, nullptr);
    std::ifstream in(DistFolder / "Calculators" / model.File, std::ios::binary);
    TSimulatorGroupBinaryReader reader(in);
    const TMachineConfig config = ReadMachineConfig(reader);
    // After the configuration is read, the Controls group is entered on the same reader so that
    // each control's group, named by its position i, can be opened for its F, K and R legends.
    reader.BeginGroup("Controls");
    std::set<int> keys;
    for (std::size_t i = 0; i < config.Controls.size(); ++i) {
        const T_Control& control = config.Controls[i];
        if (!control.Control.starts_with("BUTTON"))
            continue;
        // A button's name is its key number; std::stoi throws on a name that is not a number.
        const TKey* key = FindKey(face->Keys, std::stoi(control.Name));
        ASSERT_NE(key, nullptr) << control.Name;
        keys.insert(key->Number);
        const TKeyLegends legends = face->LegendsOf(*key);
        EXPECT_FALSE(legends.Key.empty()) << control.Name << " has no accessible name";
        EXPECT_EQ(control.Legend, legends.Key) << control.Name;
        reader.BeginGroup(std::to_string(i));
        EXPECT_EQ(reader.ReadString("FLegend", ""), legends.F) << control.Name;
        EXPECT_EQ(reader.ReadString("KLegend", ""), legends.K) << control.Name;
        EXPECT_EQ(reader.ReadString("RLegend", ""), legends.R) << control.Name;
        reader.EndGroup(std::to_string(i));
    }
    // keys is a set, so its size matches the table's only when the buttons cover every key number
    // of the table.
    EXPECT_EQ(keys.size(), face->Keys.size()) << "every key of the table is on the face";
}

TEST_P(CalculatorData, DisplayAndPhotographs)
{
    const TModel& model = GetParam();
    const TMachineConfig config = Load(DistFolder / "Calculators" / model.File).Config;
    EXPECT_EQ(config.Display.DigitCount, model.DigitCount);
    // A 12-digit display must show "888888888888" when off.
    EXPECT_EQ(config.Display.OffValue, std::string(static_cast<std::size_t>(model.DigitCount), '8'));
    EXPECT_NE(config.Display.OnColor, config.Display.OffColor);
    const std::string photographs[] = {config.UpBitmap, config.DownBitmap, config.SelectedBitmap};
    // Three members in the set prove the up, down and selected bitmaps are distinct files.
    EXPECT_EQ(std::set<std::string>(std::begin(photographs), std::end(photographs)).size(), 3u);
    for (const std::string& photograph : photographs)
        EXPECT_TRUE(fs::exists(DistFolder / "Photographs" / fs::path(photograph).filename())) << photograph;
}

// Test names may hold only letters, digits and underscores, so the extension and dashes are
// dropped: "B3-18A.cfg" becomes "B318A".
INSTANTIATE_TEST_SUITE_P(Models, CalculatorData, testing::ValuesIn(Models), [](const auto& Info) {
    std::string name = Info.param.File;
    name = name.substr(0, name.find('.'));
    std::erase(name, '-');
    return name;
});

TEST(CalculatorCatalogue, TheFolderHoldsTheTwelveModelsOncePerClass)
{
    std::multiset<std::string> classes;
    // Every .cfg file in the folder is loaded and its class collected, other files ignored;
    // comparing multisets fails on a class that is missing, present twice or absent from Models.
    for (const auto& entry : fs::directory_iterator(DistFolder / "Calculators"))
        if (entry.path().extension() == ".cfg")
            classes.insert(Load(entry.path()).Info.MachineClass);
    std::multiset<std::string> expected;
    for (const TModel& model : Models)
        expected.insert(model.Class);
    EXPECT_EQ(classes, expected);
}

} // namespace
} // namespace qv
