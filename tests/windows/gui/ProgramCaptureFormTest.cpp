/*
 * Tests for the program picture window. Each test opens the MK-61 greatest-common-divisor sample
 * in English and finds the picture window among the simulator's forms. It then drives the window
 * through SetSettings, its line edits, its font dialog or program changes, and checks Picture().
 * Cells are checked against images the fixture redraws itself from the listing rows and
 * ProgramCaptureLayout, so both sides share one layout and the same drawing calls. Fixture members
 * are built in declaration order, so the folder and the form registration exist before Core uses
 * them, and the destructor body detaches the forms before any member is destroyed.
 */
#include "windows/gui/ProgramCaptureForm.h"

#include "machine/ElektronikaMachine.h"
#include "program/ProgramListing.h"
#include "program/gui/MarkupPainter.h"
#include "program/gui/QtColor.h"
#include "shell/ApplicationCore.h"
#include "shell/Languages.h"
#include "shell/Simulator.h"
#include "platform/gui/MenuPictures.h"
#include "platform/gui/PictureFile.h"
#include "support/DistAppFolder.h"
#include "support/RecordingMessageSink.h"
#include "support/ScopedFormClass.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace qv {
namespace {

namespace fs = std::filesystem;

// The application core on the built program's data, in English, with the program picture
// registered, holding the MK-61's greatest-common-divisor sample.
class ProgramCaptureFormTest : public testing::Test {
protected:
    ProgramCaptureFormTest()
    {
        // The language is chosen before the sample opens, so every text the window shows is
        // English, such as the menu item's "Program picture".
        LanguageManager()->SetCurrent(LanguageManager()->IndexOfFile("English.txt"));
        Simulator().Open(fs::path(QV_TEST_DIST_DIR) / "Programs" / "MK-61 Greatest common divisor.qv", -1);
    }
    // This runs before Core, the registration and the folder are destroyed, so the forms are
    // detached while everything they read still exists.
    ~ProgramCaptureFormTest() override { Simulator().DisconnectForms(); }

    TSimulator& Simulator() { return Core.Simulator(); }
    // The program picture among the windows: a test run after the whole program's journeys
    // finds every tool window class registered.
    TProgramCaptureForm& Form()
    {
        // Each form is tried with dynamic_cast rather than taken from a fixed index. When none
        // matches, the logic_error fails the test instead of dereferencing null.
        for (const auto& form : Simulator().Forms())
            if (auto* picture = dynamic_cast<TProgramCaptureForm*>(form.get()))
                return *picture;
        throw std::logic_error("no program picture window");
    }
    const std::vector<std::uint8_t>& Program()
    {
        // The reference cast throws std::bad_cast if the current machine is not programmable. The
        // returned reference points into the machine's memory, so later SetByte calls show through
        // it.
        return dynamic_cast<TElektronikaProgrammableMachine&>(*Simulator().Machine()).ProgramMemory.Data;
    }

