/*
 * Tests the table SimulatorSettings returns, whose rows tie a stored key to a default, a range and
 * an editor, and, for settings held outside the store, to a pair of Take and Fill functions. The
 * fixture builds an application folder with two languages and two machine files and opens
 * TConfigFile stores under its Base folder; ChangeAll moves every application setting off its
 * default so that a write and a read show each value. The tests pin down the order and kinds of a
 * written file, the round trip between sessions, what reading logs, how out-of-range or mistyped
 * values are clamped, and the settings only the store keeps.
 */
#include "shell/SimulatorSettings.h"

#include "platform/Text.h"
#include "shell/ConfigFile.h"
#include "shell/Languages.h"
#include "shell/Simulator.h"
#include "support/AppFolder.h"
#include "support/ManualClock.h"
#include "support/RecordingLog.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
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
        // Two languages and two machines give ChangeAll something other than the first to choose.
        App.AddLanguage("English", "");
        App.AddLanguage("Russian", "");
        App.AddMachine("A.cfg", "TB334Machine");
        App.AddMachine("MK61.cfg", "TMK61Machine");
    }

    // Each call opens a new store object on the named file under Base, so a store made later with
    // the same name reads what an earlier one left there.
    std::unique_ptr<TConfigFile> Store(const std::string& Name = "settings.cfg")
    {
        return std::make_unique<TConfigFile>(App.Path() / "Base" / Name, Log, Messages);
    }

    // Gives every setting a value other than its default.
    static void ChangeAll(TSimulator& Simulator, const fs::path& Folder)
    {
        // The language is chosen through the global language manager by file name, and is written
        // as LANGUAGE.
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
        // The author holds quotes and a comma, and one recent path a comma and a blank, so both go
        // through the store's quoting.
        Simulator.SetDefaultDocumentAuthor("Ann \"A\", B");
        Simulator.RecentFiles.SetMaxCount(6);
        Simulator.RecentFiles.Add("/no/such, file.qv");
        Simulator.RecentFiles.Add("/plain.qv");
    }

    // The settings the application object keeps and writes to the store.
    static std::vector<const TSimulatorSetting*> ApplicationSettings()
    {
        // Keeps rows that have a key and a Take function, in table order; the tests rely on that
        // order, with index 0 the language and 1 the machine.
        std::vector<const TSimulatorSetting*> rows;
        for (const TSimulatorSetting& setting : SimulatorSettings())
            if (!setting.Key.empty() && setting.Take)
                rows.push_back(&setting);
        return rows;
    }

    // Take gives an empty optional where the application holds no value yet, as the round-trip
    // test shows for a machine that is only remembered.
    static std::vector<std::optional<TSettingValue>> Values(const TSimulator& Simulator)
    {
        std::vector<std::optional<TSettingValue>> values;
        for (const TSimulatorSetting* setting : ApplicationSettings())
            values.push_back(setting->Take(Simulator));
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
    // The MRU text lists the most recent first, so /plain.qv, added last, leads, and the path with
    // a comma and a blank is quoted.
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
        // The variant index picks the kind to check: 0 is bool, 1 a 32-bit integer, anything else
        // a string.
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
    // A fresh simulator has no current language and no machine, which are the first two rows, so
    // the file starts at the third.
    ASSERT_EQ(store->Entries().size(), ApplicationSettings().size() - 2);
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
    // After reading, the machine's Take gives nullopt because only RememberedMachine holds it; the
    // written value is copied in before the rest is compared.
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
    // Clearing drops the lines logged while the simulator and store were set up, leaving only
    // those of ReadSettings.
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
    // Index 0 is the language, which the system chose, so it is left out of the comparison.
    after[0] = before[0];
    EXPECT_EQ(after, before);
    EXPECT_EQ(simulator.RememberedMachine, "");
}

// Every row is one setting: a key the store finds once, a default its range holds, and an
// editor whose kind fits the value it edits.
TEST_F(SimulatorSettingsTest, EveryRowIsConsistent)
{
    std::vector<std::string> keys;
    for (const TSimulatorSetting& setting : SimulatorSettings()) {
        // Rows without a key are named in the trace by their editor.
        SCOPED_TRACE(setting.Key.empty() ? setting.Editor.Name : std::string(setting.Key));
        EXPECT_LE(setting.Range.Min, setting.Range.Max);
        if (const auto* number = std::get_if<std::int32_t>(&setting.Default)) {
            // Clamp must leave the default unchanged; for FontSize, a default of 10 inside the
            // range 6 to 36 stays 10.
            EXPECT_EQ(setting.Range.Clamp(*number), *number) << "the default lies outside its range";
        }
        // Fill and Take come as a pair: a row has both or neither.
        EXPECT_EQ(setting.Fill == nullptr, setting.Take == nullptr);
        if (setting.Key.empty()) {
            EXPECT_TRUE(setting.Fill) << "a setting the system keeps is reached through the application";
            EXPECT_TRUE(setting.Editor.Name) << "a setting without a key is there for its editor";
        } else {
            // Keys are compared in upper-case ASCII, so two rows differing only in case count as
            // one key, and FindSetting must return this very row for it.
            const std::string key = UpperAscii(setting.Key);
            EXPECT_EQ(std::ranges::count(keys, key), 0) << "a key of two rows";
            keys.push_back(key);
            EXPECT_EQ(&FindSetting(key), &setting);
        }
        if (!setting.Editor.Name)
            continue;
        EXPECT_NE(setting.Editor.TextKey, nullptr);
        // Each editor kind maps to the alternative it edits: check to bool, number to 32-bit
        // integer, text and folder to string.
        const std::size_t kind = [&] {
            switch (setting.Editor.Kind) {
            case TEditorKind::Check: return TSettingValue(false).index();
            case TEditorKind::Number: return TSettingValue(std::int32_t{0}).index();
            case TEditorKind::Text:
            case TEditorKind::Folder: break;
            }
            return TSettingValue(std::string()).index();
        }();
        EXPECT_EQ(setting.Default.index(), kind) << "the editor does not fit the value";
    }
    // FindSetting throws out_of_range for an unknown key, and ReadStoredBool on an integer setting
    // throws bad_variant_access.
    EXPECT_THROW(FindSetting("NoSuchSetting"), std::out_of_range);
    EXPECT_THROW(ReadStoredBool(*Store(), "FontSize"), std::bad_variant_access);
}

