// The main window walked through as a user walks through it, with the program's own tool
// windows: models changed again and again with every window open, documents opened
// through the menu's path and handed over, bad files between good ones, replaced work,
// and the end of the program with every window open followed by a restart.

#include "windows/gui/MainForm.h"

#include "machine/DeviceModel.h"
#include "shell/ApplicationCore.h"
#include "shell/ConfigFile.h"
#include "shell/ReplacedWork.h"
#include "shell/Simulator.h"
#include "stream/BinaryStateStream.h"
#include "support/DistAppFolder.h"
#include "support/RecordingMessageSink.h"
#include "support/ScopedToolWindows.h"
#include "forms/gui/SimulatorForm.h"
#include "platform/gui/DialogPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace qv {
namespace {

namespace fs = std::filesystem;

const fs::path Dist = QV_TEST_DIST_DIR;

// The shipped sample documents, in name order.
std::vector<fs::path> Samples()
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(Dist / "Programs"))
        if (entry.path().extension() == ".qv")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The program as it runs on the desktop: its tool windows registered, the user's work kept,
// no questions asked, the main window shown.
class TJourneyApp {
public:
    explicit TJourneyApp(const fs::path& Folder, const std::string& Machine = "MK-61.cfg")
        : Core(Folder, Messages, [](int) {})
    {
        if (!Machine.empty())
            Core.Settings().WriteString("Machine", Machine);
        Core.Settings().WriteBool("ExitConfirmation", false);
        Core.Settings().WriteBool("ResetConfirmation", false);
        Simulator().KeepAutoState();
        Form = std::make_unique<TMainForm>(Simulator(), Core.Settings());
        QObject::connect(Form.get(), &TMainForm::Closed, [this] { ++Closes; });
        Form->show();
        Settle();
    }

    TSimulator& Simulator() { return Core.Simulator(); }

    // Lets the event loop run its posted work, deferred deletions included.
    static void Settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    std::vector<TSimulatorForm*> ToolWindows()
    {
        std::vector<TSimulatorForm*> forms;
        for (const auto& form : Simulator().Forms())
            if (auto* window = dynamic_cast<TSimulatorForm*>(form.get()))
                forms.push_back(window);
        return forms;
    }

    void ShowEveryToolWindow()
    {
        for (TSimulatorForm* form : ToolWindows())
            form->show();
        Settle();
    }

    // The visible top-level windows, by object name, with their places.
    static std::map<std::string, QRect> VisibleWindows()
    {
        std::map<std::string, QRect> windows;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible())
                windows[widget->objectName().toStdString()] = widget->geometry();
        return windows;
    }

    std::string MachineState()
    {
        std::ostringstream state;
        TSimulatorBinaryWriter writer(state);
        Simulator().Machine()->SaveState(writer);
        return state.str();
    }

    void Press(const std::string& Button)
    {
        Form->SkinButtonNotify(Button);
        Settle();
    }

    std::string Title()
    {
        Form->UpdateCaption();
        return Form->windowTitle().toStdString();
    }

    test::TScopedToolWindows RegisteredToolWindows;
    test::TRecordingMessageSink Messages;
    TApplicationCore Core;
    std::unique_ptr<TMainForm> Form;
    int Closes = 0;
};

fs::path FirstSampleOf(const std::string& Model)
{
    for (const fs::path& sample : Samples())
        if (sample.filename().string().starts_with(Model + " "))
            return sample;
    return {};
}

TEST(Journeys, EveryModelTwiceWithEveryToolWindowOpen)
{
    test::TDistAppFolder folder(Dist);
    TJourneyApp app(folder.Path());
    const int models = app.Simulator().Machines().Count();
    ASSERT_GE(models, 12);
    std::map<int, std::size_t> faceControls;
    for (int round = 0; round < 2; ++round) {
        for (int index = 0; index < models; ++index) {
            SCOPED_TRACE("round " + std::to_string(round) + ", model " + std::to_string(index));
            app.Simulator().SetMachineIndex(index);
            app.ShowEveryToolWindow();
            EXPECT_EQ(app.Simulator().MachineIndex, index);
            // The face holds the controls of this model only, as many at every visit.
            const std::size_t controls = app.Form->Skin().children().size();
            if (round == 0)
                faceControls[index] = controls;
            else
                EXPECT_EQ(controls, faceControls[index]);
            // The main window and this model's tool windows, nothing left of another.
            EXPECT_EQ(TJourneyApp::VisibleWindows().size(), 1 + app.ToolWindows().size());
            app.Press("21");
        }
    }
}

