#pragma once

#include "program/Colors.h"

#include <QColor>

namespace qv {

// The Qt colour of a colour value 0x00BBGGRR, opaque. Only the low 24 bits count, so
// clNone and clDefault give black: a caller that gives them a meaning decides before.
inline QColor ToQColor(TColor Color)
{
    return QColor(static_cast<int>(Color & 0xFF), static_cast<int>((Color >> 8) & 0xFF),
                  static_cast<int>((Color >> 16) & 0xFF));
}

} // namespace qv
