#pragma once

#include <QPainter>
#include <QPoint>

#include <string_view>

namespace qv {

// Draws Text, a UTF-8 text with the markup of TextMarkup.h, with Painter's pen and font,
// one run after another from Start, the top-left corner of the text: each run's top edge
// is at Start.y() and it starts where the one before it ended. A colour mark sets the
// pen's colour, "&&" gives back the colour the pen had on entry; Inverted draws every
// colour a mark names as its complement in the low 24 bits (the colour on entry is never
// complemented). A font-name mark sets the font's family, "~~" gives back the family of
// the font on entry. Character-set marks are read and change nothing: the text is
// Unicode, and the font finds its letters whatever the set. An opening mark without its
// closing one takes the rest of the text as its name, so nothing after it is drawn. A text
// without marks is drawn by one drawText. Sets the brush style to Qt::NoBrush before
// drawing and leaves the pen and font as the last run set them. Returns the x coordinate
// where the text ends (Start.x() for an empty text).
int DrawMarkupText(QPainter& Painter, QPoint Start, std::string_view Text, bool Inverted);

} // namespace qv