TEST(Journeys, EverySampleThroughOpenAndThroughAHandOver)
{
    test::TDistAppFolder folder(Dist);
    TJourneyApp app(folder.Path());
    for (int round = 0; round < 2; ++round) {
        for (const fs::path& sample : Samples()) {
            SCOPED_TRACE(sample.filename().string() + (round == 0 ? " opened" : " handed over"));
            if (round == 0)
                app.Simulator().Open(sample, -1);
            else
                app.Form->OpenDocument(sample);
            app.ShowEveryToolWindow();
            EXPECT_TRUE(app.Messages.Messages.empty());
            EXPECT_EQ(app.Simulator().Document().FileName, sample);
            EXPECT_TRUE(sample.filename().string().starts_with(fs::path(app.Simulator().Document().MachineFile).stem().string()));
            EXPECT_NE(app.Title().find(sample.filename().string()), std::string::npos);
            EXPECT_EQ(TJourneyApp::VisibleWindows().size(), 1 + app.ToolWindows().size());
        }
    }
}

TEST(Journeys, AFailedOpenBetweenTwoGoodOnesChangesNothing)
{
    test::TDistAppFolder folder(Dist);
    const fs::path bad = folder.Path() / "bad";
    fs::create_directory(bad);
    // State streams that break off inside a text, and whose first record is of no known
    // kind.
    const std::string header(BinaryStreamHeader);
    std::ofstream(bad / "cut document.qv", std::ios::binary)
        << header + std::string("\x09\x05" "Title" "\xFF\xFF\x00\x00" "abc", 12);
    std::ofstream(bad / "damaged document.qv", std::ios::binary) << header + "\x63\x01X";
    // Longer than a memory dump, no text, no state stream.
    std::ofstream(bad / "noise.qv", std::ios::binary) << std::string(400, '\xFE');
    std::ofstream(bad / "empty.qv", std::ios::binary);
    ASSERT_EQ(::mkfifo((bad / "pipe.qv").c_str(), 0600), 0);
    fs::create_directory(bad / "folder.qv");

    TJourneyApp app(folder.Path());
    app.Simulator().Open(FirstSampleOf("MK-61"), -1);
    app.ShowEveryToolWindow();
    app.Press("21");
    const std::string state = app.MachineState();
    const std::string title = app.Title();
    const auto windows = TJourneyApp::VisibleWindows();
    const TSimulatorDocument& document = app.Simulator().Document();
    const fs::path fileName = document.FileName;
    const std::string description = document.Description;

    for (const fs::directory_entry& entry : fs::directory_iterator(bad)) {
        for (const bool handedOver : {false, true}) {
            SCOPED_TRACE(entry.path().filename().string() + (handedOver ? " handed over" : " opened"));
            app.Messages.Messages.clear();
            if (handedOver) {
                app.Form->OpenDocument(entry.path());
                EXPECT_EQ(app.Messages.Messages.size(), 1U);
            } else {
                EXPECT_ANY_THROW(app.Simulator().Open(entry.path(), -1));
            }
            TJourneyApp::Settle();
            EXPECT_EQ(app.MachineState(), state);
            EXPECT_EQ(app.Title(), title);
            EXPECT_EQ(TJourneyApp::VisibleWindows(), windows);
            EXPECT_EQ(document.FileName, fileName);
            EXPECT_EQ(document.Description, description);
        }
    }
    app.Simulator().Open(FirstSampleOf("B3-34"), -1);
    EXPECT_EQ(app.Simulator().Document().MachineFile, "B3-34.cfg");
    EXPECT_NE(app.Title().find(FirstSampleOf("B3-34").filename().string()), std::string::npos);
}

// What File > New, an open, a change of model and a hand-over replace is kept, named by
// date, model and document; a document with nothing new is replaced without a copy.
TEST(Journeys, ReplacedWorkIsKeptAndOpensAgain)
{
    test::TDistAppFolder folder(Dist);
    TJourneyApp app(folder.Path());
    const fs::path kept = ReplacedWorkFolder(app.Simulator().AutoSaveFile());
    const auto keptFiles = [&] {
        std::vector<std::string> names;
        if (fs::exists(kept))
            for (const fs::directory_entry& entry : fs::directory_iterator(kept))
                names.push_back(entry.path().filename().string());
        return names;
    };
    const auto keptOne = [&](const std::string& Ending) {
        const std::vector<std::string> names = keptFiles();
        const auto found = std::find_if(names.begin(), names.end(),
                                        [&](const std::string& Name) { return Name.ends_with(Ending); });
        return found == names.end() ? fs::path() : kept / *found;
    };
    const auto modified = [&] {
        app.Title();
        return app.Form->isWindowModified();
    };

    EXPECT_FALSE(modified());
    EXPECT_NE(app.Title().find("Untitled.qv"), std::string::npos);
    app.Press("21");
    EXPECT_TRUE(modified());
    const std::string keyed = app.MachineState();

    app.Form->NewItemClick();
    EXPECT_EQ(keptFiles().size(), 1U);
    const fs::path untitled = keptOne(" MK-61 Untitled.qv");
    EXPECT_FALSE(untitled.empty());
    EXPECT_FALSE(modified());

    app.Simulator().SetMachineIndex(app.Simulator().Machines().IndexOf("B3-34.cfg", ""));
    app.Form->OpenDocument(FirstSampleOf("MK-52"));
    EXPECT_EQ(keptFiles().size(), 1U) << "nothing new was replaced";

    app.Press("21");
    app.Form->OpenDocument(FirstSampleOf("MK-61"));
    EXPECT_EQ(keptFiles().size(), 2U);
    EXPECT_FALSE(keptOne(" MK-52 " + FirstSampleOf("MK-52").stem().string() + ".qv").empty());

    app.Simulator().Open(untitled, -1);
    EXPECT_EQ(app.Simulator().Document().MachineFile, "MK-61.cfg");
    EXPECT_EQ(app.MachineState(), keyed);

    for (int i = 0; i < ReplacedWorkKept + 3; ++i) {
        app.Press("21");
        app.Form->NewItemClick();
    }
    EXPECT_EQ(keptFiles().size(), static_cast<std::size_t>(ReplacedWorkKept));
}

