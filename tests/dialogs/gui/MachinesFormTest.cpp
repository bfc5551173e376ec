/*
 * Checks the catalogue windows. It covers the category tree and model list of TMachinesForm, and
 * the rows chosen by filter and by similarity. It also covers how both catalogue windows keep
 * their placement, follow the language and answer OK and Escape. The fixture builds an application
 * folder with an English language file and three machine files, and each test starts a TSimulator
 * on it with a manual clock. Rows carry their catalogue index in Qt::UserRole.
 */
#include "dialogs/gui/MachinesForm.h"

#include "stream/StateStream.h"
#include "shell/ConfigFile.h"
#include "shell/Languages.h"
#include "shell/Simulator.h"
#include "support/AppFolder.h"
#include "support/ManualClock.h"
#include "support/RecordingLog.h"
#include "support/RecordingMessageSink.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace qv {
namespace {

// Three models: two share the "Soviet" category part, one of them only through a category
// of a single part; the third has lost its configuration file.
class MachinesFormTest : public testing::Test {
protected:
    MachinesFormTest()
    {
        App.AddLanguage("English", "SAllMachines=\"All models\"\r\n"
                                   "SManufacturer=\"Manufacturers\"\r\n"
                                   "SYear=\"Years\"\r\n"
                                   "CatProgrammable=\"Programmable\"\r\n"
                                   "CatSoviet=\"Soviet\"\r\n");
        // model returns a writer callback that AddMachine runs to add the catalogue keys, and
        // every model is dated 1980. A backslash in Category splits it into parts, so Beta lies
        // under Programmable and then Soviet.
        const auto model = [](const char* Type, const char* Category, const char* Manufacturer,
                              const char* SimilarTo = "") {
            return [=](TSimulatorWriter& Writer) {
                Writer.WriteString("SimilarTo", SimilarTo);
                Writer.WriteString("Type", Type);
                Writer.WriteString("Category", Category);
                Writer.WriteString("Manufacturer", Manufacturer);
                Writer.WriteString("Year", "1980");
            };
        };
        // Their names are "<class> model".
        App.AddMachine("Beta.cfg", "TB334Machine", model("SProgrammableType", "CatProgrammable\\CatSoviet", "Elektronika", "TMK52Machine TMK61Machine"));
        App.AddMachine("Alpha.cfg", "TMK61Machine", model("SAriphmeticType", "CatSoviet", "Kvant"));
        App.AddMachine("Gone.cfg", "TMK54Machine", model("SAriphmeticType", "CatSoviet", "Kvant"));
    }

    // Keeps only the row names, in their order.
    std::vector<std::string> Names(const std::vector<TMachineRow>& Rows)
    {
        std::vector<std::string> names;
        for (const TMachineRow& row : Rows)
            names.push_back(row.Name);
        return names;
    }

