/*
 * Checks the program browser. It lists every file of the Programs folder at once, then a timer
 * reads document properties row by row. The columns fit their texts and keep the widths the user
 * set, OK and a double click choose the focused file, and texts follow the language. The fixture
 * gives each test one machine and an English language file. Cell reads a cell's display text, and
 * RowOf finds a row by the full path held as its first column's tooltip.
 */
#include "dialogs/gui/ProgramBrowserForm.h"

#include "shell/ConfigFile.h"
#include "shell/Languages.h"
#include "shell/Simulator.h"
#include "support/AppFolder.h"
#include "support/FileWriting.h"
#include "support/ManualClock.h"
#include "support/ProgramsFolder.h"
#include "support/RecordingLog.h"
#include "support/RecordingMessageSink.h"
#include "platform/gui/VirtualStringList.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace qv {
namespace {

// A clock that moves on by Step milliseconds every time it is read.
class TSteppingClock final : public IClock {
public:
    explicit TSteppingClock(std::uint32_t Step) : Step(Step) {}
    // Every reading moves Now on by Step and returns the new value, so time passes only as the
    // code under test looks at it.
    std::uint32_t TickCount() override { return Now += Step; }
    std::uint32_t Now = 0;
    const std::uint32_t Step;
};

class ProgramBrowserFormTest : public testing::Test {
protected:
    ProgramBrowserFormTest()
    {
        App.AddMachine("MK-61.cfg", "TMK61Machine");
        App.AddLanguage("English", "SCommentsTitle=\"Title\"\r\nSProgramBrowserFormCaption=\"Program browser\"\r\n");
    }

    std::filesystem::path Programs() const { return App.Path() / "Programs"; }
    QString Cell(const TProgramBrowserForm& Form, int Row, TFileColumn Column) const
    {
        const QAbstractItemModel& model = Form.Items();
        return model.data(model.index(Row, static_cast<int>(Column)), Qt::DisplayRole).toString();
    }
    int RowOf(const TProgramBrowserForm& Form, const std::filesystem::path& File) const
    {
        for (int row = 0; row < Form.Items().rowCount(); ++row)
            if (Form.Items().data(Form.Items().index(row, 0), Qt::ToolTipRole).toString().toStdString() == File.string())
                return row;
        // Gives -1 when no row shows the file.
        return -1;
    }

