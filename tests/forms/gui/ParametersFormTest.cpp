/*
 * Drives a parameters window and its frame through a real application core that runs on a copied
 * program data folder. The fixture registers the test window class, starts the core and connects
 * the simulator's forms, so Form() is the first simulator form. TTestParametersForm builds one
 * parameter of each kind and counts owner reads, applied values and per-caption change calls. The
 * tests work the editors with simulated keys and events and check the stored values, counts,
 * layout and size limits. Other tests cover child windows, a language-bound frame, rescaling, and
 * placement and visibility restored by a second application on the same folder.
 */
#include "forms/gui/ParametersForm.h"

#include "shell/ApplicationCore.h"
#include "shell/Languages.h"
#include "shell/Simulator.h"
#include "forms/gui/FormBase.h"
#include "platform/gui/FieldMark.h"
#include "platform/gui/QvSpinEdit.h"
#include "support/DistAppFolder.h"
#include "support/RecordingMessageSink.h"
#include "support/ScopedFormClass.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace qv {

// A small parameters window of the tests' own: one parameter of each kind, counting
// what the frame asks of it.
class TTestParametersForm : public TParametersForm {
    Q_OBJECT
public:
    explicit TTestParametersForm(TSimulator& Simulator) : TParametersForm(Simulator)
    {
        setWindowTitle("Test parameters");
    }

    // Parameters are added in order, so parameter i owns the controls named with suffix i
    // ("Label0", "WinControl0", "Edit1", "SpinEdit2", "CheckBox3", "Combo4"). Each editor carries
    // i as its "Tag" property.
    void BuildParameters() override
    {
        TParameters& p = Frame().Parameters;
        // Row 0 is label-only: its caption and hint are language keys after "&", and its editor
        // slot is "WinControl0" rather than an edit.
        p.AddCaptioned(TParameterKind::None, "&SButtonYes", false, "&SButtonNo");
        // AddCaptioned returns the new parameter's index, and Items gives a reference to it, so
        // the value is set on the stored parameter.
        p.Items(p.AddCaptioned(TParameterKind::Edit, "a&b", false, "plain hint")).Value = std::string("text");
        TParameter& spin = p.Items(p.AddCaptioned(TParameterKind::SpinEdit, "Spin", false, ""));
        spin.MinValue = 1;
        spin.MaxValue = 10;
        spin.Value = 5;
        p.Items(p.AddCaptioned(TParameterKind::CheckBox, "Check", false, "")).Value = true;
        TParameter& combo = p.Items(p.AddCaptioned(TParameterKind::Combo, "A longer caption", false, ""));
        combo.Items = {"one", "two", "three"};
        // A combo's value is the item index, so 1 selects "two".
        combo.Value = 1;
        // The same handler goes on every parameter and counts by caption. The captions are all
        // different, so each parameter has its own key, and one change that fires every handler
        // raises all five counts.
        for (int i = 0; i < p.Count(); ++i)
            p.Items(i).OnChange = [this](TParameter& Sender) { ++Changes[Sender.Caption]; };
    }
    // Counts refreshes from the owner; the notifier and AutoRefresh tests read it.
    void ReadValues() override { ++Reads; }
    // Counts settled user changes; a refresh or a locked frame must leave it unchanged.
    void ApplyValues() override { ++Applies; }

    int Reads = 0;
    int Applies = 0;
    std::map<std::string, int> Changes;
};

// A plain child window with nothing on it.
class TTestChildForm : public TChildForm {
    Q_OBJECT
public:
    using TChildForm::TChildForm;
};

namespace {

using test::TScopedFormClass;

// Replaces the text of an edit (or spin edit) as the user does: typed, then Enter.
void TypeAndEnter(QLineEdit& Edit, const QString& Text)
{
    // Backspace on the full selection empties the edit, so the typed text replaces the old text
    // instead of being inserted into it; Return then settles it.
    Edit.selectAll();
    QTest::keyClick(&Edit, Qt::Key_Backspace);
    QTest::keyClicks(&Edit, Text);
    QTest::keyClick(&Edit, Qt::Key_Return);
}

// The application core on the built program's data, in English.
class TTestApp {
public:
    // Messages is declared before Core, so it already exists when Core takes it; the int callback
    // ignores its argument.
    explicit TTestApp(const std::filesystem::path& Folder) : Core(Folder, Messages, [](int) {})
    {
        // English is chosen so that language keys such as "SButtonYes" read as "Yes" and "No" in
        // the checks.
        LanguageManager()->SetCurrent(LanguageManager()->IndexOfFile("English.txt"));
    }
    // Forms are disconnected from the simulator before Core and its simulator are destroyed.
    ~TTestApp() { Core.Simulator().DisconnectForms(); }

