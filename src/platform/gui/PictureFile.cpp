/*
 * Saves a picture as PNG or BMP with the save dialog. SavePictureAs runs the dialog with
 * PictureFilter's entries and completes the chosen name with PictureFileName. WritePicture then
 * encodes into a memory buffer and hands the bytes to ReplaceFileContents, so an encoding failure
 * never reaches the file. A failed write is shown in a warning box and yields an empty name.
 */
#include "platform/gui/PictureFile.h"

#include "platform/FileContents.h"
#include "platform/TextLookup.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/QtFileFilter.h"

#include <QBuffer>
#include <QByteArray>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStringList>

namespace qv {

bool WritePicture(const QImage& Picture, const QString& FileName, std::string* Error)
{
    // Only the ".bmp" ending picks BMP; every other name, including one without an extension, is
    // encoded as PNG.
    const bool bitmap = FileName.endsWith(".bmp", Qt::CaseInsensitive);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    std::string error;
    bool written = false;
    if (!Picture.save(&buffer, bitmap ? "BMP" : "PNG"))
        error = FileName.toStdString() + ": the picture cannot be encoded";
    else
        written = ReplaceFileContents(FileName.toStdString(), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), error);
    // Error is overwritten whether the write succeeded or not.
    if (Error)
        *Error = error;
    return written;
}

QString PictureFilter()
{
    return QtFileFilter(GetText("SIndicatorCaptureFilter"));
}

QString PictureFileName(const QString& Name, const QString& Chosen)
{
    if (Name.endsWith(".png", Qt::CaseInsensitive) || Name.endsWith(".bmp", Qt::CaseInsensitive))
        return Name;
    // The first "*.ext" in the chosen entry supplies the extension: "PNG picture (*.png)" gives
    // ".png", and with no match ".png" is used.
    const QRegularExpressionMatch pattern = QRegularExpression(R"(\*(\.\w+))").match(Chosen);
    return Name + (pattern.hasMatch() ? pattern.captured(1) : QString(".png"));
}

QString SavePictureAs(QWidget* Parent, const QImage& Picture, const std::filesystem::path& Folder)
{
    const TFileDialogChoice choice = RunFileDialog(
        Parent, QFileDialog::AcceptSave, {QString(), PictureFilter(), QString::fromStdString(Folder.string()), {}});
    // An empty name means the dialog was cancelled, and nothing is written.
    if (choice.FileName.isEmpty())
        return {};
    const QString fileName = PictureFileName(choice.FileName, choice.Filter);
    std::string error;
    if (!WritePicture(Picture, fileName, &error)) {
        QMessageBox::warning(Parent, QString::fromStdString(GetText("SError")),
                             QString::fromStdString(GetText("SPictureNotSaved")) + "\n" + QString::fromStdString(error));
        return {};
    }
    return fileName;
}

} // namespace qv
