/*
 * Computes the face rectangle of each control from the control's own position and size, then
 * overwrites it for each button a grid places. A later grid overrides an earlier one for the same
 * control. The display rectangle comes straight from the indicator fields.
 */
#include "graphics/FaceLayout.h"

#include <algorithm>
#include <string>

namespace qv {

std::vector<TFaceRect> ControlRects(const TMachineConfig& Config)
{
    std::vector<TFaceRect> rects;
    rects.reserve(Config.Controls.size());
    for (const T_Control& control : Config.Controls)
        rects.push_back({double(control.Left), double(control.Top), double(control.Left) + control.Width,
                         double(control.Top) + control.Height});

    for (const T_Grid& grid : Config.Grids) {
        const std::vector<int> indexes = ParseControlIndexes(grid.ControlIndexes);
        const double dx = grid.ColumnCount <= 1 ? 0 : double(grid.Width - grid.ControlWidth) / (grid.ColumnCount - 1);
        const double dy = grid.RowCount <= 1 ? 0 : double(grid.Height - grid.ControlHeight) / (grid.RowCount - 1);
        // The product is taken in 64 bits with negative counts as 0, and a positive count needs at
        // least one column, so k % ColumnCount never divides by zero.
        const long long cells = static_cast<long long>(std::max(grid.RowCount, 0)) * std::max(grid.ColumnCount, 0);
        for (long long k = 0; k < cells && k < static_cast<long long>(indexes.size()); ++k) {
            const int index = indexes[static_cast<std::size_t>(k)];
            if (index < 0 || index >= static_cast<int>(Config.Controls.size()))
                continue;
            if (!Config.Controls[static_cast<std::size_t>(index)].Control.starts_with("BUTTON"))
                throw EConfigError("grid cell " + std::to_string(k) + " names control " + std::to_string(index + 1) +
                                   ", which is not a button");
            // Cells fill row by row. With 3 columns, Width 100 and ControlWidth 20, dx is 40, and
            // cell 4 sits in column 1, row 1, at Left + 40.
            const double left = grid.Left + static_cast<double>(k % grid.ColumnCount) * dx;
            const double top = grid.Top + static_cast<double>(k / grid.ColumnCount) * dy;
            rects[static_cast<std::size_t>(index)] = {left, top, left + grid.ControlWidth, top + grid.ControlHeight};
        }
    }
    return rects;
}

TFaceRect IndicatorRect(const TMachineConfig& Config)
{
    return {double(Config.IndicatorLeft), double(Config.IndicatorTop),
            double(Config.IndicatorLeft) + Config.IndicatorWidth, double(Config.IndicatorTop) + Config.IndicatorHeight};
}

} // namespace qv
