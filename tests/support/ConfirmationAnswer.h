#pragma once

#include "forms/gui/FormBase.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace qv::test {

// Answers the next confirmation dialog once the event loop runs (inside its modal loop):
// sets its "show next time" check box and presses yes or no. The returned flag tells
// whether a dialog was there to answer.
inline std::shared_ptr<bool> AnswerConfirmation(bool ShowNextTime, bool Yes)
{
    auto asked = std::make_shared<bool>(false);
    QTimer::singleShot(0, [asked, ShowNextTime, Yes] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<TFormConfirmation*>(window); dialog && dialog->isVisible()) {
                *asked = true;
                dialog->SetShowNextTime(ShowNextTime);
                dialog->findChild<QPushButton*>(Yes ? "YesButton" : "NoButton")->click();
            }
    });
    return asked;
}

} // namespace qv::test
