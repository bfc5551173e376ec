/*
 * Checks the About dialog. It covers the lists of program facts, history and thanks, and the web
 * and mail buttons that appear only for configured addresses. It also covers the timer of the toy
 * on the last page and the toy itself. ApplicationAboutTexts reads the texts from the application
 * folder that TTextsApp sets up, and SetAboutTexts fills the dialog from them.
 */
#include "dialogs/gui/FormAbout.h"

#include "support/TextsApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

// Collects one column's text from every top-level row, in order.
std::vector<std::string> Column(const QTreeWidget& List, int Index)
{
    std::vector<std::string> texts;
    for (int i = 0; i < List.topLevelItemCount(); ++i)
        texts.push_back(List.topLevelItem(i)->text(Index).toStdString());
    return texts;
}

TEST(FormAbout, ListsTheProgramItsHistoryAndThanks)
{
    test::TTextsApp app;
    TFormAbout about;
    about.SetAboutTexts(ApplicationAboutTexts(app.App.Path(), "1.2 (abc1234)", "2026-12-01"));
    // The fifth row has an empty caption and sits between the date and the author.
    const std::vector<std::string> captions = {"SAboutTitle", "SAboutDescription", "SAboutVersion", "SAboutDate",
                                               "",            "SAboutAuthor"};
    EXPECT_EQ(Column(about.ListAbout(), 0), captions);
    EXPECT_EQ(about.ListAbout().topLevelItem(2)->text(1), "1.2 (abc1234)");
    EXPECT_EQ(about.ListAbout().topLevelItem(3)->text(1), "2026-12-01");
    const std::vector<std::string> history = {"Version 1", "  first of all"};
    EXPECT_EQ(Column(about.ListHistory(), 0), history);
    EXPECT_EQ(Column(about.ListThanks(), 0), std::vector<std::string>{"Thanks to all"});
    EXPECT_EQ(about.ListHistory().focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(about.ButtonWeb().isHidden()) << "no address is configured";
    EXPECT_TRUE(about.ButtonMail().isHidden());
    EXPECT_EQ(about.LabelInfo().text().count('\n'), 3) << "four credits, one per line";
}

TEST(FormAbout, ConfiguredAddressesBringTheirButtonsAndRows)
{
    test::TTextsApp app;
    // A Contacts.ini with a CONTACTS section gives both addresses, and History.txt is removed to
    // see an empty history.
    test::WriteFile(app.App.Path() / "Contacts.ini", "[CONTACTS]\r\nWEB=https://example.org/qv\r\nMAIL=qv@example.org\r\n");
    std::filesystem::remove(app.App.Path() / "History.txt");
    TFormAbout about;
    about.SetAboutTexts(ApplicationAboutTexts(app.App.Path(), "1.2", "2026-12-01"));
    EXPECT_FALSE(about.ButtonWeb().isHidden());
    EXPECT_FALSE(about.ButtonMail().isHidden());
    EXPECT_EQ(about.ButtonWeb().toolTip(), "https://example.org/qv");
    EXPECT_EQ(about.ButtonMail().toolTip(), "qv@example.org");
    const QTreeWidget& list = about.ListAbout();
    // The two addresses add rows six and seven after the six standard rows.
    ASSERT_EQ(list.topLevelItemCount(), 8);
    EXPECT_EQ(list.topLevelItem(6)->text(1), "https://example.org/qv");
    EXPECT_EQ(list.topLevelItem(7)->text(1), "qv@example.org");
    EXPECT_EQ(about.ListHistory().topLevelItemCount(), 0) << "a missing history file gives an empty list";
}

TEST(FormAbout, TheToyPlaysOnlyWhileItsPageIsShown)
{
    test::TTextsApp app;
    TFormAbout about;
    about.SetAboutTexts(ApplicationAboutTexts(app.App.Path()));
    about.show();
    EXPECT_FALSE(about.TimerWolf().isActive());
    // The toy's page is the last one; choosing it starts the timer, and hiding the dialog stops it
    // again.
    about.PageAbout().setCurrentIndex(about.PageAbout().count() - 1);
    EXPECT_TRUE(about.TimerWolf().isActive());
    about.hide();
    EXPECT_FALSE(about.TimerWolf().isActive());
}

TEST(MiniWolf, TheWolfCatchesEggsAndSometimesMisses)
{
    TMiniWolf wolf;
    // Over 400 ticks no egg may reach SlopeSteps. The wolf must catch more than 50 eggs and over
    // four times as many as break, and at least one egg must break.
    for (int tick = 0; tick < 400; ++tick) {
        wolf.Tick();
        for (const TMiniWolf::TEgg& egg : wolf.Eggs())
            ASSERT_LT(egg.Step, TMiniWolf::SlopeSteps);
    }
    EXPECT_GT(wolf.Caught(), 50);
    EXPECT_GT(wolf.Caught(), wolf.Broken() * 4);
    EXPECT_GT(wolf.Broken(), 0);
}

} // namespace
} // namespace qv
