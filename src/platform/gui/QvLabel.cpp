/*
 * JustifyText breaks text into lines, and PlaceLine spreads each line's words across it. TQvLabel
 * uses that one layout both for the height it asks for and for painting. Both measure the width
 * left after the contents margins and margin() on each side, so the requested height fits the
 * drawn lines. Whenever Justifying is false, every override defers to QLabel.
 */
#include "platform/gui/QvLabel.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace qv {

namespace {

// Places the words of one line: left to right with single blanks, or, when Justify,
// with the gaps grown so that the line ends at Width.
TJustifiedLine PlaceLine(const QStringList& Words, const QFontMetrics& Metrics, int Width, bool Justify)
{
    TJustifiedLine line;
    const int blank = Metrics.horizontalAdvance(' ');
    int inked = 0;
    for (const QString& word : Words)
        inked += Metrics.horizontalAdvance(word);
    const int gaps = static_cast<int>(Words.size()) - 1;
    int extra = 0, spare = 0;
    if (Justify && gaps > 0) {
        // The room left after the words and single blanks is shared out: room 10 over 3 gaps gives
        // extra 3 and spare 1. It is clamped at zero, so an overfull line keeps single blanks.
        const int room = std::max(0, Width - inked - gaps * blank);
        extra = room / gaps;
        spare = room % gaps;
    }
    int x = 0;
    for (int i = 0; i < Words.size(); ++i) {
        line.Words.push_back({Words[i], x});
        // Only the first spare gaps take one more pixel; with spare 1, the first gap grows by 4
        // pixels and the others by 3.
        x += Metrics.horizontalAdvance(Words[i]) + blank + extra + (i < spare ? 1 : 0);
    }
    return line;
}

} // namespace

std::vector<TJustifiedLine> JustifyText(const QString& Text, const QFontMetrics& Metrics, int Width)
{
    std::vector<TJustifiedLine> lines;
    const int blank = Metrics.horizontalAdvance(' ');
    for (const QString& paragraph : Text.split('\n')) {
        const QStringList words = paragraph.split(' ', Qt::SkipEmptyParts);
        // An empty or all-blank paragraph still gives one line, so blank lines count in the height
        // and in the drawing.
        if (words.isEmpty()) {
            lines.emplace_back();
            continue;
        }
        QStringList current;
        int used = 0;
        for (const QString& word : words) {
            const int width = Metrics.horizontalAdvance(word);
            // The first word of a line is taken whatever its width, so a word wider than Width
            // stands alone.
            if (!current.isEmpty() && used + blank + width > Width) {
                lines.push_back(PlaceLine(current, Metrics, Width, true));
                current.clear();
                used = 0;
            }
            used += (current.isEmpty() ? 0 : blank) + width;
            current << word;
        }
        // The last line of a paragraph keeps single blanks.
        lines.push_back(PlaceLine(current, Metrics, Width, false));
    }
    return lines;
}

TQvLabel::TQvLabel(QWidget* Parent) : QLabel(Parent)
{
}

void TQvLabel::SetWidthJustify(bool Value)
{
    // An unchanged value skips the relayout and repaint.
    if (FWidthJustify == Value)
        return;
    FWidthJustify = Value;
    // The size hints and hasHeightForWidth depend on Justifying, so the layout must ask for them
    // again.
    updateGeometry();
    update();
}

int TQvLabel::HorizontalMargins() const
{
    const QMargins m = contentsMargins();
    return m.left() + m.right() + 2 * margin();
}

int TQvLabel::VerticalMargins() const
{
    const QMargins m = contentsMargins();
    return m.top() + m.bottom() + 2 * margin();
}

bool TQvLabel::hasHeightForWidth() const
{
    return Justifying() || QLabel::hasHeightForWidth();
}

int TQvLabel::heightForWidth(int Width) const
{
    if (!Justifying())
        return QLabel::heightForWidth(Width);
    const QFontMetrics metrics(font());
    // The width is kept at least 1, so a very narrow label still lays out one word per line.
    const auto lines = JustifyText(text(), metrics, std::max(1, Width - HorizontalMargins()));
    return static_cast<int>(lines.size()) * metrics.lineSpacing() + VerticalMargins();
}

QSize TQvLabel::sizeHint() const
{
    if (!Justifying())
        return QLabel::sizeHint();
    // The hint takes the plain label's width, at least 80 pixels, and the height the justified
    // lines need at that width.
    const int width = std::max(QLabel::sizeHint().width(), 80);
    return {width, heightForWidth(width)};
}

QSize TQvLabel::minimumSizeHint() const
{
    if (!Justifying())
        return QLabel::minimumSizeHint();
    // The layout asks heightForWidth for the height the text takes at the width it gives.
    return {0, QFontMetrics(font()).lineSpacing() + VerticalMargins()};
}

void TQvLabel::paintEvent(QPaintEvent* Event)
{
    if (!Justifying()) {
        QLabel::paintEvent(Event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QFontMetrics metrics(font());
    // The pen follows the enabled state, so a disabled label draws in the disabled text colour.
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    // drawText places text on its baseline, so the first line sits one ascent below the top.
    int y = area.top() + metrics.ascent();
    for (const TJustifiedLine& line : JustifyText(text(), metrics, area.width())) {
        for (const TJustifiedWord& word : line.Words)
            painter.drawText(area.left() + word.Left, y, word.Text);
        y += metrics.lineSpacing();
    }
}

} // namespace qv
