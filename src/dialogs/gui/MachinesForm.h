#pragma once

#include "forms/gui/ModalForm.h"
#include "platform/gui/ColumnFitter.h"

#include <memory>

#include <string>
#include <vector>

class QLabel;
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

// The catalogue window: the tree of filters beside the models of the chosen filter. OK
// or a double click on a row closes it with that row's model. A row is always chosen: the
// current model's, else the first; at the first start a line above asks for a choice.
class TMachinesForm : public TModalForm {
    Q_OBJECT
public:
    // Complete and ready to show: the tree built and the list of all models filled.
    explicit TMachinesForm(TSimulator& Simulator, QWidget* Parent = nullptr);
    QTreeWidget& Tree() { return *FTree; }
    QTreeWidget& List() { return *FList; }
    // Shows the models of a filter.
    void SetFilter(const std::string& Filter);
    // The catalogue index of the focused row, or -1.
    int SelectedIndex() const;

    // The caption, the column headers and the buttons, and the tree and the list built
    // again in the current language, the filter and the chosen row kept.
    void UpdateTexts() override;

protected:
    // Closes with OK when a row is focused.
    void OkButtonClick() override;

private:
    void BuildTree();
    // The rows of the current filter, the row of catalogue entry Chosen selected.
    void FillList(int Chosen);
    QTreeWidget* FTree;
    QTreeWidget* FList;
    std::unique_ptr<TColumnFitter> FColumns;
    // The line above the lists that asks the user to choose; shown while there is no
    // current model yet (the first start).
    QLabel* FHint;
    std::string FFilter;
};

// The models similar to the current one; OK or a double click closes it with the focused
// row's model.
class TSimilarMachinesForm : public TModalForm {
    Q_OBJECT
public:
    explicit TSimilarMachinesForm(TSimulator& Simulator, QWidget* Parent = nullptr);
    QTreeWidget& List() { return *FList; }
    int SelectedIndex() const;

    // The caption, the column headers and the buttons, and the rows in the current
    // language, the chosen row kept.
    void UpdateTexts() override;

protected:
    void OkButtonClick() override;

private:
    QTreeWidget* FList;
    std::unique_ptr<TColumnFitter> FColumns;
};

// Shows the window modally; on OK with a row chosen makes that model current.
void RunMachinesForm(TSimulator& Simulator, QWidget* Parent);
void RunSimilarMachinesForm(TSimulator& Simulator, QWidget* Parent);

} // namespace qv
