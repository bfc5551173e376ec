#include "shell/ApplicationCore.h"

#include "machine/MachineRegistry.h"
#include "models/ModelClasses.h"
#include "program/AssemblerClasses.h"

#include <algorithm>
#include <exception>
#include <system_error>

namespace qv {

namespace {

// The ranges the appearance settings are clamped into when read: the menus offer fonts of
// 10 to 14 points and zooms of 1 to 1.4, so a stored value outside these wide ranges
// was written by hand or damaged, and would make the windows unreadable.
constexpr int MinFontSize = 6;
constexpr int MaxFontSize = 36;
constexpr int MaxScale = 1000;

void ReadAppearance(TConfigFile& Settings, TQvApp& App)
{
    App.ScaleD = std::clamp(Settings.ReadInteger("ScaleD", 100), 1, MaxScale);
    App.ScaleM = std::clamp(Settings.ReadInteger("ScaleM", 100), std::max(App.ScaleD / 2, 1), 2 * App.ScaleD);
    App.SetFontSize(std::clamp(Settings.ReadInteger("FontSize", 10), MinFontSize, MaxFontSize));
}

// The machine and assembler classes are registered once for the life of the process.
void RegisterClassesOnce()
{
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
    if (!FContext.Random)
        FContext.Random = &FRandom;
    for (const auto& file : {Folders.SettingsFile, Folders.LogFile, Folders.AutoSaveFile}) {
        std::error_code ignored;
        std::filesystem::create_directories(file.parent_path(), ignored);
    }
    FLog = std::make_unique<TQvLog>(Folders.LogFile, Messages, Exit, *FContext.Clock);
    SetLog(FLog.get());
    FApp = std::make_unique<TQvApp>();
    SetApp(FApp.get());
    RegisterClassesOnce();
    FSettings = std::make_unique<TConfigFile>(Folders.SettingsFile, *FLog, Messages);
    SetSettings(FSettings.get());
    ReadAppearance(*FSettings, *FApp);
    FSimulator = std::make_unique<TSimulator>(Folders.Data, FContext);
    FSimulator->SetAutoSaveFile(Folders.AutoSaveFile);
    FSimulator->SetProgramsFolders(Folders.Programs, Folders.SamplePrograms);
}

TApplicationCore::~TApplicationCore()
{
    FSimulator.reset();
    FSettings->WriteInteger("ScaleM", FApp->ScaleM);
    FSettings->WriteInteger("ScaleD", FApp->ScaleD);
    FSettings->WriteInteger("FontSize", FApp->Font.Size);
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
