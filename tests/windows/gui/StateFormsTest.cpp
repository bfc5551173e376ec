/*
 * Tests that the simulator's state windows show each model's rows, pass typed values to the
 * machine or document, and refuse texts that are not numbers. The fixture builds the application
 * core on the built program's folder, switches to English so captions can be compared as text, and
 * keeps the state form classes for its whole lifetime. Each test selects a configuration, finds
 * the connected forms by dynamic type, and reaches a row's controls by the names "Edit" or "Combo"
 * followed by the row's index. Typing goes through QTest key events, so values are handled as they
 * would be for a user.
 */
#include "windows/gui/StateForms.h"

#include "machine/DisplayText.h"
#include "machine/ElektronikaMachine.h"
#include "machine/RunControl.h"
#include "shell/ApplicationCore.h"
#include "shell/Languages.h"
#include "shell/Simulator.h"
#include "dialogs/gui/FilePropertiesForm.h"
#include "windows/gui/InstructionForm.h"
#include "windows/gui/MainForm.h"
#include "windows/gui/ServiceForm.h"
#include "platform/gui/FieldMark.h"
#include "support/DistAppFolder.h"
#include "support/MachineState.h"
#include "support/RecordingMessageSink.h"
#include "support/ScopedFormClass.h"

#include <QComboBox>
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace qv {
namespace {

using test::TScopedFormClass;
using TNames = std::vector<std::string>;

// The state windows registered in the order the application registers them.
struct TStateFormClasses {
    // Members are built in declaration order. The expected form lists in the first test follow
    // this same order.
    TScopedFormClass Instruction{SimulatorFormClass<TInstructionForm>()};
    TScopedFormClass Stack{SimulatorFormClass<TStackForm>()};
    TScopedFormClass Registers{SimulatorFormClass<TRegistersForm>()};
    TScopedFormClass SubStack{SimulatorFormClass<TSubStackForm>()};
    TScopedFormClass CycledStack{SimulatorFormClass<TB321CycledStackForm>()};
    TScopedFormClass Service{SimulatorFormClass<TSovietSpecialForm>()};
};

// The application core on the built program's data, in English, with the state windows.
class StateForms : public testing::Test {
protected:
    // Runs after every member, including the core, has been built. The English texts in this file,
    // such as "Register T", depend on this language.
    StateForms() { LanguageManager()->SetCurrent(LanguageManager()->IndexOfFile("English.txt")); }
    // Runs before any member is destroyed. The core is destroyed first of the members, then the
    // form classes, in reverse declaration order.
    ~StateForms() override { Simulator().DisconnectForms(); }

    TSimulator& Simulator() { return core.Simulator(); }
    // A reference dynamic_cast throws std::bad_cast if the current machine is not an Elektronika
    // machine.
    TElektronikaMachine& Machine() { return dynamic_cast<TElektronikaMachine&>(*Simulator().Machine()); }
    // Finds a catalogue entry by its configuration file name, such as "MK-61.cfg", and makes it
    // the current machine.
    void Select(const std::string& File) { Simulator().SetMachineIndex(Simulator().Machines().IndexOf(File, "")); }

    template <class TForm>
    TForm* Form()
    {
        // Returns the first connected form of that dynamic type, or nullptr. The first test relies
        // on the nullptr to skip the return stack window on models that lack it.
        for (const auto& form : Simulator().Forms())
            if (auto* found = dynamic_cast<TForm*>(form.get()))
                return found;
        return nullptr;
    }
    TNames FormNames()
    {
        TNames names;
        // The class names come in connection order, so comparing them with a list also checks the
        // order.
        for (const auto& form : Simulator().Forms())
            names.emplace_back(form->ClassName());
        return names;
    }
    // The labels of a row window, top to bottom.
    static TNames Captions(TParametersForm& Form)
    {
        TNames captions;
        const TParameters& parameters = Form.Frame().Parameters;
        for (int i = 0; i < parameters.Count(); ++i)
            captions.push_back(ParameterText(parameters.Items(i).Caption));
        return captions;
    }
    // The list of the row with that caption.
    static QComboBox* Combo(TParametersForm& Form, const std::string& Caption)
    {
        const TNames captions = Captions(Form);
        // A caption that is not found gives the row count, one past the last row, so no control
        // with that name is looked up by a real row.
        const auto row = std::find(captions.begin(), captions.end(), Caption) - captions.begin();
        return qobject_cast<QComboBox*>(Form.Frame().FindControl("Combo" + QString::number(row)));
    }
    static QLineEdit& Edit(TParametersForm& Form, int Row)
    {
        auto* edit = qobject_cast<QLineEdit*>(Form.Frame().FindControl("Edit" + QString::number(Row)));
        // Adds the row to the failure message so the test output shows which row's edit was
        // missing.
        EXPECT_NE(edit, nullptr) << Row;
        return *edit;
    }
    // Types Text into the edit of row Row over what it shows and presses Enter, as the
    // user does.
    static QLineEdit& Type(TParametersForm& Form, int Row, const QString& Text)
    {
        QLineEdit& edit = Edit(Form, Row);
        // Selecting all and pressing Backspace clears the field. Enter then settles the typed
        // text, which is the moment the value is taken.
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QTest::keyClicks(&edit, Text);
        QTest::keyClick(&edit, Qt::Key_Return);
        return edit;
    }
    // The display as the face shows it, blanks dropped.
    std::string Display()
    {
        std::string text = DisplayTextToUtf8(Machine().Indicator.Value());
        // Dropping blanks lets checks such as find("100000") or a "42." prefix work however the
        // indicator spaces its digits.
        std::erase(text, ' ');
        return text;
    }

    // The folder and the message sink come before the core because the core is built from them.
    // The form classes also precede it.
    test::TDistAppFolder folder{QV_TEST_DIST_DIR};
    TStateFormClasses classes;
    test::TRecordingMessageSink messages;
    TApplicationCore core{folder.Path(), messages, [](int) {}};
};

// SimpleForms lacks TSubStackForm and goes with the models whose ProgramSteps is 0.
const TNames AllForms = {"TInstructionForm", "TStackForm", "TRegistersForm", "TSubStackForm", "TSovietSpecialForm"};
const TNames SimpleForms = {"TInstructionForm", "TStackForm", "TRegistersForm", "TSovietSpecialForm"};
const TNames B334Stack = {"Register T", "Register Z", "Register Y", "Register X", "Register X1"};
const TNames YX = {"Register Y", "Register X"};
// "Register S" is row 0 and sets SubIndex. "Register 0" is row 1 and sets Sub[0].
const TNames Returns = {"Register S", "Register 0", "Register 1", "Register 2", "Register 3", "Register 4"};
const TNames B334Service = {"Display", "Angle unit", "Program counter", "Mode", "Speed", "Chip-exact"};
const TNames B318AService = {"Display", "Angle unit", "Program counter"};
const TNames PlainService = {"Display", "Program counter"};

// Every model of the catalogue: the windows it is offered, the rows each shows, and an
// edit of each kind reaching the machine at once.
TEST_F(StateForms, EveryModelOffersItsWindowsWithTheirRowsAndTakesEdits)
{
    // One row per machine class. Registers is the register count, and ProgramSteps is the highest
    // return address plus one.
    const struct TModelForms {
        std::string_view Model;
        TNames Forms;
        TNames Stack;
        std::size_t Registers;
        TNames Service;
        int ProgramSteps;  // 0 without a return stack
    } models[] = {
        {"TB321Machine",
         {"TInstructionForm", "TStackForm", "TRegistersForm", "TSubStackForm", "TB321CycledStackForm",
          "TSovietSpecialForm"},
         YX, 9, {"Display", "Program counter", "Mode", "Speed"}, 60},
        {"TB318AMachine", SimpleForms, YX, 1, B318AService, 0},
        {"TB337Machine", SimpleForms, YX, 1, B318AService, 0},
        {"TB334Machine", AllForms, B334Stack, 14, B334Service, 98},
        {"TMK61Machine", AllForms, B334Stack, 15,
         {"Display", "Angle unit", "Program counter", "Mode", "Speed", "Random number state", "Chip-exact"}, 105},
        {"TMK52Machine", AllForms, B334Stack, 15,
         {"Display", "Angle unit", "Program counter", "Mode", "Speed", "Random number state",
          "Store holds (D/P switch)", "Store action (E/W/R switch)", "Store address", "Chip-exact"},
         105},
        {"TMK54Machine", AllForms, B334Stack, 14, B334Service, 98},
        {"TMK56Machine", AllForms, B334Stack, 14, B334Service, 98},
        {"TMK33Machine", SimpleForms, YX, 1, PlainService, 0},
        {"TS333Machine", SimpleForms, YX, 1, PlainService, 0},
        {"TMK60Machine", SimpleForms, YX, 1, PlainService, 0},
        {"TB319MMachine", SimpleForms, {}, 1, PlainService, 0},
    };
    // Every catalogue entry must find its row. The final size check then requires every row to be
    // matched by at least one entry.
    std::set<std::string> seen;
    const TMachineInfoList& catalogue = Simulator().Machines();
    for (int i = 0; i < catalogue.Count(); ++i) {
        const TMachineInfo& info = catalogue.Items(i);
        SCOPED_TRACE(info.MachineFile);
        // A missing row stops this test here rather than checking the model against another
        // model's row.
        const TModelForms* row = test::ModelRow(models, info.MachineClass);
        ASSERT_NE(row, nullptr) << "no row for " << info.MachineClass;
        seen.insert(info.MachineClass);
        Simulator().SetMachineIndex(i);
        TElektronikaMachine& machine = Machine();
        EXPECT_EQ(FormNames(), row->Forms);

        TStackForm& stack = *Form<TStackForm>();
        EXPECT_EQ(Captions(stack), row->Stack);
        if (!row->Stack.empty()) {
            // Targets "Register X": with five rows T, Z, Y, X, X1 the index is 5 − 2 = 3, and with
            // Y, X it is 2 − 1 = 1. B3-19M has no stack rows and skips this step.
            Type(stack, static_cast<int>(row->Stack.size()) - (row->Stack.size() == 5 ? 2 : 1), "1e5");
            EXPECT_NE(Display().find("100000"), std::string::npos) << Display();
        }

        TRegistersForm& registers = *Form<TRegistersForm>();
        EXPECT_EQ(Captions(registers).size(), row->Registers);
        // The last row, for example 15 − 1 = 14 on the MK-61. The value 2.5 is exact in long
        // double, so an equality check is sound.
        const int lastRegister = static_cast<int>(row->Registers) - 1;
        Type(registers, lastRegister, "2.5");
        EXPECT_EQ(machine.Processor->GetRegister(lastRegister), 2.5L);

        if (TSubStackForm* returns = Form<TSubStackForm>()) {
            EXPECT_EQ(Captions(*returns), Returns);
            // 500 is beyond every model's program, so Sub[0] becomes ProgramSteps − 1. That is 104
            // on the MK-61, 97 on the B3-34 and 59 on the B3-21.
            Type(*returns, 1, "500");
            EXPECT_EQ(machine.Processor->Sub[0], row->ProgramSteps - 1);
            Type(*returns, 0, "3");
            EXPECT_EQ(machine.Processor->SubIndex, 3);
        }

        TSovietSpecialForm& service = *Form<TSovietSpecialForm>();
        EXPECT_EQ(Captions(service), row->Service);
        // Only programmable machines are expected to have Speed and Mode rows. Setting the combo
        // must change the machine's speed and steps per tick straight away.
        if (auto* programmable = dynamic_cast<TElektronikaProgrammableMachine*>(&machine)) {
            QComboBox* speed = Combo(service, "Speed");
            ASSERT_NE(speed, nullptr);
            speed->setCurrentIndex(SpeedMaximum);
            EXPECT_EQ(programmable->CalcSpeed(), SpeedMaximum);
            EXPECT_EQ(programmable->StepsPerTick(), CalcSpeeds[SpeedMaximum].StepsPerTick);
            QComboBox* mode = Combo(service, "Mode");
            ASSERT_NE(mode, nullptr);
            EXPECT_FALSE(mode->isEnabled());
        }
    }
    EXPECT_EQ(seen.size(), std::size(models));
}

// Texts no register takes change nothing, and the next refresh shows the old value.
TEST_F(StateForms, BadTextsLeaveTheValueAndShowItAgain)
{
    Select("MK-61.cfg");
    TStackForm& stack = *Form<TStackForm>();
    TSovietSpecialForm& service = *Form<TSovietSpecialForm>();
    // Row indexes in the MK-61 windows. Row 5 of the service window is captioned "Random number
    // state".
    constexpr int X = 3, ProgramCounter = 2, RegisterK = 5;
    // Sets known values first, so each refused case can be checked against them.
    Type(stack, X, "42");
    Type(service, ProgramCounter, "12");
    Type(service, RegisterK, "2.5");
    const struct {
        TParametersForm* Form;
        int Row;
        const char* Text;
        const char* Shown;
    } cases[] = {
        {&stack, X, "abc", "42"},        {&stack, X, "1e", "42"},
        {&stack, X, "", "42"},           {&stack, X, "1e100", "42"},
        {&stack, X, "$12", "42"},        // a raw form of the wrong length
        {&service, ProgramCounter, "12a", "12"}, {&service, ProgramCounter, "", "12"},
        {&service, RegisterK, "abc", "2.5"},     {&service, RegisterK, "42", "2.5"},
    };
    for (const auto& c : cases) {
        QLineEdit& edit = Type(*c.Form, c.Row, c.Text);
        // The refresh rewrites the edit from the machine. Seeing the earlier value proves the
        // refused text changed nothing.
        c.Form->UpdateView();
        EXPECT_EQ(edit.text().toStdString(), c.Shown) << c.Text;
    }
    // X still holds 42 after every refused text.
    EXPECT_EQ(Display().substr(0, 3), "42.");
}

// A number is taken when the user has typed it whole: Enter or leaving the field settles
// it; until then X keeps its value, and a text that is no number is framed in red.
TEST_F(StateForms, FieldsTakeTheirNumberOnEnterOrLeavingAndFrameWhatIsNone)
{
    Select("MK-61.cfg");
    TStackForm& stack = *Form<TStackForm>();
    constexpr int X = 3;
    Type(stack, X, "42");
    QLineEdit& x = Edit(stack, X);
    // The user types into the field that has the focus, which the refreshes spare.
    stack.show();
    QApplication::setActiveWindow(&stack);
    x.setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(x.hasFocus());
    x.selectAll();
    struct TTyping {
        const char* Keys;
        bool Refused;
    };
    // The text grows to "1", "1e", "1e2", "1e20" and "1e200". "1e" and "1e200" are flagged as
    // refused.
    const TTyping typing[] = {{"1", false}, {"e", true}, {"2", false}, {"0", false}, {"0", true}};
    for (const TTyping& step : typing) {
        QTest::keyClicks(&x, step.Keys);
        SCOPED_TRACE(x.text().toStdString());
        EXPECT_EQ(Display().substr(0, 3), "42.") << "nothing taken while typing";
        EXPECT_EQ(IsMarkedRefused(x), step.Refused);
    }
    QTest::keyClick(&x, Qt::Key_Return);
    // A refused text on Enter stays in the field, and X keeps 42.
    EXPECT_EQ(x.text(), "1e200") << "kept to be corrected";
    EXPECT_EQ(Display().substr(0, 3), "42.");
    // Backspace leaves "1e20", which Enter takes. The display then starts with "1.".
    QTest::keyClick(&x, Qt::Key_Backspace);
    QTest::keyClick(&x, Qt::Key_Return);
    EXPECT_EQ(Display().substr(0, 2), "1.") << "1e20 taken";
    EXPECT_FALSE(IsMarkedRefused(x));

    Type(stack, X, "7");
    x.selectAll();
    QTest::keyClicks(&x, "abc");
    // Focus leaves with "abc" in the field. The refresh then shows X's value 7 again without a red
    // frame.
    x.clearFocus();
    stack.UpdateView();
    EXPECT_EQ(x.text(), "7") << "left with no number: the value stands";
    EXPECT_FALSE(IsMarkedRefused(x));
}

// Every state window is wide enough for its whole caption in a bold title bar with the
// window's buttons ("Ring stack of the B3-21" was cut to "Ring stac…the B3-21").
TEST_F(StateForms, WindowsAreWideEnoughForTheirCaptions)
{
    // Connects the B3-21's windows, among them the ring stack window that has the longest caption.
    Select("B3-21.cfg");
    for (const auto& connected : Simulator().Forms()) {
        auto* form = dynamic_cast<TMachineRowsForm*>(connected.get());
        if (!form)
            continue;
        SCOPED_TRACE(form->windowTitle().toStdString());
        form->show();
        QFont title = form->font();
        title.setBold(true);
        const int bar = form->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, form);
        // The room needed is the bold caption's advance plus three title bar heights for the
        // buttons. For example, a 30-pixel bar adds 90 pixels.
        EXPECT_GE(form->width(), QFontMetrics(title).horizontalAdvance(form->windowTitle()) + 3 * bar);
        form->hide();
    }
}

// A register changed while the registers window is hidden shows once the window is shown.
TEST_F(StateForms, ARegisterChangedWhileHiddenShowsWhenShown)
{
    Select("MK-61.cfg");
    TRegistersForm& registers = *Form<TRegistersForm>();
    ASSERT_FALSE(registers.isVisible());
    constexpr int Register = 3;
    // The value changes while the window is hidden, and UpdateAll runs before it is shown. Showing
    // the window must bring in the new value.
    Machine().Processor->SetRegister(Register, 42);
    Simulator().UpdateAll();
    registers.show();
    auto* edit = qobject_cast<QLineEdit*>(registers.Frame().FindControl("Edit" + QString::number(Register)));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "42");
}