    TSimulator& Simulator() { return Core.Simulator(); }
    template <class TForm>
    TForm& Form(std::size_t Index = 0)
    {
        // at() throws std::out_of_range on a bad index, and the reference dynamic_cast throws
        // std::bad_cast if the form is of another class.
        return dynamic_cast<TForm&>(*Simulator().Forms().at(Index));
    }

    test::TRecordingMessageSink Messages;
    TApplicationCore Core;
};

class ParametersForm : public testing::Test {
protected:
    // This runs after every member is built, so the test class is already registered when the
    // forms are connected.
    ParametersForm() { app.Simulator().ConnectForms(); }

    TTestParametersForm& Form() { return app.Form<TTestParametersForm>(); }
    TParametersFrame& Frame() { return Form().Frame(); }
    template <class TControl>
    TControl& Control(const char* Name)
    {
        // qobject_cast yields null both for a missing name and for a control of another type; the
        // EXPECT records which name failed.
        auto* control = qobject_cast<TControl*>(Frame().FindControl(Name));
        EXPECT_NE(control, nullptr) << Name;
        return *control;
    }

    // Member order matters: the folder exists before the core opens it, and the registration
    // outlives the application, which is destroyed first.
    test::TDistAppFolder folder{QV_TEST_DIST_DIR};
    TScopedFormClass registration{SimulatorFormClass<TTestParametersForm>()};
    TTestApp app{folder.Path()};
};

TEST_F(ParametersForm, CreatedHiddenNamedAfterItsClassWithOneEditorPerParameter)
{
    EXPECT_EQ(Form().ClassName(), "TTestParametersForm");
    EXPECT_EQ(Form().objectName(), "TestParametersForm");
    EXPECT_FALSE(Form().isVisible());
    // FirstShow stays true until the window is first shown, as the limits test checks after
    // show().
    EXPECT_TRUE(Form().FirstShow);
    // The default border flags are compared as a whole number.
    EXPECT_EQ(Form().BorderFlags(), 288);

    // A key after "&" shows its language text; an ampersand elsewhere stays as typed.
    EXPECT_EQ(Control<QLabel>("Label0").text(), "Yes");
    EXPECT_EQ(Control<QLabel>("Label0").toolTip(), "No");
    // An ampersand not at the start of a key is kept, so "a&b" is shown as typed.
    EXPECT_EQ(Control<QLabel>("Label1").text(), "a&b");
    EXPECT_EQ(Control<QLineEdit>("Edit1").toolTip(), "plain hint");

    EXPECT_NE(Frame().FindControl("WinControl0"), nullptr);
    EXPECT_EQ(Control<QLineEdit>("Edit1").text(), "text");
    EXPECT_EQ(Control<TQvSpinEdit>("SpinEdit2").Value(), 5);
    EXPECT_EQ(Control<TQvSpinEdit>("SpinEdit2").MaxValue, 10);
    EXPECT_TRUE(Control<QCheckBox>("CheckBox3").isChecked());
    EXPECT_EQ(Control<QComboBox>("Combo4").count(), 3);
    EXPECT_EQ(Control<QComboBox>("Combo4").currentIndex(), 1);
    // The label-only row gets no "Edit0"; its editor slot is "WinControl0".
    EXPECT_EQ(Frame().FindControl("Edit0"), nullptr);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Frame().FindControl(QString("Label%1").arg(i))->property("Tag").toInt(), i);

    // A refresh keeps the language text of a label-only row.
    Frame().Refresh();
    // A refresh must resolve the key again, not show the raw caption "&SButtonYes".
    EXPECT_EQ(Control<QLabel>("Label0").text(), "Yes");
}

