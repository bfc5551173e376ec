#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <functional>

namespace qv::test {

// What a file dialog showed the user.
struct TFileDialogSeen {
    bool Shown = false;
    // The folder it started in and the file it proposed (a save dialog's name).
    QString Folder;
    QString Proposed;
    QStringList Filters;
    QList<QUrl> Places;
};

// Runs Command, answering the file dialog it opens as the user would: Choose (a full path)
// is taken, an empty Choose cancels. Returns what the dialog showed.
inline TFileDialogSeen AnswerFileDialog(const QString& Choose, const std::function<void()>& Command)
{
    TFileDialogSeen seen;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&seen, &Choose] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(window);
            if (!dialog || !dialog->isVisible() || seen.Shown)
                continue;
            seen = {true, dialog->directory().absolutePath(), dialog->selectedFiles().value(0), dialog->nameFilters(),
                    dialog->sidebarUrls()};
            if (Choose.isEmpty()) {
                dialog->reject();
            } else {
                dialog->selectFile(Choose);
                static_cast<QDialog*>(dialog)->accept();
            }
        }
    });
    timer.start();
    Command();
    return seen;
}

} // namespace qv::test
