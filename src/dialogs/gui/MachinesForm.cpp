/*
 * Fills two model-choosing windows from the simulator's catalogue. CatalogueRows and SimilarRows
 * turn catalogue entries into sorted TMachineRow values of texts and colours. ShowRows writes
 * those rows into a QTreeWidget and keeps each row's catalogue index in column 0's user data, so
 * IndexOf can map the focused row back to an entry. TMachinesForm adds a tree of filter keys:
 * choosing a node stores its key and refills the list, and UpdateTexts rebuilds both the tree and
 * the list in the current language. The Run functions destroy the window before they make the
 * chosen index current.
 */
#include "dialogs/gui/MachinesForm.h"

#include "platform/FileContents.h"
#include "platform/Text.h"
#include "program/TextMarkup.h"
#include "program/gui/QtColor.h"
#include "shell/Languages.h"
#include "shell/Simulator.h"

#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTreeWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace qv {

namespace {

// An entry is listed only when its configuration file under the application folder is a regular
// file; both row builders skip every other entry.
bool ConfigExists(const TSimulator& Simulator, const TMachineInfo& Info)
{
    return IsRegularFile(ConfigurationFile(Simulator.ApplicationFolder(), Info));
}

// Type's position among the four type keys, compared with SameName, so "SScientificType" gives 1;
// any other type gives 4 and sorts after all four.
int TypeRank(const std::string& Type)
{
    static const char* const Ranks[] = {"SAriphmeticType", "SScientificType", "SProgrammableType",
                                        "SBasicProgrammableType"};
    for (int i = 0; i < 4; ++i)
        if (SameName(Type, Ranks[i]))
            return i;
    return 4;
}

// A language text shown through its markup: the colour it names (or Default) and the plain text.
std::string Shown(const std::string& Key, unsigned& Color, unsigned Default)
{
    // The text is looked up once. Color is written in both cases, from the markup or from Default,
    // so callers need not set it first.
    const std::string text = GetText(Key);
    Color = HasMarkup(text) ? MarkupColor(text) : Default;
    return HasMarkup(text) ? StripMarkup(text) : text;
}

QString Q(const std::string& Text)
{
    return QString::fromStdString(Text);
}

// Full selects the four catalogue columns; otherwise there are two columns, name and note. Current
// is a catalogue index, not a row number, and -1 matches no row because every row's index is at
// least 0.
void ShowRows(QTreeWidget& List, TColumnFitter& Columns, const std::vector<TMachineRow>& Rows, int Current, bool Full)
{
    // Clearing first means a refill replaces the rows instead of adding to them.
    List.clear();
    for (const TMachineRow& row : Rows) {
        auto* item = new QTreeWidgetItem(&List);
        item->setText(0, Q(row.Name));
        item->setForeground(0, ToQColor(row.NameColor));
        if (Full) {
            item->setText(1, Q(row.Type));
            item->setForeground(1, ToQColor(row.TypeColor));
            item->setText(2, Q(row.Note));
            item->setForeground(2, ToQColor(row.NoteColor));
            item->setText(3, Q(row.Photographer));
            item->setForeground(3, ToQColor(row.PhotographerColor));
        } else {
            item->setText(1, Q(row.Note));
            item->setForeground(1, ToQColor(row.NoteColor));
        }
        // Row order differs from catalogue order after sorting, so this stored index is the only
        // link from an item back to its entry.
        item->setData(0, Qt::UserRole, row.Index);
        if (row.Index == Current)
            List.setCurrentItem(item);
    }
    // Without a current model (the first start) the first row stands chosen, so that OK
    // always has a model to take.
    if (!List.currentItem() && List.topLevelItemCount() > 0)
        List.setCurrentItem(List.topLevelItem(0));
    // The columns are fitted after the rows are in, so their widths follow the new contents.
    Columns.Fit();
}

int IndexOf(const QTreeWidget& List)
{
    const QTreeWidgetItem* item = List.currentItem();
    // Gives -1 when no row is focused, which the Run functions read as no choice.
    return item ? item->data(0, Qt::UserRole).toInt() : -1;
}

} // namespace

