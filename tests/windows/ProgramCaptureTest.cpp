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