// A switch set in the service window moves on the face.
TEST(StateFormsOnTheFace, ServiceWindowMovesTheFacesSwitches)
{
    test::TDistAppFolder folder{QV_TEST_DIST_DIR};
    // Only the service form class is registered here, so it is the first connected form,
    // Forms().at(0).
    TScopedFormClass service{SimulatorFormClass<TSovietSpecialForm>()};
    test::TRecordingMessageSink messages;
    TApplicationCore core{folder.Path(), messages, [](int) {}};
    core.Settings().WriteString("Machine", "MK-52.cfg");
    // Turning off tips and exit confirmation keeps dialogs from opening while the main form is
    // built and closed.
    core.Settings().WriteBool("ShowTipsAtStartup", false);
    core.Settings().WriteBool("ExitConfirmation", false);
    // The main form is built after the settings are written, so it starts on the MK-52 with its
    // skin.
    auto main = std::make_unique<TMainForm>(core.Simulator(), core.Settings());
    auto& form = dynamic_cast<TSovietSpecialForm&>(*core.Simulator().Forms().at(0));
    const struct {
        int Combo;
        int Index;
        const char* Switch;
        int Position;
    } cases[] = {
        {1, 2, "34", 1},  // grads
        {6, 1, "35", 1},  // program
        {7, 2, "33", 2},  // reading
    };
    for (const auto& c : cases) {
        auto* combo = qobject_cast<QComboBox*>(form.Frame().FindControl("Combo" + QString::number(c.Combo)));
        ASSERT_NE(combo, nullptr) << c.Combo;
        combo->setCurrentIndex(c.Index);
        TQvSkinTrackBar* bar = main->Skin().FindControl(c.Switch);
        ASSERT_NE(bar, nullptr) << c.Switch;
        EXPECT_EQ(bar->Position(), c.Position) << c.Switch;
    }
    // Closes and destroys the main form while the core it was built on still exists.
    main->close();
    main.reset();
}

