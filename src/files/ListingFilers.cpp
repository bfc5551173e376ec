#include "files/ListingFilers.h"

#include "files/SimulatorDocument.h"
#include "machine/Devices.h"
#include "machine/ElektronikaMachine.h"
#include "platform/TextLookup.h"
#include "program/Assembler.h"
#include "program/ListingAssembler.h"
#include "program/UniDisassembler.h"

#include <iterator>

namespace qv {

namespace {

TElektronikaProgrammableMachine* ProgrammableMachine(const TSimulatorDocument& Document)
{
    return dynamic_cast<TElektronikaProgrammableMachine*>(Document.Machine.get());
}

bool HasAssembler(const TSimulatorDocument& Document)
{
    return ProgrammableMachine(Document) && !Document.Config.Assembler.empty();
}

// A definition file of the current model, beside its configuration.
std::filesystem::path DefinitionFile(const TSimulatorDocument& Document, const std::string& Name)
{
    return (Document.Host().ApplicationFolder() / "Calculators" / Document.MachineFile).parent_path() / Name;
}

TUniAssembler ModelAssembler(const TSimulatorDocument& Document)
{
    TUniAssembler assembler;
    if (!Document.Config.Assembler.empty())
        assembler.LoadDefinition(DefinitionFile(Document, Document.Config.Assembler));
    if (!assembler.Assembler())
        throw ESimulatorException("The model has no assembler");
    return assembler;
}

bool IsListing(std::istream& Stream, const TSimulatorDocument& Document)
{
    if (!HasAssembler(Document))
        return false;
    // The whole text, as the importer reads it: the first command may follow any number
    // of comment lines.
    const std::string text{std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>()};
    if (text.find('\0') != std::string::npos)
        return false;
    TUniAssembler assembler;
    assembler.LoadDefinition(DefinitionFile(Document, Document.Config.Assembler));
    return assembler.Assembler() && LooksLikeListing(*assembler.Assembler(), text);
}

class TSimulatorListingImporter final : public TSimulatorImporter {
public:
    using TSimulatorImporter::TSimulatorImporter;
    void Execute() override
    {
        TElektronikaProgrammableMachine* machine = ProgrammableMachine(Document);
        if (!machine)
            return;
        const std::string text{std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>()};
        TProgramBytes steps;
        try {
            steps = DocumentListingSteps(Document, text, 0);
        } catch (const EListingError& error) {
            throw ESimulatorException(error.what());
        }
        steps.resize(static_cast<std::size_t>(machine->ProgramMemory.Size()), 0);
        for (int i = 0; i < machine->ProgramMemory.Size(); ++i)
            machine->ProgramMemory.SetByte(i, steps[static_cast<std::size_t>(i)]);
    }
};

class TSimulatorListingExporter final : public TSimulatorExporter {
public:
    using TSimulatorExporter::TSimulatorExporter;
    void Execute() override
    {
        if (const TElektronikaProgrammableMachine* machine = ProgrammableMachine(Document))
            Stream << DocumentListing(Document, 0, UsedSteps(machine->ProgramMemory.Data));
    }
};

} // namespace

TProgramBytes DocumentListingSteps(const TSimulatorDocument& Document, std::string_view Listing, int First)
{
    TElektronikaProgrammableMachine* machine = ProgrammableMachine(Document);
    if (!machine)
        return {};
    TUniAssembler assembler = ModelAssembler(Document);
    return AssembleListing(*assembler.Assembler(), Listing, First, machine->ProgramMemory.Size());
}

std::string DocumentListing(const TSimulatorDocument& Document, int First, int Count)
{
    const TElektronikaProgrammableMachine* machine = ProgrammableMachine(Document);
    if (!machine)
        return {};
    TUniAssembler assembler = ModelAssembler(Document);
    TUniDisassembler disassembler;
    disassembler.LoadDefinition(DefinitionFile(Document, Document.Config.Disassembler));
    return WriteListing(*assembler.Assembler(), disassembler, machine->ProgramMemory.Data, First, Count,
                        GetText("SListingLetters") == "Latin");
}

const TImporterClass ListingImporterClass{"TSimulatorListingImporter", "SListingImporterFilter", HasAssembler,
                                          IsListing, NewImporter<TSimulatorListingImporter>};
const TExporterClass ListingExporterClass{"TSimulatorListingExporter", "SListingExporterFilter", HasAssembler,
                                          NewExporter<TSimulatorListingExporter>};

} // namespace qv