// Exit with every tool window open ends the program (the desktop program quits on
// Closed) and records the windows; every restart shows them where they were.
TEST(Journeys, ExitWithEveryToolWindowOpenAndRestartTwice)
{
    test::TDistAppFolder folder(Dist);
    std::map<std::string, QRect> windows;
    {
        TJourneyApp app(folder.Path());
        app.ShowEveryToolWindow();
        int shift = 0;
        for (TSimulatorForm* form : app.ToolWindows()) {
            form->move(40 + 30 * shift, 60 + 20 * shift);
            ++shift;
        }
        TJourneyApp::Settle();
        windows = TJourneyApp::VisibleWindows();
        app.Form->close();
        EXPECT_EQ(app.Closes, 1);
        EXPECT_FALSE(app.Form->isVisible());
    }
    ASSERT_GT(windows.size(), 5U);
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE("restart " + std::to_string(start + 1));
        TJourneyApp app(folder.Path(), "");
        EXPECT_EQ(TJourneyApp::VisibleWindows(), windows);
        app.Form->close();
    }
}


// The first start places every window for the user: the main window on the screen, each
// tool window opened for the first time beside it, inside the work area, one after
// another cascading; ten restarts then bring every window back to the pixel, and a
// window never opened keeps no place of its own.
TEST(Journeys, WindowsOpenedForTheFirstTimeSitBesideTheCalculatorAndStayThere)
{
    test::TDistAppFolder folder(Dist);
    const QRect area = QApplication::primaryScreen()->availableGeometry();
    std::map<std::string, QRect> windows;
    {
        TJourneyApp app(folder.Path());
        const QRect main = FrameRect(*app.Form);
        EXPECT_TRUE(area.contains(main)) << "the whole calculator on the screen";
        // The user puts the calculator at the left edge and opens the windows one by one.
        app.Form->resize(app.Form->width() / 2, app.Form->height() / 2);
        app.Form->move(area.topLeft());
        app.Form->ConstraintsChanged(); // as the window system applies them to a drag
        TJourneyApp::Settle();
        std::vector<QPoint> places;
        for (const char* name : {"ProgramEditorForm", "StackForm", "RegistersForm", "CommandsForm"}) {
            SCOPED_TRACE(name);
            TSimulatorForm* form = nullptr;
            for (TSimulatorForm* tool : app.ToolWindows())
                if (tool->objectName() == name)
                    form = tool;
            ASSERT_NE(form, nullptr);
            form->show();
            TJourneyApp::Settle();
            const QRect frame = FrameRect(*form);
            if (frame.width() < area.right() - FrameRect(*app.Form).right() - 8) {
                EXPECT_GE(frame.left(), FrameRect(*app.Form).right()) << "beside the calculator, not over it";
            }
            EXPECT_GE(frame.left(), area.left());
            EXPECT_GE(frame.top(), area.top()) << "the title bar on the screen";
            EXPECT_LE(frame.right(), area.right());
            EXPECT_TRUE(std::find(places.begin(), places.end(), frame.topLeft()) == places.end())
                << "cascaded, not one on another";
            places.push_back(frame.topLeft());
        }
        windows = TJourneyApp::VisibleWindows();
        app.Form->close();
    }
    for (int start = 0; start < 10; ++start) {
        SCOPED_TRACE("restart " + std::to_string(start + 1));
        TJourneyApp app(folder.Path(), "");
        EXPECT_EQ(TJourneyApp::VisibleWindows(), windows);
        EXPECT_EQ(app.Core.Settings().ReadInteger("SubStackForm.Width", -1), -1)
            << "a window never opened has no place to keep";
        app.Form->close();
    }
}

} // namespace
} // namespace qv