    // The cell of Step as the picture would show it if it held nothing but Row: its label in
    // black and its text in its colour, drawn on white.
    QImage ExpectedCell(const TProgramCaptureCell& Cell, const TListingRow& Row)
    {
        // The scratch image has the whole picture's size, so the cell's absolute coordinates can
        // be drawn at directly; CellOf cuts the cell out afterwards.
        const TProgramCaptureSettings& settings = Form().Settings();
        QImage image(settings.Width, settings.Height, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(Form().ListingFont());
        const int height = QFontMetrics(Form().ListingFont(), &image).height();
        // The text is centred down the cell. For a cell 30 high and a font 16 high, the top is
        // Cell.Top + (30 - 16) / 2 = Cell.Top + 7.
        const QPoint start(Cell.Left + Cell.Indent, Cell.Top + (Cell.Bottom - Cell.Top - height) / 2);
        painter.setPen(Qt::black);
        // DrawMarkupText returns the x where the label ends, so the row text continues from there
        // at the same y.
        const int x = DrawMarkupText(painter, start,
                                     ProgramCaptureLabel(Cell.Step, settings.AddressLength, settings.LeadingZeros), false);
        // clNone means the row has no colour of its own, and it is drawn black.
        painter.setPen(Row.Color == clNone ? QColor(Qt::black) : ToQColor(Row.Color));
        DrawMarkupText(painter, QPoint(x, start.y()), Row.Text, false);
        painter.end();
        return CellOf(image, Cell);
    }
    static QImage CellOf(const QImage& Picture, const TProgramCaptureCell& Cell)
    {
        // Right and Bottom are exclusive, since the size is Right - Left by Bottom - Top.
        // Converting to RGB32 makes cells from a PNG, a BMP or a rendered image comparable with
        // QImage's ==.
        return Picture.copy(Cell.Left, Cell.Top, Cell.Right - Cell.Left, Cell.Bottom - Cell.Top)
            .convertToFormat(QImage::Format_RGB32);
    }
    static bool Blank(const QImage& Image)
    {
        // Returns false at the first pixel that is not pure white; an image with no pixels counts
        // as blank.
        for (int y = 0; y < Image.height(); ++y)
            for (int x = 0; x < Image.width(); ++x)
                if (Image.pixel(x, y) != qRgb(255, 255, 255))
                    return false;
        return true;
    }

    // Declaration order matters here: Core is constructed last, from the folder's path and the
    // message sink, and its int callback does nothing.
    test::TDistAppFolder folder{QV_TEST_DIST_DIR};
    test::TScopedFormClass registration{SimulatorFormClass<TProgramCaptureForm>()};
    test::TRecordingMessageSink Messages;
    TApplicationCore Core{folder.Path(), Messages, [](int) {}};
};

TEST_F(ProgramCaptureFormTest, SavedPicturesHoldTheMnemonicsWhereTheLayoutPutsThem)
{
    // Five columns with every other setting at its default give a picture of 550 by 476.
    TProgramCaptureSettings settings;
    settings.Count = 5;
    Form().SetSettings(settings);
    const QImage picture = Form().Picture();
    ASSERT_EQ(picture.size(), QSize(550, 476));

    test::TTempFolder files;
    const QString png = QString::fromStdString((files.Path() / "gcd.png").string());
    const QString bmp = QString::fromStdString((files.Path() / "gcd.BMP").string());
    ASSERT_TRUE(WritePicture(picture, png));
    ASSERT_TRUE(WritePicture(picture, bmp));
    // Both files are read back and converted to RGB32, so any pixel format the writer chose does
    // not affect the comparisons.
    const QImage fromPng = QImage(png).convertToFormat(QImage::Format_RGB32);
    const QImage fromBmp = QImage(bmp).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(QImageReader(png).format(), "png");
    EXPECT_EQ(QImageReader(bmp).format(), "bmp") << "a Windows bitmap, whatever the letter case of its name";
    EXPECT_EQ(fromPng, picture.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(fromBmp, fromPng);

    const std::vector<TListingRow> rows = ListingRows(Simulator().Document().Disassembler, Program());
    // The layout is computed again with the same settings, giving each step's rectangle to cut
    // from the saved BMP.
    const auto cells = ProgramCaptureLayout(settings, static_cast<int>(Program().size()));
    ASSERT_TRUE(cells.has_value());
    // The left edge is 550 * (step % 5) / 5. For example, step 7 is in column 2 at x 220, and
    // steps 4 and 104 are in column 4 at x 440.
    for (const int step : {0, 4, 7, 13, 104}) {
        SCOPED_TRACE(step);
        const TProgramCaptureCell& cell = (*cells)[static_cast<std::size_t>(step)];
        EXPECT_EQ(cell.Left, 550 * (step % 5) / 5);
        const QImage shown = CellOf(fromBmp, cell);
        // Requiring ink first keeps a cell that both the window and the expectation left white
        // from passing merely by matching.
        EXPECT_FALSE(Blank(shown));
        EXPECT_EQ(shown, ExpectedCell(cell, rows[static_cast<std::size_t>(step)]));
    }
}

TEST_F(ProgramCaptureFormTest, ListingStartsAtTheFirstStepChosen)
{
    // A step whose text differs when the pass starts there: an address after a jump.
    const std::vector<TListingRow> whole = ListingRows(Simulator().Document().Disassembler, Program());
    // Scans from step 1 for the first step whose text changes when disassembly starts there. If no
    // such step is found, first stays -1 and the assertion below reports it.
    int first = -1;
    for (int step = 1; step < static_cast<int>(Program().size()) && first < 0; ++step)
        if (ListingRowsFrom(Simulator().Document().Disassembler, Program(), step)[0].Text !=
            whole[static_cast<std::size_t>(step)].Text)
            first = step;
    ASSERT_GE(first, 0) << "the sample has a command of two steps";

    TProgramCaptureSettings settings;
    // Four steps, first to first + 3, with leading zeros turned on in the labels.
    settings.First = first;
    settings.Last = first + 3;
    settings.LeadingZeros = true;
    Form().SetSettings(settings);
    // The window's own Settings() is used rather than the local copy, so the layout follows
    // whatever the window kept after SetSettings.
    const auto cells = ProgramCaptureLayout(Form().Settings(), static_cast<int>(Program().size()));
    ASSERT_TRUE(cells.has_value());
    ASSERT_EQ(cells->size(), 4u);
    const QImage picture = Form().Picture();
    const TListingRow own = ListingRowsFrom(Simulator().Document().Disassembler, Program(), first)[0];
    EXPECT_EQ(CellOf(picture, cells->front()), ExpectedCell(cells->front(), own));
    // This rules out the window drawing the step with the text it has in the whole listing.
    EXPECT_NE(CellOf(picture, cells->front()), ExpectedCell(cells->front(), whole[static_cast<std::size_t>(first)]));

    // Steps outside the range leave their cells white.
    TProgramCaptureSettings all = settings;
    // The rectangles of steps outside the range come from a layout of steps 0 to 104 with the
    // other settings unchanged, cut from the same picture.
    all.First = 0;
    all.Last = 104;
    const auto allCells = ProgramCaptureLayout(all, static_cast<int>(Program().size()));
    ASSERT_TRUE(allCells.has_value());
    for (const TProgramCaptureCell& cell : *allCells) {
        if (cell.Step < first || cell.Step > first + 3) {
            EXPECT_TRUE(Blank(CellOf(picture, cell))) << cell.Step;
        }
    }
}

TEST_F(ProgramCaptureFormTest, ControlsRenderAndIgnoreWhatIsNoNumber)
{
    // The dereferences assume these children exist; findChild returns null otherwise.
    auto& width = *Form().findChild<QLineEdit*>("WidthSpinEdit");
    auto& count = *Form().findChild<QLineEdit*>("CountSpinEdit");
    width.setText("300");
    EXPECT_EQ(Form().Picture().width(), 300);
    const QImage before = Form().Picture();
    // Text that is no number ("3x") and a count of 0 are both ignored. Width stays 300, Count
    // keeps its default of 5, and the picture is unchanged.
    width.setText("3x");
    count.setText("0");
    EXPECT_EQ(Form().Settings().Width, 300);
    EXPECT_EQ(Form().Settings().Count, 5);
    EXPECT_EQ(Form().Picture(), before);
    // Unchecking the orientation box clears Horizontal and must give a different picture.
    Form().findChild<QCheckBox*>("OrientationCheckBox")->setChecked(false);
    EXPECT_FALSE(Form().Settings().Horizontal);
    EXPECT_NE(Form().Picture(), before);

    QFont font = Form().ListingFont();
    font.setPointSize(16);
    Form().SetListingFont(font);
    EXPECT_EQ(Form().ListingFont().pointSize(), 16);
}

// Runs the font dialog of the window, answering it with Choose (accepted) or, when Choose is
// empty, trying Preview and cancelling. Returns the font the dialog opened on.
QFont AnswerFontDialog(TProgramCaptureForm& Form, const QFont& Choose, const QFont& Preview)
{
    // opened doubles as a once-only flag: after the handler records a non-default font, it returns
    // at once on every later tick.
    QFont opened;
    QTimer timer;
    timer.setInterval(10);
    // The 10 ms timer fires from the event loop that runs while ChangeFont shows the dialog, and
    // it answers only once the child named FontDialog is visible.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = Form.findChild<QFontDialog*>("FontDialog");
        if (!dialog || !dialog->isVisible() || opened != QFont())
            return;
        opened = dialog->currentFont();
        if (Choose != QFont()) {
            dialog->setCurrentFont(Choose);
            dialog->accept();
        } else {
            // On the cancel path the Preview font is set first, so the cancel has a changed
            // selection to undo.
            dialog->setCurrentFont(Preview);
            dialog->reject();
        }
    });
    timer.start();
    Form.ChangeFont();
    return opened;
}

// The font dialog opens on the font the picture is drawn in; the font chosen lays the
// cells out anew, each wide and tall enough for its text; Cancel gives back the font and
// the size from before.
TEST_F(ProgramCaptureFormTest, TheFontDialogOpensOnTheFontInUseAndCellsFitTheChosenFont)
{
    Form().show();
    const QFontInfo used(Form().ListingFont());
    // The window draws in 10-point bold, so the dialog must open on that font; the answer is bold
    // 22-point in the same family.
    const QFont opened = AnswerFontDialog(Form(), QFont(used.family(), 22, QFont::Bold), QFont());
    EXPECT_EQ(opened.family(), used.family()) << "not the dialog's own default";
    EXPECT_EQ(opened.pointSize(), 10);
    EXPECT_TRUE(opened.bold());
    EXPECT_EQ(Form().ListingFont().pointSize(), 22);

    const TProgramCaptureSettings chosen = Form().Settings();
    // The larger font must widen the cells beyond the default width, and the picture must take the
    // new width and height.
    EXPECT_GT(chosen.Width, TProgramCaptureSettings().Width);
    EXPECT_EQ(Form().Picture().size(), QSize(chosen.Width, chosen.Height));
    const auto cells = ProgramCaptureLayout(chosen, static_cast<int>(Program().size()));
    ASSERT_TRUE(cells && !cells->empty());
    const std::vector<TListingRow> rows = ListingRowsFrom(Simulator().Document().Disassembler, Program(), 0);
    // The 1 by 1 image is only a paint device to measure against; what is drawn is thrown away,
    // and only the x values DrawMarkupText returns are used.
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    painter.setFont(Form().ListingFont());
    const int height = QFontMetrics(Form().ListingFont(), &scratch).height();
    for (const TProgramCaptureCell& cell : *cells) {
        const int x = DrawMarkupText(painter, QPoint(cell.Left + cell.Indent, 0),
                                     ProgramCaptureLabel(cell.Step, chosen.AddressLength, chosen.LeadingZeros), false);
        const int end = DrawMarkupText(painter, QPoint(x, 0), rows[static_cast<std::size_t>(cell.Step)].Text, false);
        // The label and the text together must end within the cell, and the font's height must fit
        // the cell's height.
        EXPECT_LE(end, cell.Right) << "step " << cell.Step << " runs into its neighbour";
        EXPECT_LE(height, cell.Bottom - cell.Top) << "step " << cell.Step;
    }
    painter.end();

    // Previewing 40 points and then cancelling must leave the 22-point font, the size and the
    // width edit as they were after the choice.
    const QFont again = AnswerFontDialog(Form(), QFont(), QFont(used.family(), 40));
    EXPECT_EQ(again.pointSize(), 22) << "the font in use";
    EXPECT_EQ(Form().ListingFont().pointSize(), 22);
    EXPECT_EQ(Form().Settings().Width, chosen.Width);
    EXPECT_EQ(Form().Settings().Height, chosen.Height);
    EXPECT_EQ(Form().findChild<QLineEdit*>("WidthSpinEdit")->text().toInt(), chosen.Width);
}

// Shown the first time, the window holds its whole picture, as far as the screen allows:
// no scroll bar along a side that fits on the screen, none of the window beyond it.
TEST_F(ProgramCaptureFormTest, TheWindowFitsItsPictureAtFirstShow)
{
    Form().show();
    // Events are processed so the window has its first-show size before it is measured.
    QApplication::processEvents();
    auto* area = Form().findChild<QScrollArea*>("PanelRender");
    ASSERT_NE(area, nullptr);
    const QSize room = Form().screen()->availableGeometry().size();
    const QSize picture = Form().Picture().size();
    ASSERT_EQ(picture, QSize(550, 476));
    EXPECT_LE(Form().width(), room.width());
    EXPECT_LE(Form().height(), room.height());
    // A side counts as fitting only with 48 pixels to spare. Only the sides that fit are required
    // to show no scroll bar and a viewport at least as large as the picture.
    const bool fitsAcross = Form().width() < room.width() - 48;
    const bool fitsDown = Form().height() < room.height() - 48;
    EXPECT_TRUE(fitsAcross || fitsDown) << "the test screen holds the picture along one side";
    if (fitsAcross) {
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
        EXPECT_GE(area->viewport()->width(), picture.width());
    }
    if (fitsDown) {
        EXPECT_FALSE(area->verticalScrollBar()->isVisible());
        EXPECT_GE(area->viewport()->height(), picture.height());
    }
}

TEST_F(ProgramCaptureFormTest, AChangedProgramIsDrawnAgain)
{
    // A hidden window draws when it is shown.
    Form().show();
    const QImage before = Form().Picture();
    // Setting the byte at step 40 and calling UpdateView must redraw a window that is shown.
    dynamic_cast<TElektronikaProgrammableMachine&>(*Simulator().Machine()).ProgramMemory.SetByte(40, 0x14);
    Form().UpdateView();
    EXPECT_NE(Form().Picture(), before);
}

// A program changed while the window is hidden is drawn when the window is shown.
TEST_F(ProgramCaptureFormTest, AProgramChangedWhileHiddenIsDrawnWhenShown)
{
    dynamic_cast<TElektronikaProgrammableMachine&>(*Simulator().Machine()).ProgramMemory.SetByte(40, 0x14);
    // UpdateAll runs while the window is hidden. The Render afterwards must give the same picture,
    // so showing the window already drew the changed program.
    Simulator().UpdateAll();
    Form().show();
    const QImage shown = Form().Picture();
    ASSERT_FALSE(shown.isNull());
    Form().Render();
    EXPECT_EQ(Form().Picture(), shown);
}

TEST_F(ProgramCaptureFormTest, SaveDialogOffersPngFirst)
{
    // The filter string holds two entries separated by ";;", PNG first.
    const QStringList filters = PictureFilter().split(";;");
    ASSERT_EQ(filters.size(), 2);
    EXPECT_TRUE(filters[0].endsWith("(*.png)")) << filters[0].toStdString();
    EXPECT_TRUE(filters[1].endsWith("(*.bmp)")) << filters[1].toStdString();
    // In these cases a name that already ends in .png or .bmp, in any letter case, keeps its name
    // whichever filter is chosen. Other names, "gcd.v2" among them, get the chosen filter's
    // extension appended.
    const struct {
        const char* Name;
        int Filter;
        const char* FileName;
    } cases[] = {
        {"/p/gcd", 0, "/p/gcd.png"},
        {"/p/gcd", 1, "/p/gcd.bmp"},
        {"/p/gcd.BMP", 0, "/p/gcd.BMP"},
        {"/p/gcd.png", 1, "/p/gcd.png"},
        {"/p/gcd.v2", 1, "/p/gcd.v2.bmp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PictureFileName(c.Name, filters[c.Filter]).toStdString(), c.FileName) << c.Name;
}

TEST_F(ProgramCaptureFormTest, MenuItemAndAvailability)
{
    QAction* item = Form().CreateMenuItem();
    EXPECT_EQ(item->text().toStdString(), "Program picture");
    EXPECT_EQ(item->shortcut(), QKeySequence("Alt+P"));
    EXPECT_EQ(item->data().toInt(), 1);
    EXPECT_NE(MenuPicture(ProgramCapturePicture).pixmap(16, 16).toImage(), MenuPicture(-1).pixmap(16, 16).toImage());
    EXPECT_EQ(Form().objectName().toStdString(), "ProgramCaptureForm");
    EXPECT_EQ(TProgramCaptureForm::MenuGroup, "Pictures");
    // The caller owns the action CreateMenuItem returns, so it is deleted here.
    delete item;

    // Switching to the B3-18A must make the window unavailable and remove every picture window
    // from the forms.
    Simulator().SetMachineIndex(Simulator().Machines().IndexOf("B3-18A.cfg", ""));
    EXPECT_FALSE(TProgramCaptureForm::IsAvailable(Simulator()));
    for (const auto& form : Simulator().Forms())
        EXPECT_EQ(dynamic_cast<TProgramCaptureForm*>(form.get()), nullptr);
}

} // namespace
} // namespace qv
