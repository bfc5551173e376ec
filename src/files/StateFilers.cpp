/*
 * Recognises the application's state stream by its opening bytes, in text or binary form, and
 * builds the matching group reader. Three importers share that choice: one passes the reader to
 * the document for a whole load, one loads into the current machine, and one copies only the
 * stored program memory into a programmable machine. One templated exporter writes the whole
 * document through either writer. Constant descriptors register each importer and exporter with a
 * document test and, for importers, a stream test.
 */
#include "files/StateFilers.h"

#include "stream/BinaryStateStream.h"
#include "files/SimulatorDocument.h"
#include "stream/TextStateStream.h"
#include "machine/Devices.h"
#include "machine/ElektronikaMachine.h"
#include "platform/InputFile.h"

#include <algorithm>
#include <sstream>

namespace qv {

namespace {

// Compares the first Expected.size() bytes with Expected. The stream is cleared and rewound before
// and after, so a stream a previous probe left failed or at its end can still be read, and the
// caller's next read starts at offset zero. A stream shorter than Expected gives false because
// gcount falls short.
bool StartsWith(std::istream& Stream, std::string_view Expected)
{
    Stream.clear();
    Stream.seekg(0);
    std::string start(Expected.size(), '\0');
    Stream.read(start.data(), static_cast<std::streamsize>(start.size()));
    const bool matches = Stream.gcount() == static_cast<std::streamsize>(start.size()) && start == Expected;
    Stream.clear();
    Stream.seekg(0);
    return matches;
}

// The stream test of all three importers; the document is ignored.
bool IsStateStream(std::istream& Stream, const TSimulatorDocument&)
{
    return IsTextStateStream(Stream) || IsBinaryStateStream(Stream);
}

bool Always(const TSimulatorDocument&)
{
    return true;
}

// Program import is offered only for the programmable model or a class derived from it; an empty
// machine gives false, since dynamic_cast of a null pointer is null.
bool HasProgrammableMachine(const TSimulatorDocument& Document)
{
    return dynamic_cast<const TElektronikaProgrammableMachine*>(Document.Machine.get()) != nullptr;
}

// The reader of the form the stream is in, or nullptr.
std::unique_ptr<TSimulatorReader> StateReader(std::istream& Stream)
{
    // Text is tried first; a stream in neither form gets no reader, and the importers then do
    // nothing.
    if (IsTextStateStream(Stream))
        return std::make_unique<TSimulatorGroupTextReader>(Stream);
    if (IsBinaryStateStream(Stream))
        return std::make_unique<TSimulatorGroupBinaryReader>(Stream);
    return nullptr;
}

class TSimulatorMainImporter final : public TSimulatorImporter {
public:
    using TSimulatorImporter::TSimulatorImporter;
    void Execute() override
    {
        if (const auto reader = StateReader(Stream))
            Document.ReadState(*reader);
    }
};

class TSimulatorCurrentImporter final : public TSimulatorImporter {
public:
    using TSimulatorImporter::TSimulatorImporter;
    void Execute() override
    {
        if (const auto reader = StateReader(Stream))
            Document.ReadStateIntoMachine(*reader);
    }
};

class TSimulatorProgramImporter final : public TSimulatorImporter {
public:
    using TSimulatorImporter::TSimulatorImporter;
    void Execute() override
    {
        // Without both a reader and a programmable machine, no group is opened and nothing
        // changes.
        const auto reader = StateReader(Stream);
        auto* machine = dynamic_cast<TElektronikaProgrammableMachine*>(Document.Machine.get());
        if (!reader || !machine)
            return;
        // The program memory is read inside the Machine group, entered in this order.
        reader->BeginGroup("Machine");
        reader->BeginGroup("ProgramMemory");
        // Up to 105 steps, the longest program memory of the family; a shorter stored
        // program leaves the rest of the steps zero.
        TMemory program(nullptr, "Temp");
        program.SetSize(105);
        program.LoadState(*reader);
        // Copies only the steps both memories hold: a 98-step machine memory drops stored steps 98
        // to 104, and a machine memory longer than 105 keeps its later steps as they were.
        const int count = std::min(machine->ProgramMemory.Size(), program.Size());
        for (int i = 0; i < count; ++i)
            machine->ProgramMemory.SetByte(i, program.GetByte(i));
    }
};

template <typename TWriter>
class TStateExporter final : public TSimulatorExporter {
public:
    using TSimulatorExporter::TSimulatorExporter;
    // The writer is built on the exporter's stream for this call only.
    void Execute() override
    {
        TWriter writer(Stream);
        Document.WriteState(writer);
    }
};

} // namespace

bool IsTextStateStream(std::istream& Stream)
{
    return StartsWith(Stream, "group");
}

bool IsBinaryStateStream(std::istream& Stream)
{
    // Either binary header is accepted, and each check rewinds on its own.
    return StartsWith(Stream, BinaryStreamHeader) || StartsWith(Stream, OldBinaryStreamHeader);
}

bool IsStateFile(const std::filesystem::path& Path)
{
    std::istringstream stream(ReadInputFile(Path, TInputKind::Document));
    return IsTextStateStream(stream) || IsBinaryStateStream(stream);
}

// Only the program importer depends on the document, through HasProgrammableMachine; every other
// filter is offered with any document.
const TImporterClass MainImporterClass{"TSimulatorMainImporter", "SMainImporterFilter", Always, IsStateStream,
                                       NewImporter<TSimulatorMainImporter>};
const TImporterClass CurrentImporterClass{"TSimulatorCurrentImporter", "SCurrentModelImporterFilter", Always,
                                          IsStateStream, NewImporter<TSimulatorCurrentImporter>};
const TImporterClass ProgramImporterClass{"TSimulatorProgramImporter", "SMainProgramImporterFilter",
                                          HasProgrammableMachine, IsStateStream,
                                          NewImporter<TSimulatorProgramImporter>};
const TExporterClass MainBinaryExporterClass{"TSimulatorMainBinaryExporter", "SMainBinaryExporterFilter", Always,
                                             NewExporter<TStateExporter<TSimulatorBinaryWriter>>};
const TExporterClass MainTextExporterClass{"TSimulatorMainTextExporter", "SMainTextExporterFilter", Always,
                                           NewExporter<TStateExporter<TSimulatorTextWriter>>};

void ReadPropertiesInto(std::istream& Stream, TSimulatorDocument& Document)
{
    if (const auto reader = StateReader(Stream))
        Document.ReadProperties(*reader);
}

} // namespace qv
