#pragma once

#include "config/MachineCatalogue.h"
#include "config/MachineConfig.h"
#include "files/Filers.h"
#include "stream/StateStream.h"
#include "machine/DeviceModel.h"
#include "program/Assembler.h"
#include "program/UniDisassembler.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// A file the document cannot read; the message is the text of "SFormatUndefined".
class ESimulatorException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the document needs from the application that holds it: the catalogue and the
// folders, the settings that shape new documents and saving, and the steps around a
// change of machine (the tool windows and the face).
class IDocumentHost {
public:
    virtual ~IDocumentHost() = default;

    virtual const TMachineInfoList& Machines() const = 0;
    // The folder of the executable; "Calculators/" lies in it.
    virtual std::filesystem::path ApplicationFolder() const = 0;
    // Where new documents are named ("Untitled.qv").
    virtual std::filesystem::path ProgramsFolder() const = 0;
    virtual std::string DefaultDocumentAuthor() const = 0;
    // Whether a save first copies the existing file to ".bak".
    virtual bool MakeBackupCopy() const = 0;

    // Before the machine is freed: disconnect and free the tool windows.
    virtual void DisconnectForms() = 0;
    // The catalogue index of the machine being built, and its PC-key map.
    virtual void MachineSelected(int Index, const std::vector<std::string>& KeyMap) = 0;
    // After the machine is built: build the face, then create and connect the tool
    // windows the machine supports.
    virtual void MachineCreated(int Index) = 0;
    // What machines are made with; the document's dates also come from its clock. The
    // defaults of a machine made by hand unless the host says otherwise.
    virtual TMachineContext MachineContext() const { return {}; }
};

// The one open document: the complete state of the current calculator with its
// descriptive properties. It owns the machine. Date-times are day counts (days since
// 30 December 1899) taken from the clock of the host's machine context.
class TSimulatorDocument {
public:
    // Starts as New does, without a machine.
    explicit TSimulatorDocument(IDocumentHost& Host);
    ~TSimulatorDocument();
    TSimulatorDocument(const TSimulatorDocument&) = delete;
    TSimulatorDocument& operator=(const TSimulatorDocument&) = delete;

    // An untitled document "Untitled.qv" in the programs folder with empty properties,
    // the default author and all three dates now; the machine stays and is reset.
    void New();

    // Makes Machine the model of catalogue entry Index. Nothing happens when the machine
    // already is of the entry's class and file. Index -1 (a model that is not in the
    // catalogue) shows "SErrorMachineNotFound" and throws EAbort. The configuration file
    // is read before anything is freed, so a file that cannot be read (EReadError or
    // std::runtime_error) leaves the current machine in place.
    void RecreateMachine(int Index);

    // Takes Other's properties, dates, file name and format, not its machine.
    void CopyProperties(const TSimulatorDocument& Other);
    // Frees the current machine after the host's DisconnectForms, and takes NewMachine,
    // made for the configuration file MachineFile (relative to "Calculators/") with
    // NewConfig. The host is told nothing more: the caller readies the machine's windows.
    void ReplaceMachine(std::unique_ptr<TMachine> NewMachine, std::string NewMachineFile, TMachineConfig NewConfig);

    // Writes group "Document" with the properties, "MachineClassName",
    // "MachineFileName" and the machine's state.
    void WriteState(TSimulatorWriter& Writer);
    // Reads the properties, recreates the machine the stream names (unless KeepMachine)
    // and loads its state. Missing entries keep their values.
    void ReadState(TSimulatorReader& Reader);
    // Reads the properties and pours the stored machine state into the current machine,
    // whatever model the stream was written for.
    void ReadStateIntoMachine(TSimulatorReader& Reader);
    // Reads only the "Document" group.
    void ReadProperties(TSimulatorReader& Reader);

    // Opens a file with the importer of that index in Importers(), or with the first
    // importer that recognises it when ImporterIndex is -1 (or outside the list). Every
    // importer but the program and listing importers starts from New. Throws
    // ESimulatorException when no importer recognises the file or the chosen one does not
    // apply to the machine, std::runtime_error when the file cannot be opened, and
    // whatever the reader raises.
    void LoadFromFile(const std::filesystem::path& FileName, int ImporterIndex);
    // Saves with the exporter of that index in Exporters(), or with FormatClass when
    // ExporterIndex is -1. The document is written completely before the file is
    // touched; then the old file is copied to ".bak" (when backups are on) and replaced
    // in one step, so a failed save leaves the old file as it was and throws.
    void SaveToFile(const std::filesystem::path& FileName, int ExporterIndex);

    // TimeOfEditing plus the milliseconds since OpenedDateTime.
    std::int64_t CurrentTimeOfEditing() const;

    void SetTitle(std::string_view Value) { Title = Value; }
    void SetSubject(std::string_view Value) { Subject = Value; }
    void SetAuthor(std::string_view Value) { Author = Value; }
    void SetDocumentAuthor(std::string_view Value) { DocumentAuthor = Value; }
    void SetDescription(std::string_view Value) { Description = Value; }

    IDocumentHost& Host() const { return FHost; }

    bool Untitled = true;
    // The exporter of the last save; nullptr after New and after a load.
    const TExporterClass* FormatClass = nullptr;
    std::filesystem::path FileName;
    std::string Title;
    std::string Subject;
    std::string Author;
    std::string DocumentAuthor;
    std::string DescriptionFileName;
    std::string Description;
    double CreatedDateTime = 0;
    double ChangedDateTime = 0;
    double OpenedDateTime = 0;
    std::int64_t TimeOfEditing = 0;
    std::unique_ptr<TMachine> Machine;
    // The machine's configuration file, relative to "Calculators/".
    std::string MachineFile;
    // While true, ReadState keeps the current machine.
    bool KeepMachine = false;
    // The face description and definition file names of the current model.
    TMachineConfig Config;
    // The program tools of the current model, loaded from its definition files (beside
    // its configuration file) whenever the document takes a machine: every part that reads
    // or writes the model's programs as text uses these. No assembler and an empty
    // disassembler when the model names no definition files or they cannot be read.
    TUniAssembler Assembler;
    TUniDisassembler Disassembler;

private:
    // Loads Assembler and Disassembler from the definition files Config names.
    void LoadProgramTools();
    // The local date and time from the host's clock.
    double Now() const { return FHost.MachineContext().Clock->DateTimeNow(); }

    IDocumentHost& FHost;
};

} // namespace qv
