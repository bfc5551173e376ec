/*
 * Tests the model catalogue window and the row builders it uses, over three configuration files
 * written by the fixture. The category tree nests the backslash-separated parts of each category
 * key and shows its texts from the added English language. The tree also has a manufacturer
 * branch. CatalogueRows filters the models by one string, and SimilarRows lists the current model
 * with the ones it names. Each test builds its own TSimulator on the fixture's folder with a
 * manual clock.
 */
#include "windows/gui/MachinesForm.h"

#include "stream/StateStream.h"
#include "shell/Languages.h"
#include "shell/Simulator.h"
#include "support/AppFolder.h"
#include "support/ManualClock.h"
#include "support/RecordingLog.h"
#include "support/RecordingMessageSink.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

#include <filesystem>

namespace qv {
namespace {

// Three models: two share the "Soviet" category part, one of them only through a category
// of a single part; the third has lost its configuration file.
class MachinesFormTest : public testing::Test {
protected:
    MachinesFormTest()
    {
        // Supplies the texts the tree shows for its node keys; the category keys are stored in the
        // files as written and translated here.
        App.AddLanguage("English", "SAllMachines=\"All models\"\r\n"
                                   "SManufacturer=\"Manufacturers\"\r\n"
                                   "SYear=\"Years\"\r\n"
                                   "CatProgrammable=\"Programmable\"\r\n"
                                   "CatSoviet=\"Soviet\"\r\n");
        // The returned writer captures the pointers by value, and they point at string literals,
        // so they stay valid whenever AddMachine calls it.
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

    // Keeps the rows' order, so the comparisons also check sorting.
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
    // Index 0 is set before the form is built, so its texts come from the English text added in
    // the fixture.
    LanguageManager()->SetCurrent(0);
    TMachinesForm form(simulator);
    QTreeWidget& tree = form.Tree();
    ASSERT_EQ(tree.topLevelItemCount(), 3);
    const QTreeWidgetItem* all = tree.topLevelItem(0);
    EXPECT_EQ(all->text(0), "All models");
    // Which model creates the node depends on the scan order; either way there is one.
    const QList<QTreeWidgetItem*> soviets = tree.findItems("Soviet", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(soviets.size(), 1);
    QTreeWidgetItem* soviet = soviets.first();
    EXPECT_EQ(tree.findItems("Programmable", Qt::MatchExactly | Qt::MatchRecursive).size(), 1);

    // Selecting Soviet lists all three models, Gone included, because its file still exists in
    // this test.
    tree.setCurrentItem(soviet);
    ASSERT_EQ(form.List().topLevelItemCount(), 3);
    EXPECT_EQ(form.List().topLevelItem(0)->text(0), "TMK54Machine model") << "arithmetic models first, by name";
    EXPECT_EQ(form.List().topLevelItem(1)->text(0), "TMK61Machine model");
    EXPECT_EQ(form.List().topLevelItem(2)->text(0), "TB334Machine model");

    const QTreeWidgetItem* makers = tree.topLevelItem(1);
    EXPECT_EQ(makers->text(0), "Manufacturers");
    // Kvant appears once although two models name it, and the two manufacturers are in
    // alphabetical order.
    ASSERT_EQ(makers->childCount(), 2);
    EXPECT_EQ(makers->child(0)->text(0), "Elektronika");
    EXPECT_EQ(makers->child(1)->text(0), "Kvant");
}

TEST_F(MachinesFormTest, FiltersMatchCategoryManufacturerOrYearAndSkipMissingFiles)
{
    TSimulator simulator(App.Path(), {.Clock = &Clock});
    // The file is removed after the simulator is built, so the catalogue still holds Gone, but the
    // rows leave it out.
    std::filesystem::remove(App.Path() / "Calculators" / "Gone.cfg");
    struct TCase {
        const char* Filter;
        std::vector<std::string> Rows;
    };
    // Category filters use the raw key, not its translation; "Kva" finding nothing shows that a
    // manufacturer must match whole, not by prefix.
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
    // The current model is set directly, with no reload, before SimilarRows reads it.
    simulator.MachineIndex = simulator.Catalogue().IndexOf("Beta.cfg", "");
    const std::vector<TMachineRow> rows = SimilarRows(simulator);
    // The current row comes first, then the named classes that have a model here: TMK52Machine has
    // none, so only TMK61Machine follows.
    ASSERT_EQ(Names(rows), (std::vector<std::string>{"TB334Machine model", "TMK61Machine model"}));
    EXPECT_EQ(rows[0].NameColor, 0xFF0000u) << "the current model in blue";
    // Rows other than the current one keep colour 0.
    EXPECT_EQ(rows[1].NameColor, 0u);
}

} // namespace
} // namespace qv
