#pragma once

#include "config/MachineConfig.h"

#include <vector>

// Where each control of a face lies once its grids have placed it, in nominal face pixels.
// The face generator draws the keys there and the skin shows them there, so the picture
// and the configuration agree.

namespace qv {

struct TFaceRect {
    double Left = 0, Top = 0, Right = 0, Bottom = 0;

    double Width() const { return Right - Left; }
    double Height() const { return Bottom - Top; }
};

// One rectangle per entry of Config.Controls, in list order: the entry's own rectangle,
// replaced for every button that a grid places by its grid cell. A grid of C columns and
// R rows spreads its cells evenly: cell (c, r) starts at Left + c·(Width − ControlWidth)/(C − 1)
// and Top + r·(Height − ControlHeight)/(R − 1) (at Left or Top for a single column or row)
// and is ControlWidth × ControlHeight. Cells beyond the grid's indexes, and indexes that
// name no control, place nothing. Throws EConfigError when an index text is not a number
// or a cell names a control that is not a button.
std::vector<TFaceRect> ControlRects(const TMachineConfig& Config);

// The display's rectangle.
TFaceRect IndicatorRect(const TMachineConfig& Config);

} // namespace qv
