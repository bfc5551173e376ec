#pragma once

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

// An importer class: its name, the language key of its dialog filter, its base class
// among the registered ones (for unregistering a class with its descendants), and its
// class operations.
struct TImporterClass {
    std::string_view ClassName;
    std::string_view FilterKey;
    const TImporterClass* Parent;
    // Whether the format applies to the document's current machine.
    bool (*IsAvailable)(const TSimulatorDocument& Document);
    // Whether the stream holds this format; may move the stream position and set its
    // error flags (callers rewind).
    bool (*CanRead)(std::istream& Stream, const TSimulatorDocument& Document);
    std::unique_ptr<TSimulatorImporter> (*Create)(std::istream& Stream, TSimulatorDocument& Document);
};

// An exporter class, likewise.
struct TExporterClass {
    std::string_view ClassName;
    std::string_view FilterKey;
    const TExporterClass* Parent;
    bool (*IsAvailable)(const TSimulatorDocument& Document);
    std::unique_ptr<TSimulatorExporter> (*Create)(std::ostream& Stream, TSimulatorDocument& Document);
};

// An ordered list of format classes.
template <typename TClass>
class TFilerRegistry {
public:
    // Appends the class.
    void Register(const TClass& Class) { FClasses.push_back(&Class); }
    // Removes, from the last entry to the first, every entry that is the class or a
    // descendant of it.
    void Unregister(const TClass& Class)
    {
        for (std::size_t i = FClasses.size(); i-- > 0;)
            for (const TClass* c = FClasses[i]; c; c = c->Parent)
                if (c == &Class) {
                    FClasses.erase(FClasses.begin() + static_cast<std::ptrdiff_t>(i));
                    break;
                }
    }
    int Count() const { return static_cast<int>(FClasses.size()); }
    const TClass& operator[](int Index) const { return *FClasses.at(static_cast<std::size_t>(Index)); }
    // The index of the class, or -1.
    int IndexOf(const TClass& Class) const
    {
        for (std::size_t i = 0; i < FClasses.size(); ++i)
            if (FClasses[i] == &Class)
                return static_cast<int>(i);
        return -1;
    }

private:
    std::vector<const TClass*> FClasses;
};

using TImporters = TFilerRegistry<TImporterClass>;
using TExporters = TFilerRegistry<TExporterClass>;

// The process-wide registries. On first use they hold, in this order, the importers
// TSimulatorMainImporter, TSimulatorCurrentImporter, TSimulatorProgramImporter,
// TSimulatorOldHMKImporter, TSimulatorOldTXTImporter and the exporters
// TSimulatorMainBinaryExporter, TSimulatorMainTextExporter, TSimulatorOldHMKExporter.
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