// Filter matching, traced: with filter "X", an entry is kept when "X" occurs anywhere inside its
// Category, or when its Manufacturer or Year is exactly "X". Because Category is matched as a
// substring, a tree node's single path part matches every category that contains it.
std::vector<TMachineRow> CatalogueRows(TSimulator& Simulator, const std::string& Filter)
{
    std::vector<TMachineRow> rows;
    const TMachineInfoList& machines = Simulator.Catalogue();
    for (int i = 0; i < machines.Count(); ++i) {
        const TMachineInfo& info = machines.Items(i);
        if (!ConfigExists(Simulator, info))
            continue;
        if (!Filter.empty() && info.Category.find(Filter) == std::string::npos && info.Manufacturer != Filter &&
            info.Year != Filter)
            continue;
        TMachineRow row;
        // Names are shown without markup and keep colour 0; type, note and photographer take their
        // markup colour.
        row.Name = StripMarkup(GetText(info.Name));
        row.Type = Shown(info.Type, row.TypeColor, 0);
        row.Note = Shown(info.Note, row.NoteColor, 0);
        row.Photographer = Shown(info.Photographer, row.PhotographerColor, 0);
        row.TypeRank = TypeRank(info.Type);
        row.Index = i;
        rows.push_back(row);
    }
    // Names compare byte by byte, so capitals sort before lower case. The stable sort keeps
    // catalogue order for rows that are equal in both rank and name.
    std::stable_sort(rows.begin(), rows.end(), [](const TMachineRow& A, const TMachineRow& B) {
        return A.TypeRank != B.TypeRank ? A.TypeRank < B.TypeRank : A.Name < B.Name;
    });
    return rows;
}

// The current machine index must lie within the catalogue, else the list is empty, as at the first
// start when it is -1.
std::vector<TMachineRow> SimilarRows(TSimulator& Simulator)
{
    std::vector<TMachineRow> rows;
    const TMachineInfoList& machines = Simulator.Catalogue();
    const int current = Simulator.MachineIndex;
    if (current < 0 || current >= machines.Count())
        return rows;
    const TMachineInfo& c = machines.Items(current);
    // Padding with spaces turns the search into a whole-word match. SimilarTo "A B" becomes " A B
    // ", in which class "A" finds " A " but class "AB" finds nothing.
    const std::string similar = " " + c.SimilarTo + " ";
    for (int i = 0; i < machines.Count(); ++i) {
        const TMachineInfo& info = machines.Items(i);
        if (!ConfigExists(Simulator, info))
            continue;
        // The current entry always passes this test, as do entries of its own class; the current
        // entry is still dropped when its configuration file is missing.
        if (i != current && info.MachineClass != c.MachineClass &&
            similar.find(" " + info.MachineClass + " ") == std::string::npos)
            continue;
        TMachineRow row;
        row.Name = StripMarkup(GetText(info.Name));
        // The current entry's name gets 0xFF0000 and every other name gets 0. Passing NameColor as
        // the note's default makes an unmarked note take its row's name colour.
        row.NameColor = i == current ? 0xFF0000 : 0;
        row.Note = Shown(info.Note, row.NoteColor, row.NameColor);
        row.Index = i;
        rows.push_back(row);
    }
    // Rows are sorted by name only; TypeRank keeps its default and is unused in this list.
    std::stable_sort(rows.begin(), rows.end(), [](const TMachineRow& A, const TMachineRow& B) { return A.Name < B.Name; });
    return rows;
}

