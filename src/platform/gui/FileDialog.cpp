#include "platform/gui/FileDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QUrl>

namespace qv {

std::unique_ptr<QFileDialog> NewFileDialog(QWidget* Parent, QFileDialog::AcceptMode Mode,
                                           const TFileDialogSetup& Setup)
{
    auto dialog = std::make_unique<QFileDialog>(Parent, Setup.Title);
    dialog->setAcceptMode(Mode);
    dialog->setFileMode(Mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog->setNameFilters(Setup.Filters.split(";;", Qt::SkipEmptyParts));
    const QFileInfo start(Setup.Start);
    if (start.isDir()) {
        dialog->setDirectory(Setup.Start);
    } else {
        dialog->setDirectory(start.absolutePath());
        if (Mode == QFileDialog::AcceptSave)
            dialog->selectFile(start.fileName());
    }
    // The standard places and ours, not those Qt's dialog kept from earlier runs.
    QList<QUrl> places = {QUrl("file:"), QUrl::fromLocalFile(QDir::homePath())};
    for (const QString& place : Setup.Places) {
        const QUrl url = QUrl::fromLocalFile(place);
        if (!place.isEmpty() && !places.contains(url))
            places << url;
    }
    dialog->setSidebarUrls(places);
    return dialog;
}

TFileDialogChoice RunFileDialog(QWidget* Parent, QFileDialog::AcceptMode Mode, const TFileDialogSetup& Setup)
{
    const std::unique_ptr<QFileDialog> dialog = NewFileDialog(Parent, Mode, Setup);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return {dialog->selectedFiles().front(), dialog->selectedNameFilter()};
}

} // namespace qv
