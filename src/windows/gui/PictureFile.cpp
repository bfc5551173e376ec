/*
 * Writes pictures to PNG or BMP files and asks the user where to save them. The save dialog's
 * filter comes from the "SIndicatorCaptureFilter" text. A name without a picture extension gets
 * the extension of the filter the user chose, and a failed write is reported in a warning box.
 */
#include "windows/gui/PictureFile.h"

#include "platform/TextLookup.h"
#include "platform/gui/QtFileFilter.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStringList>

namespace qv {

bool WritePicture(const QImage& Picture, const QString& FileName)
{
    // The format follows only the file's extension: ".bmp" in any case gives BMP, and every other
    // name is written as PNG.
    const bool bitmap = FileName.endsWith(".bmp", Qt::CaseInsensitive);
    return Picture.save(FileName, bitmap ? "BMP" : "PNG");
}

QString PictureFilter()
{
    return QtFileFilter(GetText("SIndicatorCaptureFilter"));
}

QString PictureFileName(const QString& Name, const QString& Chosen)
{
    if (Name.endsWith(".png", Qt::CaseInsensitive) || Name.endsWith(".bmp", Qt::CaseInsensitive))
        return Name;
    // The first "*.ext" in the chosen filter supplies the extension. For example, "shot" with
    // "Bitmap (*.bmp)" becomes "shot.bmp", and a filter without a pattern adds ".png".
    const QRegularExpressionMatch pattern = QRegularExpression(R"(\*(\.\w+))").match(Chosen);
    return Name + (pattern.hasMatch() ? pattern.captured(1) : QString(".png"));
}

QString SavePictureAs(QWidget* Parent, const QImage& Picture)
{
    QString chosen;
    const QString name = QFileDialog::getSaveFileName(Parent, QString(), QString(), PictureFilter(), &chosen);
    // An empty name means the dialog was cancelled, so nothing is written and an empty name is
    // returned.
    if (name.isEmpty())
        return {};
    const QString fileName = PictureFileName(name, chosen);
    if (!WritePicture(Picture, fileName)) {
        QMessageBox::warning(Parent, QString::fromStdString(GetText("SError")),
                             QString::fromStdString(GetText("SPictureNotSaved")) + "\n" + fileName);
        return {};
    }
    return fileName;
}

} // namespace qv