TMachinesForm::TMachinesForm(TSimulator& Simulator, QWidget* Parent) : TModalForm(Simulator, Parent)
{
    setObjectName("MachinesForm");
    FHint = new QLabel(this);
    FHint->setObjectName("LabelHint");
    FHint->setWordWrap(true);
    // The hint is decided once here, from whether a model is current.
    FHint->setVisible(Simulator.MachineIndex < 0);
    ContentLayout().addWidget(FHint);
    auto* splitter = new QSplitter(this);
    splitter->setObjectName("Splitter1");
    FTree = new QTreeWidget(splitter);
    FTree->setObjectName("TreeView1");
    FTree->setHeaderHidden(true);
    FList = new QTreeWidget(splitter);
    FList->setObjectName("ListCalculators");
    FList->setRootIsDecorated(false);
    FColumns = std::make_unique<TColumnFitter>(*FList);
    splitter->setStretchFactor(1, 3);
    ContentLayout().addWidget(splitter, 1);
    resize(760, 420);
    // A null item, as while the tree is cleared, leaves the filter as it was. The all-models node
    // and the manufacturer and year roots carry an empty key, which shows every model.
    connect(FTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* Item) {
        if (Item)
            SetFilter(Item->data(0, Qt::UserRole).toString().toStdString());
    });
    connect(FList, &QTreeWidget::itemDoubleClicked, this, [this] { OkButtonClick(); });
    DoCreate();
}

void TMachinesForm::UpdateTexts()
{
    TModalForm::UpdateTexts();
    setWindowTitle(Q(GetText("SMachinesFormCaption")));
    FHint->setText(Q(GetText("SMachinesFormHint")));
    FList->setHeaderLabels(
        {Q(GetText("SModel")), Q(GetText("SType")), Q(GetText("SNote")), Q(GetText("SPhotographer"))});
    FList->setAccessibleName(windowTitle());
    {
        // Blocking the tree's signals during the clear and the rebuild keeps currentItemChanged
        // from calling SetFilter with vanishing or new items, so FFilter survives a change of
        // language.
        const QSignalBlocker quiet(FTree);
        FTree->clear();
        BuildTree();
    }
    // The focused row's model is kept if a row is focused; otherwise the current model's row is
    // chosen.
    FillList(SelectedIndex() >= 0 ? SelectedIndex() : FSimulator.MachineIndex);
}

// Each Category is a backslash-separated path. Traced for "A\B" (size 3): start 0 finds the
// backslash at 1 and takes "A"; start 2 finds none and takes "B" up to 3; start 4 passes the size
// and ends the loop. An empty category adds no node, so the entry appears only under all models.
void TMachinesForm::BuildTree()
{
    const TMachineInfoList& machines = FSimulator.Catalogue();
    auto* all = new QTreeWidgetItem(FTree, {Q(GetText("SAllMachines"))});
    all->setData(0, Qt::UserRole, QString());
    for (int i = 0; i < machines.Count(); ++i) {
        QTreeWidgetItem* parent = all;
        const std::string& category = machines.Items(i).Category;
        std::size_t start = 0;
        while (start <= category.size() && !category.empty()) {
            const std::size_t end = std::min(category.find('\\', start), category.size());
            const std::string part = category.substr(start, end - start);
            const QString text = Q(GetText(part));
            // Nodes are found by their translated text anywhere in the tree, so equal parts under
            // different parents share one node, the first one made.
            const QList<QTreeWidgetItem*> found = FTree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
            if (!found.isEmpty()) {
                parent = found.first();
            } else {
                parent = new QTreeWidgetItem(parent, {text});
                // The node stores the untranslated part, which becomes the filter when the node is
                // chosen.
                parent->setData(0, Qt::UserRole, Q(part));
            }
            start = end + 1;
        }
    }
    // Adds a root for the field picked by the member pointer. It gets one child per distinct
    // translated value, found by comparing with the children made so far, and the children are
    // sorted by their shown text.
    const auto addRoot = [&](const char* Key, std::string TMachineInfo::*Field) {
        auto* root = new QTreeWidgetItem(FTree, {Q(GetText(Key))});
        root->setData(0, Qt::UserRole, QString());
        for (int i = 0; i < machines.Count(); ++i) {
            const std::string& value = machines.Items(i).*Field;
            const QString text = Q(GetText(value));
            bool known = false;
            for (int k = 0; k < root->childCount(); ++k)
                known = known || root->child(k)->text(0) == text;
            if (!known)
                (new QTreeWidgetItem(root, {text}))->setData(0, Qt::UserRole, Q(value));
        }
        root->sortChildren(0, Qt::AscendingOrder);
    };
    addRoot("SManufacturer", &TMachineInfo::Manufacturer);
    addRoot("SYear", &TMachineInfo::Year);
    all->sortChildren(0, Qt::AscendingOrder);
    // Only the categories under all models start expanded.
    FTree->expandRecursively(FTree->indexFromItem(all));
}

