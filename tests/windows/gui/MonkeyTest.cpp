// A seeded random walk over the desktop program: face keys, PC keys, every menu command,
// changes of model, documents good and bad opened and handed over, tool windows shown and
// hidden, saves, and time for running programs. Every dialog a command opens is cancelled
// at once. Each walk starts the program afresh on the folder the walk before it left.
//
// ./test runs one short walk. scripts/monkey sets QV_MONKEY_MINUTES for walks one after
// another until the time is up; QV_MONKEY_SEED and QV_MONKEY_ACTIONS choose the first
// seed and the length of a walk.

#include "windows/gui/MainForm.h"

#include "platform/TextLookup.h"
#include "shell/ApplicationCore.h"
#include "shell/ConfigFile.h"
#include "shell/Simulator.h"
#include "support/DistAppFolder.h"
#include "support/RecordingMessageSink.h"
#include "support/ScopedToolWindows.h"
#include "forms/gui/SimulatorForm.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace qv {
namespace {

namespace fs = std::filesystem;

// The built program's data; the sample documents are read from its Programs folder.
const fs::path Dist = QV_TEST_DIST_DIR;

long EnvironmentNumber(const char* Name, long Default)
{
    const char* value = std::getenv(Name);
    // An unset or empty variable gives Default; strtol reads base 10, and text with no leading
    // digits gives 0.
    return value && *value ? std::strtol(value, nullptr, 10) : Default;
}

// Cancels every modal window and open menu as soon as it appears.
class TDialogCanceller {
public:
    TDialogCanceller()
    {
        // A 5 ms timer keeps firing inside the event loop that a modal dialog or menu runs, so it
        // reaches windows opened from within an action.
        FTimer.setInterval(5);
        QObject::connect(&FTimer, &QTimer::timeout, [] {
            // An open popup or menu is closed first, so a modal window beneath it becomes the
            // active one.
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            if (QWidget* modal = QApplication::activeModalWidget()) {
                // reject ends a dialog's own loop; any other modal window is closed instead.
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
                else
                    modal->close();
                // A window that refused to close is hidden, so it stops being modal.
                if (modal->isVisible())
                    modal->hide();
            }
        });
        FTimer.start();
    }

private:
    QTimer FTimer;
};

// Files to open: the samples, documents the walk saved, and files no reader takes.
std::vector<fs::path> Documents(const fs::path& Folder)
{
    std::vector<fs::path> files;
    for (const fs::path& place : {Dist / "Programs", Folder / "Programs", Folder / "bad"})
        for (const fs::directory_entry& entry : fs::directory_iterator(place))
            files.push_back(entry.path());
    // Sorting makes the choice by index depend only on the seed and the folder's files, not on the
    // order the directory lists them in.
    std::sort(files.begin(), files.end());
    return files;
}

void MakeBadFiles(const fs::path& Folder)
{
    fs::create_directories(Folder / "bad");
    // A file with the document extension whose content is no document.
    std::ofstream(Folder / "bad" / "noise.qv", std::ios::binary) << "QVS\x01 no document";
    std::ofstream(Folder / "bad" / "empty.txt", std::ios::binary);
    std::ofstream(Folder / "bad" / "listing.lst", std::ios::binary) << "00 ИП0\n01 БП 77 99 xyz\n";
    ::mkfifo((Folder / "bad" / "pipe.qv").c_str(), 0600);
}

class TWalk {
public:
    // A later walk's Core reads the settings the walk before it saved into the same folder.
    TWalk(const fs::path& Folder, unsigned Seed) : FFolder(Folder), FRandom(Seed), Core(Folder, Messages, [](int) {})
    {
        Core.Settings().WriteBool("ExitConfirmation", false);
        Core.Settings().WriteBool("ResetConfirmation", false);
        // Only a folder with no model yet, as at the first walk, gets MK-61; later walks start on
        // the model left by the walk before.
        if (Core.Settings().ReadString("Machine", "").empty())
            Core.Settings().WriteString("Machine", "MK-61.cfg");
        Core.Simulator().KeepAutoState();
        Form = std::make_unique<TMainForm>(Core.Simulator(), Core.Settings());
        Form->show();
    }

