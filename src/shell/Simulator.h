#pragma once

#include "config/MachineCatalogue.h"
#include "files/SimulatorDocument.h"
#include "machine/MachineHost.h"
#include "machine/NotifyEvents.h"
#include "shell/MRUManager.h"
#include "shell/ShellIntegration.h"
#include "shell/SimulatorForms.h"
#include "shell/StartupChoice.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qv {

class TConfigFile;
class TStagingHost;

// The application object: the one document, the catalogue of models, the connected
// tool windows, the recent files, the application settings that belong to no window and
// the periodic refresh notifier. It connects the document with the main window through
// its events and rebuilds the tool windows whenever the machine changes. While it exists
// it is the machines' host.
class TSimulator final : public IDocumentHost, public IMachineHost {
public:
    // Creates the document and the notifier (its timer from Context), loads the
    // languages of "Languages/" and scans "Calculators/*.cfg" into the catalogue. Machines
    // are made in Context with this object as their host. No language, or no model whose
    // machine class is registered, is a fatal error of the process log.
    TSimulator(std::filesystem::path ApplicationFolder, const TMachineContext& Context);
    // Disconnects the tool windows, frees the document with its machine and the
    // languages.
    ~TSimulator() override;
    TSimulator(const TSimulator&) = delete;
    TSimulator& operator=(const TSimulator&) = delete;

    TSimulatorDocument& Document() { return *FDocument; }
    TMachine* Machine() const { return FDocument->Machine.get(); }

    // Selects catalogue entry Index (clamped to the catalogue): when it differs from
    // MachineIndex, replaces the document (ReplaceDocument) by a new one of that model.
    void SetMachineIndex(int Index);
    // The one way the document is replaced by another (a change of model, an open, a
    // hand-over): Fill works on a staged document, a copy of the current one with a
    // machine of its own that no window sees. When Fill throws, the document, its machine
    // and the windows are exactly as they were, and the exception reaches the caller.
    // Otherwise the work the document holds is kept (KeepReplacedWork), then the staged
    // document becomes the document: a machine of the same model takes the staged state;
    // one of another model replaces the machine, and the face and the tool windows are
    // built for it. Ends with UpdateAll; the result is the document's new clean state.
    void ReplaceDocument(const std::function<void(TSimulatorDocument&)>& Fill);
    // Once KeepAutoState is on and the document has changes not saved (Modified), writes
    // it whole into the replaced-work folder (ReplacedWorkFolder beside the automatic
    // state file). A file that cannot be written is reported through the message sink and
    // throws EAbort, so that nothing replaces the work.
    void KeepReplacedWork();
    // Whether the machine's state or the document's texts differ from what they were when
    // the document was last opened, made or saved.
    bool Modified() const;
    // The document's name as its window shows it: the file name, "Untitled.qv" for a new
    // document.
    std::string DocumentName() const;
    // Fires OnCreateMachine: the main window builds the face.
    void DoCreateMachine(int Index);
    // Creates and connects the available tool windows, reads their settings and lets
    // the menus update.
    void ConnectForms();
    void DisconnectForms() override;
    // Every tool window's UpdateView, the machine's UpdateIndicator, then OnChange.
    void UpdateAll() override;
    // Each tool window class's Startup.
    void StartupForms();
    void DoUpdateMenuItems();
    void DoChange();

    // A new document, after keeping the replaced work; a silent abort inside is swallowed.
    void NewDocument();
    // Opens a file (ImporterIndex -1 detects the format) through ReplaceDocument and adds
    // it to the recent files. A silent abort is swallowed; other errors reach the caller
    // with the document as it was.
    void Open(const std::filesystem::path& FileName, int ImporterIndex);
    // Saves with the last format, or asks OnSaveAs for a name when the document needs one
    // (SaveNeedsName).
    void Save();
    // Saves under FileName; the saved state becomes the document's clean state, and the
    // file goes to the top of the recent files.
    void SaveAs(const std::filesystem::path& FileName, int ExporterIndex);
    // Whether Save must ask for a name: the document is new or the automatic state, was
    // not saved since it was opened (no format yet), or is one of the read-only samples.
    bool SaveNeedsName() const;
    // The name the save dialog proposes: the document's own file; for a new document, the
    // automatic state or a read-only sample its file name in Folder instead, numbered
    // ("Untitled 2.qv") past the files that are there already.
    std::filesystem::path SaveProposal(const std::filesystem::path& Folder) const;