void TMachinesForm::SetFilter(const std::string& Filter)
{
    // Choosing the same filter again leaves the list and its focused row alone.
    if (Filter == FFilter)
        return;
    FFilter = Filter;
    // A new filter selects the current model's row, not the row focused before; when that row is
    // filtered out, ShowRows falls back to the first row.
    FillList(FSimulator.MachineIndex);
}

void TMachinesForm::FillList(int Chosen)
{
    ShowRows(*FList, *FColumns, CatalogueRows(FSimulator, FFilter), Chosen, true);
}

int TMachinesForm::SelectedIndex() const
{
    return IndexOf(*FList);
}

void TMachinesForm::OkButtonClick()
{
    // Without a focused row the window stays open.
    if (FList->currentItem())
        CloseModal(true);
}

// This window has a single list and no tree or hint.
TSimilarMachinesForm::TSimilarMachinesForm(TSimulator& Simulator, QWidget* Parent) : TModalForm(Simulator, Parent)
{
    setObjectName("SimilarMachinesForm");
    FList = new QTreeWidget(this);
    FList->setObjectName("ListCalculators");
    FList->setRootIsDecorated(false);
    FColumns = std::make_unique<TColumnFitter>(*FList);
    ContentLayout().addWidget(FList, 1);
    resize(520, 320);
    connect(FList, &QTreeWidget::itemDoubleClicked, this, [this] { OkButtonClick(); });
    DoCreate();
}

void TSimilarMachinesForm::UpdateTexts()
{
    TModalForm::UpdateTexts();
    setWindowTitle(Q(GetText("SSimilarMachinesFormCaption")));
    FList->setHeaderLabels({Q(GetText("SModel")), Q(GetText("SNote"))});
    // Keeps the focused row across a change of language, falling back to the current model's row.
    const int chosen = SelectedIndex() >= 0 ? SelectedIndex() : FSimulator.MachineIndex;
    ShowRows(*FList, *FColumns, SimilarRows(FSimulator), chosen, false);
}

int TSimilarMachinesForm::SelectedIndex() const
{
    return IndexOf(*FList);
}

void TSimilarMachinesForm::OkButtonClick()
{
    if (FList->currentItem())
        CloseModal(true);
}

// The window is freed before the model changes, which frees and recreates the tool windows.
void RunMachinesForm(TSimulator& Simulator, QWidget* Parent)
{
    int chosen = -1;
    {
        // The form lives only inside this block.
        TMachinesForm form(Simulator, Parent);
        if (form.ShowModal())
            chosen = form.SelectedIndex();
    }
    // A value of -1 stands for cancel or no focused row; the current model is then left unchanged.
    if (chosen >= 0)
        Simulator.SetMachineIndex(chosen);
}

// Same sequence as RunMachinesForm, for the similar-models window.
void RunSimilarMachinesForm(TSimulator& Simulator, QWidget* Parent)
{
    int chosen = -1;
    {
        TSimilarMachinesForm form(Simulator, Parent);
        if (form.ShowModal())
            chosen = form.SelectedIndex();
    }
    if (chosen >= 0)
        Simulator.SetMachineIndex(chosen);
}

} // namespace qv
