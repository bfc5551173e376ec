/*
 * Owns the current document, the machine catalogue and the tool windows, and carries out every
 * operation that replaces the document. A replacement is built in a staged document with its own
 * window-less host, starting from a copy of the current state. Only when the fill succeeds are its
 * properties and machine committed, either by loading state into the same machine or by swapping
 * the machine and reconnecting the windows. Unsaved changes are detected by comparing serialised
 * fingerprints; before a replacement they are written to the Replaced folder, and on timer ticks
 * they are written to the automatic state file. Start tries the command-line document, the
 * automatic state, the remembered model and the catalogue in the order ChooseStartup gives.
 */
#include "shell/Simulator.h"

#include "config/FaceSwitches.h"
#include "machine/ElektronikaMachine.h"
#include "models/ModelClasses.h"
#include "files/Filers.h"
#include "files/StateFilers.h"
#include "platform/Abort.h"
#include "platform/FileContents.h"
#include "platform/InputFile.h"
#include "platform/Log.h"
#include "platform/MessageSink.h"
#include "platform/TextLookup.h"
#include "shell/Languages.h"
#include "shell/ReplacedWork.h"
#include "stream/BinaryStateStream.h"

#include <algorithm>
#include <sstream>

namespace qv {

namespace {

// The interval passed to the notify timer that drives AutoStateTick.
constexpr int NotifyInterval = 55;

// The machine's whole state as the binary state stream holds it.
std::string MachineState(TMachine& Machine)
{
    std::ostringstream state;
    TSimulatorBinaryWriter writer(state);
    // Saving into one stream and loading from it is how the state moves between two machine
    // objects of the same class, as in ReplaceDocument and Commit.
    Machine.SaveState(writer);
    return state.str();
}

void LoadMachineState(TMachine& Machine, const std::string& State)
{
    std::istringstream in(State);
    TSimulatorGroupBinaryReader reader(in);
    Machine.LoadState(reader);
}

// The model a program file named on the command line goes into, as File > Open pours it
// into the current one: the remembered model, else the runner's MK-61, else the first.
int ProgramModel(const TMachineInfoList& Machines, const TStartupFacts& Facts)
{
    if (Facts.RememberedModel >= 0)
        return Facts.RememberedModel;
    // IndexOf gives -1 when the default model is not in the catalogue, and std::max then picks
    // index 0.
    return std::max(Machines.IndexOf(DefaultModelFile, DefaultModelClass()), 0);
}

// Whether File lies inside Folder (an empty Folder holds nothing).
bool IsWithin(const std::filesystem::path& File, const std::filesystem::path& Folder)
{
    if (Folder.empty())
        return false;
    // Both paths are normalised lexically without touching the disk. "/a/b/c.qv" within "/a/b"
    // gives "c.qv", which is inside; "/a/x.qv" gives "../x.qv", which is outside; different roots
    // give an empty path, which is also outside.
    const std::filesystem::path relative = File.lexically_normal().lexically_relative(Folder.lexically_normal());
    return !relative.empty() && *relative.begin() != "..";
}

// Name in Folder, or the first of "stem 2.ext", "stem 3.ext" ... that names nothing there.
std::filesystem::path UnusedFileName(const std::filesystem::path& Folder, const std::filesystem::path& Name)
{
    std::error_code ignored;
    std::filesystem::path candidate = Folder / Name;
    for (int number = 2; std::filesystem::exists(candidate, ignored); ++number)
        candidate = Folder / (Name.stem().string() + " " + std::to_string(number) + Name.extension().string());
    return candidate;
}

// Why the command line's File, which is no regular file, is not opened: missing, or
// what it is instead.
std::string NoDocumentReason(const std::filesystem::path& File)
{
    std::error_code missing;
    // Only an existing path, such as a directory, is passed to CheckInputFile to get its specific
    // reason. A missing path, or one CheckInputFile does not reject, falls back to the generic
    // missing-document text.
    if (std::filesystem::exists(File, missing)) {
        try {
            CheckInputFile(File, TInputKind::Document);
        } catch (const EInputFileError& error) {
            return error.what();
        }
    }
    return GetText("SDocumentMissing");
}

// Reason as a line naming File: the reader's messages name their file already.
std::string NamedReason(const std::filesystem::path& File, const std::string& Reason)
{
    // "/x/a.qv: bad header" for File /x/a.qv stays as it is; a bare "bad header" becomes "/x/a.qv:
    // bad header".
    return Reason.starts_with(File.string()) ? Reason : File.string() + ": " + Reason;
}

} // namespace

// The host of a staged document: the application's catalogue, folders and settings, and
// no windows. Its machines are readied as the application's are, without the face.
class TStagingHost final : public IDocumentHost {
public:
    explicit TStagingHost(TSimulator& Simulator) : FSimulator(Simulator) {}

