#pragma once

#include <QFontMetrics>
#include <QObject>
#include <QString>

// The application's tool tips: shown as long as their text needs to be read (200 ms a
// character, at least 3 s) and wrapped at words to at most half the desktop's width.

namespace qv {

// How long a tool tip of Text stays: 200 ms a character, at least 3000 ms.
int HintTimeout(const QString& Text);

// Text broken into lines at spaces so that no line is wider than MaxWidth in Metrics (a
// single word wider than that keeps a line of its own). Existing line breaks stay.
QString WrapHintText(const QString& Text, const QFontMetrics& Metrics, int MaxWidth);

// Installed on the application, it shows every widget's tool tip with the time-out and
// the wrapping above, in place of the toolkit's own.
class TQvHintWindow : public QObject {
    Q_OBJECT
public:
    // Installs one filter for the whole application (the application must exist).
    static void Install();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

} // namespace qv
