// Any bytes as a machine configuration file in "Calculators/", beside the definition
// files the shipped configurations name: the catalogue scans the folder, and when it
// lists the file the document builds its machine, which loads the definition files the
// configuration names, gets its switches set as the face would set them, and has every
// key of its face pressed once.
#include "FuzzApplication.h"

#include "program/Assembler.h"
#include "program/UniDisassembler.h"

#include <cstdint>
#include <optional>

namespace {

const std::filesystem::path& Folder()
{
    static const std::filesystem::path folder = [] {
        qv::fuzz::PrepareProcess();
        const std::filesystem::path app = qv::fuzz::ApplicationFolder("Catalogue");
        for (const auto& entry : std::filesystem::directory_iterator(qv::fuzz::DataFolder / "definitions"))
            std::filesystem::copy_file(entry.path(), app / "Calculators" / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        return app;
    }();
    return folder;
}

// The program tools of the model, loaded as the application loads them.
void LoadDefinitions(const qv::TSimulatorDocument& Document)
{
    const std::filesystem::path folder = (Folder() / "Calculators" / Document.MachineFile).parent_path();
    qv::TUniDisassembler disassembler;
    disassembler.LoadDefinition(folder / Document.Config.Disassembler);
    qv::TUniAssembler assembler;
    assembler.LoadDefinition(folder / Document.Config.Assembler);
}

void PressEveryKey(qv::TSimulatorDocument& Document)
{
    for (const qv::T_Control& control : Document.Config.Controls) {
        if (!control.Control.starts_with("BUTTON"))
            continue;
        if (const std::optional<int> key = qv::ControlId(control.Name)) {
            Document.Machine->Control(0, *key);
            Document.Machine->UpdateIndicator();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::filesystem::path& folder = Folder();
    qv::fuzz::FuzzFolder().Write("Catalogue/Calculators/Fuzz.cfg", Data, Size);
    qv::fuzz::TFuzzHost host(folder);
    for (int index = 0; index < host.Catalogue.Count(); ++index) {
        qv::TSimulatorDocument document(host);
        host.Document = &document;
        try {
            document.RecreateMachine(index);
        } catch (const qv::EReadError&) {
            continue;
        }
        LoadDefinitions(document);
        PressEveryKey(document);
        qv::fuzz::RunSteps(*document.Machine, 1);
    }
    return 0;
}
