/*
 * Shows messages in Qt message boxes, or, once SetQuiet has been called, passes each call to the
 * kept standard-error sink; every method checks FQuiet first.
 */
#include "platform/gui/QtMessageSink.h"

#include <QMessageBox>
#include <QString>

namespace qv {

namespace {

QString ToQString(std::string_view Text)
{
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

} // namespace

void TQtMessageSink::ShowError(std::string_view Caption, std::string_view Text)
{
    if (FQuiet)
        return FStandardError.ShowError(Caption, Text);
    QMessageBox::critical(nullptr, ToQString(Caption), ToQString(Text));
}

bool TQtMessageSink::AskRetryCancel(std::string_view Caption, std::string_view Text)
{
    if (FQuiet)
        return FStandardError.AskRetryCancel(Caption, Text);
    // Only the Retry button counts as yes; any other answer returns false.
    return QMessageBox::critical(nullptr, ToQString(Caption), ToQString(Text),
                                 QMessageBox::Retry | QMessageBox::Cancel) == QMessageBox::Retry;
}

} // namespace qv