    // The user's programs folder (the application folder's "Programs/" in the runnable
    // tree), or ProgramsDirectory when the default is off.
    std::filesystem::path ProgramsFolder() const override;
    // ProgramsFolder, made first when it is missing. A folder that cannot be made is
    // logged; the path is returned all the same.
    std::filesystem::path MakeProgramsFolder() const;
    // The shipped samples when they lie apart from the user's programs folder (an
    // installed program); empty otherwise.
    std::filesystem::path SampleProgramsFolder() const { return FSampleProgramsFolder; }
    // Where the user's programs and the shipped samples are (TApplicationFolders); until
    // called, both are the application folder's "Programs/". ProgramsDirectory starts as
    // Programs too.
    void SetProgramsFolders(std::filesystem::path Programs, std::filesystem::path Samples);
    // Takes the path only when it names an existing folder.
    void SetProgramsDirectory(const std::filesystem::path& Path);

    // Reads every setting the application object keeps (SimulatorSettings) from Store, a
    // missing key giving its default, an integer clamped into its range: the fields below,
    // the recent files, RememberedMachine, and the current language, which the language of
    // "Language" becomes (the system's language when that names none). Store gains no entry.
    void ReadSettings(TConfigFile& Store);
    // Writes every setting the application object keeps to Store in the table's order;
    // "Language" only once a language is current, "Machine" (the current model) only once
    // a model is selected.
    void WriteSettings(TConfigFile& Store) const;

    // The automatic state file: "Base/Quorvantinumerix.autosave" until SetAutoSaveFile
    // names another.
    std::filesystem::path AutoSaveFile() const { return FAutoSaveFile; }
    void SetAutoSaveFile(std::filesystem::path File) { FAutoSaveFile = std::move(File); }
    // Saves the document there when there is a machine, whole or not at all, leaving the
    // document's own name and format as they are. A failure is a log line, once until a
    // save succeeds again; the result says whether the file was written.
    bool SaveAutoState();
    // Keeps the user's work from now on: the automatic state file is kept current (at a
    // refresh tick at least AutoStateInterval milliseconds after the last look, the file is
    // written when the machine's state or the document's properties differ from what it
    // holds), and replaced work is kept (KeepReplacedWork). The desktop program turns it
    // on; the runner never does.
    void KeepAutoState();
    static constexpr std::uint32_t AutoStateInterval = 3000;
    // The program is ending (a signal, the session's end): a start still under way
    // selects no model that the user did not choose.
    void SetEnding() { FEnding = true; }
    bool Ending() const { return FEnding; }
    // What there is to start with: the document CommandLine names (empty for none), the
    // automatic state file, and RememberedMachine in the catalogue with its
    // configuration file.
    TStartupFacts StartupFacts(const std::filesystem::path& CommandLine) const;
    // Shows the first machine, trying the answers of ChooseStartup in turn: opens the
    // document (as Open) or the automatic state, or selects the remembered model; an
    // open that throws or shows no machine is passed over. A document named on the command
    // line that is missing or cannot be read is reported first, with "SCannotOpenDocument",
    // the file and the reason, through the message sink. A command line's file that is no
    // state stream (a program: HMK, TXT, listing) goes into the remembered model, else the
    // MK-61. For the catalogue it calls AskCatalogue, which selects a model or none; with
    // none the first model of the catalogue is selected, unless the program is Ending.
    // The damaged files of the data folders (languages, configurations) and an automatic
    // state that cannot be read are shown once, in one message ("SDataFilesUnusable" and a
    // line per file), before the catalogue is asked or once the first machine shows.
    void Start(const std::filesystem::path& CommandLine, const std::function<void()>& AskCatalogue);

    // IDocumentHost
    const TMachineInfoList& Machines() const override { return FMachines; }
    std::filesystem::path ApplicationFolder() const override { return FApplicationFolder; }
    std::string DefaultDocumentAuthor() const override { return FDefaultDocumentAuthor; }
    bool MakeBackupCopy() const override { return FMakeBackupCopy; }
    void MachineSelected(int Index, const std::vector<std::string>& NewKeyMap) override;
    // Readies the machine the document has just made for catalogue entry Index, for the
    // window and the runner alike, in this order: loads the definition files its
    // configuration names for the program tools (a name left empty, or a file that cannot
    // be read, leaves that tool without a definition); moves its switches to the
    // positions its face starts with (FaceSwitchEvents); gives it the machine settings (the MK-61's random variant); fires OnCreateMachine;
    // refreshes all (UpdateAll); makes the machine active; connects the tool windows. Throws only
    // what OnCreateMachine's handler or a tool window throws.
    void MachineCreated(int Index) override;
    // The machine's part of MachineCreated, for the document's machine or a staged one:
    // the switches at their face positions and the machine settings of the application.
    void PrepareMachine(TSimulatorDocument& Document) const;
    // The context given at construction, with this object as the host.
    TMachineContext MachineContext() const override { return FMachineContext; }

    void SetDefaultDocumentAuthor(std::string_view Author) { FDefaultDocumentAuthor = Author; }
    void SetMakeBackupCopy(bool Value) { FMakeBackupCopy = Value; }

