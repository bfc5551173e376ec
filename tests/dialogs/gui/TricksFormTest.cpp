/*
 * Tests the tricks dialog with a text-only application given trick texts keyed by file name.
 * DoCreate followed by show loads and sorts the entries and starts at the simulator's LastTrick.
 * The memo shows the current text, and the count label reads "n/total " with a trailing space.
 * Next and Previous wrap around, and closing writes the next index and the check box back to the
 * simulator.
 */
#include "dialogs/gui/TricksForm.h"

#include "support/TextsApp.h"

#include <QTest>
#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(TricksForm, EntriesAreSortedWithoutRegardToCase)
{
    test::TTextsApp app(0, {{"b lower.txt", "Trick of the small b."}, {"A upper.txt", "Trick of the capital A."}});
    // Index 0 starts at the first entry after sorting.
    app.Simulator->LastTrick = 0;
    TTricksForm form(*app.Simulator);
    form.DoCreate();
    form.show();
    EXPECT_EQ(form.Memo1().toPlainText(), "Trick of the capital A.");
    EXPECT_EQ(form.TipsCountLabel().text(), "1/2 ");
    QTest::mouseClick(&form.NextButton(), Qt::LeftButton);
    EXPECT_EQ(form.Memo1().toPlainText(), "Trick of the small b.");
    QTest::mouseClick(&form.NextButton(), Qt::LeftButton);
    // Next from the last entry wraps to the first, and Previous from the first goes to the last.
    EXPECT_EQ(form.TipsCountLabel().text(), "1/2 ") << "after the last comes the first";
    QTest::mouseClick(&form.PreviousButton(), Qt::LeftButton);
    EXPECT_EQ(form.TipsCountLabel().text(), "2/2 ");
}

// Showing takes the index and the check box from the application, hiding gives them back:
// the next trick, the first after the last.
TEST(TricksForm, TheApplicationRemembersTheNextTrickAndTheCheckBox)
{
    // Each case gives the stored index, the trick then shown, and the index stored on close: one
    // past the shown trick, or 0 after the last.
    const struct {
        int LastTrick;
        const char* Shown;
        int Stored;
    } cases[] = {
        {1, "Two.", 2},
        {2, "Three.", 0},
        {9, "One.", 1},  // remembered beyond the list: the first
    };
    test::TTextsApp app(0, {{"1.txt", "One."}, {"2.txt", "Two."}, {"3.txt", "Three."}});
    for (const auto& c : cases) {
        app.Simulator->LastTrick = c.LastTrick;
        app.Simulator->ShowTricksAtStartup = true;
        TTricksForm form(*app.Simulator);
        form.DoCreate();
        form.show();
        EXPECT_EQ(form.Memo1().toPlainText(), c.Shown);
        EXPECT_TRUE(form.ShowTipsCheck().isChecked());
        // Unchecking before the close must clear ShowTricksAtStartup.
        form.ShowTipsCheck().setChecked(false);
        form.close();
        EXPECT_EQ(app.Simulator->LastTrick, c.Stored) << c.LastTrick;
        EXPECT_FALSE(app.Simulator->ShowTricksAtStartup);
    }
}

TEST(TricksForm, ALanguageWithoutTricksShowsAnEmptyList)
{
    test::TTextsApp app;
    app.Simulator->LastTrick = 3;
    TTricksForm form(*app.Simulator);
    form.DoCreate();
    form.show();
    EXPECT_TRUE(form.Tricks().empty());
    EXPECT_TRUE(form.Memo1().toPlainText().isEmpty());
    EXPECT_EQ(form.TipsCountLabel().text(), "0/0 ");
    // With no entries, Next and Previous keep the label at "0/0 ", and closing stores index 0.
    QTest::mouseClick(&form.NextButton(), Qt::LeftButton);
    QTest::mouseClick(&form.PreviousButton(), Qt::LeftButton);
    EXPECT_EQ(form.TipsCountLabel().text(), "0/0 ");
    form.close();
    EXPECT_EQ(app.Simulator->LastTrick, 0);
}

} // namespace
} // namespace qv
