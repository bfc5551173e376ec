#pragma once

#include "forms/gui/SimulatorForm.h"

#include <QDateTime>
#include <QLocale>
#include <QPushButton>
#include <QString>
#include <QTreeWidget>

// The read-only properties of the open document: where its file lies, when it was
// created, saved and opened, and how long it has been edited.

namespace qv {

// A document date-time (days since 30 December 1899, local time) as the local date and
// time it names.
QDateTime DocumentDateTime(double DayCount);
// A date-time as the user's locale writes it: its short date, a blank and its long time
// (without a time zone).
QString LocaleDateTimeText(const QDateTime& DateTime, const QLocale& Locale = QLocale());

// The rows, in order: folder, file name, a blank row, created, saved, opened, a blank row,
// time of editing; each with its caption, value and tool tip. Nothing can be selected.
class TFilePropertiesForm : public TSimulatorForm {
    Q_OBJECT
public:
    explicit TFilePropertiesForm(TSimulator& Simulator);

    // The inherited texts, then the caption, the button and the rows filled again.
    void UpdateTexts() override;
    // UpdateTexts.
    void UpdateView() override;

    QTreeWidget& ListProperties() const { return *FList; }
    QPushButton& ButtonClose() const { return *FButtonClose; }

private:
    QTreeWidget* FList = nullptr;
    QPushButton* FButtonClose = nullptr;
};

// The File menu's command: the window for the current document, shown modally and freed.
void RunFilePropertiesForm(TSimulator& Simulator, QWidget* Parent);

} // namespace qv
