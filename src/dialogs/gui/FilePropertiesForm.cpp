/*
 * Shows the open document's folder, file name, three stored date-times and time of editing in a
 * two-column list that cannot be selected or focused. DocumentDateTime turns each stored day count
 * into a QDateTime, and LocaleDateTimeText writes it the way the locale does. UpdateTexts rebuilds
 * every row, and UpdateView calls it, so each view update also refreshes the values.
 * RunFilePropertiesForm builds the form on the stack and runs it modally.
 */
#include "dialogs/gui/FilePropertiesForm.h"

#include "shell/Languages.h"
#include "shell/Simulator.h"
#include "windows/EditingTime.h"
#include "platform/gui/DialogPlacement.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include <cmath>
#include <string>

namespace qv {

namespace {

QString Q(const std::string& Text)
{
    return QString::fromStdString(Text);
}

} // namespace

QDateTime DocumentDateTime(double DayCount)
{
    // The whole part is the date and the fraction is the time of day: 45000.5 gives day 45000
    // after 30 December 1899 plus 0.5 * 86400000 = 43200000 ms, which is noon.
    const double days = std::floor(DayCount);
    const auto milliseconds = static_cast<int>(std::lround((DayCount - days) * 86400000.0));
    const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(days));
    return QDateTime(date, QTime(0, 0)).addMSecs(milliseconds);
}

QString LocaleDateTimeText(const QDateTime& DateTime, const QLocale& Locale)
{
    QString time = Locale.timeFormat(QLocale::LongFormat);
    // Drops the time-zone letter from Qt's long format and the double blank it leaves behind;
    // trimmed then removes a blank left at either end.
    time.remove(QLatin1Char('t')).replace("  ", " ");
    return Locale.toString(DateTime.date(), QLocale::ShortFormat) + " " + DateTime.time().toString(time.trimmed());
}

TFilePropertiesForm::TFilePropertiesForm(TSimulator& Simulator) : TSimulatorForm(Simulator)
{
    setObjectName("FilePropertiesForm");
    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    FList = new QTreeWidget(panel);
    FList->setObjectName("ListProperties");
    FList->setColumnCount(2);
    FList->setHeaderHidden(true);
    FList->setRootIsDecorated(false);
    FList->setSelectionMode(QAbstractItemView::NoSelection);
    FList->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(FList);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    FButtonClose = new QPushButton(panel);
    FButtonClose->setObjectName("ButtonClose");
    FButtonClose->setDefault(true);
    connect(FButtonClose, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(FButtonClose);
    layout->addLayout(buttons);
    setCentralWidget(panel);
}

void TFilePropertiesForm::UpdateTexts()
{
    TSimulatorForm::UpdateTexts();
    setWindowTitle(Q(GetText("SFormFileProperties")));
    FButtonClose->setText(Q(GetText("SClose")));
    const TSimulatorDocument& document = FSimulator.Document();
    struct TRow {
        const char* Caption;
        QString Value;
        const char* Hint;
    };
    // Rows with a null caption are the blank separator rows.
    const TRow rows[] = {
        {"SFilePath", Q(document.FileName.parent_path().string()), "SFilePathHint"},
        {"SFileName", Q(document.FileName.filename().string()), "SFileNameHint"},
        {nullptr, {}, nullptr},
        {"SCreatedDateTime", LocaleDateTimeText(DocumentDateTime(document.CreatedDateTime)), "SCreatedDateTimeHint"},
        {"SChangedDateTime", LocaleDateTimeText(DocumentDateTime(document.ChangedDateTime)), "SChangedDateTimeHint"},
        {"SOpenedDateTime", LocaleDateTimeText(DocumentDateTime(document.OpenedDateTime)), "SOpenedDateTimeHint"},
        {nullptr, {}, nullptr},
        {"STimeOfEditing", Q(EditingTimeText(document.CurrentTimeOfEditing())), "STimeOfEditingHint"},
    };
    FList->clear();
    for (const TRow& row : rows) {
        // The item is added before the check, so a blank row still takes its place in the list.
        auto* item = new QTreeWidgetItem(FList);
        if (!row.Caption)
            continue;
        item->setText(0, Q(GetText(row.Caption)));
        item->setText(1, row.Value);
        item->setToolTip(0, Q(GetText(row.Hint)));
        // Both columns show the same hint.
        item->setToolTip(1, item->toolTip(0));
    }
    // Fitted after every refill, because captions change with the language and values change with
    // the document.
    for (int column = 0; column < FList->columnCount(); ++column)
        FList->resizeColumnToContents(column);
}

void TFilePropertiesForm::UpdateView()
{
    UpdateTexts();
}

void RunFilePropertiesForm(TSimulator& Simulator, QWidget* Parent)
{
    TFilePropertiesForm form(Simulator);
    form.DoCreate();
    form.resize(480, 260);
    CentreOverOwner(form, Parent);
    form.HasPlace = true;
    // Blocks until the window closes; the form lives on the stack and is destroyed when this
    // returns.
    form.ExecModal();
}

} // namespace qv
