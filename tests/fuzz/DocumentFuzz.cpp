// Any bytes as a document file, opened through the format detection and through every
// importer by turns, each time into a fresh document whose machine was built from the
// shipped configurations (the input's length chooses the model). Whatever the machine
// holds afterwards, loaded completely or cut short by a clear error, takes a few keys
// and runs a few hundred program steps.
#include "FuzzApplication.h"

#include "config/ConfigSource.h"
#include "files/Filers.h"
#include "platform/Abort.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The application folder with every shipped configuration compiled into "Calculators/",
// and its host.
qv::fuzz::TFuzzHost& Host()
{
    static qv::fuzz::TFuzzHost host = [] {
        qv::fuzz::PrepareProcess();
        const std::filesystem::path folder = qv::fuzz::ApplicationFolder("Document");
        for (const auto& entry : std::filesystem::directory_iterator(qv::fuzz::DataFolder / "calculators")) {
            std::ofstream target(folder / "Calculators" / entry.path().filename().replace_extension(".cfg"),
                                 std::ios::binary);
            qv::CompileConfigSourceFile(entry.path(), target);
        }
        return qv::fuzz::TFuzzHost(folder);
    }();
    return host;
}

void Exercise(qv::TMachine& Machine)
{
    Machine.SetActive(true);
    for (int key = 0; key < 40; key += 7)
        Machine.Control(0, key);
    Machine.UpdateIndicator();
    qv::fuzz::RunSteps(Machine, 4);
}

void Open(const std::filesystem::path& File, int ImporterIndex, int Model)
{
    qv::TSimulatorDocument document(Host());
    Host().Document = &document;
    document.RecreateMachine(Model);
    try {
        document.LoadFromFile(File, ImporterIndex);
    } catch (const qv::ESimulatorException&) {
    } catch (const qv::EReadError&) {
    } catch (const qv::EAbort&) {
    }
    if (document.Machine)
        Exercise(*document.Machine);
    Host().Document = nullptr;
}

// The configuration files in name order, so that an input chooses the same model
// whatever order the folder lists them in.
const std::vector<std::string>& ModelFiles()
{
    static const std::vector<std::string> files = [] {
        std::vector<std::string> names;
        for (int i = 0; i < Host().Catalogue.Count(); ++i)
            names.push_back(Host().Catalogue.Items(i).MachineFile);
        std::sort(names.begin(), names.end());
        return names;
    }();
    return files;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string& model = ModelFiles()[Size % ModelFiles().size()];
    const int index = Host().Catalogue.IndexOf(model, "");
    const std::filesystem::path file = qv::fuzz::FuzzFolder().Write("Document.qv", Data, Size);
    for (int importer = -1; importer < qv::Importers().Count(); ++importer)
        Open(file, importer, index);
    return 0;
}
