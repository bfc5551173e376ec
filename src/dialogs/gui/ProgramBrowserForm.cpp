/*
 * Lists program files in a virtual string list. The constructor scans the programs and sample
 * folders into TProgramBrowserRows and adds one item per row at once. A timer then reads the rows'
 * remaining properties in time slices and redraws each row it reads. OK maps the view's current
 * row through the model back to that row's full path. Column widths the user set are read from the
 * settings after creation and written back when the form is destroyed.
 */
#include "dialogs/gui/ProgramBrowserForm.h"

#include "shell/ConfigFile.h"
#include "shell/Languages.h"
#include "shell/Simulator.h"
#include "platform/gui/VirtualStringList.h"

#include <QHeaderView>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace qv {

namespace {

QString Q(const std::string& Text)
{
    return QString::fromStdString(Text);
}


} // namespace

TProgramBrowserForm::TProgramBrowserForm(TSimulator& Simulator, QWidget* Parent)
    : TModalForm(Simulator, Parent), FRows(Simulator)
{
    setObjectName("ProgramBrowserForm");
    FItems = new TVirtualStringList(this);
    // Empty headers give the model its column count before UpdateTexts names the columns.
    FItems->SetHeaders(QStringList(FileColumnCount, QString()));
    FRows.Scan({Simulator.ProgramsFolder(), Simulator.SampleProgramsFolder()});
    for (std::size_t row = 0; row < FRows.Rows().size(); ++row) {
        FItems->Add();
        // Items are added in row order, so item i shows row i.
        ShowRow(row);
    }
    FListProgrammes = new QTreeView(this);
    FListProgrammes->setObjectName("ListProgrammes");
    FListProgrammes->setRootIsDecorated(false);
    FListProgrammes->setUniformRowHeights(true);
    FListProgrammes->setAllColumnsShowFocus(true);
    FListProgrammes->setModel(FItems);
    // Unsorted, the rows keep the order of their paths.
    FListProgrammes->header()->setSortIndicator(-1, Qt::AscendingOrder);
    FListProgrammes->setSortingEnabled(true);
    ContentLayout().addWidget(FListProgrammes, 1);
    FColumns = std::make_unique<TColumnFitter>(*FListProgrammes);
    connect(FListProgrammes, &QTreeView::doubleClicked, this, [this] { OkButtonClick(); });
    resize(720, 420);
    FTimer = new QTimer(this);
    FTimer->setObjectName("Timer1");
    FTimer->setInterval(TimerInterval);
    connect(FTimer, &QTimer::timeout, this, [this] { Timer1Timer(); });
    // When the scan left nothing unread, the timer never runs.
    if (!FRows.AllRead())
        FTimer->start();
    DoCreate();
}

TProgramBrowserForm::~TProgramBrowserForm()
{
    // Without a settings file nothing is written.
    if (TConfigFile* settings = Settings())
        for (int column = 0; column < FileColumnCount; ++column)
            settings->WriteInteger(HeaderWidthName(column), FColumns->UserWidth(column));
}

void TProgramBrowserForm::DoCreate()
{
    TModalForm::DoCreate();
    // The columns are fitted first, so a stored width of 0, which is also the default for a
    // missing setting, leaves the fitted width in place.
    FColumns->Fit();
    if (TConfigFile* settings = Settings())
        for (int column = 0; column < FileColumnCount; ++column)
            FColumns->SetUserWidth(column, settings->ReadInteger(HeaderWidthName(column), 0));
}

void TProgramBrowserForm::UpdateTexts()
{
    TModalForm::UpdateTexts();
    setWindowTitle(Q(GetText("SProgramBrowserFormCaption")));
    QStringList headers;
    for (const char* key : {"SCommentsTitle", "SCommentsSubject", "SCommentsAuthor", "SCommentsDocumentAuthor",
                            "SFileName", "SProgramBrowserFileSize"})
        headers << Q(GetText(key));
    FItems->SetHeaders(headers);
    FColumns->Fit();
}

void TProgramBrowserForm::Timer1Timer()
{
    IClock& clock = *FSimulator.MachineContext().Clock;
    // The time budget for each slice is half the timer's current interval: 50 ms gives 25 ms.
    for (const std::size_t row : FRows.ReadSlice(clock, static_cast<std::uint32_t>(FTimer->interval() / 2))) {
        ShowRow(row);
        // Tells the view that this row's cells changed so it redraws them.
        FItems->ItemChanged(static_cast<int>(row));
    }
    if (FRows.AllRead()) {
        FTimer->stop();
        FColumns->Fit();
    }
}

void TProgramBrowserForm::ShowRow(std::size_t Row)
{
    const TFileInfo& info = FRows.Rows()[Row];
    TVirtualItem& item = FItems->Items(static_cast<int>(Row));
    item.Text = Q(FileCellText(info, TFileColumn::Title));
    // Cleared first, so redrawing a row replaces its five sub-items instead of adding more.
    item.SubItems.clear();
    for (const TFileColumn column : {TFileColumn::Subject, TFileColumn::Author, TFileColumn::DocumentAuthor,
                                     TFileColumn::FileName, TFileColumn::Size})
        item.SubItems << Q(FileCellText(info, column));
    item.Hint = Q(info.FullPath);
}

std::string TProgramBrowserForm::HeaderWidthName(int Column) const
{
    // For object name "ProgramBrowserForm" and column 3 this gives
    // "ProgramBrowserFormHeaderWidth3".
    return objectName().toStdString() + "HeaderWidth" + std::to_string(Column);
}

void TProgramBrowserForm::OkButtonClick()
{
    const QModelIndex current = FListProgrammes->currentIndex();
    if (!current.isValid())
        return;
    // The view may be sorted, so its row goes through ItemOfRow to the item index, which equals
    // the row index.
    FFileName = FRows.Rows()[static_cast<std::size_t>(FItems->ItemOfRow(current.row()))].FullPath;
    CloseModal(true);
}

std::filesystem::path RunProgramBrowserForm(TSimulator& Simulator, QWidget* Parent)
{
    TProgramBrowserForm form(Simulator, Parent);
    // An empty path means the browser was cancelled.
    return form.ShowModal() ? std::filesystem::path(form.FileName()) : std::filesystem::path();
}

} // namespace qv