    test::TManualClock Clock;
    test::TRecordingLog Log;
    test::TRecordingMessageSink Messages;
    test::TAppFolder App;
};

TEST_F(MachinesFormTest, CategoryPartsShareTheNodeCreatedFirst)
{
    TSimulator simulator(App.Path(), {.Clock = &Clock});
    LanguageManager()->SetCurrent(0);
    TMachinesForm form(simulator);
    QTreeWidget& tree = form.Tree();
    // Three top-level nodes, with All models first and Manufacturers second.
    ASSERT_EQ(tree.topLevelItemCount(), 3);
    const QTreeWidgetItem* all = tree.topLevelItem(0);
    // The first node takes its text from SAllMachines in the current language.
    EXPECT_EQ(all->text(0), "All models");
    // Which model creates the node depends on the scan order; either way there is one.
    const QList<QTreeWidgetItem*> soviets = tree.findItems("Soviet", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(soviets.size(), 1);
    QTreeWidgetItem* soviet = soviets.first();
    // Programmable appears once too, as the first part of Beta's category.
    EXPECT_EQ(tree.findItems("Programmable", Qt::MatchExactly | Qt::MatchRecursive).size(), 1);

    tree.setCurrentItem(soviet);
    // The Soviet node lists all three models: Beta through its second category part, the others
    // through their only one.
    ASSERT_EQ(form.List().topLevelItemCount(), 3);
    EXPECT_EQ(form.List().topLevelItem(0)->text(0), "TMK54Machine model") << "arithmetic models first, by name";
    EXPECT_EQ(form.List().topLevelItem(1)->text(0), "TMK61Machine model");
    EXPECT_EQ(form.List().topLevelItem(2)->text(0), "TB334Machine model");

    const QTreeWidgetItem* makers = tree.topLevelItem(1);
    EXPECT_EQ(makers->text(0), "Manufacturers");
    // Kvant makes two models but appears once, and Elektronika comes before it.
    ASSERT_EQ(makers->childCount(), 2);
    EXPECT_EQ(makers->child(0)->text(0), "Elektronika");
    EXPECT_EQ(makers->child(1)->text(0), "Kvant");
}

// At the first start no model is current: the first row stands chosen, so OK takes it,
// and a line above the lists asks the user to choose. Later the current model is chosen
// and the line is gone.
TEST_F(MachinesFormTest, TheFirstStartHasARowChosenAndAskForAChoice)
{
    App.AddLanguage("English", "SMachinesFormHint=\"Choose the calculator\"\r\n");
    TSimulator simulator(App.Path(), {.Clock = &Clock});
    LanguageManager()->SetCurrent(0);
    {
        TMachinesForm form(simulator);
        ASSERT_GT(form.List().topLevelItemCount(), 0);
        // With no current model the first row is current, and its UserRole holds the catalogue
        // index that SelectedIndex returns.
        EXPECT_EQ(form.List().currentItem(), form.List().topLevelItem(0));
        EXPECT_EQ(form.SelectedIndex(), form.List().topLevelItem(0)->data(0, Qt::UserRole).toInt());
        auto* hint = form.findChild<QLabel*>("LabelHint");
        ASSERT_NE(hint, nullptr);
        EXPECT_FALSE(hint->isHidden());
        EXPECT_EQ(hint->text(), "Choose the calculator");
    }
    // The first form is destroyed before MachineIndex is set, and a second form is built to see
    // the chosen model.
    simulator.MachineIndex = simulator.Catalogue().IndexOf("Beta.cfg", "");
    TMachinesForm form(simulator);
    EXPECT_EQ(form.SelectedIndex(), simulator.MachineIndex);
    EXPECT_TRUE(form.findChild<QLabel*>("LabelHint")->isHidden());
}

TEST_F(MachinesFormTest, FiltersMatchCategoryManufacturerOrYearAndSkipMissingFiles)
{
    TSimulator simulator(App.Path(), {.Clock = &Clock});
    // The file is removed after the simulator scanned it, so the catalogue still holds Gone while
    // its row is skipped.
    std::filesystem::remove(App.Path() / "Calculators" / "Gone.cfg");
    struct TCase {
        const char* Filter;
        std::vector<std::string> Rows;
    };
    // A filter matches a whole category key, manufacturer or year, not a prefix such as Kva. The
    // empty filter keeps every model that still has its file.
    const TCase cases[] = {
        {"", {"TMK61Machine model", "TB334Machine model"}},
        {"CatSoviet", {"TMK61Machine model", "TB334Machine model"}},
        {"CatProgrammable", {"TB334Machine model"}},
        {"Kvant", {"TMK61Machine model"}},
        {"Kva", {}},
        {"1980", {"TMK61Machine model", "TB334Machine model"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Filter);
        EXPECT_EQ(Names(CatalogueRows(simulator, c.Filter)), c.Rows);
    }
}

TEST_F(MachinesFormTest, SimilarModelsAreTheCurrentAndThoseItNames)
{
    TSimulator simulator(App.Path(), {.Clock = &Clock});
    simulator.MachineIndex = simulator.Catalogue().IndexOf("Beta.cfg", "");
    // Beta names TMK52Machine and TMK61Machine, and only TMK61Machine is in the catalogue. So the
    // rows are Beta itself and then TMK61Machine.
    const std::vector<TMachineRow> rows = SimilarRows(simulator);
    ASSERT_EQ(Names(rows), (std::vector<std::string>{"TB334Machine model", "TMK61Machine model"}));
    EXPECT_EQ(rows[0].NameColor, 0xFF0000u) << "the current model in blue";
    EXPECT_EQ(rows[1].NameColor, 0u);
}

// Both catalogue windows, made by their constructors.
struct TCatalogueWindow {
    const char* Name;
    std::function<std::unique_ptr<TModalForm>(TSimulator&)> Create;
};
const TCatalogueWindow CatalogueWindows[] = {
    {"MachinesForm", [](TSimulator& S) { return std::make_unique<TMachinesForm>(S); }},
    {"SimilarMachinesForm", [](TSimulator& S) { return std::make_unique<TSimilarMachinesForm>(S); }},
};

TEST_F(MachinesFormTest, CatalogueWindowsKeepTheirPlacement)
{
    TSimulator simulator(App.Path(), {.Clock = &Clock});
    simulator.MachineIndex = simulator.Catalogue().IndexOf("Beta.cfg", "");
    TConfigFile store(App.Path() / "Base" / "Settings.cfg", Log, Messages);
    // The forms read and write their placement through the global settings. These are set back to
    // null at the end so they do not point at the destroyed store.
    SetSettings(&store);
    for (const TCatalogueWindow& window : CatalogueWindows) {
        SCOPED_TRACE(window.Name);
        const QRect place(130, 70, 610, 330);
        {
            // The form is destroyed at the end of this block; by then its width and hidden state
            // are in the store under its object name.
            const std::unique_ptr<TModalForm> form = window.Create(simulator);
            EXPECT_EQ(form->objectName(), window.Name);
            form->show();
            form->setGeometry(place);
            form->hide();
        }
        EXPECT_EQ(store.ReadInteger(std::string(window.Name) + ".Width", 0), place.width());
        EXPECT_FALSE(store.ReadBool(std::string(window.Name) + ".Visible", true));
        // A new form takes the saved geometry and stays hidden, as it was when saved.
        const std::unique_ptr<TModalForm> again = window.Create(simulator);
        EXPECT_EQ(again->geometry(), place);
        EXPECT_FALSE(again->isVisible());
    }
    SetSettings(nullptr);
}

TEST_F(MachinesFormTest, CatalogueWindowsFollowTheLanguage)
{
    App.AddLanguage("Second", "SAllMachines=\"Alle Modelle\"\r\n"
                              "SModel=\"Modell\"\r\n"
                              "SButtonOkay=\"Gut\"\r\n"
                              "SMachinesFormCaption=\"Katalog\"\r\n"
                              "SSimilarMachinesFormCaption=\"Verwandte\"\r\n"
                              "TMK61Machine model=\"Modell 61\"\r\n");
    TSimulator simulator(App.Path(), {.Clock = &Clock});
    simulator.MachineIndex = simulator.Catalogue().IndexOf("Beta.cfg", "");
    TLanguageManager& languages = *LanguageManager();
    // Arithmetic models come first, so row 1 of the list is TMK61Machine.
    languages.SetCurrent(languages.IndexOfFile("English.txt"));
    TMachinesForm machines(simulator);
    TSimilarMachinesForm similar(simulator);
    machines.List().setCurrentItem(machines.List().topLevelItem(1));
    ASSERT_EQ(machines.List().currentItem()->text(0), "TMK61Machine model");

    // Switching the language retitles both open windows at once. The model name is translated
    // through the key "TMK61Machine model".
    languages.SetCurrent(languages.IndexOfFile("Second.txt"));
    EXPECT_EQ(machines.windowTitle(), "Katalog");
    EXPECT_EQ(machines.Tree().topLevelItem(0)->text(0), "Alle Modelle");
    EXPECT_EQ(machines.List().headerItem()->text(0), "Modell");
    EXPECT_EQ(machines.OkButton().text(), "Gut");
    ASSERT_NE(machines.List().currentItem(), nullptr);
    EXPECT_EQ(machines.List().currentItem()->text(0), "Modell 61") << "the chosen row stays chosen";
    EXPECT_EQ(similar.windowTitle(), "Verwandte");
    EXPECT_EQ(similar.List().headerItem()->text(0), "Modell");
    EXPECT_EQ(similar.List().findItems("Modell 61", Qt::MatchExactly).size(), 1);
}

TEST_F(MachinesFormTest, OkNeedsAChosenRowAndEscapeCancels)
{
    TSimulator simulator(App.Path(), {.Clock = &Clock});
    TMachinesForm form(simulator);
    form.List().setCurrentItem(nullptr);
    // ShowModal runs its own event loop, so the clicks are queued with a zero timer and run inside
    // it.
    QTimer::singleShot(0, &form, [&form] {
        form.OkButton().click();
        EXPECT_TRUE(form.isVisible()) << "no row, no answer";
        form.List().setCurrentItem(form.List().topLevelItem(0));
        form.OkButton().click();
    });
    EXPECT_TRUE(form.ShowModal());
    EXPECT_EQ(form.SelectedIndex(), simulator.Catalogue().IndexOf("Gone.cfg", "")) << "the first row";

    // Escape closes the dialog without a choice, so ShowModal returns false.
    QTimer::singleShot(0, &form, [&form] {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&form, &escape);
    });
    EXPECT_FALSE(form.ShowModal());
}

} // namespace
} // namespace qv