// Each edit goes to the document's setter at once; the memo keeps the document's line ends.
TEST_F(StateForms, DescriptionEditsReachTheDocument)
{
    Select("B3-34.cfg");
    TInstructionForm& form = *Form<TInstructionForm>();
    // Each setText must reach the document before any other call, so the checks below read it
    // directly.
    form.TitleEdit().setText("Factorial");
    form.SubjectEdit().setText("Numbers");
    form.AuthorEdit().setText("A. Author");
    form.DocumentAuthorEdit().setText("D. Author");
    form.DescriptionMemo().setPlainText("Line one\nLine two");
    const TSimulatorDocument& document = Simulator().Document();
    EXPECT_EQ(document.Title, "Factorial");
    EXPECT_EQ(document.Subject, "Numbers");
    EXPECT_EQ(document.Author, "A. Author");
    EXPECT_EQ(document.DocumentAuthor, "D. Author");
    // The memo's "\n" is kept in the document as "\r\n".
    EXPECT_EQ(document.Description, "Line one\r\nLine two");

    Simulator().Document().SetTitle("Renamed");
    // After a change to the document, UpdateAll shows it in the form, and the memo turns "\r\n"
    // back into "\n".
    Simulator().UpdateAll();
    EXPECT_EQ(form.TitleEdit().text(), "Renamed");
    EXPECT_EQ(form.DescriptionMemo().toPlainText(), "Line one\nLine two");
}

