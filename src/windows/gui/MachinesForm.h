#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

// The catalogue of models: a tree of filters (all models, categories, manufacturers, years)
// beside the list of models, and the list of models similar to the current one.

namespace qv {

class TSimulator;
struct TMachineInfo;

// One row of a model list.
struct TMachineRow {
    std::string Name, Type, Note, Photographer;
    unsigned NameColor = 0, TypeColor = 0, NoteColor = 0, PhotographerColor = 0;
    int TypeRank = 4;
    int Index = -1;
};

// The rows of the catalogue under a filter: entries whose configuration file exists and
// whose Category contains the filter or whose Manufacturer or Year equals it (an empty
// filter keeps every entry), sorted by type rank (arithmetic, scientific, programmable,
// basic programmable, other), then by name.
std::vector<TMachineRow> CatalogueRows(TSimulator& Simulator, const std::string& Filter);

// The rows of the similar-models list: the current entry, entries of its machine class and
// those whose class its SimilarTo names, sorted by name; the current one in blue.
std::vector<TMachineRow> SimilarRows(TSimulator& Simulator);

class TMachinesForm : public QDialog {
    Q_OBJECT
public:
    TMachinesForm(TSimulator& Simulator, QWidget* Parent = nullptr);
    QTreeWidget& Tree() { return *FTree; }
    QTreeWidget& List() { return *FList; }
    // Shows the models of a filter.
    void SetFilter(const std::string& Filter);
    // The catalogue index of the focused row, or -1.
    int SelectedIndex() const;

private:
    void BuildTree();
    TSimulator& FSimulator;
    QTreeWidget* FTree;
    QTreeWidget* FList;
    std::string FFilter = "\x01";
};

class TSimilarMachinesForm : public QDialog {
    Q_OBJECT
public:
    TSimilarMachinesForm(TSimulator& Simulator, QWidget* Parent = nullptr);
    QTreeWidget& List() { return *FList; }
    int SelectedIndex() const;

private:
    QTreeWidget* FList;
};

// Shows the window modally; on OK with a row chosen makes that model current.
void RunMachinesForm(TSimulator& Simulator, QWidget* Parent);
void RunSimilarMachinesForm(TSimulator& Simulator, QWidget* Parent);

} // namespace qv
