#include "shell/SimulatorSettings.h"

#include "platform/Log.h"
#include "platform/Text.h"
#include "shell/ConfigFile.h"
#include "shell/Languages.h"
#include "shell/Simulator.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <type_traits>

namespace qv {

namespace {

using K = TEditorKind;
using P = TSettingsPage;

// The recent-files list the dialog lets the user ask for at the most.
constexpr std::int32_t MaxRecentFiles = 20;
// An index into a list whose length is known only when it is shown (tips, tricks).
constexpr TSettingRange AnyIndex{0, std::numeric_limits<std::int32_t>::max()};
// The menus offer fonts of 10 to 14 points and zooms of 1 to 1.4; a stored value outside
// these wide ranges would make the windows unreadable. ScaleM is further tied to ScaleD
// when the application core reads them (TApplicationCore).
constexpr TSettingRange ScaleDRange{1, 1000};
constexpr TSettingRange ScaleMRange{1, 2 * ScaleDRange.Max};
constexpr TSettingRange FontSizeRange{6, 36};
// The font size menu's entries: normal, large and very large.
constexpr TSettingRange FontMenuRange{0, 2};

TSettingEditor Check(const char* Name, TSettingsPage Page, const char* TextKey)
{
    return {Name, Page, K::Check, TextKey};
}

// The kind a setting of this C++ type is stored as.
template <class T>
using TStoredAs = std::conditional_t<std::is_same_v<T, bool>, bool,
                                     std::conditional_t<std::is_integral_v<T>, std::int32_t, std::string>>;

std::string Stored(const std::filesystem::path& Value)
{
    return Value.string();
}

template <class T>
TStoredAs<T> Stored(const T& Value)
{
    return TStoredAs<T>(Value);
}

// The kind of a setting that the application object answers through Get.
template <auto Get>
using TStoredOf = TStoredAs<std::remove_cvref_t<std::invoke_result_t<decltype(Get), const TSimulator&>>>;

// A setting the application object answers through Get (a field or a const member
// function) and takes through Set (a field or a member function).
template <auto Get, auto Set = Get>
TSimulatorSetting Setting(std::string_view Key, TStoredOf<Get> Default, TSettingEditor Editor = {},
                          TSettingRange Range = {})
{
    using TStored = decltype(Default);
    return {Key, std::move(Default), Range, Editor,
            [](TSimulator& Simulator, const TSettingValue& Value) {
                if constexpr (std::is_member_object_pointer_v<decltype(Set)>)
                    Simulator.*Set = std::get<TStored>(Value);
                else
                    (Simulator.*Set)(std::get<TStored>(Value));
            },
            [](const TSimulator& Simulator) -> std::optional<TSettingValue> {
                return Stored(std::invoke(Get, Simulator));
            }};
}

// A switch of the desktop that the system keeps; the application object asks and sets it.
template <auto Get, auto Set>
TSimulatorSetting SystemSetting(TSettingEditor Editor)
{
    return Setting<Get, Set>("", false, Editor);
}

// A setting the settings store alone keeps.
TSimulatorSetting StoredSetting(std::string_view Key, TSettingValue Default, TSettingEditor Editor = {},
                                TSettingRange Range = {})
{
    return {Key, std::move(Default), Range, Editor};
}

// The current language, by its file name; written once a language is current.
const TSimulatorSetting LanguageSetting{
    "Language", std::string(), {}, {},
    [](TSimulator&, const TSettingValue& Value) {
        if (TLanguageManager* languages = LanguageManager())
            languages->SetCurrent(languages->IndexOfFile(std::get<std::string>(Value)));
    },
    [](const TSimulator&) -> std::optional<TSettingValue> {
        const TLanguageManager* languages = LanguageManager();
        if (!languages || !languages->Current())
            return std::nullopt;
        return languages->Current()->FileName;
    }};

// The model to start with: read into RememberedMachine, written from the current model
// once there is one.
const TSimulatorSetting MachineSetting{
    "Machine", std::string(), {}, {},
    [](TSimulator& Simulator, const TSettingValue& Value) { Simulator.RememberedMachine = std::get<std::string>(Value); },
    [](const TSimulator& Simulator) -> std::optional<TSettingValue> {
        const int index = Simulator.MachineIndex;
        if (index < 0 || index >= Simulator.Machines().Count())
            return std::nullopt;
        return Simulator.Machines().Items(index).MachineFile;
    }};

// The recent files' limit comes before the list, so that reading the list keeps the
// limit.
const TSimulatorSetting RecentCountSetting{
    "MRUMaxCount", std::int32_t{4}, {0, MaxRecentFiles},
    {"MaxRecentEdit", P::General, K::Number, "SMaxRecentFileCount"},
    [](TSimulator& Simulator, const TSettingValue& Value) {
        Simulator.RecentFiles.SetMaxCount(std::get<std::int32_t>(Value));
    },
    [](const TSimulator& Simulator) -> std::optional<TSettingValue> { return Simulator.RecentFiles.MaxCount(); }};

const TSimulatorSetting RecentFilesSetting{
    "MRU", std::string(), {}, {},
    [](TSimulator& Simulator, const TSettingValue& Value) {
        Simulator.RecentFiles.SetCommaText(std::get<std::string>(Value));
    },
    [](const TSimulator& Simulator) -> std::optional<TSettingValue> { return Simulator.RecentFiles.CommaText(); }};

bool KeptByApplication(const TSimulatorSetting& Setting)
{
    return !Setting.Key.empty() && Setting.Fill;
}

bool KeptByStore(const TSimulatorSetting& Setting)
{
    return !Setting.Key.empty() && !Setting.Fill;
}

// Whether Store has an entry that a read of Key finds.
bool Holds(const TConfigFile& Store, std::string_view Key)
{
    const std::string name = UpperAscii(Key);
    return std::ranges::any_of(Store.Entries(), [&](const TConfigParam& Entry) { return Entry.Name == name; });
}

TSettingValue Clamped(const TSimulatorSetting& Setting, TSettingValue Value)
{
    if (auto* number = std::get_if<std::int32_t>(&Value))
        *number = Setting.Range.Clamp(*number);
    return Value;
}

// The row of Key, which must keep a value of kind T.
template <class T>
const TSimulatorSetting& FindOfKind(std::string_view Key)
{
    const TSimulatorSetting& setting = FindSetting(Key);
    if (!std::holds_alternative<T>(setting.Default))
        throw std::bad_variant_access();
    return setting;
}

} // namespace

std::span<const TSimulatorSetting> SimulatorSettings()
{
    namespace Keys = SettingKeys;
    static const TSimulatorSetting settings[] = {
        LanguageSetting,
        MachineSetting,
        Setting<&TSimulator::BilinearFiltering>("BilinearFiltering", false,
                                                Check("HighQualityCheck", P::Indicators, "SBilinearFiltering")),
        Setting<&TSimulator::SmoothSegments>("SmoothSegments", false),
        StoredSetting(Keys::ShowTipsAtStartup, true, Check("TipsCheck", P::General, "SShowTipsAtStartup")),
        Setting<&TSimulator::ShowTricksAtStartup>("ShowTricksAtStartup", false,
                                                  Check("TricksCheck", P::General, "SShowTricksAtStartup")),
        Setting<&TSimulator::LastTrick>("LastTrick", 0, {}, AnyIndex),
        Setting<&TSimulator::MakeBackupCopy, &TSimulator::SetMakeBackupCopy>(
            "MakeBackupCopy", true, Check("MakeBackupCopyCheck", P::General, "SMakeBackupCopy")),
        Setting<&TSimulator::ShowTrueAddressesB321>(
            "ShowTrueAddressesB321", true, Check("ShowTrueAddressesCheck", P::Calculators, "SShowTrueAddressesB321")),
        Setting<&TSimulator::ImprovedRandomMK61Ident, &TSimulator::SetImprovedRandomMK61Ident>(
            "ImprovedRandomMK61Ident", false, Check("ImprovedRandomCheck", P::Calculators, "SImprovedRandomMK61")),
        Setting<&TSimulator::ChipExactNewDocuments, &TSimulator::SetChipExactNewDocuments>(
            "ChipExactNewDocuments", false, Check("ChipExactCheck", P::Calculators, "SChipExactNewDocuments")),
        Setting<&TSimulator::DefaultProgramsDirectory>(
            "DefaultProgramsDirectory", true, Check("DefProgDirCheck", P::Switches, "SDefaultProgramsDirectory")),
        // A missing key, like a path that names no folder, keeps "Programs/" of the
        // application folder.
        Setting<&TSimulator::ProgramsDirectory, &TSimulator::SetProgramsDirectory>(
            "ProgramsDirectory", "", {"ProgDirEdit", P::Switches, K::Folder, "SProgramsDirectory"}),
        Setting<&TSimulator::DefaultDocumentAuthor, &TSimulator::SetDefaultDocumentAuthor>(
            "DefaultDocumentAuthor", "", {"DefAuthorEdit", P::General, K::Text, "SDefaultDocumentAuthor"}),
        RecentCountSetting,
        RecentFilesSetting,
        StoredSetting(Keys::ExitConfirmation, true, Check("ExitConfCheck", P::Confirmations, "SExitConfirmation")),
        StoredSetting(Keys::ResetConfirmation, true,
                      Check("ResetConfCheck", P::Confirmations, "SResetConfirmation")),
        StoredSetting(Keys::LastTip, 0, {}, AnyIndex),
        StoredSetting(Keys::LastFont, 0, {}, FontMenuRange),
        StoredSetting(Keys::ScaleM, 100, {}, ScaleMRange),
        StoredSetting(Keys::ScaleD, 100, {}, ScaleDRange),
        StoredSetting(Keys::FontSize, 10, {}, FontSizeRange),
        SystemSetting<&TSimulator::IsAssociated, &TSimulator::SetAssociated>(
            Check("AssociateWithQVCheck", P::Integration, "SAssociateWithQV")),
        SystemSetting<&TSimulator::HasDesktopShortcut, &TSimulator::SetDesktopShortcut>(
            Check("PutToDesktopCheck", P::Integration, "SPutToDesktop")),
        SystemSetting<&TSimulator::HasProgramGroup, &TSimulator::SetProgramGroup>(
            Check("CreateProgramGroupCheck", P::Integration, "SCreateProgramGroup")),
    };
    return settings;
}

const TSimulatorSetting& FindSetting(std::string_view Key)
{
    for (const TSimulatorSetting& setting : SimulatorSettings())
        if (!setting.Key.empty() && SameName(setting.Key, Key))
            return setting;
    throw std::out_of_range("No setting " + std::string(Key));
}

TSettingValue ReadSetting(TConfigFile& Store, const TSimulatorSetting& Setting)
{
    return std::visit(
        [&](const auto& Default) -> TSettingValue {
            using T = std::decay_t<decltype(Default)>;
            if constexpr (std::is_same_v<T, bool>)
                return Store.ReadBool(Setting.Key, Default);
            else if constexpr (std::is_same_v<T, std::int32_t>)
                return Setting.Range.Clamp(Store.ReadInteger(Setting.Key, Default));
            else
                return Store.ReadString(Setting.Key, Default);
        },
        Setting.Default);
}

void WriteSetting(TConfigFile& Store, const TSimulatorSetting& Setting, const TSettingValue& Value)
{
    std::visit(
        [&](const auto& Stored) {
            using T = std::decay_t<decltype(Stored)>;
            if constexpr (std::is_same_v<T, bool>)
                Store.WriteBool(Setting.Key, Stored);
            else if constexpr (std::is_same_v<T, std::int32_t>)
                Store.WriteInteger(Setting.Key, Setting.Range.Clamp(Stored));
            else
                Store.WriteString(Setting.Key, Stored);
        },
        Value);
}

bool ReadStoredBool(TConfigFile& Store, std::string_view Key)
{
    return std::get<bool>(ReadSetting(Store, FindOfKind<bool>(Key)));
}

std::int32_t ReadStoredInteger(TConfigFile& Store, std::string_view Key)
{
    return std::get<std::int32_t>(ReadSetting(Store, FindOfKind<std::int32_t>(Key)));
}

void WriteStoredBool(TConfigFile& Store, std::string_view Key, bool Value)
{
    WriteSetting(Store, FindOfKind<bool>(Key), Value);
}

void WriteStoredInteger(TConfigFile& Store, std::string_view Key, std::int32_t Value)
{
    WriteSetting(Store, FindOfKind<std::int32_t>(Key), Value);
}

void ClampStoredSettings(TConfigFile& Store)
{
    for (const TSimulatorSetting& setting : SimulatorSettings())
        if (KeptByStore(setting) && Holds(Store, setting.Key))
            WriteSetting(Store, setting, ReadSetting(Store, setting));
}

TSettingValue CurrentSetting(const TSimulatorSetting& Setting, const TSimulator& Simulator, TConfigFile* Store)
{
    if (Setting.Take)
        return Setting.Take(Simulator).value_or(Setting.Default);
    return Store ? ReadSetting(*Store, Setting) : Setting.Default;
}

void ApplySetting(const TSimulatorSetting& Setting, TSimulator& Simulator, TConfigFile* Store,
                  const TSettingValue& Value)
{
    if (Setting.Fill)
        Setting.Fill(Simulator, Clamped(Setting, Value));
    else if (Store)
        WriteSetting(*Store, Setting, Value);
}

// The store is read first (the step "LoadIniFile"); the language it names becomes current
// afterwards (the step "CheckLanguage").
void TSimulator::ReadSettings(TConfigFile& Store)
{
    TSettingValue language;
    {
        TLogStep step("LoadIniFile");
        for (const TSimulatorSetting& setting : SimulatorSettings()) {
            if (!KeptByApplication(setting))
                continue;
            if (setting.Key == LanguageSetting.Key)
                language = ReadSetting(Store, setting);
            else
                setting.Fill(*this, ReadSetting(Store, setting));
        }
    }
    TLogStep step("CheckLanguage");
    LanguageSetting.Fill(*this, language);
}

void TSimulator::WriteSettings(TConfigFile& Store) const
{
    for (const TSimulatorSetting& setting : SimulatorSettings()) {
        if (!KeptByApplication(setting))
            continue;
        if (const std::optional<TSettingValue> value = setting.Take(*this))
            WriteSetting(Store, setting, *value);
    }
}

} // namespace qv
