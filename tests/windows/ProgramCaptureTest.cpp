#include "windows/ProgramCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

TEST(ProgramCapture, CellsOfTheChosenStepsInTheirPlaceOfTheWholeGrid)
{
    // A 105-step memory on the default 550 × 476 picture: 5 columns of 110 pixels and 21 rows
    // of 22 side by side; 11 columns of 50 pixels and 10 rows of 47 down. A cell's top is
    // the row's share of the whole height, so rows do not drift by the remainders.
    const struct {
        const char* Name;
        bool Horizontal;
        int First, Last, Count;
        std::vector<int> Steps;               // the steps that get a cell
        TProgramCaptureCell Probe;            // one of them
    } cases[] = {
        {"defaults", true, 0, 104, 5, {}, {7, 220, 22, 330, 44, 11}},
        {"a part", true, 12, 14, 5, {12, 13, 14}, {13, 330, 45, 440, 67, 11}},
        {"down the columns", false, 0, 104, 10, {}, {9, 0, 428, 50, 475, 5}},
        {"next column", false, 8, 11, 10, {8, 9, 10, 11}, {10, 50, 0, 100, 47, 5}},
        {"past the memory", true, 100, 500, 5, {100, 101, 102, 103, 104}, {104, 440, 453, 550, 475, 11}},
        {"before step 0", true, -3, 1, 5, {0, 1}, {0, 0, 0, 110, 22, 11}},
        {"first after last", true, 9, 3, 5, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TProgramCaptureSettings settings;
        settings.Horizontal = c.Horizontal;
        settings.First = c.First;
        settings.Last = c.Last;
        settings.Count = c.Count;
        const auto cells = ProgramCaptureLayout(settings, 105);
        ASSERT_TRUE(cells.has_value());
        std::vector<int> steps;
        for (const TProgramCaptureCell& cell : *cells) {
            steps.push_back(cell.Step);
            if (cell.Step == c.Probe.Step && c.Probe.Right > 0) {
                EXPECT_EQ(cell, c.Probe);
            }
        }
        if (!c.Steps.empty() || c.First > c.Last) {
            EXPECT_EQ(steps, c.Steps);
        } else {
            EXPECT_EQ(steps.size(), 105u);
        }
    }
}

TEST(ProgramCapture, VerticalOrderFillsTheFirstColumnFirst)
{
    TProgramCaptureSettings settings;
    settings.Horizontal = false;
    settings.Count = 10;
    const auto cells = ProgramCaptureLayout(settings, 105);
    ASSERT_TRUE(cells.has_value());
    for (int step = 0; step < 10; ++step) {
        EXPECT_EQ((*cells)[static_cast<std::size_t>(step)].Left, 0) << step;
        EXPECT_EQ((*cells)[static_cast<std::size_t>(step)].Top, 476 * step / 10) << step;
    }
    EXPECT_EQ((*cells)[10].Left, 50);
}

TEST(ProgramCapture, NoCountNoPicture)
{
    TProgramCaptureSettings settings;
    settings.Count = 0;
    EXPECT_FALSE(ProgramCaptureLayout(settings, 105).has_value());
    settings.Count = 5;
    EXPECT_TRUE(ProgramCaptureLayout(settings, 0).value().empty());
}

// A font chosen for the picture grows it only where a cell is too small for a text of its
// size; every cell then holds the text after its indent.
TEST(ProgramCapture, APictureGrowsToHoldItsTexts)
{
    const struct {
        const char* Why;
        bool Horizontal;
        int TextWidth, TextHeight;
        int Width, Height;
    } cases[] = {
        // 5 columns and 21 rows (horizontal), 21 columns and 5 rows (vertical)
        {"small texts keep the size", true, 80, 16, 550, 476},
        {"wide texts widen it", true, 180, 16, 5 * 201, 476},
        {"tall texts heighten it", true, 80, 40, 550, 21 * 50},
        {"vertical order counts its own columns", false, 60, 16, 21 * 68, 476},
        {"never past the limit", true, 1000, 300, 4096, 4096},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        TProgramCaptureSettings settings;
        settings.Horizontal = c.Horizontal;
        const TProgramCaptureSettings fitted = FitProgramCapture(settings, 105, c.TextWidth, c.TextHeight, 4096);
        EXPECT_EQ(fitted.Width, c.Width);
        EXPECT_EQ(fitted.Height, c.Height);
        EXPECT_EQ(fitted.Horizontal, settings.Horizontal);
        if (fitted.Width == 4096)
            continue;
        const std::vector<TProgramCaptureCell> cells = ProgramCaptureLayout(fitted, 105).value();
        for (const TProgramCaptureCell& cell : cells) {
            EXPECT_GE(cell.Right - cell.Left - cell.Indent, c.TextWidth) << cell.Step;
            EXPECT_GE(cell.Bottom - cell.Top, c.TextHeight) << cell.Step;
        }
    }
    TProgramCaptureSettings none;
    none.Count = 0;
    EXPECT_EQ(FitProgramCapture(none, 105, 500, 500, 4096).Width, none.Width);
}

TEST(ProgramCapture, LabelsPaddedToTheAddressLength)
{
    const struct {
        int Step, Length;
        bool Zeros;
        const char* Label;
    } cases[] = {
        {7, 3, false, "  7. "}, {7, 3, true, "007. "}, {104, 3, true, "104. "},
        {104, 2, false, "104. "}, {5, 0, true, "5. "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProgramCaptureLabel(c.Step, c.Length, c.Zeros), c.Label) << c.Step << " " << c.Length;
}

} // namespace
} // namespace qv