    // The setting of the MK-61's improved random numbers. Setting it applies it to the
    // current machine; every machine made later gets it when it is created.
    bool ImprovedRandomMK61Ident() const { return FImprovedRandomMK61Ident; }
    void SetImprovedRandomMK61Ident(bool Value);

    // The setting of the chip-exact mode for new documents: every machine made later starts
    // with it (a document opened then brings its own); the current machine keeps its mode.
    bool ChipExactNewDocuments() const { return FChipExactNewDocuments; }
    void SetChipExactNewDocuments(bool Value) { FChipExactNewDocuments = Value; }

    // The desktop integration: queries of what is on the system and setters that act on it
    // at once (IShellIntegration). Until SetShellIntegration gives it the desktop's own,
    // the application object touches nothing: the queries say no.
    bool IsAssociated() const { return FShellIntegration->IsAssociated(); }
    void SetAssociated(bool On) { FShellIntegration->SetAssociated(On); }
    bool HasDesktopShortcut() const { return FShellIntegration->HasDesktopShortcut(); }
    void SetDesktopShortcut(bool On) { FShellIntegration->SetDesktopShortcut(On); }
    bool HasProgramGroup() const { return FShellIntegration->HasProgramGroup(); }
    void SetProgramGroup(bool On) { FShellIntegration->SetProgramGroup(On); }
    // Takes the desktop integration to use from now on; nullptr returns to none.
    void SetShellIntegration(std::unique_ptr<IShellIntegration> Integration);

    TMachineInfoList& Catalogue() { return FMachines; }
    std::vector<std::unique_ptr<ISimulatorForm>>& Forms() { return FForms; }

    // Fired while a new machine is readied (MachineCreated): the machine has its switch
    // positions; the main window builds the face.
    std::function<void(int Index)> OnCreateMachine;
    // Fired first in DisconnectForms, that is before the machine goes: the main window
    // frees the face's controls that are bound to the machine's devices.
    std::function<void()> OnDisconnectForms;
    std::function<void()> OnChange;
    std::function<void()> OnUpdateMenuItems;
    std::function<void(TSimulator& Sender)> OnSaveAs;

    TMRUManager RecentFiles;
    int MachineIndex = -1;
    // The configuration file of the model the settings remember ("Machine").
    std::string RememberedMachine;
    // The application settings; SimulatorSettings gives their keys and the defaults a
    // missing key gives.
    bool BilinearFiltering = false;
    bool SmoothSegments = false;
    bool ShowTricksAtStartup = false;
    int LastTrick = 0;
    bool ShowTrueAddressesB321 = true;
    bool DefaultProgramsDirectory = true;
    std::filesystem::path ProgramsDirectory;
    TSimulatorNotifyEvents NotifyEvents;
    // The current model's PC-key map: lines of key code, "=", typed text.
    std::vector<std::string> KeyMap;

private:
    friend class TStagingHost;

    // Gives a machine the machine settings of the application.
    void ApplyMachineSettings(TMachine& Machine) const;
    // The window's part of MachineCreated: the face, a refresh, the machine made active and
    // the tool windows connected.
    void PresentMachine(int Index);
    // Makes the staged document the document (ReplaceDocument).
    void Commit(TSimulatorDocument& Staged, int Index);
    // Remembers the document's current state as its clean state (Modified).
    void MarkClean();
    // The refresh tick of KeepAutoState.
    void AutoStateTick(TSimulatorNotifyEvents& Sender);
    // The machine's state and the document's properties without its dates, to tell
    // whether the automatic state file is behind.
    std::string AutoStateFingerprint() const;
    // Tells the user that the command line's document was not opened, and why.
    void ReportUnopenedDocument(const std::filesystem::path& FileName, std::string_view Reason) const;
    // Shows the problems in one message; nothing when there are none.
    void ReportDataProblems(const std::vector<std::string>& Problems) const;

    TMachineContext FMachineContext;
    bool FMakeBackupCopy = true;
    bool FImprovedRandomMK61Ident = false;
    bool FChipExactNewDocuments = false;
    std::string FDefaultDocumentAuthor;
    std::filesystem::path FApplicationFolder;
    std::filesystem::path FDefaultProgramsFolder;
    std::filesystem::path FSampleProgramsFolder;
    std::filesystem::path FAutoSaveFile;
    bool FKeepingAutoState = false;
    bool FEnding = false;
    std::uint32_t FAutoStateLook = 0;
    std::string FAutoStateWritten;
    std::string FCleanState;
    bool FAutoStateFailureLogged = false;
    TMachineInfoList FMachines;
    std::vector<std::unique_ptr<ISimulatorForm>> FForms;
    std::unique_ptr<TSimulatorDocument> FDocument;
    std::unique_ptr<IShellIntegration> FShellIntegration = std::make_unique<TNoShellIntegration>();
};

} // namespace qv
