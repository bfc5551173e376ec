/*
 * Links the listing format to the document. IsListing reads the whole stream to detect a listing.
 * The importer hands the text to PasteListing from step 0 and zeroes the steps after it. The
 * exporter writes ListingText for the used steps. Both free functions need a programmable machine,
 * found with a dynamic cast, and take the assembler and disassembler the document loaded for its
 * model.
 */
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

// A model that is not programmable gives nullptr, which every function here treats as having no
// program memory.
TElektronikaProgrammableMachine* ProgrammableMachine(const TSimulatorDocument& Document)
{
    return dynamic_cast<TElektronikaProgrammableMachine*>(Document.Machine.get());
}

bool HasAssembler(const TSimulatorDocument& Document)
{
    // Both conditions decide whether the importer and exporter are offered at all.
    return ProgrammableMachine(Document) && Document.Assembler.Assembler();
}

TAssembler& ModelAssembler(const TSimulatorDocument& Document)
{
    // Throws rather than dereferencing a missing assembler; PasteListing and ListingText depend on
    // this.
    if (!Document.Assembler.Assembler())
        throw ESimulatorException("The model has no assembler");
    return *Document.Assembler.Assembler();
}

bool IsListing(std::istream& Stream, const TSimulatorDocument& Document)
{
    if (!HasAssembler(Document))
        return false;
    // The whole text, as the importer reads it: the first command may follow any number
    // of comment lines.
    const std::string text{std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>()};
    // A NUL byte rejects binary files before the assembler is asked. The stream is left at its
    // end, and LoadFromFile rewinds it after each probe.
    return text.find('\0') == std::string::npos && LooksLikeListing(*Document.Assembler.Assembler(), text);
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
        int end = 0;
        try {
            // PasteListing throws before storing anything, so a failed import leaves the program
            // memory untouched.
            end = PasteListing(Document, text, 0);
        } catch (const EListingError& error) {
            throw ESimulatorException(error.what());
        }
        // Clears the remains of the previous program: a listing of 12 steps leaves steps 12 onward
        // zero.
        for (int i = end; i < machine->ProgramMemory.Size(); ++i)
            machine->ProgramMemory.SetByte(i, 0);
    }
};

class TSimulatorListingExporter final : public TSimulatorExporter {
public:
    using TSimulatorExporter::TSimulatorExporter;
    void Execute() override
    {
        if (const TElektronikaProgrammableMachine* machine = ProgrammableMachine(Document))
            Stream << ListingText(Document, 0, UsedSteps(machine->ProgramMemory.Data));
    }
};

} // namespace

int PasteListing(TSimulatorDocument& Document, std::string_view Listing, int First)
{
    TElektronikaProgrammableMachine* machine = ProgrammableMachine(Document);
    if (!machine)
        return First;
    // The memory size bounds the assembly, and every step is assembled before the first SetByte.
    const TProgramBytes steps = AssembleListing(ModelAssembler(Document), Listing, First, machine->ProgramMemory.Size());
    for (std::size_t i = 0; i < steps.size(); ++i)
        machine->ProgramMemory.SetByte(First + static_cast<int>(i), steps[i]);
    // First 20 with 5 assembled steps returns 25.
    return First + static_cast<int>(steps.size());
}

std::string ListingText(const TSimulatorDocument& Document, int First, int Count)
{
    const TElektronikaProgrammableMachine* machine = ProgrammableMachine(Document);
    if (!machine)
        return {};
    // The letter style comes from the current language's text table.
    return WriteListing(ModelAssembler(Document), Document.Disassembler, machine->ProgramMemory.Data, First, Count,
                        GetText("SListingLetters") == "Latin");
}

const TImporterClass ListingImporterClass{"TSimulatorListingImporter", "SListingImporterFilter", HasAssembler,
                                          IsListing, NewImporter<TSimulatorListingImporter>};
const TExporterClass ListingExporterClass{"TSimulatorListingExporter", "SListingExporterFilter", HasAssembler,
                                          NewExporter<TSimulatorListingExporter>};

} // namespace qv