// A value outside its range, or stored with another kind, is brought into the range when
// read, whoever keeps the setting, and the application writes back what it uses.
TEST_F(SimulatorSettingsTest, ClampsWhatItReads)
{
    const struct {
        const char* Key;
        TSettingValue Stored;
        TSettingValue Read;
    } cases[] = {
        // key                   as stored                 as read
        {"FontSize", 100000, 36},
        {"FontSize", -4, 6},
        {"FontSize", std::string("big"), 6},  // another kind reads as that kind's zero
        {"FontSize", 14, 14},
        {"ScaleD", 0, 1},
        {"ScaleD", 100000, 1000},
        {"ScaleM", -1, 1},
        {"LastFont", 7, 2},
        {"LastFont", -1, 0},
        {"LastFont", 1, 1},
        {"LastTip", -5, 0},
        {"MRUMaxCount", 1000, 20},
        {"MRUMaxCount", -3, 0},
        {"MRUMaxCount", true, 0},
        {"LastTrick", std::numeric_limits<std::int32_t>::min(), 0},
        {"ExitConfirmation", 5, false},
        {"ResetConfirmation", false, false},
        {"DefaultDocumentAuthor", 12, std::string()},
    };
    // Uses the store call that matches the value's alternative, so a case can store a setting with
    // the wrong kind.
    const auto write = [](TConfigFile& Store, std::string_view Key, const TSettingValue& Value) {
        std::visit(
            [&](const auto& V) {
                using T = std::decay_t<decltype(V)>;
                if constexpr (std::is_same_v<T, bool>)
                    Store.WriteBool(Key, V);
                else if constexpr (std::is_same_v<T, std::int32_t>)
                    Store.WriteInteger(Key, V);
                else
                    Store.WriteString(Key, V);
            },
            Value);
    };
    int file = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Key);
        const TSimulatorSetting& setting = FindSetting(c.Key);
        // Each case gets its own files, so no earlier case's value is read back.
        auto store = Store("case" + std::to_string(++file) + ".cfg");
        write(*store, c.Key, c.Stored);
        // ReadSetting clamps into the row's range: FontSize 100000 gives the maximum 36, ScaleD 0
        // gives the minimum 1, and the string stored for FontSize counts as 0 and then clamps to
        // 6.
        EXPECT_EQ(ReadSetting(*store, setting), c.Read);

        // Loading brings it into range in the store, or in the application, which writes
        // back what it uses.
        auto loaded = Store("loaded" + std::to_string(file) + ".cfg");
        write(*loaded, c.Key, c.Stored);
        ClampStoredSettings(*loaded);
        TSimulator simulator(App.Path(), {.Clock = &Clock});
        simulator.ReadSettings(*loaded);
        simulator.WriteSettings(*loaded);
        // Written entry names are upper case, so the key is converted before the search.
        const auto entry = std::ranges::find(loaded->Entries(), UpperAscii(c.Key), &TConfigParam::Name);
        ASSERT_NE(entry, loaded->Entries().end());
        const TConfigKind kinds[] = {TConfigKind::Bool, TConfigKind::Integer, TConfigKind::String};
        // The kinds array is indexed by the variant alternative, so ExitConfirmation stored as 5
        // must come back as a Bool entry; only integer values are then compared.
        EXPECT_EQ(entry->Kind, kinds[c.Read.index()]);
        if (const auto* number = std::get_if<std::int32_t>(&c.Read)) {
            EXPECT_EQ(entry->IntValue, *number);
        }
    }
}

// Settings the store alone keeps: read with their one default, written into their range;
// clamping a store adds nothing to it.
TEST_F(SimulatorSettingsTest, StoredSettingsHaveOneDefault)
{
    auto store = Store();
    // Clamping an empty store must not add any default to it.
    ClampStoredSettings(*store);
    EXPECT_TRUE(store->Entries().empty());
    // Missing keys read as the default without adding an entry: true for the two confirmations and
    // the tips, 0 for LastFont, 10 for FontSize.
    EXPECT_TRUE(ReadStoredBool(*store, SettingKeys::ExitConfirmation));
    EXPECT_TRUE(ReadStoredBool(*store, SettingKeys::ResetConfirmation));
    EXPECT_TRUE(ReadStoredBool(*store, SettingKeys::ShowTipsAtStartup));
    EXPECT_EQ(ReadStoredInteger(*store, SettingKeys::LastFont), 0);
    EXPECT_EQ(ReadStoredInteger(*store, SettingKeys::FontSize), 10);
    EXPECT_TRUE(store->Entries().empty()) << "reading adds no entry";
    // Keys are matched without regard to case, and writing clamps: lastfont 9 is stored under
    // LASTFONT as 2, the top of its range.
    WriteStoredInteger(*store, "lastfont", 9);
    WriteStoredBool(*store, SettingKeys::ExitConfirmation, false);
    EXPECT_EQ(store->ReadInteger("LASTFONT", 0), 2);
    EXPECT_FALSE(ReadStoredBool(*store, "EXITCONFIRMATION"));
}

} // namespace
} // namespace qv
