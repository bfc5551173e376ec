#include "platform/gui/FileDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QUrl>

#include <utility>

namespace qv {

namespace {

// Qt's dialog brings back the side bar it kept from earlier runs when it builds its
// widgets, on its first show: the places are set again after that.
class TFileDialog final : public QFileDialog {
public:
    TFileDialog(QWidget* Parent, const QString& Title, QList<QUrl> Places)
        : QFileDialog(Parent, Title), FPlaces(std::move(Places))
    {
        setSidebarUrls(FPlaces);
    }

    void setVisible(bool Visible) override
    {
        QFileDialog::setVisible(Visible);
        if (Visible)
            setSidebarUrls(FPlaces);
    }

private:
    QList<QUrl> FPlaces;
};

} // namespace

std::unique_ptr<QFileDialog> NewFileDialog(QWidget* Parent, QFileDialog::AcceptMode Mode,
                                           const TFileDialogSetup& Setup)
{
    // The standard places and ours, not those Qt's dialog kept from earlier runs.
    QList<QUrl> places = {QUrl("file:"), QUrl::fromLocalFile(QDir::homePath())};
    for (const QString& place : Setup.Places) {
        const QUrl url = QUrl::fromLocalFile(place);
        if (!place.isEmpty() && !places.contains(url))
            places << url;
    }
    auto dialog = std::make_unique<TFileDialog>(Parent, Setup.Title, places);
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
