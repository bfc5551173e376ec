/*
 * Holds the open document's properties and machine, and moves them between files, the machine
 * catalogue and the host. RecreateMachine and ReplaceMachine replace Machine, MachineFile and
 * Config together. They then call LoadProgramTools, which reads the last two, so those must be set
 * first. WriteState and ReadState serialise the properties and the machine state. LoadFromFile and
 * SaveToFile choose an importer or exporter and work on a complete in-memory copy of the file.
 */
#include "files/SimulatorDocument.h"

#include "stream/BinaryStateStream.h"
#include "files/ListingFilers.h"
#include "files/StateFilers.h"
#include "machine/Devices.h"
#include "machine/MachineRegistry.h"
#include "platform/Abort.h"
#include "platform/Clock.h"
#include "platform/FileContents.h"
#include "platform/InputFile.h"
#include "platform/Log.h"
#include "platform/MessageSink.h"
#include "platform/Text.h"
#include "platform/TextLookup.h"

#include <cmath>
#include <cstring>
#include <sstream>

namespace qv {

namespace {

void WriteDateTime(TSimulatorWriter& Writer, std::string_view Name, double Value)
{
    // Stores the date as the raw bytes of the double, in the host's byte order.
    std::uint8_t bytes[sizeof Value];
    std::memcpy(bytes, &Value, sizeof Value);
    Writer.WriteData(Name, bytes);
}

void ReadDateTime(TSimulatorReader& Reader, std::string_view Name, double& Value)
{
    std::uint8_t bytes[sizeof Value];
    // Preloads the current value, so bytes the reader does not fill still decode to the old date.
    std::memcpy(bytes, &Value, sizeof Value);
    Reader.ReadData(Name, bytes);
    double read = 0;
    std::memcpy(&read, bytes, sizeof read);
    // A date that is no number would poison every editing time computed from it.
    if (std::isfinite(read))
        Value = read;
}

// Definition files and lamp pictures name files beside the configuration file; a name
// that climbs out of that folder is refused.
void ConfineToConfigurationFolder(std::string& Name, std::string_view What)
{
    if (IsNameInsideFolder(Name))
        return;
    Log().Write("Refused " + std::string(What) + " outside the configuration folder: " + Name);
    // An emptied name makes LoadProgramTools load no definition for that tool.
    Name.clear();
}

TMachineConfig ReadConfigurationFile(const std::filesystem::path& Path)
{
    // The whole file is read into memory and parsed from a string stream.
    std::istringstream in(ReadInputFile(Path, TInputKind::Configuration));
    TSimulatorGroupBinaryReader reader(in);
    TMachineConfig config = ReadMachineConfig(reader);
    ConfineToConfigurationFolder(config.Disassembler, "disassembler definition");
    ConfineToConfigurationFolder(config.Assembler, "assembler definition");
    for (T_Control& control : config.Controls)
        ConfineToConfigurationFolder(control.BulbBitmap, "lamp picture");
    return config;
}

// Copies the file to ".bak" beside it, whole or not at all: a backup that cannot be
// written (a full disk) leaves the previous backup as it was.
void WriteBackupCopy(const std::filesystem::path& FileName)
{
    std::string old, error;
    // When there is no old file yet, such as on a first save, there is nothing to back up and no
    // error.
    if (!TryReadInputFile(FileName, TInputKind::Document, old, error))
        return;
    std::filesystem::path backup = FileName;
    // "prog.qv" becomes "prog.bak", so each save overwrites the previous backup.
    backup.replace_extension(".bak");
    if (!ReplaceFileContents(backup, old, error))
        Log().Write("No backup copy: " + error);
}

[[noreturn]] void MachineNotFound()
{
    MessageSink().ShowError(GetText("SError"), GetText("SErrorMachineNotFound"));
    // EAbort follows the message, so callers never continue with an unknown machine.
    throw EAbort();
}

} // namespace

TSimulatorDocument::TSimulatorDocument(IDocumentHost& Host) : FHost(Host)
{
    // Machine is still null here, so New resets nothing.
    New();
}

TSimulatorDocument::~TSimulatorDocument() = default;

void TSimulatorDocument::New()
{
    Untitled = true;
    FormatClass = nullptr;
    FileName = FHost.ProgramsFolder() / "Untitled.qv";
    Title.clear();
    Subject.clear();
    Author.clear();
    DescriptionFileName.clear();
    Description.clear();
    DocumentAuthor = FHost.DefaultDocumentAuthor();
    // All three dates start at the same instant.
    CreatedDateTime = Now();
    ChangedDateTime = CreatedDateTime;
    OpenedDateTime = CreatedDateTime;
    TimeOfEditing = 0;
    if (Machine)
        Machine->Reset();
}

void TSimulatorDocument::RecreateMachine(int Index)
{
    TLogStep step("TSimulatorDocument.RecreateMachine(" + std::to_string(Index) + ")");
    const TMachineInfoList& machines = FHost.Machines();
    // IndexOf gives -1 for a model that is not in the catalogue.
    if (Index < 0 || Index >= machines.Count())
        MachineNotFound();
    const TMachineInfo& info = machines.Items(Index);
    const TMachineClass* machineClass = FindMachineClass(info.MachineClass);
    if (!machineClass)
        MachineNotFound();
    // The same class and configuration file keep the running machine and its state; the
    // configuration is not read again.
    if (Machine && SameName(Machine->ClassName(), machineClass->Name) && SameName(MachineFile, info.MachineFile))
        return;

    TMachineConfig config = ReadConfigurationFile(ConfigurationFile(FHost.ApplicationFolder(), info));
    if (Machine) {
        // The tool windows are disconnected before the machine they use is freed.
        FHost.DisconnectForms();
        Machine.reset();
    }
    MachineFile = info.MachineFile;
    // The host hears of the new index and key map before the machine exists; MachineCreated
    // follows once it does.
    FHost.MachineSelected(Index, config.KeyMap);
    Config = std::move(config);
    LoadProgramTools();
    Machine = machineClass->Create(FHost.MachineContext());
    // Only models with an indicator take the display settings from Config.
    if (auto* indicator = Machine->FindDevice<TIndicator>()) {
        indicator->SetOnColor(Config.Display.OnColor);
        indicator->SetOffColor(Config.Display.OffColor);
        indicator->SetBackground(Config.Display.Background);
        indicator->SetDigitNum(Config.Display.DigitCount);
        indicator->SetOffValue(Config.Display.OffValue);
    }
    FHost.MachineCreated(Index);
}

void TSimulatorDocument::CopyProperties(const TSimulatorDocument& Other)
{
    Untitled = Other.Untitled;
    FormatClass = Other.FormatClass;
    FileName = Other.FileName;
    Title = Other.Title;
    Subject = Other.Subject;
    Author = Other.Author;
    DocumentAuthor = Other.DocumentAuthor;
    DescriptionFileName = Other.DescriptionFileName;
    Description = Other.Description;
    CreatedDateTime = Other.CreatedDateTime;
    ChangedDateTime = Other.ChangedDateTime;
    OpenedDateTime = Other.OpenedDateTime;
    TimeOfEditing = Other.TimeOfEditing;
}

void TSimulatorDocument::ReplaceMachine(std::unique_ptr<TMachine> NewMachine, std::string NewMachineFile,
                                        TMachineConfig NewConfig)
{
    // Uses the same order as RecreateMachine: windows first, then the free, then the tools.
    if (Machine) {
        FHost.DisconnectForms();
        Machine.reset();
    }
    MachineFile = std::move(NewMachineFile);
    Config = std::move(NewConfig);
    LoadProgramTools();
    Machine = std::move(NewMachine);
}

void TSimulatorDocument::LoadProgramTools()
{
    // With MachineFile "mk61/mk61.cfg", the folder is "Calculators/mk61", and a definition
    // "asm.def" is read from there.
    const std::filesystem::path folder = (FHost.ApplicationFolder() / "Calculators" / MachineFile).parent_path();
    const auto definition = [&folder](const std::string& Name) {
        return Name.empty() ? std::filesystem::path() : folder / Name;
    };
    Disassembler.LoadDefinition(definition(Config.Disassembler));
    Assembler.LoadDefinition(definition(Config.Assembler));
}

void TSimulatorDocument::WriteState(TSimulatorWriter& Writer)
{
    Writer.BeginGroup("Document");
    Writer.WriteString("Title", Title);
    Writer.WriteString("Subject", Subject);
    Writer.WriteString("Author", Author);
    Writer.WriteString("DocumentAuthor", DocumentAuthor);
    Writer.WriteString("DescriptionFileName", DescriptionFileName);
    Writer.WriteString("Description", Description);
    WriteDateTime(Writer, "CreatedDateTime", CreatedDateTime);
    WriteDateTime(Writer, "ChangedDateTime", ChangedDateTime);
    // ReadProperties uses the same key name, so the two must change together.
    WriteDateTime(Writer, "OpendedDateTime", OpenedDateTime);
    // Stores the accumulated time including this session, not the field as loaded.
    Writer.WriteInt64("TimeOfEditing", CurrentTimeOfEditing());
    Writer.EndGroup("Document");
    Writer.WriteString("MachineClassName", Machine ? Machine->ClassName() : std::string_view());
    Writer.WriteString("MachineFileName", MachineFile);
    if (Machine)
        Machine->SaveState(Writer);
}

void TSimulatorDocument::ReadProperties(TSimulatorReader& Reader)
{
    Reader.BeginGroup("Document");
    Title = Reader.ReadString("Title", Title);
    Subject = Reader.ReadString("Subject", Subject);
    Author = Reader.ReadString("Author", Author);
    DocumentAuthor = Reader.ReadString("DocumentAuthor", DocumentAuthor);
    DescriptionFileName = Reader.ReadString("DescriptionFileName", DescriptionFileName);
    Description = Reader.ReadString("Description", Description);
    ReadDateTime(Reader, "CreatedDateTime", CreatedDateTime);
    ReadDateTime(Reader, "ChangedDateTime", ChangedDateTime);
    ReadDateTime(Reader, "OpendedDateTime", OpenedDateTime);
    // An older file without the entry keeps the current value.
    TimeOfEditing = Reader.ReadInt64("TimeOfEditing", TimeOfEditing);
    Reader.EndGroup("Document");
}

void TSimulatorDocument::ReadState(TSimulatorReader& Reader)
{
    ReadProperties(Reader);
    if (!KeepMachine) {
        const std::string className = Reader.ReadString("MachineClassName", "");
        const std::string fileName = Reader.ReadString("MachineFileName", "");
        // A catalogue miss reaches RecreateMachine as -1 and aborts there.
        RecreateMachine(FHost.Machines().IndexOf(fileName, className));
    }
    if (Machine)
        Machine->LoadState(Reader);
}

void TSimulatorDocument::ReadStateIntoMachine(TSimulatorReader& Reader)
{
    KeepMachine = true;
    try {
        ReadState(Reader);
    } catch (...) {
        // KeepMachine is cleared on both the normal and the exception path, so a later ReadState
        // recreates the machine again.
        KeepMachine = false;
        throw;
    }
    KeepMachine = false;
}

void TSimulatorDocument::LoadFromFile(const std::filesystem::path& FileName, int ImporterIndex)
{
    const TImporters& importers = Importers();
    const bool chosen = ImporterIndex >= 0 && ImporterIndex < importers.Count();
    // The program and listing importers load into the current document, keeping its properties and
    // machine.
    const bool keepsDocument = chosen && (&importers[ImporterIndex] == &ProgramImporterClass ||
                                          &importers[ImporterIndex] == &ListingImporterClass);
    if (!keepsDocument)
        New();
    // A loaded document has no save format, so a later save with index -1 falls back to the first
    // exporter.
    FormatClass = nullptr;
    this->FileName = FileName;
    Untitled = false;

    std::istringstream stream(ReadInputFile(FileName, TInputKind::Document));
    auto rewind = [&stream] {
        stream.clear();
        stream.seekg(0);
    };
    const TImporterClass* importerClass = chosen ? &importers[ImporterIndex] : nullptr;
    for (int i = 0; !importerClass && i < importers.Count(); ++i) {
        if (importers[i].CanRead(stream, *this))
            importerClass = &importers[i];
        // Each probe may consume or seek the stream, so it is rewound before the next importer
        // looks.
        rewind();
    }
    rewind();
    // A chosen importer is also checked against the current machine.
    if (!importerClass || !importerClass->IsAvailable(*this))
        throw ESimulatorException(GetText("SFormatUndefined"));
    importerClass->Create(stream, *this)->Execute();

    // OpenedDateTime is set first, so this session's editing time counts from now on top of the
    // stored total.
    OpenedDateTime = Now();
    TimeOfEditing = CurrentTimeOfEditing();
}

void TSimulatorDocument::SaveToFile(const std::filesystem::path& FileName, int ExporterIndex)
{
    const TExporters& exporters = Exporters();
    const TExporterClass* exporterClass = FormatClass;
    if (ExporterIndex >= 0 && ExporterIndex < exporters.Count())
        exporterClass = &exporters[ExporterIndex];
    if (!exporterClass)
        exporterClass = &exporters[0];

    std::ostringstream contents;
    const auto exporter = exporterClass->Create(contents, *this);
    // The name, format and change date are set before Execute, so the written state already
    // carries them.
    FormatClass = exporterClass;
    this->FileName = FileName;
    Untitled = false;
    ChangedDateTime = Now();
    exporter->Execute();

    if (FHost.MakeBackupCopy())
        WriteBackupCopy(FileName);
    std::string error;
    if (!ReplaceFileContents(FileName, contents.str(), error))
        throw std::runtime_error(error);
}

std::int64_t TSimulatorDocument::CurrentTimeOfEditing() const
{
    // Dates are in days, so half a day (0.5) adds 43,200,000 ms.
    const double elapsed = (Now() - OpenedDateTime) * MillisecondsPerDay;
    return TimeOfEditing + std::llround(elapsed);
}

} // namespace qv