    const TMachineInfoList& Machines() const override { return FSimulator.Machines(); }
    std::filesystem::path ApplicationFolder() const override { return FSimulator.ApplicationFolder(); }
    std::filesystem::path ProgramsFolder() const override { return FSimulator.ProgramsFolder(); }
    std::string DefaultDocumentAuthor() const override { return FSimulator.DefaultDocumentAuthor(); }
    bool MakeBackupCopy() const override { return FSimulator.MakeBackupCopy(); }
    // A staged document has no windows, so there is nothing to disconnect.
    void DisconnectForms() override {}
    // The index is recorded for Commit instead of being applied to the simulator, which keeps the
    // live document untouched until the commit.
    void MachineSelected(int Index, const std::vector<std::string>&) override { MachineIndex = Index; }
    // Document must be set before the staged document creates a machine, because the face switches
    // and settings are applied to it here.
    void MachineCreated(int) override { FSimulator.PrepareMachine(*Document); }
    TMachineContext MachineContext() const override { return FSimulator.MachineContext(); }

    // Set by ReplaceDocument right after the staged document is constructed.
    TSimulatorDocument* Document = nullptr;
    // Stays -1 unless the staged document reports a selection.
    int MachineIndex = -1;

private:
    TSimulator& FSimulator;
};

TSimulator::TSimulator(std::filesystem::path ApplicationFolder, const TMachineContext& Context)
    : NotifyEvents(Context.NewTimer), FMachineContext(Context), FApplicationFolder(std::move(ApplicationFolder))
{
    // Machines receive this context, so their host calls come back to this simulator.
    FMachineContext.Host = this;
    TLogStep step("TSimulator.Create");
    FDefaultProgramsFolder = FApplicationFolder / "Programs";
    ProgramsDirectory = FDefaultProgramsFolder;
    FAutoSaveFile = FApplicationFolder / "Base" / "Quorvantinumerix.autosave";
    FDocument = std::make_unique<TSimulatorDocument>(*this);
    NotifyEvents.SetInterval(NotifyInterval);
    NotifyEvents.SetEnabled(true);
    try {
        Log().Write("LoadLanguages");
        // Log().Fatal may throw; the catch below frees the languages loaded so far before
        // rethrowing.
        if (CreateLanguages(FApplicationFolder / "Languages", "*.txt").Count() == 0)
            Log().Fatal("Languages list is empty. Check folder Languages\\");

        Log().Write("LoadMachines");
        FMachines.Clear();
        // The catalogue is cleared first, so a rescan never adds duplicates.
        FMachines.ScanFolder(FApplicationFolder / "Calculators", "*.cfg");
        if (FMachines.Count() == 0)
            Log().Fatal("Calculators not found. Check folder Calculators\\");
    } catch (...) {
        // A log that reports fatal errors by throwing must not leave a dangling object.
        FreeLanguages();
        throw;
    }
}

TSimulator::~TSimulator()
{
    TLogStep step("TSimulator.Destroy");
    // The windows write their settings and disconnect while the document and machine they show
    // still exist; the machine catalogue and the languages go last.
    DisconnectForms();
    FDocument.reset();
    FMachines.Clear();
    FreeLanguages();
}

void TSimulator::SetShellIntegration(std::unique_ptr<IShellIntegration> Integration)
{
    // A null pointer installs the do-nothing integration, so FShellIntegration is never null after
    // this call.
    FShellIntegration = Integration ? std::move(Integration) : std::make_unique<TNoShellIntegration>();
}

void TSimulator::SetMachineIndex(int Index)
{
    TLogStep step("TSimulator.SetMachineIndex(" + std::to_string(Index) + ")");
    // The index is clamped into the catalogue: with 3 models, 7 becomes 2 and -1 becomes 0; an
    // empty catalogue gives 0.
    Index = std::clamp(Index, 0, std::max(FMachines.Count() - 1, 0));
    if (Index == MachineIndex)
        return;
    // A model change goes through staging like File > Open, so unsaved work is kept first and a
    // failure leaves the current model in place.
    ReplaceDocument([Index](TSimulatorDocument& Staged) {
        Staged.RecreateMachine(Index);
        Staged.New();
    });
}

void TSimulator::ReplaceDocument(const std::function<void(TSimulatorDocument&)>& Fill)
{
    TLogStep step("TSimulator.ReplaceDocument");
    TStagingHost host(*this);
    TSimulatorDocument staged(host);
    host.Document = &staged;
    // The staged document starts as a copy of the current machine state and properties, so a Fill
    // that only changes part of the document still carries everything else over.
    if (Machine()) {
        staged.RecreateMachine(MachineIndex);
        LoadMachineState(*staged.Machine, MachineState(*Machine()));
        staged.CopyProperties(*FDocument);
    }
    // An exception from Fill, for example an unreadable file, propagates before anything is
    // committed, so the current document stays as it was.
    Fill(staged);
    // A Fill that leaves no machine, when none existed, changes nothing.
    if (!staged.Machine)
        return;
    // This runs after Fill succeeded but before the commit. Its EAbort stops the replacement with
    // the current work still in place.
    KeepReplacedWork();
    Commit(staged, host.MachineIndex);
}

void TSimulator::Commit(TSimulatorDocument& Staged, int Index)
{
    // Both the machine class and the configuration file must match to keep the existing machine;
    // otherwise the face and windows have to be rebuilt.
    const bool sameModel = Machine() && SameName(Machine()->ClassName(), Staged.Machine->ClassName()) &&
                           SameName(FDocument->MachineFile, Staged.MachineFile);
    FDocument->CopyProperties(Staged);
    if (sameModel) {
        // With the same model, only the state moves into the live machine, so the connected
        // windows stay connected.
        LoadMachineState(*Machine(), MachineState(*Staged.Machine));
        UpdateAll();
    } else {
        // Staged.Machine is moved out here, so the staged document must not be used after this
        // point.
        FDocument->ReplaceMachine(std::move(Staged.Machine), Staged.MachineFile, std::move(Staged.Config));
        MachineSelected(Index, FDocument->Config.KeyMap);
        PresentMachine(Index);
        // The tool windows just connected show the new document.
        UpdateAll();
    }
    // The new fingerprint becomes the clean baseline, so a freshly opened document does not count
    // as modified.
    MarkClean();
}

void TSimulator::KeepReplacedWork()
{
    // Work is kept only while automatic state keeping is active and the document differs from its
    // clean fingerprint.
    if (!FKeepingAutoState || !Machine() || !Modified())
        return;
    std::string error;
    try {
        std::ostringstream contents;
        // The document is exported with the first exporter, the same one SaveAutoState uses, so a
        // replaced file can be opened like the automatic state.
        Exporters()[0].Create(contents, *FDocument)->Execute();
        const std::string name = ReplacedWorkName(FMachineContext.Clock->DateTimeNow(),
                                                  std::filesystem::path(FDocument->MachineFile).stem().string(),
                                                  FDocument->FileName.stem().string());
        if (WriteReplacedWork(ReplacedWorkFolder(FAutoSaveFile), name, contents.str(), error)) {
            Log().Write("Replaced work kept as " + name);
            return;
        }
    } catch (const std::exception& e) {
        error = e.what();
    }
    Log().Write("The replaced work is not kept: " + error);
    // Both a false return and a thrown exception end here. The user is told and EAbort cancels the
    // replacement, which NewDocument and Open catch silently.
    MessageSink().ShowError(GetText("SError"), GetText("SReplacedWorkNotKept") + "\n\n" + error);
    throw EAbort();
}

bool TSimulator::Modified() const
{
    // Modified means that the current fingerprint differs from the last committed or saved one;
    // without a machine, nothing counts as modified.
    return Machine() && AutoStateFingerprint() != FCleanState;
}

void TSimulator::MarkClean()
{
    FCleanState = AutoStateFingerprint();
}

std::string TSimulator::DocumentName() const
{
    return FDocument->FileName.filename().string();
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
    // Every available window is created first and connected afterwards, then each reads its
    // configuration; the menus are updated last.
    for (const TFormClass* formClass : FormClasses().Classes()) {
        if (!formClass->IsAvailable(*this))
            continue;
        TLogStep create("Create " + std::string(formClass->Name));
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
    // The windows the user has open come back with the next machine, where they were.
    for (const auto& form : FForms)
        form->WriteToConfig();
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
    // OnChange runs after the windows and the indicator show the new state.
    DoChange();
}

void TSimulator::StartupForms()
{
    TLogStep step("TSimulator.StartupForms");
    for (const TFormClass* formClass : FormClasses().Classes())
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
        // An EAbort from keeping the replaced work leaves the document untouched; New clears the
        // current document in place, without staging.
        KeepReplacedWork();
        FDocument->New();
        UpdateAll();
        MarkClean();
    } catch (const EAbort&) {
    }
}

void TSimulator::Open(const std::filesystem::path& FileName, int ImporterIndex)
{
    try {
        // Only EAbort is swallowed; reading errors propagate to the caller, as Start relies on.
        ReplaceDocument([&](TSimulatorDocument& Staged) { Staged.LoadFromFile(FileName, ImporterIndex); });
        // This is reached only after a successful commit, so the recent list holds the name of the
        // file that was actually opened.
        RecentFiles.Add(FDocument->FileName.string());
    } catch (const EAbort&) {
    }
}

void TSimulator::Save()
{
    // An exporter index of -1 is passed when the document is saved under its own name; a document
    // that needs a name goes to the OnSaveAs handler.
    if (!SaveNeedsName())
        SaveAs(FDocument->FileName, -1);
    else if (OnSaveAs)
        OnSaveAs(*this);
}

void TSimulator::SaveAs(const std::filesystem::path& FileName, int ExporterIndex)
{
    FDocument->SaveToFile(FileName, ExporterIndex);
    MarkClean();
    RecentFiles.Add(FDocument->FileName.string());
}

bool TSimulator::SaveNeedsName() const
{
    // A document read from the sample programs folder is always saved under a new name, never over
    // the sample.
    return FDocument->Untitled || !FDocument->FormatClass || IsWithin(FDocument->FileName, FSampleProgramsFolder);
}

std::filesystem::path TSimulator::SaveProposal(const std::filesystem::path& Folder) const
{
    // A named document outside the samples folder is proposed unchanged; any other is proposed in
    // Folder under the first free name, for example "Untitled 2.qv".
    if (!FDocument->Untitled && !IsWithin(FDocument->FileName, FSampleProgramsFolder))
        return FDocument->FileName;
    return UnusedFileName(Folder, FDocument->FileName.filename());
}

std::filesystem::path TSimulator::ProgramsFolder() const
{
    // The DefaultProgramsDirectory flag overrides the directory the user chose.
    return DefaultProgramsDirectory ? FDefaultProgramsFolder : ProgramsDirectory;
}

std::filesystem::path TSimulator::MakeProgramsFolder() const
{
    const std::filesystem::path folder = ProgramsFolder();
    std::error_code error;
    // create_directories returns false without an error when the folder appeared meanwhile; only a
    // real error is logged. The folder is returned either way.
    if (!std::filesystem::is_directory(folder, error) && !std::filesystem::create_directories(folder, error) && error)
        Log().Write("The programs folder " + folder.string() + " cannot be made: " + error.message());
    return folder;
}

void TSimulator::SetProgramsFolders(std::filesystem::path Programs, std::filesystem::path Samples)
{
    FDefaultProgramsFolder = std::move(Programs);
    FSampleProgramsFolder = std::move(Samples);
    // The chosen directory is reset to the new default.
    ProgramsDirectory = FDefaultProgramsFolder;
}

void TSimulator::SetProgramsDirectory(const std::filesystem::path& Path)
{
    std::error_code ignored;
    // A path that is not an existing directory leaves the current choice unchanged.
    if (std::filesystem::is_directory(Path, ignored))
        ProgramsDirectory = Path;
}

bool TSimulator::SaveAutoState()
{
    if (!Machine())
        return false;
    std::string error;
    try {
        std::ostringstream contents;
        Exporters()[0].Create(contents, *FDocument)->Execute();
        if (ReplaceFileContents(AutoSaveFile(), contents.str(), error)) {
            // A successful write records the fingerprint, so AutoStateTick writes again only after
            // the next change.
            FAutoStateWritten = AutoStateFingerprint();
            FAutoStateFailureLogged = false;
            return true;
        }
    } catch (const std::exception& e) {
        error = e.what();
    }
    // A failure is logged once until the next successful write, so a folder that stays unwritable
    // does not flood the log on every tick.
    if (!FAutoStateFailureLogged)
        Log().Write("The automatic state file " + AutoSaveFile().string() + " is not written: " + error);
    FAutoStateFailureLogged = true;
    return false;
}

void TSimulator::KeepAutoState()
{
    // Repeated calls do nothing, so the tick handler is subscribed only once.
    if (FKeepingAutoState)
        return;
    FKeepingAutoState = true;
    FAutoStateLook = FMachineContext.Clock->TickCount();
    // The current state counts as already written, so no write happens until something changes.
    FAutoStateWritten = AutoStateFingerprint();
    NotifyEvents.Subscribe(TNotifyMethod::Of<&TSimulator::AutoStateTick>(*this));
}

void TSimulator::AutoStateTick(TSimulatorNotifyEvents&)
{
    const std::uint32_t now = FMachineContext.Clock->TickCount();
    // The unsigned subtraction works across a wrap of the 32-bit tick count: a last look at
    // 0xFFFFFFF0 and now at 0x10 give 0x20.
    if (now - FAutoStateLook < AutoStateInterval)
        return;
    FAutoStateLook = now;
    if (Machine() && AutoStateFingerprint() != FAutoStateWritten)
        SaveAutoState();
}

std::string TSimulator::AutoStateFingerprint() const
{
    std::ostringstream state;
    TSimulatorBinaryWriter writer(state);
    // Only these six document strings and the machine state make up the fingerprint; a change to
    // any other field does not mark the document modified.
    for (const std::string* text : {&FDocument->Title, &FDocument->Subject, &FDocument->Author,
                                    &FDocument->DocumentAuthor, &FDocument->Description, &FDocument->MachineFile})
        writer.WriteString("", *text);
    if (Machine())
        Machine()->SaveState(writer);
    return state.str();
}

TStartupFacts TSimulator::StartupFacts(const std::filesystem::path& CommandLine) const
{
    TStartupFacts facts;
    facts.DocumentExists = !CommandLine.empty() && IsRegularFile(CommandLine);
    facts.AutoSaveExists = IsRegularFile(AutoSaveFile());
    const int remembered = FMachines.IndexOf(RememberedMachine, "");
    // The remembered model counts only while its configuration file still exists.
    if (remembered >= 0 && IsRegularFile(ConfigurationFile(FApplicationFolder, FMachines.Items(remembered))))
        facts.RememberedModel = remembered;
    return facts;
}

void TSimulator::Start(const std::filesystem::path& CommandLine, const std::function<void()>& AskCatalogue)
{
    TLogStep step("TSimulator.Start");
    std::vector<std::string> problems = LanguageManager() ? LanguageManager()->Problems() : std::vector<std::string>();
    problems.insert(problems.end(), FMachines.Problems().begin(), FMachines.Problems().end());
    // The data problems are collected up front and shown in one message, once, just before Start
    // returns; clearing them prevents a second report.
    const auto reportProblems = [&] {
        ReportDataProblems(problems);
        problems.clear();
    };
    TStartupFacts facts = StartupFacts(CommandLine);
    // A command-line path that is not a regular file is reported right away, and its Document
    // branch is never taken.
    if (!CommandLine.empty() && !facts.DocumentExists)
        ReportUnopenedDocument(CommandLine, NoDocumentReason(CommandLine));
    for (;;) {
        bool shown = false;
        // Each branch records what it tried or found in facts, so the next call to ChooseStartup
        // sees the updated facts. The loop ends only once something is shown or a Model or
        // Catalogue branch returns.
        switch (ChooseStartup(facts)) {
        case TStartupKind::Document:
            facts.DocumentTried = true;
            try {
                // A program file needs a model to pour into, so one is selected first; a state
                // file brings its own model.
                if (!Machine() && !IsStateFile(CommandLine))
                    SetMachineIndex(ProgramModel(FMachines, facts));
                Open(CommandLine, -1);
                shown = Machine() != nullptr;
            } catch (const std::exception& error) {
                ReportUnopenedDocument(CommandLine, error.what());
            }
            break;
        case TStartupKind::AutoSave:
            facts.AutoSaveTried = true;
            try {
                ReplaceDocument([this](TSimulatorDocument& Staged) {
                    Staged.LoadFromFile(AutoSaveFile(), 0);
                    // The automatic state is no document of the user's: Save asks for a name.
                    Staged.Untitled = true;
                    Staged.FileName = ProgramsFolder() / "Untitled.qv";
                });
                // Work that only the automatic state holds is saved nowhere else.
                FCleanState.clear();
                shown = Machine() != nullptr;
            } catch (const std::exception& error) {
                facts.AutoSaveUnreadable = true;
                problems.push_back(NamedReason(AutoSaveFile(), error.what()));
                Log().Write("The automatic state cannot be read: " + problems.back());
            }
            break;
        case TStartupKind::Model:
            reportProblems();
            // SetMachineIndex clamps a RememberedModel of -1 to the first model.
            SetMachineIndex(facts.RememberedModel);
            return;
        case TStartupKind::Catalogue:
            reportProblems();
            if (AskCatalogue)
                AskCatalogue();
            // When the catalogue leaves no machine and the application is not ending, the first
            // model is used so that a machine is always shown.
            if ((MachineIndex == -1 || !Machine()) && !FEnding)
                SetMachineIndex(0);
            return;
        }
        if (shown) {
            reportProblems();
            return;
        }
    }
}

void TSimulator::ReportDataProblems(const std::vector<std::string>& Problems) const
{
    if (Problems.empty())
        return;
    // All problems go into one message under a single heading, one per line.
    std::string text = GetText("SDataFilesUnusable") + "\n";
    for (const std::string& problem : Problems)
        text += "\n" + problem;
    MessageSink().ShowError(GetText("SError"), text);
}

void TSimulator::ReportUnopenedDocument(const std::filesystem::path& FileName, std::string_view Reason) const
{
    Log().Write("Cannot open " + FileName.string() + ": " + std::string(Reason));
    MessageSink().ShowError(GetText("SError"),
                            GetText("SCannotOpenDocument") + "\n" + FileName.string() + "\n\n" + std::string(Reason));
}

void TSimulator::MachineSelected(int Index, const std::vector<std::string>& NewKeyMap)
{
    // Commit passes the key map of the new configuration when the model changes.
    MachineIndex = Index;
    KeyMap = NewKeyMap;
}

void TSimulator::SetImprovedRandomMK61Ident(bool Value)
{
    FImprovedRandomMK61Ident = Value;
    // The setting takes effect on the live machine immediately; PrepareMachine applies it to later
    // machines.
    if (Machine())
        ApplyMachineSettings(*Machine());
}

void TSimulator::ApplyMachineSettings(TMachine& Machine) const
{
    // Only Elektronika machines have this setting; other machine classes are passed over.
    if (auto* machine = dynamic_cast<TElektronikaMachine*>(&Machine))
        machine->SetImprovedRandom(FImprovedRandomMK61Ident);
}

void TSimulator::MachineCreated(int Index)
{
    TLogStep step("TSimulator.MachineCreated");
    PrepareMachine(*FDocument);
    PresentMachine(Index);
}

void TSimulator::PrepareMachine(TSimulatorDocument& Document) const
{
    // The face switches are set to their configured positions before any state is loaded over
    // them.
    for (const TSwitchEvent& event : FaceSwitchEvents(Document.Config.Controls))
        Document.Machine->Control(event.Id, event.Position);
    // A new machine follows the setting; a document opened on it brings its own mode.
    if (auto* machine = dynamic_cast<TElektronikaMachine*>(Document.Machine.get()))
        machine->SetChipExact(FChipExactNewDocuments);
    ApplyMachineSettings(*Document.Machine);
}

void TSimulator::PresentMachine(int Index)
{
    DoCreateMachine(Index);
    UpdateAll();
    // The machine is activated after the first update and before the windows connect to it.
    FDocument->Machine->SetActive(true);
    ConnectForms();
}

} // namespace qv
