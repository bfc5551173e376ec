#include "shell/Simulator.h"

#include "models/MK61Machine.h"
#include "platform/Abort.h"
#include "platform/Log.h"
#include "shell/Languages.h"

#include <algorithm>

namespace qv {

namespace {

TSimulator* CurrentSimulator = nullptr;

constexpr int NotifyInterval = 55;

} // namespace

TSimulator* Simulator()
{
    return CurrentSimulator;
}

TSimulator::TSimulator(std::filesystem::path ApplicationFolder) : FApplicationFolder(std::move(ApplicationFolder))
{
    TLogStep step("TSimulator.Create");
    CurrentSimulator = this;
    SetMachineHost(this);
    ProgramsDirectory = FApplicationFolder / "Programs";
    FDocument = std::make_unique<TSimulatorDocument>(*this);
    RecentFiles.SetMaxCount(4);
    NotifyEvents.SetInterval(NotifyInterval);
    NotifyEvents.SetEnabled(true);
    try {
        Log().Write("LoadLanguages");
        if (CreateLanguages(FApplicationFolder / "Languages", "*.txt").Count() == 0)
            Log().Fatal("Languages list is empty. Check folder Languages\\");

        Log().Write("LoadMachines");
        FMachines.Clear();
        FMachines.ScanFolder(FApplicationFolder / "Calculators", "*.cfg");
        if (FMachines.Count() == 0)
            Log().Fatal("Calculators not found. Check folder Calculators\\");
    } catch (...) {
        // A log that reports fatal errors by throwing must not leave a dangling object.
        FreeLanguages();
        SetMachineHost(nullptr);
        CurrentSimulator = nullptr;
        throw;
    }
}

TSimulator::~TSimulator()
{
    TLogStep step("TSimulator.Destroy");
    DisconnectForms();
    FDocument.reset();
    FMachines.Clear();
    FreeLanguages();
    SetMachineHost(nullptr);
    CurrentSimulator = nullptr;
}

void TSimulator::SetMachineIndex(int Index)
{
    TLogStep step("TSimulator.SetMachineIndex(" + std::to_string(Index) + ")");
    Index = std::clamp(Index, 0, std::max(FMachines.Count() - 1, 0));
    if (Index == MachineIndex)
        return;
    MachineIndex = Index;
    FDocument->RecreateMachine(Index);
    FDocument->New();
    UpdateAll();
}

void TSimulator::DoCreateMachine(int Index)
{
    TLogStep step("TSimulator.DoCreateMachine");
    if (OnCreateMachine)
        OnCreateMachine(Index);
}

void TSimulator::ConnectForms()
{
    TLogStep step("TSimulator.ConnectForms");
    for (const TFormClass* formClass : FormClasses()) {
        if (!formClass->IsAvailable(*this))
            continue;
        TLogStep create("Create " + std::string(formClass->ClassName));
        FForms.push_back(formClass->Create(*this));
    }
    for (const auto& form : FForms) {
        TLogStep connect("Connect " + std::string(form->ClassName()));
        form->Connect();
    }
    Log().Write("ReadFromConfig");
    for (const auto& form : FForms)
        form->ReadFromConfig();
    Log().Write("DoUpdateMenuItems");
    DoUpdateMenuItems();
}

void TSimulator::DisconnectForms()
{
    TLogStep step("TSimulator.DisconnectForms");
    if (OnDisconnectForms)
        OnDisconnectForms();
    for (const auto& form : FForms)
        form->Disconnect();
    FForms.clear();
}

void TSimulator::UpdateAll()
{
    for (const auto& form : FForms)
        form->UpdateView();
    if (TMachine* machine = Machine())
        machine->UpdateIndicator();
    DoChange();
}

void TSimulator::StartupForms()
{
    TLogStep step("TSimulator.StartupForms");
    for (const TFormClass* formClass : FormClasses())
        if (formClass->Startup)
            formClass->Startup(*this);
}

void TSimulator::DoUpdateMenuItems()
{
    if (OnUpdateMenuItems)
        OnUpdateMenuItems();
}

void TSimulator::DoChange()
{
    if (OnChange)
        OnChange();
}

void TSimulator::NewDocument()
{
    try {
        FDocument->New();
        UpdateAll();
    } catch (const EAbort&) {
    }
}

void TSimulator::Open(const std::filesystem::path& FileName, int ImporterIndex)
{
    try {
        FDocument->LoadFromFile(FileName, ImporterIndex);
        UpdateAll();
        RecentFiles.Add(FDocument->FileName.string());
    } catch (const EAbort&) {
    }
}

void TSimulator::Save()
{
    if (FDocument->FormatClass)
        FDocument->SaveToFile(FDocument->FileName, -1);
    else if (OnSaveAs)
        OnSaveAs(*this);
}

void TSimulator::SaveAs(const std::filesystem::path& FileName, int ExporterIndex)
{
    FDocument->SaveToFile(FileName, ExporterIndex);
}

std::filesystem::path TSimulator::ProgramsFolder() const
{
    return DefaultProgramsDirectory ? FApplicationFolder / "Programs" : ProgramsDirectory;
}

void TSimulator::SetProgramsDirectory(const std::filesystem::path& Path)
{
    std::error_code ignored;
    if (std::filesystem::is_directory(Path, ignored))
        ProgramsDirectory = Path;
}

void TSimulator::MachineSelected(int Index, const std::vector<std::string>& NewKeyMap)
{
    MachineIndex = Index;
    KeyMap = NewKeyMap;
}

void TSimulator::SetImprovedRandomMK61Ident(bool Value)
{
    FImprovedRandomMK61Ident = Value;
    ApplyMachineSettings();
}

void TSimulator::ApplyMachineSettings()
{
    if (auto* machine = dynamic_cast<TMK61Machine*>(Machine()))
        machine->MK61().ImprovedRandom = FImprovedRandomMK61Ident;
}

void TSimulator::MachineCreated(int Index)
{
    ApplyMachineSettings();
    DoCreateMachine(Index);
    ConnectForms();
}

} // namespace qv