TEST_F(StateForms, FilePropertiesInTheUsersLocale)
{
    Select("B3-34.cfg");
    TSimulatorDocument& document = Simulator().Document();
    document.FileName = folder.Path() / "Programs" / "Sum.qv";
    // The whole part counts days and the fraction is the time of day: .75 gives 18:00, and 45001.0
    // gives midnight of the next day.
    document.CreatedDateTime = 45000.5;  // 15 March 2023, noon
    document.ChangedDateTime = 45000.75;
    document.OpenedDateTime = 45001.0;
    EXPECT_EQ(DocumentDateTime(45000.75), QDateTime(QDate(2023, 3, 15), QTime(18, 0)));

    // A default-constructed QLocale holds the current default, so it can be restored afterwards.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TFilePropertiesForm form(Simulator());
    form.DoCreate();
    // Restored right after DoCreate, since the dates are formatted when the list is built. The
    // German short format gives "15.03.23 12:00:00".
    QLocale::setDefault(previous);
    const QTreeWidget& list = form.ListProperties();
    // The list has eight rows. Row 2 has an empty name cell.
    ASSERT_EQ(list.topLevelItemCount(), 8);
    const auto cell = [&list](int Row, int Column) { return list.topLevelItem(Row)->text(Column).toStdString(); };
    EXPECT_EQ(cell(0, 0), "Folder");
    EXPECT_EQ(cell(0, 1), (folder.Path() / "Programs").string());
    EXPECT_EQ(cell(1, 1), "Sum.qv");
    EXPECT_EQ(cell(2, 0), "");
    EXPECT_EQ(cell(3, 1), "15.03.23 12:00:00");
    EXPECT_EQ(cell(4, 1), "15.03.23 18:00:00");
    EXPECT_EQ(cell(5, 1), "16.03.23 00:00:00");
    EXPECT_EQ(cell(7, 0), "Time of editing");
    EXPECT_EQ(list.topLevelItem(7)->toolTip(0), "How long the document has been open in all");
}

} // namespace
} // namespace qv
