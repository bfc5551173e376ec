/*
 * Checks the fonts and scale a TQvApp starts with, that the size and charset setters reach both
 * fonts, and that SetApp changes the object App() returns.
 */
#include "shell/QvApp.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(QvApp, FontsStartAtTenPointsCyrillic)
{
    const TQvApp plain;
    EXPECT_EQ(plain.Font, (TQvFont{"Arial", 10, 204}));
    EXPECT_EQ(plain.FixedFont, (TQvFont{"Courier New", 10, 204}));
    EXPECT_EQ(plain.ScaleM, 100);
    EXPECT_EQ(plain.ScaleD, 100);

    // The constructor takes a predicate over font family names; answering true for this name must
    // make it the fixed font's name.
    const TQvApp withLucida([](std::string_view Family) { return Family == "Lucida Console"; });
    EXPECT_EQ(withLucida.FixedFont.Name, "Lucida Console");
}

TEST(QvApp, SizeAndCharsetGoToBothFonts)
{
    TQvApp app;
    app.SetFontSize(14);
    app.SetFontCharset(0);
    EXPECT_EQ(app.Font, (TQvFont{"Arial", 14, 0}));
    EXPECT_EQ(app.FixedFont, (TQvFont{"Courier New", 14, 0}));

    // Passing null hands App() back to the object it returned before the swap.
    TQvApp* before = &App();
    SetApp(&app);
    EXPECT_EQ(&App(), &app);
    SetApp(nullptr);
    EXPECT_EQ(&App(), before);
}

} // namespace
} // namespace qv
