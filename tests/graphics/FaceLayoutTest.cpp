/*
 * Checks that ControlRects places buttons on the cells of a grid from the machine config and
 * leaves every other control at its own rectangle. A grid's index list names controls 1-based,
 * with 0 leaving a cell empty, and cells fill row by row. Cells spread the free space evenly: 3
 * columns of 20 pixels over 100 step by (100 − 20) / 2 = 40. Naming a non-button or writing an
 * unparsable index makes ControlRects throw EConfigError.
 */
#include "graphics/FaceLayout.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Every helper button is 5 × 4, so a width of 20 shows that the grid's cell size replaced it.
T_Control Button(std::string Name, int Left = 0, int Top = 0)
{
    T_Control control;
    control.Control = "BUTTON";
    control.Name = std::move(Name);
    control.Left = Left;
    control.Top = Top;
    control.Width = 5;
    control.Height = 4;
    return control;
}

TEST(FaceLayout, GridCellsReplaceTheButtonsOwnRectangles)
{
    TMachineConfig config;
    for (int i = 0; i < 8; ++i)
        config.Controls.push_back(Button(std::to_string(i), 500, 500));
    // 3 columns over 100 pixels, 2 rows over 50; the fourth cell is a hole.
    config.Grids.push_back({10, 20, 100, 50, 2, 3, 20, 10, "1..3, 0, 7"});
    const std::vector<TFaceRect> rects = ControlRects(config);
    ASSERT_EQ(rects.size(), 8u);
    const struct {
        int Control;
        double Left, Top;
    } cells[] = {{0, 10, 20}, {1, 50, 20}, {2, 90, 20}, {6, 50, 60}};
    for (const auto& cell : cells) {
        EXPECT_DOUBLE_EQ(rects[cell.Control].Left, cell.Left) << cell.Control;
        EXPECT_DOUBLE_EQ(rects[cell.Control].Top, cell.Top) << cell.Control;
        EXPECT_DOUBLE_EQ(rects[cell.Control].Width(), 20);
        EXPECT_DOUBLE_EQ(rects[cell.Control].Height(), 10);
    }
    // Controls no cell names keep their own place.
    EXPECT_DOUBLE_EQ(rects[3].Left, 500);
    EXPECT_DOUBLE_EQ(rects[3].Width(), 5);
}

TEST(FaceLayout, ASingleColumnOrRowStaysAtTheGridsEdge)
{
    TMachineConfig config;
    config.Controls = {Button("0"), Button("1")};
    config.Grids.push_back({7, 9, 40, 40, 2, 1, 10, 10, "1, 2"});
    const std::vector<TFaceRect> rects = ControlRects(config);
    EXPECT_DOUBLE_EQ(rects[0].Left, 7);
    EXPECT_DOUBLE_EQ(rects[1].Left, 7);
    // One column has no step to divide by, so x stays at 7. Two rows step by (40 − 10) / 1 = 30,
    // from 9 to 39.
    EXPECT_DOUBLE_EQ(rects[1].Top, 39);
}

TEST(FaceLayout, OnlyButtonsMayBePlacedByAGrid)
{
    TMachineConfig config;
    config.Controls = {Button("0"), Button("30")};
    config.Controls[1].Control = "TRACKBAR";
    config.Grids.push_back({0, 0, 40, 10, 1, 2, 10, 10, "1, 2"});
    EXPECT_THROW(ControlRects(config), EConfigError);
    config.Grids[0].ControlIndexes = "1, x";
    EXPECT_THROW(ControlRects(config), EConfigError);
}

} // namespace
} // namespace qv
