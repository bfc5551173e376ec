#pragma once

#include <QImage>
#include <QString>

#include <filesystem>
#include <string>

class QWidget;

// Saving the picture windows' pictures: PNG, what people share, or a Windows bitmap.

namespace qv {

// Writes Picture to FileName, as a Windows bitmap when the name ends in ".bmp" (in any
// letter case) and as PNG otherwise, whole or not at all: a file that was there stays as
// it was when writing fails. Returns whether the file was written; Error, when given,
// then names the file and the reason.
bool WritePicture(const QImage& Picture, const QString& FileName, std::string* Error = nullptr);

// The save dialog's filter: the language text of "SIndicatorCaptureFilter" (PNG first,
// then BMP) in Qt's form "description (pattern);;...".
QString PictureFilter();

// A name chosen in the filter's entry Chosen, with that entry's extension added when the
// name has neither ".png" nor ".bmp".
QString PictureFileName(const QString& Name, const QString& Chosen);

// Asks for a file name with the save dialog, starting in Folder, and writes Picture there.
// Returns the name written, or an empty text when the user cancelled or the file could
// not be written (which the user is told).
QString SavePictureAs(QWidget* Parent, const QImage& Picture, const std::filesystem::path& Folder);

} // namespace qv
