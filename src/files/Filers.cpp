/*
 * Builds the file dialogs' filter strings from the importer and exporter registries and maps the
 * chosen dialog entry back to a registry index. Both registries are created once, on first call,
 * as function-local statics. A filter is a run of "description|pattern" pairs joined by "|".
 * Formats that are unavailable for the document are left out, so dialog positions and registry
 * positions differ; the Indexes vectors translate between them.
 */
#include "files/Filers.h"

#include "files/LegacyFilers.h"
#include "files/ListingFilers.h"
#include "files/StateFilers.h"
#include "platform/TextLookup.h"

namespace qv {

namespace {

// The dialog entry of a format: the text of its filter key, or its class name and "|"
// when that text is empty.
template <typename TClass>
std::string FilterEntry(const TClass& Class, std::string& Pattern)
{
    // An empty filter key skips the lookup, and the class name is used instead.
    const std::string text = Class.FilterKey.empty() ? std::string() : GetText(Class.FilterKey);
    if (text.empty()) {
        Pattern.clear();
        return std::string(Class.Name) + "|";
    }
    const std::size_t bar = text.find('|');
    // The pattern is what follows the first bar, e.g. "Text (*.txt)|*.txt" yields "*.txt". Text
    // without a bar serves as its own pattern.
    Pattern = bar == std::string::npos ? text : text.substr(bar + 1);
    return text;
}

template <typename TClass>
std::string AvailableEntries(const TClassRegistry<TClass>& Registry, const TSimulatorDocument& Document,
                             std::vector<int>& Indexes, std::string& Patterns)
{
    std::string filter;
    // Indexes is refilled, but Patterns is only appended to: the caller passes it in empty.
    Indexes.clear();
    for (int i = 0; i < Registry.Count(); ++i) {
        const TClass& format = Registry[i];
        if (!format.IsAvailable(Document))
            continue;
        std::string pattern;
        const std::string entry = FilterEntry(format, pattern);
        if (!pattern.empty()) {
            if (!Patterns.empty())
                Patterns += ";";
            Patterns += pattern;
        }
        if (!filter.empty())
            filter += "|";
        filter += entry;
        Indexes.push_back(i);
    }
    return filter;
}

} // namespace

TImporters& Importers()
{
    // C++ runs this initialiser exactly once, even if several threads make the first call at the
    // same time.
    static TImporters importers = [] {
        TImporters list;
        list.Register(MainImporterClass);
        list.Register(CurrentImporterClass);
        list.Register(ProgramImporterClass);
        list.Register(OldHMKImporterClass);
        list.Register(OldTXTImporterClass);
        list.Register(ListingImporterClass);
        return list;
    }();
    return importers;
}

TExporters& Exporters()
{
    static TExporters exporters = [] {
        TExporters list;
        list.Register(MainBinaryExporterClass);
        list.Register(MainTextExporterClass);
        list.Register(OldHMKExporterClass);
        list.Register(ListingExporterClass);
        return list;
    }();
    return exporters;
}

std::string ImportFilter(const TSimulatorDocument& Document, std::vector<int>& Indexes)
{
    std::string patterns;
    const std::string entries = AvailableEntries(Importers(), Document, Indexes, patterns);
    // Example: patterns "*.a;*.b" give "All (*.a;*.b)|*.a;*.b|" followed by the per-format
    // entries. With no patterns the leading entry becomes "All ()||".
    return GetText("SAllFilesFilter") + " (" + patterns + ")|" + patterns + "|" + entries;
}

std::string ExportFilter(const TSimulatorDocument& Document, std::vector<int>& Indexes)
{
    std::string patterns;
    // There is no all-files entry here, so save-dialog entry k (counted from 1) stands for
    // Indexes[k-1].
    return AvailableEntries(Exporters(), Document, Indexes, patterns);
}

int ImporterIndexOfFilter(const std::vector<int>& Indexes, int FilterIndex)
{
    // Subtracting 2 turns the 1-based entry number into a position in Indexes, skipping the
    // all-files entry. Example: entry 3 maps to Indexes[1], and entry 1 gives -1.
    const int entry = FilterIndex - 2;
    if (entry < 0 || entry >= static_cast<int>(Indexes.size()))
        return -1;
    return Indexes[static_cast<std::size_t>(entry)];
}

} // namespace qv