TEST_F(ParametersForm, LayoutPlacesRowsBesideALabelColumn)
{
    int labelWidth = 0, rowHeight = 0;
    for (int i = 0; i < 5; ++i)
        labelWidth = std::max(labelWidth, Frame().FindControl(QString("Label%1").arg(i))->sizeHint().width());
    for (QWidget* control : Frame().Contents().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        rowHeight = std::max({rowHeight, control->sizeHint().height(), control->minimumHeight()});
    EXPECT_EQ(labelWidth, QFontMetrics(Frame().Contents().font()).horizontalAdvance("A longer caption"));

    const char* editors[] = {"WinControl0", "Edit1", "SpinEdit2", "CheckBox3", "Combo4"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(editors[i]);
        const QRect editor = Frame().FindControl(editors[i])->geometry();
        const QRect label = Frame().FindControl(QString("Label%1").arg(i))->geometry();
        // Editors start 10 pixels past the label column, are 150 wide, and rows are 5 apart. For
        // example, with labelWidth 100 and rowHeight 22, row 2 is at (110, 54) with size 150×22.
        EXPECT_EQ(editor, QRect(labelWidth + 10, i * (rowHeight + 5), 150, rowHeight));
        EXPECT_EQ(label.topLeft(), QPoint(0, editor.top()));
        EXPECT_EQ(label.height(), rowHeight);
    }
    EXPECT_EQ(Frame().LayoutWidth(), labelWidth + 10 + 150);
    // Five rows and four gaps: with rowHeight 22 this is 5·22 + 4·5 = 130.
    EXPECT_EQ(Frame().LayoutHeight(), 5 * rowHeight + 4 * 5);
    EXPECT_EQ(Frame().Contents().size(), QSize(Frame().LayoutWidth(), Frame().LayoutHeight()));

    // With no build handler, a rebuild leaves no rows, a layout height of 0 and no child widgets.
    Frame().OnBuild = nullptr;
    Frame().Rebuild();
    EXPECT_EQ(Frame().LayoutHeight(), 0);
    EXPECT_TRUE(Frame().Contents().findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty());
}

TEST_F(ParametersForm, AChangeStoresTheValueAndTellsEveryParameter)
{
    struct TChangeCase {
        const char* Control;
        std::function<void(QWidget&)> Change;
        TParameterValue Expected;
    };
    const TChangeCase cases[] = {
        {"Edit1", [](QWidget& w) { TypeAndEnter(static_cast<QLineEdit&>(w), "typed"); }, std::string("typed")},
        {"SpinEdit2", [](QWidget& w) { TypeAndEnter(static_cast<TQvSpinEdit&>(w), "7"); }, 7},
        {"CheckBox3", [](QWidget& w) { static_cast<QCheckBox&>(w).setChecked(false); }, false},
        {"Combo4", [](QWidget& w) { static_cast<QComboBox&>(w).setCurrentIndex(2); }, 2},
    };
    int expectedChanges = 0;
    for (const TChangeCase& row : cases) {
        SCOPED_TRACE(row.Control);
        QWidget& control = *Frame().FindControl(row.Control);
        // The Tag property maps the control back to its parameter index.
        const int index = control.property("Tag").toInt();
        row.Change(control);
        ++expectedChanges;
        EXPECT_EQ(Frame().Parameters.Items(index).Value, row.Expected);
        // Each case settles exactly one change, so Applies grows by one per row.
        EXPECT_EQ(Form().Applies, expectedChanges);
        // One change fires the handler of every parameter, so after k cases every caption's count
        // is k.
        for (int i = 0; i < Frame().Parameters.Count(); ++i)
            EXPECT_EQ(Form().Changes[Frame().Parameters.Items(i).Caption], expectedChanges) << "parameter " << i;
    }

    // Under the update lock nothing is taken.
    ++Frame().UpdateLock;
    TypeAndEnter(Control<QLineEdit>("Edit1"), "ignored");
    --Frame().UpdateLock;
    // The value is still "typed" from the first case.
    EXPECT_EQ(Frame().Parameters.Items(1).Value, TParameterValue(std::string("typed")));
    EXPECT_EQ(Form().Applies, expectedChanges);
    EXPECT_EQ(Form().Changes["Check"], expectedChanges);

    // With AutoRefresh the change refreshes the editors from the owner instead.
    Form().AutoRefresh = true;
    const int reads = Form().Reads;
    TypeAndEnter(Control<QLineEdit>("Edit1"), "again");
    EXPECT_EQ(Form().Applies, expectedChanges);
    EXPECT_EQ(Form().Reads, reads + 1);
}

// What is typed stands in the edit alone until Enter or leaving the edit; a text the
// parameter does not take is framed in red meanwhile and changes nothing when settled.
TEST_F(ParametersForm, TypingSettlesOnEnterOrLeavingAndRefusedTextIsFramed)
{
    TParameter& parameter = Frame().Parameters.Items(1);
    // Only non-empty, all-digit text is accepted; "12" passes, and "12x" and "12a" are refused.
    parameter.Accepts = [](std::string_view Text) {
        return !Text.empty() && Text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    QLineEdit& edit = Control<QLineEdit>("Edit1");
    const int applies = Form().Applies;

    edit.selectAll();
    QTest::keyClicks(&edit, "12");
    EXPECT_EQ(Form().Applies, applies) << "typing alone settles nothing";
    EXPECT_EQ(parameter.Value, TParameterValue(std::string("text")));
    EXPECT_FALSE(IsMarkedRefused(edit));
    QTest::keyClicks(&edit, "x");
    EXPECT_TRUE(IsMarkedRefused(edit));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_FALSE(IsMarkedRefused(edit));
    // Enter settles the accepted "12", which gives one apply and the stored value "12".
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(Form().Applies, applies + 1);
    EXPECT_EQ(parameter.Value, TParameterValue(std::string("12")));

    QTest::keyClicks(&edit, "a");
    EXPECT_TRUE(IsMarkedRefused(edit));
    // Leaving the edit is simulated by sending a FocusOut event straight to it.
    QFocusEvent leave(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(&edit, &leave);
    // The refused "12a" still counts as one settle in Applies, while the edit keeps the text.
    EXPECT_EQ(Form().Applies, applies + 2) << "leaving settles too";
    EXPECT_EQ(edit.text(), "12a") << "a refused text stays to be corrected";

    // The owner's value comes back with the next refresh and the frame goes.
    parameter.OnUpdate = [](TParameter& P) { P.Value = std::string("12"); };
    Frame().Refresh();
    EXPECT_EQ(edit.text(), "12");
    EXPECT_FALSE(IsMarkedRefused(edit));

    // Escape puts back what the edit showed, settling nothing.
    QTest::keyClicks(&edit, "zz");
    // Escape restores the last shown text "12" and clears the red frame.
    QTest::keyClick(&edit, Qt::Key_Escape);
    EXPECT_EQ(edit.text(), "12");
    EXPECT_FALSE(IsMarkedRefused(edit));
    QTest::keyClick(&edit, Qt::Key_Return);
    // The Return after Escape settles nothing, so Applies stays at applies + 2.
    EXPECT_EQ(Form().Applies, applies + 2);
}

TEST_F(ParametersForm, RefreshShowsTheOwnersValuesButSparesTheFocusedEditor)
{
    // The window is shown so that focus can be given to an editor later.
    Form().show();
    Frame().Parameters.Items(1).OnUpdate = [](TParameter& P) { P.Value = std::string("from machine"); };
    Frame().Parameters.Items(2).OnUpdate = [](TParameter& P) { P.Value = 9; };
    Frame().Parameters.Items(3).OnUpdate = [](TParameter& P) { P.Value = false; };
    // The combo value 0 selects the first item.
    Frame().Parameters.Items(4).OnUpdate = [](TParameter& P) { P.Value = 0; };
    const int applies = Form().Applies;
    Frame().Refresh();
    EXPECT_EQ(Control<QLineEdit>("Edit1").text(), "from machine");
    EXPECT_EQ(Control<TQvSpinEdit>("SpinEdit2").text(), "9");
    EXPECT_FALSE(Control<QCheckBox>("CheckBox3").isChecked());
    EXPECT_EQ(Control<QComboBox>("Combo4").currentIndex(), 0);
    EXPECT_EQ(Form().Applies, applies) << "a refresh is no change of the user";

    // The window must be active for setFocus to take effect; processEvents delivers the focus
    // change before the check.
    QApplication::setActiveWindow(&Form());
    Control<QLineEdit>("Edit1").setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(Control<QLineEdit>("Edit1").hasFocus());
    // setText only changes the shown text, so the parameter and the owner never see "being typed",
    // and the refresh that follows must leave it.
    Control<QLineEdit>("Edit1").setText("being typed");
    Frame().Refresh();
    EXPECT_EQ(Control<QLineEdit>("Edit1").text(), "being typed");
}

TEST_F(ParametersForm, TheNotifierRefreshesTheWindowWhileConnectedAndVisible)
{
    TSimulatorNotifyEvents& notifier = app.Simulator().NotifyEvents;
    const int reads = Form().Reads;
    notifier.Notify();
    EXPECT_EQ(Form().Reads, reads) << "hidden";
    Form().show();
    // The baseline is taken after show(), because showing may itself read values.
    const int shown = Form().Reads;
    notifier.Notify();
    EXPECT_EQ(Form().Reads, shown + 1);
    // After Disconnect the notifier no longer reaches this window.
    Form().Disconnect();
    notifier.Notify();
    EXPECT_EQ(Form().Reads, shown + 1) << "disconnected";
}

TEST_F(ParametersForm, ToggleVisibleShowsActivatesAndHides)
{
    // A second visible window can take activation away from the form.
    QWidget other;
    other.show();
    TTestParametersForm& form = Form();

    form.ToggleVisible();
    EXPECT_TRUE(form.isVisible()) << "a hidden window is shown";
    QApplication::processEvents();

    other.activateWindow();
    QApplication::processEvents();
    ASSERT_FALSE(form.isActiveWindow());
    form.ToggleVisible();
    QApplication::processEvents();
    EXPECT_TRUE(form.isVisible()) << "an inactive window stays";
    EXPECT_TRUE(form.isActiveWindow()) << "and comes to the front";

    form.ToggleVisible();
    EXPECT_FALSE(form.isVisible()) << "an active window is hidden";

    QAction* item = form.CreateMenuItem();
    EXPECT_EQ(item->text(), "TestParametersForm");
    item->trigger();
    EXPECT_TRUE(form.isVisible());
    // The caller owns the returned action and deletes it.
    delete item;
}

TEST_F(ParametersForm, LimitsFollowTheFrameAndCaption)
{
    TTestParametersForm& form = Form();
    form.show();
    const TQvSizeConstraints& c = form.SizeConstraints();
    const int n = form.NonClientWidth(), h = form.NonClientHeight(), b = form.BackgroundBorderWidth();
    // A zero border would make the checks below unable to tell their terms apart.
    ASSERT_GT(b, 0);
    EXPECT_EQ(c.MinWidth(), n);
    EXPECT_EQ(c.MinHeight(), h + 2 * b);
    // The widest size is the non-client width, the layout width and five borders.
    EXPECT_EQ(c.MaxWidth(), n + form.Frame().LayoutWidth() + 5 * b);
    // The tallest size is the minimum height plus the whole layout height.
    EXPECT_EQ(c.MaxHeight(), c.MinHeight() + form.Frame().LayoutHeight());
    // The first show asked for three quarters of the screen; the limits won.
    EXPECT_FALSE(form.FirstShow);
    // After the first show the window fills its largest allowed size in both directions.
    EXPECT_EQ(form.WindowRect().Width(), c.ActualMaxWidth());
    EXPECT_EQ(form.WindowRect().Height(), c.ActualMaxHeight());
}

TEST(ChildForm, LimitsFollowTheCaption)
{
    test::TDistAppFolder folder(QV_TEST_DIST_DIR);
    TTestApp app(folder.Path());
    TTestChildForm form(app.Simulator());
    form.setWindowTitle("A caption of some width");
    form.DoCreate();
    EXPECT_EQ(form.objectName(), "TestChildForm");

    const TQvSizeConstraints& c = form.SizeConstraints();
    const int n = form.NonClientWidth(), h = form.NonClientHeight(), b = form.BackgroundBorderWidth();
    // The expected caption width is measured in the application's font, name and point size, not
    // the form's own font.
    QFont appFont(QString::fromStdString(App().Font.Name));
    appFont.setPointSize(App().Font.Size);
    const int caption = QFontMetrics(appFont).horizontalAdvance(form.windowTitle());
    EXPECT_EQ(c.MinWidth(), n);
    EXPECT_EQ(c.MinHeight(), h + 2 * b);
    // For example, with a caption width of 150 and a border of 4, MaxWidth is n + max(150, 8) = n
    // + 150.
    EXPECT_EQ(c.MaxWidth(), n + std::max(caption, 2 * b));
    EXPECT_EQ(c.MaxHeight(), 2 * c.MinHeight());

    // The border icons follow the flags: system menu (with close) and minimise box.
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Setting the flags replaces the earlier ones: the minimise and close buttons go, and the
    // maximise and help buttons come.
    form.SetBorderFlags(TChildForm::MaximizeBox | TChildForm::HelpButton);
    // The new flags are compared as a whole number.
    EXPECT_EQ(form.BorderFlags(), 192);
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
}

TEST(QvFrame, CaptionAndHintFollowTheLanguageWhileSet)
{
    test::TDistAppFolder folder(QV_TEST_DIST_DIR);
    TTestApp app(folder.Path());
    TQvFrame frame;
    frame.SetCaptionString("SButtonYes");
    frame.SetHintString("SButtonNo");
    EXPECT_EQ(frame.windowTitle(), "Yes");
    EXPECT_EQ(frame.toolTip(), "No");
    LanguageManager()->SetCurrent(LanguageManager()->IndexOfFile("Russian.txt"));
    // The hint follows the language change because a key is set.
    EXPECT_EQ(frame.toolTip(), QString::fromUtf8("Нет"));

    // Empty keys unbind the frame, so a text set by hand survives the next language change.
    frame.SetCaptionString("");
    frame.SetHintString("");
    EXPECT_TRUE(frame.toolTip().isEmpty());
    frame.setToolTip("set by hand");
    LanguageManager()->SetCurrent(LanguageManager()->IndexOfFile("English.txt"));
    EXPECT_EQ(frame.toolTip(), "set by hand") << "no keys, no longer told";
}

// The font size "Very large" chosen while the window is open: the rows are laid out again
// and the window grows, so that no caption and no editor is cut; back to normal, the
// window is as small as before.
TEST_F(ParametersForm, AFontSizeChosenWhileOpenLaysTheWindowOutAgain)
{
    Form().show();
    QApplication::processEvents();
    const QSize normal = Form().size();
    // Rescales every open form; the later call with (10, 10) must bring the window back to exactly
    // its first size.
    RescaleAllForms(14, 10);
    QApplication::processEvents();
    for (int i = 0; i < Frame().Parameters.Count(); ++i) {
        SCOPED_TRACE(i);
        const QLabel& label = Control<QLabel>(("Label" + std::to_string(i)).c_str());
        // Each label is at least as wide as its size hint, so no caption is cut.
        EXPECT_GE(label.width(), label.sizeHint().width()) << "the caption whole";
    }
    const QComboBox& combo = Control<QComboBox>("Combo4");
    // The right edge of the combo, mapped into window coordinates, must not pass the window's
    // width.
    EXPECT_LE(combo.mapTo(&Form(), QPoint(combo.width(), 0)).x(), Form().width()) << "the editor inside the window";
    EXPECT_GT(Form().width(), normal.width());
    RescaleAllForms(10, 10);
    QApplication::processEvents();
    EXPECT_EQ(Form().size(), normal);
}

TEST(SimulatorForm, PlacementAndVisibilitySurviveARestart)
{
    test::TDistAppFolder folder(QV_TEST_DIST_DIR);
    TScopedFormClass registration(SimulatorFormClass<TTestParametersForm>());
    TScopedFormClass child(SimulatorFormClass<TTestChildForm>());
    QPoint parametersPlace, childPlace;
    {
        TTestApp first(folder.Path());
        first.Simulator().ConnectForms();
        auto& parameters = first.Form<TTestParametersForm>(0);
        auto& hidden = first.Form<TTestChildForm>(1);
        parameters.show();
        parameters.move(123, 87);
        parametersPlace = parameters.geometry().topLeft();
        hidden.show();
        hidden.move(301, 44);
        childPlace = hidden.geometry().topLeft();
        hidden.hide();
        // Every form writes its place and visibility to the configuration before the first
        // application is destroyed. The second application reads them from the same folder.
        for (const auto& form : first.Simulator().Forms())
            form->WriteToConfig();
    }
    TTestApp second(folder.Path());
    second.Simulator().ConnectForms();
    auto& parameters = second.Form<TTestParametersForm>(0);
    auto& hidden = second.Form<TTestChildForm>(1);
    EXPECT_TRUE(parameters.isVisible()) << "shown at exit, shown again";
    // The top-left corner read after the move is compared, not the requested (123, 87), since the
    // window system may adjust it.
    EXPECT_EQ(parameters.geometry().topLeft(), parametersPlace);
    EXPECT_FALSE(hidden.isVisible()) << "hidden at exit, hidden again";
    EXPECT_EQ(hidden.geometry().topLeft(), childPlace);
}

} // namespace
} // namespace qv

#include "ParametersFormTest.moc"
