/*
 * Checks the tips dialog: which tip it opens on, how its buttons step round the tips, what it
 * stores on closing, and its title font. The fixture makes an application folder with a given
 * number of tips and installs its tips keys globally for the dialog. TearDown clears those keys
 * again before the folder goes away.
 */
#include "dialogs/gui/FormTips.h"

#include "support/TextsApp.h"

#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace qv {
namespace {

// The application's tips keys while a test runs; none afterwards.
class FormTipsTest : public ::testing::Test {
protected:
    void Open(int TipCount)
    {
        App = std::make_unique<test::TTextsApp>(TipCount);
        SetTipsKeys(ApplicationTipsKeys(App->App.Path()));
    }
    void TearDown() override
    {
        // The keys are cleared before the folder is destroyed, so no keys from a removed folder
        // stay installed.
        SetTipsKeys({});
        App.reset();
    }

    std::unique_ptr<test::TTextsApp> App;
};

TEST_F(FormTipsTest, TheLastTipIsShownAndTheFirstRememberedForNextTime)
{
    Open(5);
    // LastTip is zero-based, so 4 opens tip 5 of 5. Closing stores the next tip, which wraps to 0.
    App->Store->WriteInteger("LastTip", 4);
    {
        TFormTips tips;
        EXPECT_EQ(tips.LabelNumber().text(), "5/5");
        EXPECT_EQ(tips.LabelTip().text(), "Tip 5.");
        EXPECT_TRUE(tips.CheckShowTips().isChecked()) << "shown at start unless the setting says no";
        tips.CheckShowTips().setChecked(false);
    }
    EXPECT_EQ(App->Store->ReadInteger("LastTip", -1), 0);
    EXPECT_FALSE(App->Store->ReadBool("ShowTipsAtStartup", true));
}

TEST_F(FormTipsTest, ButtonsWalkRoundTheTips)
{
    Open(3);
    TFormTips tips;
    const struct {
        QPushButton* Button;
        const char* Number;
        const char* Tip;
    } steps[] = {
        {&tips.ButtonPrevious(), "3/3", "Tip 3."},
        {&tips.ButtonNext(), "1/3", "Tip 1."},
        {&tips.ButtonNext(), "2/3", "Tip 2."},
    };
    for (const auto& step : steps) {
        QTest::mouseClick(step.Button, Qt::LeftButton);
        EXPECT_EQ(tips.LabelNumber().text(), step.Number);
        EXPECT_EQ(tips.LabelTip().text(), step.Tip);
    }
}

TEST_F(FormTipsTest, WithoutTipsTheDialogShowsNoneAndStaysPut)
{
    Open(0);
    App->Store->WriteInteger("LastTip", 3);
    {
        TFormTips tips;
        EXPECT_EQ(tips.LabelNumber().text(), "0/0");
        EXPECT_TRUE(tips.LabelTip().text().isEmpty());
        QTest::mouseClick(&tips.ButtonNext(), Qt::LeftButton);
        EXPECT_EQ(tips.LabelNumber().text(), "0/0");
        EXPECT_EQ(tips.Index(), 0);
    }
    // Even with no tips, closing stores 0.
    EXPECT_EQ(App->Store->ReadInteger("LastTip", -1), 0);
}

TEST_F(FormTipsTest, TitleIsBoldAtOneAndAHalfTimesTheDialogsFont)
{
    Open(1);
    TFormTips tips;
    EXPECT_EQ(tips.LabelTitle().text(), "Did you know that...");
    EXPECT_TRUE(tips.LabelTitle().font().bold());
    EXPECT_EQ(tips.LabelTitle().font().pointSize(), std::lround(tips.font().pointSizeF() * 1.5));
}

} // namespace
} // namespace qv
