/*
 * Saves the session's document through the exporter named by the form: "binary", "text" or "hmk".
 * Any other form, or a model the exporter does not accept, is a usage error. Any std::exception
 * raised while writing becomes a file error naming the file.
 */
#include "Saving.h"

#include "CommandError.h"

#include "files/LegacyFilers.h"
#include "files/StateFilers.h"

#include <exception>
#include <string>

namespace qv::cli {

void SaveDocument(TSession& Session, const std::filesystem::path& FileName, std::string_view Form)
{
    const TExporterClass* exporter = Form == "binary" ? &MainBinaryExporterClass
                                     : Form == "text" ? &MainTextExporterClass
                                     : Form == "hmk"  ? &OldHMKExporterClass
                                                      : nullptr;
    if (!exporter)
        UsageError("unknown form \"" + std::string(Form) + "\" (text, binary or hmk)");
    TSimulator& simulator = Session.Simulator();
    // Whether a form can be written depends on the open document's model, so the check comes after
    // the form is known.
    if (!exporter->IsAvailable(simulator.Document()))
        UsageError("the model " + simulator.Document().MachineFile + " cannot be saved in the " + std::string(Form) +
                   " form");
    try {
        // SaveAs takes the exporter's position in the Exporters registry, not the exporter itself.
        simulator.SaveAs(FileName, Exporters().IndexOf(*exporter));
    } catch (const std::exception& error) {
        // The file name is put in front of the writer's message, and the failure ends with exit
        // code 1.
        FileError(FileName.string() + ": " + error.what());
    }
}

} // namespace qv::cli
