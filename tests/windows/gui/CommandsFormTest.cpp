#include "windows/gui/CommandsForm.h"

#include "platform/TextLookup.h"
#include "shell/ApplicationCore.h"
#include "shell/Languages.h"
#include "shell/QvApp.h"
#include "shell/Simulator.h"
#include "windows/CommandTable.h"
#include "platform/gui/MenuPictures.h"
#include "support/DistAppFolder.h"
#include "support/RecordingMessageSink.h"
#include "support/ScopedFormClass.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QScreen>
#include <QTableView>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qv {
namespace {

// The application core on the built program's data, in English, with the command table
// registered and the model of a configuration file selected.
class TCommandsApp {
public:
    TCommandsApp() : Core(Folder.Path(), Messages, [](int) {})
    {
        LanguageManager()->SetCurrent(LanguageManager()->IndexOfFile("English.txt"));
    }
    ~TCommandsApp() { Core.Simulator().DisconnectForms(); }

    void Select(const std::string& ConfigFile)
    {
        Core.Simulator().SetMachineIndex(Core.Simulator().Machines().IndexOf(ConfigFile, ""));
    }
    // The command table among the connected windows, or null.
    TCommandsForm* Form()
    {
        for (const auto& form : Core.Simulator().Forms())
            if (auto* commands = dynamic_cast<TCommandsForm*>(form.get()))
                return commands;
        return nullptr;
    }

    test::TDistAppFolder Folder{QV_TEST_DIST_DIR};
    test::TScopedFormClass Registration{SimulatorFormClass<TCommandsForm>()};
    test::TRecordingMessageSink Messages;
    TApplicationCore Core;
};

class CommandsForm : public testing::Test {
protected:
    CommandsForm()
    {
        app.Select("MK-61.cfg");
        form = app.Form();
    }

    // Every column at least as wide as its widest text, every row twice the font's height.
    void ExpectFitted()
    {
        const QFont font = form->List().font();
        EXPECT_EQ(font.pointSize(), form->FontSize());
        const QFontMetrics metrics(font);
        for (int row = 0; row < CommandTableRows; ++row)
            EXPECT_EQ(form->List().rowHeight(row), 2 * QFontInfo(font).pixelSize()) << row;
        for (int column = 0; column < CommandTableColumns; ++column)
            for (int row = 0; row < CommandTableRows; ++row)
                EXPECT_GE(form->List().columnWidth(column),
                          metrics.horizontalAdvance(QString::fromStdString(CommandTableText(row, column))))
                    << row << ", " << column;
    }

    TCommandsApp app;
    TCommandsForm* form = nullptr;
};

TEST_F(CommandsForm, CreatedHiddenAsAGridOfTheCommandCodes)
{
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->objectName(), "CommandsForm");
    EXPECT_EQ(form->windowTitle(), "Command table");
    EXPECT_EQ(form->ItemStriped().text(), "Striped rows");
    EXPECT_EQ(form->ItemSmaller().text(), "Smaller");
    EXPECT_EQ(form->ItemBigger().text(), "Bigger");

    const QAbstractItemModel& model = *form->List().model();
    EXPECT_EQ(model.rowCount(), 15);
    EXPECT_EQ(model.columnCount(), 16);
    EXPECT_TRUE(form->List().horizontalHeader()->isHidden());
    EXPECT_TRUE(form->List().verticalHeader()->isHidden());
    EXPECT_EQ(model.index(2, 0).data().toString(), "F π");
    EXPECT_EQ(model.index(14, 15).data().toString(), "");
    // Each command's hint is the describer's text in the interface's language.
    EXPECT_EQ(model.index(5, 1).data(Qt::ToolTipRole).toString(), "GTO");
    EXPECT_EQ(model.index(4, 5).data(Qt::ToolTipRole).toString(), "STO 5");
    EXPECT_EQ(model.index(14, 15).data(Qt::ToolTipRole).toString(), "");

    QAction* item = form->CreateMenuItem();
    EXPECT_EQ(item->text(), "Command table");
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::ALT | Qt::Key_C));
    EXPECT_EQ(item->icon().pixmap(16, 16).toImage(), MenuPicture(CommandTablePicture).pixmap(16, 16).toImage());
    delete item;
}

TEST_F(CommandsForm, CheckerboardAtCreationAndSwitchedOffByTheToolBar)
{
    ASSERT_NE(form, nullptr);
    const QColor white(Qt::white), grey(240, 240, 240);
    EXPECT_TRUE(form->Striped());
    EXPECT_TRUE(form->ItemStriped().isChecked());
    EXPECT_EQ(form->CellColor(0, 0), white);
    EXPECT_EQ(form->CellColor(0, 1), grey);
    EXPECT_EQ(form->CellColor(1, 0), grey);
    EXPECT_EQ(form->CellColor(7, 3), white);

    form->ItemStriped().trigger();
    EXPECT_FALSE(form->Striped());
    EXPECT_FALSE(form->ItemStriped().isChecked());
    for (int row = 0; row < CommandTableRows; ++row)
        for (int column = 0; column < CommandTableColumns; ++column)
            EXPECT_EQ(form->CellColor(row, column), white) << row << ", " << column;

    // The current cell is in the highlight, striped or not.
    form->List().setCurrentIndex(form->List().model()->index(3, 4));
    EXPECT_EQ(form->CellColor(3, 4), form->List().palette().color(QPalette::Highlight));
    form->ItemStriped().trigger();
    EXPECT_EQ(form->CellColor(3, 4), form->List().palette().color(QPalette::Highlight));
    EXPECT_EQ(form->CellColor(3, 5), white);
}

