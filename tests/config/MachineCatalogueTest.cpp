/*
 * Checks that scanning the Calculators folder builds the machine catalogue, and that IndexOf finds
 * models in it. The folder fixture writes machine files that each name a class. The scan keeps
 * only files that match the mask and name a class it knows. The catalogue is then looked up by
 * file or by class.
 */
#include "config/MachineCatalogue.h"
#include "support/AppFolder.h"
#include "support/FileWriting.h"
#include "support/RecordingLog.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace qv {
namespace {

// Scan order is not fixed, so the file names are sorted before comparing.
std::vector<std::string> Files(const TMachineInfoList& List)
{
    std::vector<std::string> files;
    for (int i = 0; i < List.Count(); ++i)
        files.push_back(List.Items(i).MachineFile);
    std::sort(files.begin(), files.end());
    return files;
}

TEST(MachineCatalogue, ScansTheFolderForKnownMachineClasses)
{
    test::TRecordingLog log;
    test::TAppFolder app;
    const auto calculators = app.Path() / "Calculators";
    app.AddMachine("MK61.cfg", "TMK61Machine");
    app.AddMachine("B334.cfg", "tb334machine");
    app.AddMachine("Future.cfg", "TMK85Machine");
    app.AddMachine("Notes.txt", "TMK61Machine");
    std::filesystem::create_directory(calculators / "Old");
    app.AddMachine("Old/MK54.cfg", "TMK54Machine");
    test::WriteFile(calculators / "Broken.cfg", "not a configuration");

    TMachineInfoList list;
    list.ScanFolder(calculators, "*.cfg");
    // Class names match without regard to case. The unknown class, the .txt file and the file in
    // the subfolder are left out, and the damaged file is only logged.
    EXPECT_EQ(Files(list), (std::vector<std::string>{"B334.cfg", "MK61.cfg"}));
    const TMachineInfo& mk61 = list.Items(list.IndexOf("MK61.cfg", ""));
    EXPECT_EQ(mk61.Name, "TMK61Machine model");
    EXPECT_EQ(mk61.Manufacturer, "SManufacturerUnknown");
    EXPECT_TRUE(std::any_of(log.Lines.begin(), log.Lines.end(),
                            [](const std::string& line) { return line.find("Broken.cfg") != std::string::npos; }));
}

TEST(MachineCatalogue, IndexOfByFileThenByClass)
{
    test::TAppFolder app;
    app.AddMachine("MK61.cfg", "TMK61Machine");
    app.AddMachine("B334.cfg", "TB334Machine");
    TMachineInfoList list;
    list.ScanFolder(app.Path() / "Calculators", "*.cfg");
    const int mk61 = list.IndexOf("MK61.cfg", "");
    ASSERT_GE(mk61, 0);
    // A matching file name wins over the class and ignores case; the class is tried only when no
    // file matches.
    EXPECT_EQ(list.IndexOf("mk61.CFG", ""), mk61);
    EXPECT_EQ(list.IndexOf("Other.cfg", "tmk61machine"), mk61);
    EXPECT_EQ(list.IndexOf("B334.cfg", "TMK61Machine"), list.IndexOf("B334.cfg", ""));
    EXPECT_EQ(list.IndexOf("Other.cfg", ""), -1);
    EXPECT_EQ(list.IndexOf("Other.cfg", "TMK85Machine"), -1);
}

} // namespace
} // namespace qv
