/*
 * Sets up the main window with a placeholder view that paints the program's name, and loads the
 * window's graphics from a file beside the executable. A load error is only written to the log, so
 * the window still opens.
 */
#include "shell/gui/MainForm.h"

#include "platform/Log.h"

#include <QCoreApplication>
#include <QPainter>

#include <exception>

namespace qv {

namespace {

const char* const ProgramName = "Quorvantinumerix";

} // namespace

TWelcomeView::TWelcomeView(QWidget* Parent) : QWidget(Parent)
{
    setAccessibleName(ProgramName);
}

QSize TWelcomeView::sizeHint() const
{
    return {360, 200};
}

void TWelcomeView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(BackgroundColor));
    QFont font = painter.font();
    // The name scales with the view's height and is at least 12 pixels: a 200-pixel view gives 25.
    font.setPixelSize(std::max(12, height() / 8));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(TextColor));
    painter.drawText(rect(), Qt::AlignCenter, ProgramName);
}

TMainForm::TMainForm(QWidget* Parent) : QMainWindow(Parent)
{
    setWindowTitle(ProgramName);
    setCentralWidget(new TWelcomeView(this));
    const std::string graphics = (QCoreApplication::applicationDirPath() + "/Base/Indicator.qct").toStdString();
    try {
        FGraphics.SetFileName(graphics);
    } catch (const std::exception& e) {
        Log().Write(graphics + ": " + e.what());
    }
}

} // namespace qv
