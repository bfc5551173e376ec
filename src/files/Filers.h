#pragma once

#include "platform/ClassRegistry.h"

#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Importers and exporters: the file formats the document opens and saves. A format is a
// class with class operations (its filter key, whether it applies to the current machine,
// whether a stream holds it) and an instance that performs one import or export on a
// stream the caller owns. The registries list the classes in the order that format
// detection tries them; a format is addressed by its index in its registry.

namespace qv {

class TSimulatorDocument;

// One import into a document from a stream.
class TSimulatorImporter {
public:
    TSimulatorImporter(std::istream& Stream, TSimulatorDocument& Document) : Stream(Stream), Document(Document) {}
    virtual ~TSimulatorImporter() = default;
    TSimulatorImporter(const TSimulatorImporter&) = delete;
    TSimulatorImporter& operator=(const TSimulatorImporter&) = delete;

    // Reads the stream into the document.
    virtual void Execute() = 0;

protected:
    std::istream& Stream;
    TSimulatorDocument& Document;
};

// One export of a document to a stream.
class TSimulatorExporter {
public:
    TSimulatorExporter(std::ostream& Stream, TSimulatorDocument& Document) : Stream(Stream), Document(Document) {}
    virtual ~TSimulatorExporter() = default;
    TSimulatorExporter(const TSimulatorExporter&) = delete;
    TSimulatorExporter& operator=(const TSimulatorExporter&) = delete;

    // Writes the document to the stream.
    virtual void Execute() = 0;

protected:
    std::ostream& Stream;
    TSimulatorDocument& Document;
};

// The factories of the format classes.
template <typename TImporter>
std::unique_ptr<TSimulatorImporter> NewImporter(std::istream& Stream, TSimulatorDocument& Document)
{
    return std::make_unique<TImporter>(Stream, Document);
}

template <typename TExporter>
std::unique_ptr<TSimulatorExporter> NewExporter(std::ostream& Stream, TSimulatorDocument& Document)
{
    return std::make_unique<TExporter>(Stream, Document);
}

// An importer class: its name, the language key of its dialog filter, and its class
// operations.
struct TImporterClass {
    std::string_view Name;
    std::string_view FilterKey;
    // Whether the format applies to the document's current machine.
    bool (*IsAvailable)(const TSimulatorDocument& Document);
    // Whether the stream holds this format; may move the stream position and set its
    // error flags (callers rewind).
    bool (*CanRead)(std::istream& Stream, const TSimulatorDocument& Document);
    std::unique_ptr<TSimulatorImporter> (*Create)(std::istream& Stream, TSimulatorDocument& Document);
};

// An exporter class, likewise.
struct TExporterClass {
    std::string_view Name;
    std::string_view FilterKey;
    bool (*IsAvailable)(const TSimulatorDocument& Document);
    std::unique_ptr<TSimulatorExporter> (*Create)(std::ostream& Stream, TSimulatorDocument& Document);
};

using TImporters = TClassRegistry<TImporterClass>;
using TExporters = TClassRegistry<TExporterClass>;

// The process-wide registries. On first use they hold, in this order, the importers
// TSimulatorMainImporter, TSimulatorCurrentImporter, TSimulatorProgramImporter,
// TSimulatorOldHMKImporter, TSimulatorOldTXTImporter, TSimulatorListingImporter and the
// exporters TSimulatorMainBinaryExporter, TSimulatorMainTextExporter,
// TSimulatorOldHMKExporter, TSimulatorListingExporter.
TImporters& Importers();
TExporters& Exporters();

// The open-dialog filter: an "all supported files" entry first (the text of
// "SAllFilesFilter" with every registered pattern), then one entry per available
// importer ("description|pattern" from its filter key's text, or its class name and "|"
// when that text is empty). Indexes receives the importer index of each entry after the
// first.
std::string ImportFilter(const TSimulatorDocument& Document, std::vector<int>& Indexes);

// The save-dialog filter: one entry per available exporter; Indexes receives their
// exporter indexes.
std::string ExportFilter(const TSimulatorDocument& Document, std::vector<int>& Indexes);

// The importer index an open-dialog entry (counted from 1) stands for: -1 (detection)
// for the first entry and for entries outside the list.
int ImporterIndexOfFilter(const std::vector<int>& Indexes, int FilterIndex);

} // namespace qv
