/*
 * Takes over the toolkit's tool tips. One event filter, installed on the application, catches each
 * ToolTip event of a widget that has a tip. It shows the tip itself, wrapped by WrapHintText and
 * timed by HintTimeout.
 */
#include "platform/gui/QvHintWindow.h"

#include <QApplication>
#include <QHelpEvent>
#include <QScreen>
#include <QStringList>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

namespace qv {

int HintTimeout(const QString& Text)
{
    constexpr int PerCharacter = 200;
    constexpr int Least = 3000;
    // The length is capped at a million characters before multiplying so the product stays within
    // int; 40 characters give 8000 ms, and 10 give 3000 ms.
    return std::max(Least, static_cast<int>(std::min<qsizetype>(Text.size(), 1'000'000)) * PerCharacter);
}

QString WrapHintText(const QString& Text, const QFontMetrics& Metrics, int MaxWidth)
{
    QStringList lines;
    for (const QString& paragraph : Text.split('\n')) {
        QString line;
        for (const QString& word : paragraph.split(' ', Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + ' ' + word;
            // The first word of a line is always taken, so a word wider than MaxWidth gets a line
            // of its own.
            if (line.isEmpty() || Metrics.horizontalAdvance(longer) <= MaxWidth) {
                line = longer;
                continue;
            }
            lines << line;
            line = word;
        }
        lines << line;
    }
    return lines.join('\n');
}

void TQvHintWindow::Install()
{
    // The static pointer makes later calls do nothing; setParent hands the filter's ownership to
    // the application object.
    static TQvHintWindow* filter = nullptr;
    if (filter)
        return;
    filter = new TQvHintWindow;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}

bool TQvHintWindow::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() != QEvent::ToolTip)
        return false;
    auto* widget = qobject_cast<QWidget*>(Watched);
    if (!widget || widget->toolTip().isEmpty())
        return false;
    const auto* help = static_cast<QHelpEvent*>(Event);
    const QScreen* screen = widget->screen();
    // Without a screen the width falls back to 400 pixels.
    const int maxWidth = screen ? screen->availableVirtualGeometry().width() / 2 : 400;
    const QString text = widget->toolTip();
    QToolTip::showText(help->globalPos(), WrapHintText(text, QFontMetrics(QToolTip::font()), maxWidth), widget,
                       QRect(), HintTimeout(text));
    // Returning true keeps the toolkit from showing its own tip as well.
    return true;
}

} // namespace qv
