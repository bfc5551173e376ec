/*
 * Draws markup text one run at a time, with SplitMarkup cutting it into runs. Each run's pen and
 * font are rebuilt from the ones Painter held on entry, so a run without a colour or family of its
 * own is drawn with the entry ones.
 */
#include "program/gui/MarkupPainter.h"

#include "program/TextMarkup.h"
#include "program/gui/QtColor.h"

#include <QFontMetrics>

namespace qv {

int DrawMarkupText(QPainter& Painter, QPoint Start, std::string_view Text, bool Inverted)
{
    Painter.setBrush(Qt::NoBrush);
    const QPen startPen = Painter.pen();
    const QFont startFont = Painter.font();
    int x = Start.x();
    for (const TMarkupRun& run : SplitMarkup(Text, Inverted)) {
        QPen pen = startPen;
        if (run.Color)
            pen.setColor(ToQColor(*run.Color));
        Painter.setPen(pen);
        QFont font = startFont;
        if (run.FontName)
            font.setFamily(QString::fromStdString(*run.FontName));
        Painter.setFont(font);
        const QString text = QString::fromStdString(run.Text);
        const QFontMetrics metrics = Painter.fontMetrics();
        // drawText takes a baseline, so adding the ascent puts the run's top edge at Start.y().
        Painter.drawText(x, Start.y() + metrics.ascent(), text);
        x += metrics.horizontalAdvance(text);
    }
    return x;
}

} // namespace qv
