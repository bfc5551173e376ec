/*
 * Builds and tears down the process-wide application objects. The constructor creates the log,
 * application base, settings store and simulator in dependency order and publishes each through
 * its global setter. The destructor writes the appearance settings back and unpublishes each
 * object before freeing it. Run wraps the program body with log steps and random seeding.
 */
#include "shell/ApplicationCore.h"

#include "machine/MachineRegistry.h"
#include "models/ModelClasses.h"
#include "program/AssemblerClasses.h"
#include "shell/SimulatorSettings.h"

#include <algorithm>
#include <exception>
#include <system_error>

namespace qv {

namespace {

// The appearance settings, each clamped into its range; the zoom ScaleM / ScaleD is
// further kept between one half and two.
void ReadAppearance(TConfigFile& Settings, TQvApp& App)
{
    // ScaleD is read first because ScaleM's bounds derive from it: ScaleD 4 keeps ScaleM in 2..8,
    // and ScaleD 1 in 1..2, since the lower bound is never below 1.
    App.ScaleD = ReadStoredInteger(Settings, SettingKeys::ScaleD);
    App.ScaleM =
        std::clamp(ReadStoredInteger(Settings, SettingKeys::ScaleM), std::max(App.ScaleD / 2, 1), 2 * App.ScaleD);
    App.SetFontSize(ReadStoredInteger(Settings, SettingKeys::FontSize));
}

// The machine and assembler classes are registered once for the life of the process.
void RegisterClassesOnce()
{
    // A function-local static runs the registration once, even when several TApplicationCore
    // objects are built.
    static const bool registered = [] {
        RegisterModelClasses();
        RegisterAssemblerClasses();
        return true;
    }();
    (void)registered;
}

} // namespace

TApplicationCore::TApplicationCore(const std::filesystem::path& ApplicationFolder, IMessageSink& Messages,
                                   TProcessExit Exit, TMachineContext Context)
    : TApplicationCore(TApplicationFolders::Beside(ApplicationFolder), Messages, Exit, Context)
{
}

TApplicationCore::TApplicationCore(const TApplicationFolders& Folders, IMessageSink& Messages, TProcessExit Exit,
                                   TMachineContext Context)
    : FContext(Context)
{
    // Without a random source in Context the machines use FRandom, which Run later seeds from the
    // clock.
    if (!FContext.Random)
        FContext.Random = &FRandom;
    for (const auto& file : {Folders.SettingsFile, Folders.LogFile, Folders.AutoSaveFile}) {
        std::error_code ignored;
        // The error_code overload does not throw, so a folder that cannot be made does not stop
        // construction.
        std::filesystem::create_directories(file.parent_path(), ignored);
    }
    // The log comes first because the settings store built below takes it to report read and save
    // problems.
    FLog = std::make_unique<TQvLog>(Folders.LogFile, Messages, Exit, *FContext.Clock);
    SetLog(FLog.get());
    FApp = std::make_unique<TQvApp>();
    SetApp(FApp.get());
    RegisterClassesOnce();
    FSettings = std::make_unique<TConfigFile>(Folders.SettingsFile, *FLog, Messages);
    SetSettings(FSettings.get());
    // Clamping runs before ReadAppearance so the appearance values are already within their ranges
    // when read.
    ClampStoredSettings(*FSettings);
    ReadAppearance(*FSettings, *FApp);
    FSimulator = std::make_unique<TSimulator>(Folders.Data, FContext);
    FSimulator->SetAutoSaveFile(Folders.AutoSaveFile);
    FSimulator->SetProgramsFolders(Folders.Programs, Folders.SamplePrograms);
}

TApplicationCore::~TApplicationCore()
{
    // The simulator is freed before the scale and font are written. Each global setter is cleared
    // before its object is destroyed, and freeing FSettings saves the store.
    FSimulator.reset();
    WriteStoredInteger(*FSettings, SettingKeys::ScaleM, FApp->ScaleM);
    WriteStoredInteger(*FSettings, SettingKeys::ScaleD, FApp->ScaleD);
    WriteStoredInteger(*FSettings, SettingKeys::FontSize, FApp->Font.Size);
    SetSettings(nullptr);
    FSettings.reset();
    SetApp(nullptr);
    FApp.reset();
    SetLog(nullptr);
    FLog.reset();
}

int TApplicationCore::Run(const std::function<int()>& Body)
{
    TLogStep step("Application.Begin");
    try {
        FLog->Write("Randomize");
        FRandom.Seed(FContext.Clock->TickCount());
        FLog->Write("Application.Initialize");
        return Body();
    } catch (const std::exception& error) {
        FLog->Fatal(error.what());
    }
}

} // namespace qv
