#include "shell/ApplicationCore.h"

#include "machine/MachineRegistry.h"
#include "models/ModelClasses.h"
#include "program/AssemblerClasses.h"

#include <exception>
#include <system_error>

namespace qv {

namespace {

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
    FApp->ScaleM = FSettings->ReadInteger("ScaleM", 100);
    FApp->ScaleD = FSettings->ReadInteger("ScaleD", 100);
    FApp->SetFontSize(FSettings->ReadInteger("FontSize", 10));
    FSimulator = std::make_unique<TSimulator>(Folders.Data, FContext);
    FSimulator->SetAutoSaveFile(Folders.AutoSaveFile);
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