    // One random action; its description goes to the trail.
    void Step()
    {
        TSimulator& simulator = Core.Simulator();
        // Ten cases: 0 and 1 press face keys, so they come twice as often; 2 to 7 are one action
        // each; 8 and 9 fall to the wait.
        switch (Pick(10)) {
        case 0:
        case 1: {
            const std::vector<TQvSkinButton*> buttons = Form->Skin().Buttons();
            if (buttons.empty())
                break;
            const std::string name = buttons[Pick(buttons.size())]->SkinName;
            Note("face key " + name);
            Form->SkinButtonNotify(name);
            break;
        }
        case 2: {
            // The PC keys include Backspace and Escape, which clear the display on some models.
            static const std::string typed = "0123456789.+-*/FEPBCKX\b\x1b";
            const std::string key(1, typed[Pick(typed.size())]);
            Note("PC key " + key);
            Form->KeyTyped(key);
            Form->KeyReleased();
            break;
        }
        case 3: {
            const int index = static_cast<int>(Pick(static_cast<std::size_t>(simulator.Machines().Count())));
            Note("model " + std::to_string(index));
            Guard([&] { simulator.SetMachineIndex(index); });
            break;
        }
        case 4: {
            const std::vector<fs::path> files = Documents(FFolder);
            const fs::path file = files[Pick(files.size())];
            // Half the time the file is handed to the window as from outside, else the simulator
            // opens it directly, with errors swallowed.
            const bool handOver = Pick(2) == 0;
            Note((handOver ? "hand over " : "open ") + file.filename().string());
            if (handOver)
                Form->OpenDocument(file);
            else
                Guard([&] { simulator.Open(file, -1); });
            break;
        }
        case 5: {
            std::vector<QAction*> actions;
            // Submenus, separators, disabled items and commands that leave the program are left
            // out; everything else may be triggered.
            for (QAction* action : Form->findChildren<QAction*>())
                if (!action->menu() && !action->isSeparator() && action->isEnabled() && !Excluded(*action))
                    actions.push_back(action);
            if (actions.empty())
                break;
            QAction* action = actions[Pick(actions.size())];
            Note("menu " + action->text().toStdString());
            action->trigger();
            break;
        }
        case 6: {
            std::vector<TSimulatorForm*> forms;
            for (const auto& form : simulator.Forms())
                if (auto* window = dynamic_cast<TSimulatorForm*>(form.get()))
                    forms.push_back(window);
            if (forms.empty())
                break;
            TSimulatorForm* form = forms[Pick(forms.size())];
            Note("toggle " + form->objectName().toStdString());
            form->setVisible(!form->isVisible());
            break;
        }
        case 7: {
            // Three names only, so saves overwrite one another and Documents later offers them to
            // open.
            const fs::path file = FFolder / "Programs" / ("walk" + std::to_string(Pick(3)) + ".qv");
            Note("save as " + file.filename().string());
            Guard([&] { simulator.SaveAs(file, 0); });
            break;
        }
        default: {
            // The wait is 0 to 39 ms, for running programs.
            const int wait = static_cast<int>(Pick(40));
            Note("wait " + std::to_string(wait) + " ms");
            QTest::qWait(wait);
            break;
        }
        }
        QCoreApplication::processEvents();
        // Objects scheduled with deleteLater are deleted now; without a running event loop they
        // would build up across steps.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The last actions, for the report of a failure.
    std::string Trail() const
    {
        std::string text;
        for (const std::string& step : FTrail)
            text += "  " + step + "\n";
        return text;
    }

    // Declared before Core and Form, it is built before them and destroyed after them, so the tool
    // window classes exist for the window's whole life.
    test::TScopedToolWindows RegisteredToolWindows;
    test::TRecordingMessageSink Messages;

private:
    // Returns 0 to Count - 1 uniformly from the walk's own generator, so one seed gives one
    // sequence of choices.
    std::size_t Pick(std::size_t Count) { return std::uniform_int_distribution<std::size_t>(0, Count - 1)(FRandom); }

    void Note(std::string Step)
    {
        FTrail.push_back(std::move(Step));
        // Only the last 30 steps are kept for the failure report.
        if (FTrail.size() > 30)
            FTrail.pop_front();
    }

    // Errors that reach the user as a message box in the program.
    static void Guard(const std::function<void()>& Command)
    {
        // Exceptions from std::exception are swallowed, so a failed command does not end the walk.
        try {
            Command();
        } catch (const std::exception&) {
        }
    }

    // Commands that leave the program or reach outside it.
    static bool Excluded(const QAction& Action)
    {
        for (const char* key : {"SItemExit", "SItemWebSite", "SItemSendMail"})
            if (Action.text().startsWith(QString::fromStdString(GetText(key))))
                return true;
        return false;
    }

    fs::path FFolder;
    std::mt19937 FRandom;
    std::deque<std::string> FTrail;

public:
    TApplicationCore Core;
    std::unique_ptr<TMainForm> Form;
};

TEST(Monkey, ARandomWalkKeepsTheProgramWhole)
{
    test::TDistAppFolder folder(Dist);
    MakeBadFiles(folder.Path());
    const TDialogCanceller canceller;
    // With 0 minutes the end time is now, and the do-while loop runs exactly one walk.
    const long minutes = EnvironmentNumber("QV_MONKEY_MINUTES", 0);
    const long length = EnvironmentNumber("QV_MONKEY_ACTIONS", 300);
    // Walk n uses seed + n, so the seed printed for a failing walk repeats it.
    const auto seed = static_cast<unsigned>(EnvironmentNumber("QV_MONKEY_SEED", 20261213));
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(minutes);
    long actions = 0, walks = 0;
    do {
        std::fprintf(stderr, "monkey: walk with seed %u\n", seed + static_cast<unsigned>(walks));
        TWalk walk(folder.Path(), seed + static_cast<unsigned>(walks));
        for (long i = 0; i < length; ++i, ++actions) {
            walk.Step();
            // Every step must leave a machine in place; the message gives the seed and the last
            // steps.
            ASSERT_NE(walk.Core.Simulator().Machine(), nullptr) << "seed " << seed + walks << "\n" << walk.Trail();
        }
        // Closing saves the settings and automatic state that the next walk starts from.
        walk.Form->close();
        ++walks;
    } while (std::chrono::steady_clock::now() < end);
    std::printf("monkey: %ld actions in %ld walks, seeds %u to %u\n", actions, walks, seed,
                seed + static_cast<unsigned>(walks) - 1);
}

} // namespace
} // namespace qv
