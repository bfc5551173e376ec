#include "shell/SimulatorSettings.h"

#include "shell/ConfigFile.h"
#include "shell/Languages.h"
#include "shell/Simulator.h"
#include "support/AppFolder.h"
#include "support/ManualClock.h"
#include "support/RecordingLog.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qv {
namespace {

namespace fs = std::filesystem;

class SimulatorSettingsTest : public testing::Test {
protected:
    SimulatorSettingsTest()
    {
        App.AddLanguage("English", "");
        App.AddLanguage("Russian", "");
        App.AddMachine("A.cfg", "TB334Machine");
        App.AddMachine("MK61.cfg", "TMK61Machine");
    }

    std::unique_ptr<TConfigFile> Store(const std::string& Name = "settings.cfg")
    {
        return std::make_unique<TConfigFile>(App.Path() / "Base" / Name, Log, Messages);
    }

    // Gives every setting a value other than its default.
    static void ChangeAll(TSimulator& Simulator, const fs::path& Folder)
    {
        LanguageManager()->SetCurrent(LanguageManager()->IndexOfFile("Russian.txt"));
        Simulator.SetMachineIndex(Simulator.Machines().IndexOf("MK61.cfg", ""));
        Simulator.BilinearFiltering = true;
        Simulator.SmoothSegments = true;
        Simulator.ShowTricksAtStartup = true;
        Simulator.LastTrick = 17;
        Simulator.SetMakeBackupCopy(false);
        Simulator.ShowTrueAddressesB321 = false;
        Simulator.SetImprovedRandomMK61Ident(true);
        Simulator.SetChipExactNewDocuments(true);
        Simulator.DefaultProgramsDirectory = false;
        Simulator.SetProgramsDirectory(Folder / "Base");
        Simulator.SetDefaultDocumentAuthor("Ann \"A\", B");
        Simulator.RecentFiles.SetMaxCount(6);
        Simulator.RecentFiles.Add("/no/such, file.qv");
        Simulator.RecentFiles.Add("/plain.qv");
    }

    static std::vector<std::optional<TSettingValue>> Values(const TSimulator& Simulator)
    {
        std::vector<std::optional<TSettingValue>> values;
        for (const TSimulatorSetting& setting : SimulatorSettings())
            values.push_back(setting.Take(Simulator));
        return values;
    }

    test::TManualClock Clock;
    test::TRecordingLog Log;
    test::TRecordingMessageSink Messages;
    test::TAppFolder App;
};

// A new settings file lists the settings in this order with these kinds: the order and the
// kinds are part of the file's format.
TEST_F(SimulatorSettingsTest, WritesEveryKeyInItsOrderAndKind)
{
    TSimulator simulator(App.Path(), {.Clock = &Clock});
    ChangeAll(simulator, App.Path());
    auto store = Store();
    simulator.WriteSettings(*store);

    struct TEntry {
        const char* Name;
        TSettingValue Value;
    };
    const TEntry expected[] = {
        {"LANGUAGE", std::string("Russian.txt")},
        {"MACHINE", std::string("MK61.cfg")},
        {"BILINEARFILTERING", true},
        {"SMOOTHSEGMENTS", true},
        {"SHOWTRICKSATSTARTUP", true},
        {"LASTTRICK", 17},
        {"MAKEBACKUPCOPY", false},
        {"SHOWTRUEADDRESSESB321", false},
        {"IMPROVEDRANDOMMK61IDENT", true},
        {"CHIPEXACTNEWDOCUMENTS", true},
        {"DEFAULTPROGRAMSDIRECTORY", false},
        {"PROGRAMSDIRECTORY", (App.Path() / "Base").string()},
        {"DEFAULTDOCUMENTAUTHOR", std::string("Ann \"A\", B")},
        {"MRUMAXCOUNT", 6},
        {"MRU", std::string("/plain.qv,\"/no/such, file.qv\"")},
    };
    const std::vector<TConfigParam>& entries = store->Entries();
    ASSERT_EQ(entries.size(), std::size(expected));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(expected[i].Name);
        EXPECT_EQ(entries[i].Name, expected[i].Name);
        const TConfigParam& entry = entries[i];
        switch (expected[i].Value.index()) {
        case 0:
            ASSERT_EQ(entry.Kind, TConfigKind::Bool);
            EXPECT_EQ(entry.BoolValue, std::get<bool>(expected[i].Value));
            break;
        case 1:
            ASSERT_EQ(entry.Kind, TConfigKind::Integer);
            EXPECT_EQ(entry.IntValue, std::get<std::int32_t>(expected[i].Value));
            break;
        default:
            ASSERT_EQ(entry.Kind, TConfigKind::String);
            EXPECT_EQ(entry.StrValue, std::get<std::string>(expected[i].Value));
        }
    }
}

TEST_F(SimulatorSettingsTest, NoLanguageAndNoModelYetLeaveTheirKeysOut)
{
    TSimulator simulator(App.Path(), {.Clock = &Clock});
    auto store = Store();
    simulator.WriteSettings(*store);
    ASSERT_EQ(store->Entries().size(), SimulatorSettings().size() - 2);
    EXPECT_EQ(store->Entries().front().Name, "BILINEARFILTERING");
}

TEST_F(SimulatorSettingsTest, WhatOneSessionWritesTheNextReads)
{
    std::vector<std::optional<TSettingValue>> written;
    {
        TSimulator simulator(App.Path(), {.Clock = &Clock});
        ChangeAll(simulator, App.Path());
        written = Values(simulator);
        simulator.WriteSettings(*Store());
    }
    TSimulator simulator(App.Path(), {.Clock = &Clock});
    simulator.ReadSettings(*Store());
    std::vector<std::optional<TSettingValue>> read = Values(simulator);
    // The model is remembered for the start; it is not made yet.
    EXPECT_EQ(simulator.RememberedMachine, "MK61.cfg");
    EXPECT_EQ(read[1], std::nullopt);
    read[1] = written[1];
    EXPECT_EQ(read, written);
    EXPECT_EQ(LanguageManager()->Current()->FileName, "Russian.txt");
}

// Reading the settings is logged as two steps: the store read, then the language made
// current.
TEST_F(SimulatorSettingsTest, ReadingIsLoggedAsTheStoreReadAndTheLanguageChecked)
{
    TSimulator simulator(App.Path(), {.Clock = &Clock});
    auto store = Store();
    store->WriteString("Language", "Russian.txt");
    Log.Lines.clear();
    simulator.ReadSettings(*store);
    EXPECT_EQ(Log.Lines, (std::vector<std::string>{"Enter: LoadIniFile", "Leave", "Enter: CheckLanguage", "Leave"}));
    EXPECT_EQ(LanguageManager()->Current()->FileName, "Russian.txt");
}

TEST_F(SimulatorSettingsTest, MissingKeysLeaveAFreshApplicationAsItIs)
{
    TSimulator simulator(App.Path(), {.Clock = &Clock});
    std::vector<std::optional<TSettingValue>> before = Values(simulator);
    auto store = Store();
    simulator.ReadSettings(*store);
    EXPECT_TRUE(store->Entries().empty()) << "reading adds no entry";
    std::vector<std::optional<TSettingValue>> after = Values(simulator);
    // Without a language in the settings, the system's language becomes current.
    ASSERT_NE(LanguageManager()->Current(), nullptr);
    after[0] = before[0];
    EXPECT_EQ(after, before);
    EXPECT_EQ(simulator.RememberedMachine, "");
}

} // namespace
} // namespace qv