TEST_F(CommandsForm, CellsArePaintedInTheirColour)
{
    ASSERT_NE(form, nullptr);
    form->show();
    // Blank cells ($27, $28), so that no text covers the point looked at.
    const QImage image = form->List().viewport()->grab().toImage();
    const auto colorAt = [&](int Row, int Column) {
        const QRect cell = form->List().visualRect(form->List().model()->index(Row, Column));
        return image.pixelColor(cell.center());
    };
    EXPECT_EQ(colorAt(2, 7), QColor(240, 240, 240));
    EXPECT_EQ(colorAt(2, 8), QColor(Qt::white));
    form->SetStriped(false);
    const QImage plain = form->List().viewport()->grab().toImage();
    const QRect shaded = form->List().visualRect(form->List().model()->index(2, 7));
    EXPECT_EQ(plain.pixelColor(shaded.center()), QColor(Qt::white));
}

TEST_F(CommandsForm, FontStaysWithinEightToFourteenPointsAndTheGridFollows)
{
    ASSERT_NE(form, nullptr);
    // A hidden table fits its cells when it is shown.
    form->show();
    ExpectFitted();
    const int start = form->FontSize();
    form->ItemBigger().trigger();
    EXPECT_EQ(form->FontSize(), std::min(start + 1, 14));
    ExpectFitted();
    for (int i = 0; i < 10; ++i)
        form->ItemBigger().trigger();
    EXPECT_EQ(form->FontSize(), 14);
    ExpectFitted();
    for (int i = 0; i < 10; ++i)
        form->ItemSmaller().trigger();
    EXPECT_EQ(form->FontSize(), 8);
    ExpectFitted();
}

// A table hidden while the language and the application's font change shows both once it
// is shown: the caption in the new language, the cells fitted to the new font.
TEST_F(CommandsForm, ALanguageChosenWhileHiddenShowsWhenShown)
{
    ASSERT_NE(form, nullptr);
    const int points = App().Font.Size;
    App().Font.Size = points + 4;
    LanguageManager()->SetCurrent(LanguageManager()->IndexOfFile("Russian.txt"));
    const QString russian = QString::fromStdString(GetText("SCommandsFormCaption"));
    form->show();
    EXPECT_EQ(form->windowTitle(), russian);
    EXPECT_EQ(form->FontSize(), points + 4);
    ExpectFitted();
    App().Font.Size = points;
    LanguageManager()->SetCurrent(LanguageManager()->IndexOfFile("English.txt"));
    EXPECT_NE(form->windowTitle(), russian);
    EXPECT_EQ(form->FontSize(), points);
    ExpectFitted();
}

// Shown for the first time, the table takes the size that shows the whole grid (as far as
// the screen allows) unless the settings hold a size of its own, which it keeps.
TEST(CommandsFormSize, WholeGridAtTheFirstShowUnlessTheSettingsHoldASize)
{
    for (const bool stored : {false, true}) {
        TCommandsApp app;
        if (stored) {
            app.Core.Settings().WriteInteger("CommandsForm.Width", 300);
            app.Core.Settings().WriteInteger("CommandsForm.Height", 200);
        }
        app.Select("MK-61.cfg");
        TCommandsForm* form = app.Form();
        ASSERT_NE(form, nullptr);
        form->show();
        if (stored) {
            EXPECT_EQ(form->size(), QSize(300, 200));
            continue;
        }
        const QTableView& list = form->List();
        int columns = 0, rows = 0;
        for (int column = 0; column < CommandTableColumns; ++column)
            columns += list.columnWidth(column);
        for (int row = 0; row < CommandTableRows; ++row)
            rows += list.rowHeight(row);
        // Within the screen, frame included.
        const QRect room = form->screen()->availableGeometry();
        EXPECT_TRUE(form->width() >= columns || form->frameGeometry().width() >= room.width()) << form->width() << " " << columns;
        EXPECT_TRUE(form->height() >= rows || form->frameGeometry().height() >= room.height()) << form->height() << " " << rows;
    }
}

TEST(CommandsFormAvailability, OfferedForTheB334FamilyOnly)
{
    const struct {
        const char* ConfigFile;
        bool Available;
    } cases[] = {
        {"B3-34.cfg", true}, {"MK-54.cfg", true},  {"MK-56.cfg", true},   {"MK-61.cfg", true},
        {"MK-52.cfg", true}, {"B3-21.cfg", false}, {"B3-18A.cfg", false}, {"MK-60.cfg", false},
    };
    TCommandsApp app;
    for (const auto& model : cases) {
        app.Select(model.ConfigFile);
        EXPECT_EQ(app.Form() != nullptr, model.Available) << model.ConfigFile;
    }
}

// Alt+C opens the window from the main window: no menu of the menu bar may take it as its
// mnemonic, and the menus' mnemonics differ from each other.
TEST(CommandsFormAvailability, MenuBarLeavesAltCToTheWindow)
{
    TCommandsApp app;
    const char* menus[] = {"SFileMenuHint", "SToolsMenuHint", "SAdditionsMenuHint", "SWindowsMenuHint", "SMenuHelp"};
    for (const char* language : {"English.txt", "Russian.txt"}) {
        LanguageManager()->SetCurrent(LanguageManager()->IndexOfFile(language));
        std::vector<QKeySequence> mnemonics;
        for (const char* key : menus) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(QString::fromStdString(GetText(key)));
            EXPECT_FALSE(mnemonic.isEmpty()) << language << " " << key;
            EXPECT_NE(mnemonic, QKeySequence(Qt::ALT | Qt::Key_C)) << language << " " << key;
            EXPECT_EQ(std::count(mnemonics.begin(), mnemonics.end(), mnemonic), 0) << language << " " << key;
            mnemonics.push_back(mnemonic);
        }
    }
}

} // namespace
} // namespace qv
