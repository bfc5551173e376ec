#include "windows/SettingsEditors.h"

#include "platform/TextLookup.h"
#include "shell/ConfigFile.h"
#include "shell/Simulator.h"

#include <exception>

namespace qv {

namespace {

using K = TEditorKind;
using P = TSettingsPage;

// The settings the store keeps directly, true when missing.
constexpr char ShowTipsSetting[] = "ShowTipsAtStartup";
constexpr char ExitSetting[] = "ExitConfirmation";
constexpr char ResetSetting[] = "ResetConfirmation";

// An editor of a boolean setting that the settings store keeps directly.
template <const char* Setting>
TSettingsEditor StoredCheck(const char* Name, const char* Key, TSettingsPage Page)
{
    return {Name, Key, K::Check, Page,
            [](const TSimulator&, TConfigFile* Settings) -> TEditorValue {
                return Settings ? Settings->ReadBool(Setting, true) : true;
            },
            [](TSimulator&, TConfigFile* Settings, const TEditorValue& Value) {
                if (Settings)
                    Settings->WriteBool(Setting, std::get<bool>(Value));
            }};
}

bool Bool(const TEditorValue& Value)
{
    return std::get<bool>(Value);
}

} // namespace

std::span<const TSettingsEditor> SettingsEditors()
{
    static const TSettingsEditor editors[] = {
        {"HighQualityCheck", "SBilinearFiltering", K::Check, P::Indicators,
         [](const TSimulator& S, TConfigFile*) -> TEditorValue { return S.BilinearFiltering; },
         [](TSimulator& S, TConfigFile*, const TEditorValue& V) { S.BilinearFiltering = Bool(V); }},
        StoredCheck<ShowTipsSetting>("TipsCheck", "SShowTipsAtStartup", P::General),
        {"TricksCheck", "SShowTricksAtStartup", K::Check, P::General,
         [](const TSimulator& S, TConfigFile*) -> TEditorValue { return S.ShowTricksAtStartup; },
         [](TSimulator& S, TConfigFile*, const TEditorValue& V) { S.ShowTricksAtStartup = Bool(V); }},
        {"MakeBackupCopyCheck", "SMakeBackupCopy", K::Check, P::General,
         [](const TSimulator& S, TConfigFile*) -> TEditorValue { return S.MakeBackupCopy(); },
         [](TSimulator& S, TConfigFile*, const TEditorValue& V) { S.SetMakeBackupCopy(Bool(V)); }},
        {"MaxRecentEdit", "SMaxRecentFileCount", K::Number, P::General,
         [](const TSimulator& S, TConfigFile*) -> TEditorValue { return S.RecentFiles.MaxCount(); },
         [](TSimulator& S, TConfigFile*, const TEditorValue& V) {
             S.RecentFiles.SetMaxCount(std::get<std::int32_t>(V));
         }},
        {"DefAuthorEdit", "SDefaultDocumentAuthor", K::Text, P::General,
         [](const TSimulator& S, TConfigFile*) -> TEditorValue { return S.DefaultDocumentAuthor(); },
         [](TSimulator& S, TConfigFile*, const TEditorValue& V) {
             S.SetDefaultDocumentAuthor(std::get<std::string>(V));
         }},
        {"ShowTrueAddressesCheck", "SShowTrueAddressesB321", K::Check, P::Calculators,
         [](const TSimulator& S, TConfigFile*) -> TEditorValue { return S.ShowTrueAddressesB321; },
         [](TSimulator& S, TConfigFile*, const TEditorValue& V) { S.ShowTrueAddressesB321 = Bool(V); }},
        {"ImprovedRandomCheck", "SImprovedRandomMK61", K::Check, P::Calculators,
         [](const TSimulator& S, TConfigFile*) -> TEditorValue { return S.ImprovedRandomMK61Ident(); },
         [](TSimulator& S, TConfigFile*, const TEditorValue& V) { S.SetImprovedRandomMK61Ident(Bool(V)); }},
        {"ChipExactCheck", "SChipExactNewDocuments", K::Check, P::Calculators,
         [](const TSimulator& S, TConfigFile*) -> TEditorValue { return S.ChipExactNewDocuments(); },
         [](TSimulator& S, TConfigFile*, const TEditorValue& V) { S.SetChipExactNewDocuments(Bool(V)); }},
        StoredCheck<ExitSetting>("ExitConfCheck", "SExitConfirmation", P::Confirmations),
        StoredCheck<ResetSetting>("ResetConfCheck", "SResetConfirmation", P::Confirmations),
        {"AssociateWithQVCheck", "SAssociateWithQV", K::Check, P::Integration,
         [](const TSimulator& S, TConfigFile*) -> TEditorValue { return S.IsAssociated(); },
         [](TSimulator& S, TConfigFile*, const TEditorValue& V) { S.SetAssociated(Bool(V)); }},
        {"PutToDesktopCheck", "SPutToDesktop", K::Check, P::Integration,
         [](const TSimulator& S, TConfigFile*) -> TEditorValue { return S.HasDesktopShortcut(); },
         [](TSimulator& S, TConfigFile*, const TEditorValue& V) { S.SetDesktopShortcut(Bool(V)); }},
        {"CreateProgramGroupCheck", "SCreateProgramGroup", K::Check, P::Integration,
         [](const TSimulator& S, TConfigFile*) -> TEditorValue { return S.HasProgramGroup(); },
         [](TSimulator& S, TConfigFile*, const TEditorValue& V) { S.SetProgramGroup(Bool(V)); }},
        {"DefProgDirCheck", "SDefaultProgramsDirectory", K::Check, P::Switches,
         [](const TSimulator& S, TConfigFile*) -> TEditorValue { return S.DefaultProgramsDirectory; },
         [](TSimulator& S, TConfigFile*, const TEditorValue& V) { S.DefaultProgramsDirectory = Bool(V); }},
        {"ProgDirEdit", "SProgramsDirectory", K::Folder, P::Switches,
         [](const TSimulator& S, TConfigFile*) -> TEditorValue { return S.ProgramsDirectory.string(); },
         [](TSimulator& S, TConfigFile*, const TEditorValue& V) { S.SetProgramsDirectory(std::get<std::string>(V)); }},
    };
    return editors;
}

std::vector<std::string> ApplySettingsEditors(TSimulator& Simulator, TConfigFile* Settings,
                                              std::span<const TEditorValue> Values)
{
    std::vector<std::string> failures;
    const std::span<const TSettingsEditor> rows = SettingsEditors();
    for (std::size_t i = 0; i < rows.size() && i < Values.size(); ++i) {
        try {
            rows[i].Apply(Simulator, Settings, Values[i]);
        } catch (const std::exception& e) {
            failures.push_back(GetText(rows[i].Key) + "\n" + e.what());
        }
    }
    return failures;
}

} // namespace qv