    test::TRecordingLog Log;
    test::TRecordingMessageSink Messages;
    test::TAppFolder App;
};

TEST_F(ProgramBrowserFormTest, ListsEveryFileAtOnceAndFillsTheRowsFromTheTimer)
{
    const test::TGeneratedPrograms programs = test::GeneratePrograms(Programs(), 2000);
    // Every generated file gets a row, damaged and unreadable ones included, plus one for the
    // foreign file.
    const int total = static_cast<int>(programs.Documents.size() + programs.Damaged.size() + programs.Unreadable.size()) + 1;
    // Each reading of the clock costs 10 ms, so a tick of 25 ms reads three rows.
    TSteppingClock clock(10);
    TSimulator simulator(App.Path(), {.Clock = &clock});
    simulator.SetDefaultDocumentAuthor("Default Author");
    TProgramBrowserForm form(simulator);

    ASSERT_EQ(form.Items().rowCount(), total);
    EXPECT_TRUE(form.Timer().isActive());
    // The timer is already running after construction, before the form is shown.
    EXPECT_EQ(form.Timer().interval(), TProgramBrowserForm::TimerInterval);
    const int some = RowOf(form, programs.Documents[7]);
    ASSERT_GE(some, 0);
    EXPECT_EQ(Cell(form, some, TFileColumn::Title), "Program 0007.qv") << "the file name until the title is read";
    // The size is known from the listing, before any properties are read.
    EXPECT_EQ(Cell(form, some, TFileColumn::Size).toULongLong(), std::filesystem::file_size(programs.Documents[7]));

    int ticks = 0;
    // Timer1Timer is called directly, with at most total calls, so a timer that never stops cannot
    // hang the test.
    while (form.Timer().isActive() && ticks < total) {
        form.Timer1Timer();
        ++ticks;
    }
    EXPECT_FALSE(form.Timer().isActive()) << "every row read";
    // At three rows a tick, the rows need total divided by three, rounded up: 7 rows take (7 + 2)
    // / 3 = 3 ticks.
    EXPECT_EQ(ticks, (total + 2) / 3) << "no file tried twice";

    // Every 97th document is checked against the properties it was generated with; its file name
    // is the title plus .qv.
    for (std::size_t i = 0; i < programs.Documents.size(); i += 97) {
        SCOPED_TRACE(programs.Documents[i].string());
        const int row = RowOf(form, programs.Documents[i]);
        const test::TDocumentProperties properties = test::GeneratedProperties(static_cast<int>(i));
        EXPECT_EQ(Cell(form, row, TFileColumn::Title).toStdString(), properties.Title);
        EXPECT_EQ(Cell(form, row, TFileColumn::Subject).toStdString(), properties.Subject);
        EXPECT_EQ(Cell(form, row, TFileColumn::Author).toStdString(), properties.Author);
        EXPECT_EQ(Cell(form, row, TFileColumn::DocumentAuthor).toStdString(), properties.DocumentAuthor);
        EXPECT_EQ(Cell(form, row, TFileColumn::FileName).toStdString(), properties.Title + ".qv");
    }
    for (const std::filesystem::path& file : {programs.Foreign, programs.Unreadable[0], programs.Unreadable[1]}) {
        SCOPED_TRACE(file.string());
        const int row = RowOf(form, file);
        // Foreign and unreadable files keep their file name as title and get the simulator's
        // default author.
        EXPECT_EQ(Cell(form, row, TFileColumn::Title).toStdString(), file.filename().string());
        EXPECT_EQ(Cell(form, row, TFileColumn::DocumentAuthor), "Default Author");
    }
}

// The columns fit their texts and fill the list; the widths the user set are kept, also
// across a restart, while the others are fitted again.
TEST_F(ProgramBrowserFormTest, ColumnsFitTheirTextsAndTheWidthsTheUserSetSurviveARestart)
{
    test::WriteFile(Programs() / "One.qv", "");
    test::TManualClock clock;
    TSimulator simulator(App.Path(), {.Clock = &clock});
    const std::filesystem::path file = App.Path() / "Base" / "Settings.cfg";
    // Sums the widths of every column.
    const auto columnsWidth = [](const TProgramBrowserForm& Form) {
        int sum = 0;
        for (int column = 0; column < FileColumnCount; ++column)
            sum += Form.List().columnWidth(column);
        return sum;
    };
    const std::map<int, int> userWidths = {{0, 180}, {3, 120}};
    {
        TConfigFile store(file, Log, Messages);
        // The form reads and writes its column widths through the global settings store.
        SetSettings(&store);
        {
            TProgramBrowserForm form(simulator);
            form.resize(1000, 400);
            form.show();
            QApplication::processEvents();
            for (int column = 0; column < FileColumnCount; ++column)
                EXPECT_GE(form.List().columnWidth(column), form.List().header()->sectionSizeHint(column))
                    << "header " << column << " not cut";
            EXPECT_GE(columnsWidth(form), form.List().viewport()->width()) << "the columns fill the list";
            for (const auto& [column, width] : userWidths)
                form.List().setColumnWidth(column, width);
        }
        // The inner block has destroyed the form, and the settings are released before the store
        // is read.
        SetSettings(nullptr);
        // Only the widths the user set are stored with their value; a fitted column is stored as
        // 0.
        EXPECT_EQ(store.ReadInteger("ProgramBrowserFormHeaderWidth3", 0), 120);
        EXPECT_EQ(store.ReadInteger("ProgramBrowserFormHeaderWidth1", -1), 0) << "fitted, not set by the user";
    }
    // A new store on the same file stands for a restart.
    TConfigFile store(file, Log, Messages);
    SetSettings(&store);
    {
        TProgramBrowserForm form(simulator);
        form.show();
        QApplication::processEvents();
        for (const auto& [column, width] : userWidths)
            EXPECT_EQ(form.List().columnWidth(column), width) << column;
        EXPECT_GE(form.List().columnWidth(1), form.List().header()->sectionSizeHint(1)) << "fitted again";
    }
    SetSettings(nullptr);
}

TEST_F(ProgramBrowserFormTest, OkAndDoubleClickChooseTheFocusedFile)
{
    for (const char* name : {"b.qv", "A.qv", "c.txt"})
        test::WriteDocument(Programs() / name, {}, false);
    test::TManualClock clock;
    TSimulator simulator(App.Path(), {.Clock = &clock});
    TProgramBrowserForm form(simulator);
    EXPECT_EQ(Cell(form, 0, TFileColumn::FileName), "A.qv") << "sorted by path without regard to case";
    EXPECT_EQ(Cell(form, 1, TFileColumn::FileName), "b.qv");

    // The event loop runs the timer; the first tick reads every row, since the clock stands still.
    QTimer::singleShot(0, &form, [&form] { form.OkButton().click(); });
    QTimer::singleShot(200, &form, [&form] {
        EXPECT_FALSE(form.Timer().isActive());
        form.CancelButton().click();
    });
    // OK with no focused row leaves the dialog open until the Cancel queued at 200 ms.
    EXPECT_FALSE(form.ShowModal()) << "OK without a focused row does nothing";
    EXPECT_TRUE(form.FileName().empty());

    QTimer::singleShot(0, &form, [&form] {
        // Row 1 is b.qv, with A.qv before it.
        form.List().setCurrentIndex(form.Items().index(1, 0));
        form.OkButton().click();
    });
    EXPECT_TRUE(form.ShowModal());
    // The chosen file comes back as its full path, and the dialog is hidden.
    EXPECT_EQ(form.FileName(), (Programs() / "b.qv").string());
    EXPECT_FALSE(form.isVisible());

    QTimer::singleShot(0, &form, [&form] {
        QTreeView& list = form.List();
        const QPoint place = list.visualRect(form.Items().index(2, 0)).center();
        // The first click focuses row 2, c.txt, and the double click on it chooses it and closes
        // the dialog.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, place);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, place);
    });
    // A double click that misses ends the test with Cancel instead of leaving it waiting.
    QTimer::singleShot(2000, &form, [&form] { form.CancelButton().click(); });
    EXPECT_TRUE(form.ShowModal());
    EXPECT_EQ(form.FileName(), (Programs() / "c.txt").string());
}

TEST_F(ProgramBrowserFormTest, TextsFollowTheLanguage)
{
    App.AddLanguage("Second", "SCommentsTitle=\"Titel\"\r\nSProgramBrowserFormCaption=\"Programme\"\r\n");
    test::TManualClock clock;
    TSimulator simulator(App.Path(), {.Clock = &clock});
    LanguageManager()->SetCurrent(LanguageManager()->IndexOfFile("English.txt"));
    TProgramBrowserForm form(simulator);
    EXPECT_EQ(form.windowTitle(), "Program browser");
    // Switching the language retitles the open form and its column headers.
    LanguageManager()->SetCurrent(LanguageManager()->IndexOfFile("Second.txt"));
    EXPECT_EQ(form.windowTitle(), "Programme");
    EXPECT_EQ(form.Items().headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Titel");
}

} // namespace
} // namespace qv
