/*
 * Checks the registry that RegisterModelClasses fills, in two ways. The first test takes each
 * registered TxxxMachine class name and derives the names a model's code goes by. It then scans
 * every src/ folder above the models layer of QvLayers, plus the gui folders of the layers up to
 * models, and fails once for each place that names one. The second test compares each entry, in
 * registration order, with a table. It also creates each entry's machine and checks the class name
 * and what the machine offers.
 */
#include "machine/ElektronikaMachine.h"
#include "models/FaceKeys.h"
#include "models/ModelClasses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace qv {
namespace {

// Each call builds a new registry that holds only what RegisterModelClasses adds.
TMachineRegistry Models()
{
    TMachineRegistry registry;
    RegisterModelClasses(registry);
    return registry;
}

std::string FileText(const std::filesystem::path& File)
{
    // Binary mode reads the bytes unchanged; a CR left at a line end is no word character, so
    // Words never picks it up.
    std::ifstream in(File, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The layers of the core in build order, as src/CMakeLists.txt lists them in QvLayers.
std::vector<std::string> Layers(const std::filesystem::path& Source)
{
    const std::string cmake = FileText(Source / "src" / "CMakeLists.txt");
    const std::string_view start = "set(QvLayers ";
    const std::size_t first = cmake.find(start);
    std::vector<std::string> layers;
    if (first == std::string::npos)
        return layers;
    const std::size_t from = first + start.size();
    // This is the text between "set(QvLayers " and the next ")", split on whitespace:
    // "set(QvLayers platform machine models)" gives platform, machine, models; without that line
    // the list stays empty and NamesAboveModels reports no models layer.
    std::istringstream names(cmake.substr(from, cmake.find(')', from) - from));
    for (std::string name; names >> name;)
        layers.push_back(name);
    return layers;
}

// The names a model's code goes by, from each registered class name TxxxMachine: the
// machine class itself, its description TxxxModel, its processor Txxx and its keyboard
// TxxxKeyboard.
std::set<std::string> ModelNames(const TMachineRegistry& Registry)
{
    std::set<std::string> names;
    for (const TMachineClass* machineClass : Registry.Classes()) {
        const std::string name(machineClass->Name);
        names.insert(name);
        // This cuts the seven letters of "Machine": TMK61Machine gives the stem TMK61, from which
        // TMK61, TMK61Model and TMK61Keyboard are added beside the class name.
        const std::string stem = name.substr(0, name.size() - std::string_view("Machine").size());
        for (const char* suffix : {"", "Model", "Keyboard"})
            names.insert(stem + suffix);
    }
    return names;
}

// The whole words of Line: runs of letters, digits and "_".
std::vector<std::string> Words(const std::string& Line)
{
    std::vector<std::string> words;
    std::string word;
    // The appended space ends the last run, so a word at the very end of Line is still pushed.
    for (const char c : Line + ' ') {
        // The cast keeps bytes above 127 from reaching isalnum as negative values, which isalnum
        // does not accept.
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

// "file:line: name" for every whole word of Names in the sources (.h, .cpp) below Folder.
void AddNamedPlaces(const std::filesystem::path& Source, const std::filesystem::path& Folder,
                    const std::set<std::string>& Names, std::vector<std::string>& Found)
{
    if (!std::filesystem::is_directory(Folder))
        return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder)) {
        const std::string extension = entry.path().extension().string();
        // Only regular files ending exactly in .h or .cpp are read; the comparison is case
        // sensitive.
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
            continue;
        std::istringstream lines(FileText(entry.path()));
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            for (const std::string& word : Words(line))
                if (Names.contains(word))
                    Found.push_back(std::filesystem::relative(entry.path(), Source).string() + ":" +
                                    std::to_string(number) + ": " + word);
        }
    }
}

// The places that name one of Names above models: every folder of src/ but the layers up
// to models, and the gui folders of those (the Qt side stands above the whole core).
std::vector<std::string> NamesAboveModels(const std::filesystem::path& Source, const std::set<std::string>& Names)
{
    const std::vector<std::string> layers = Layers(Source);
    const auto models = std::find(layers.begin(), layers.end(), "models");
    // Without a models layer nothing can be split into above and below, so this single message
    // becomes the one failure.
    if (models == layers.end())
        return {"src/CMakeLists.txt: no layer models in QvLayers"};
    // Adding one includes models itself: for layers a, b, models, c the set is {a, b, models}, and
    // c counts as above.
    const std::set<std::string> below(layers.begin(), models + 1);
    std::vector<std::string> found;
    // Only the direct subfolders of src/ are sorted into layers; files lying directly in src/ are
    // not searched.
    for (const auto& entry : std::filesystem::directory_iterator(Source / "src")) {
        if (!entry.is_directory())
            continue;
        const bool modelsOrBelow = below.contains(entry.path().filename().string());
        // A folder in the set is searched only in its gui subfolder, which AddNamedPlaces skips if
        // absent. Any other folder, including one missing from QvLayers, is searched whole.
        AddNamedPlaces(Source, modelsOrBelow ? entry.path() / "gui" : entry.path(), Names, found);
    }
    // Sorting gives the failures a fixed order, independent of directory iteration.
    std::sort(found.begin(), found.end());
    return found;
}

// Above models/ the code knows a machine only through the family's interface and the
// entry of its class; what only one model has, the model declares.
TEST(ModelClasses, NoLayerAboveModelsNamesAModelClass)
{
    const std::set<std::string> names = ModelNames(Models());
    // Both asserts prove that the set holds a class name and a derived processor name, so an empty
    // registry cannot make the scan pass with nothing to look for.
    ASSERT_TRUE(names.contains("TMK61Machine"));
    ASSERT_TRUE(names.contains("TB321"));
    for (const std::string& place : NamesAboveModels(QV_SOURCE_DIR, names))
        ADD_FAILURE() << place;
}

TEST(ModelClasses, EntriesAndMachinesSayWhatEachModelHas)
{
    struct TCase {
        std::string_view Name;
        TProgramFamily Family;
        TAddressStyle Addresses;
        bool ChipExact;
        bool ImprovedRandom;
    };
    // Rows are compared with entries by index, so they must follow the order of registration.
    const TCase cases[] = {
        {"TB321Machine", TProgramFamily::B321, TAddressStyle::SixPerTen, false, false},
        {"TB318AMachine", TProgramFamily::None, TAddressStyle::Decimal, false, false},
        {"TB337Machine", TProgramFamily::None, TAddressStyle::Decimal, false, false},
        {"TB334Machine", TProgramFamily::B334, TAddressStyle::Decimal, true, false},
        {"TMK61Machine", TProgramFamily::B334, TAddressStyle::Decimal, true, true},
        {"TMK52Machine", TProgramFamily::B334, TAddressStyle::Decimal, true, true},
        {"TMK33Machine", TProgramFamily::None, TAddressStyle::Decimal, false, false},
        {"TS333Machine", TProgramFamily::None, TAddressStyle::Decimal, false, false},
        {"TMK60Machine", TProgramFamily::None, TAddressStyle::Decimal, false, false},
        {"TB319MMachine", TProgramFamily::None, TAddressStyle::Decimal, false, false},
        {"TMK56Machine", TProgramFamily::B334, TAddressStyle::Decimal, true, false},
        {"TMK54Machine", TProgramFamily::B334, TAddressStyle::Decimal, true, false},
    };
    const TMachineRegistry registry = Models();
    ASSERT_EQ(registry.Count(), static_cast<int>(std::size(cases)));
    for (int i = 0; i < registry.Count(); ++i) {
        const TCase& expected = cases[i];
        const TMachineClass& entry = registry[i];
        SCOPED_TRACE(std::string(expected.Name));
        EXPECT_EQ(entry.Name, expected.Name);
        EXPECT_EQ(entry.Family, expected.Family);
        EXPECT_EQ(entry.Addresses, expected.Addresses);
        EXPECT_EQ(entry.ChipExact, expected.ChipExact);
        ASSERT_NE(entry.Face, nullptr);
        // FindFaceKeys must return the very pointer stored in the entry's Face.
        EXPECT_EQ(FindFaceKeys(entry.Name), entry.Face);
        // A machine made with a default context must report the entry's name and be a
        // TElektronikaMachine, whose offers are checked against the row.
        const std::unique_ptr<TMachine> machine = entry.Create(TMachineContext{});
        EXPECT_EQ(machine->ClassName(), expected.Name);
        auto* elektronika = dynamic_cast<TElektronikaMachine*>(machine.get());
        ASSERT_NE(elektronika, nullptr);
        EXPECT_EQ(elektronika->OffersChipExact(), expected.ChipExact);
        EXPECT_EQ(elektronika->OffersImprovedRandom(), expected.ImprovedRandom);
    }
    // Lookup by FindFaceKeys ignores ASCII case; an unknown name gives nullptr.
    EXPECT_EQ(FindFaceKeys("tmk61machine"), registry.Find("TMK61Machine")->Face);
    EXPECT_EQ(FindFaceKeys("TNoMachine"), nullptr);
    // The default model name must be one the registry can find.
    EXPECT_NE(registry.Find(DefaultModelClass()), nullptr);
}

} // namespace
} // namespace qv
