#include "shell/SimulatorSettings.h"

#include "platform/Log.h"
#include "shell/ConfigFile.h"
#include "shell/Languages.h"
#include "shell/Simulator.h"

#include <filesystem>
#include <functional>
#include <type_traits>

namespace qv {

namespace {

template <class... TVisitors>
struct TOverloaded : TVisitors... {
    using TVisitors::operator()...;
};
// Spelled out for compilers without deduction for aggregates (clang before 17, which
// builds the fuzz harnesses).
template <class... TVisitors>
TOverloaded(TVisitors...) -> TOverloaded<TVisitors...>;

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
TSimulatorSetting Setting(std::string_view Key, TStoredOf<Get> Default)
{
    using TStored = decltype(Default);
    return {Key, std::move(Default),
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

// The current language, by its file name; written once a language is current.
const TSimulatorSetting LanguageSetting{
    "Language", std::string(),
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
    "Machine", std::string(),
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
    "MRUMaxCount", std::int32_t{4},
    [](TSimulator& Simulator, const TSettingValue& Value) {
        Simulator.RecentFiles.SetMaxCount(std::get<std::int32_t>(Value));
    },
    [](const TSimulator& Simulator) -> std::optional<TSettingValue> { return Simulator.RecentFiles.MaxCount(); }};

const TSimulatorSetting RecentFilesSetting{
    "MRU", std::string(),
    [](TSimulator& Simulator, const TSettingValue& Value) {
        Simulator.RecentFiles.SetCommaText(std::get<std::string>(Value));
    },
    [](const TSimulator& Simulator) -> std::optional<TSettingValue> { return Simulator.RecentFiles.CommaText(); }};

} // namespace

std::span<const TSimulatorSetting> SimulatorSettings()
{
    static const TSimulatorSetting settings[] = {
        LanguageSetting,
        MachineSetting,
        Setting<&TSimulator::BilinearFiltering>("BilinearFiltering", false),
        Setting<&TSimulator::SmoothSegments>("SmoothSegments", false),
        Setting<&TSimulator::ShowTricksAtStartup>("ShowTricksAtStartup", false),
        Setting<&TSimulator::LastTrick>("LastTrick", 0),
        Setting<&TSimulator::MakeBackupCopy, &TSimulator::SetMakeBackupCopy>("MakeBackupCopy", true),
        Setting<&TSimulator::ShowTrueAddressesB321>("ShowTrueAddressesB321", true),
        Setting<&TSimulator::ImprovedRandomMK61Ident, &TSimulator::SetImprovedRandomMK61Ident>(
            "ImprovedRandomMK61Ident", false),
        Setting<&TSimulator::ChipExactNewDocuments, &TSimulator::SetChipExactNewDocuments>("ChipExactNewDocuments",
                                                                                          false),
        Setting<&TSimulator::DefaultProgramsDirectory>("DefaultProgramsDirectory", true),
        // A missing key, like a path that names no folder, keeps "Programs/" of the
        // application folder.
        Setting<&TSimulator::ProgramsDirectory, &TSimulator::SetProgramsDirectory>("ProgramsDirectory", ""),
        Setting<&TSimulator::DefaultDocumentAuthor, &TSimulator::SetDefaultDocumentAuthor>("DefaultDocumentAuthor",
                                                                                           ""),
        RecentCountSetting,
        RecentFilesSetting,
    };
    return settings;
}

// The store is read first (the step "LoadIniFile"); the language it names becomes current
// afterwards (the step "CheckLanguage").
void TSimulator::ReadSettings(TConfigFile& Store)
{
    const auto read = [&Store](const TSimulatorSetting& Setting) {
        return std::visit(
            TOverloaded{
                [&](bool Default) -> TSettingValue { return Store.ReadBool(Setting.Key, Default); },
                [&](std::int32_t Default) -> TSettingValue { return Store.ReadInteger(Setting.Key, Default); },
                [&](const std::string& Default) -> TSettingValue { return Store.ReadString(Setting.Key, Default); },
            },
            Setting.Default);
    };
    TSettingValue language;
    {
        TLogStep step("LoadIniFile");
        for (const TSimulatorSetting& setting : SimulatorSettings()) {
            if (setting.Key == LanguageSetting.Key)
                language = read(setting);
            else
                setting.Fill(*this, read(setting));
        }
    }
    TLogStep step("CheckLanguage");
    LanguageSetting.Fill(*this, language);
}

void TSimulator::WriteSettings(TConfigFile& Store) const
{
    for (const TSimulatorSetting& setting : SimulatorSettings()) {
        const std::optional<TSettingValue> value = setting.Take(*this);
        if (!value)
            continue;
        std::visit(TOverloaded{
                       [&](bool Value) { Store.WriteBool(setting.Key, Value); },
                       [&](std::int32_t Value) { Store.WriteInteger(setting.Key, Value); },
                       [&](const std::string& Value) { Store.WriteString(setting.Key, Value); },
                   },
                   *value);
    }
}

} // namespace qv
