#pragma once

#include <QFileDialog>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

// The application's file dialogs: Qt's dialog set up from one description, so that every
// dialog starts where it should and offers the same places.

namespace qv {

// What a file dialog shows.
struct TFileDialogSetup {
    QString Title;
    // The filters in Qt's form (QtFileFilter).
    QString Filters;
    // The folder the dialog starts in, or a file in it that a save dialog proposes.
    QString Start;
    // Folders the side bar offers after its standard places, the computer and the home
    // folder (the programs folder, the shipped samples); empty texts are passed over.
    // Places Qt's dialog remembers from earlier runs are not offered.
    QStringList Places;
};

// The user's choice: the file (empty when cancelled) and the filter it was chosen with.
struct TFileDialogChoice {
    QString FileName;
    QString Filter;
};

// A dialog for opening one existing file or saving one (Mode), set up from Setup; a save
// dialog asks before it overwrites a file.
std::unique_ptr<QFileDialog> NewFileDialog(QWidget* Parent, QFileDialog::AcceptMode Mode,
                                           const TFileDialogSetup& Setup);

// Runs the dialog of NewFileDialog modally.
TFileDialogChoice RunFileDialog(QWidget* Parent, QFileDialog::AcceptMode Mode, const TFileDialogSetup& Setup);

} // namespace qv
