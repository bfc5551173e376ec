/*
 * Answers whether handed-over documents wait, from Qt's active popup and modal widgets;
 * LetHandOversThrough sets the property that exempts a modal window.
 */
#include "platform/gui/HandOvers.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

namespace qv {

namespace {

constexpr const char* HandOversThroughProperty = "qvLetsHandOversThrough";

} // namespace

void LetHandOversThrough(QWidget& Window)
{
    Window.setProperty(HandOversThroughProperty, true);
}

bool HandOversMustWait()
{
    // An open popup blocks even above an exempt modal.
    if (QApplication::activePopupWidget())
        return true;
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && !modal->property(HandOversThroughProperty).toBool();
}

} // namespace qv
