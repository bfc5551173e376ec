#pragma once

#include "FaceModel.h"

#include <QImage>

// Draws the photographs of a calculator face: the body, the display window, the nameplate,
// every key with its legends and every switch with its position labels.

namespace qv::facegen {

// Which photograph: every key up, every key pressed (sunk, darker, without its shadow),
// or every key highlighted.
enum class TKeyState { Up, Down, Selected };

// The face at Scale times its nominal size.
QImage PaintFace(const TFaceModel& Model, TKeyState State, double Scale);

// The lit lamp of a "BULB" control, as large as the control at Scale, on the body colour.
QImage PaintLamp(const TFaceModel& Model, const TFaceControl& Bulb, double Scale);

} // namespace qv::facegen
