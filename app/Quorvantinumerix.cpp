#include "shell/ApplicationCore.h"
#include "shell/ApplicationFolders.h"
#include "shell/ShellIntegration.h"
#include "shell/CommandLine.h"
#include "shell/Simulator.h"
#include "forms/gui/FormBase.h"
#include "platform/Log.h"
#include "dialogs/gui/FormTips.h"
#include "windows/gui/MainForm.h"
#include "platform/gui/QtMessageSink.h"
#include "platform/gui/QtTimer.h"
#include "platform/gui/QvHintWindow.h"
#include "SessionGuard.h"
#include "SingleInstance.h"
#include "windows/gui/ToolWindows.h"

#include <QApplication>
#include <QFontDatabase>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>
#include <unistd.h>

// Start-up and shut-down of the desktop program. The command line (qv::TCommandLine)
// names the document to open; its options for the screenshot and start-up tools act only
// when given.

namespace {

// Milliseconds since the process started, from the kernel's record of it.
double MillisecondsSinceProcessStart()
{
    std::ifstream stat("/proc/self/stat");
    std::string content((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t close = content.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::size_t field = 3, pos = close + 2;
    while (field < 22 && pos < content.size()) {
        pos = content.find(' ', pos) + 1;
        ++field;
    }
    const double startTicks = std::strtod(content.c_str() + pos, nullptr);
    std::ifstream uptimeFile("/proc/uptime");
    double uptime = 0;
    uptimeFile >> uptime;
    return (uptime - startTicks / static_cast<double>(sysconf(_SC_CLK_TCK))) * 1000.0;
}

// Types the characters one by one, each pressed and released, then saves the window.
void TypeAndGrab(qv::TMainForm& Form, const std::string& Keys, const std::string& Picture)
{
    std::size_t i = 0;
    while (i < Keys.size()) {
        std::size_t length = 1;
        const auto lead = static_cast<unsigned char>(Keys[i]);
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        Form.KeyTyped(Keys.substr(i, length));
        Form.KeyReleased();
        i += length;
    }
    if (Picture.empty())
        return;
    // A few refresh ticks let the machine show its display.
    QTimer::singleShot(400, &Form, [&Form, Picture] {
        Form.grab().save(QString::fromStdString(Picture));
        QApplication::exit(0);
    });
}

// Prints the milliseconds from process start to the window's first painted face and
// quits.
void QuitAfterFirstPaint(qv::TMainForm& Form, double ProcessStart, std::chrono::steady_clock::time_point MainStart)
{
    // Reports once; the handler stays installed (clearing it here would free the running
    // closure).
    Form.Skin().OnPaint = [=, reported = false]() mutable {
        if (reported)
            return;
        reported = true;
        const double sinceMain =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - MainStart).count();
        std::printf("first paint: %.0f ms after process start, %.0f ms after main\n", ProcessStart + sinceMain,
                    sinceMain);
        std::fflush(stdout);
        QTimer::singleShot(0, [] { QApplication::exit(0); });
    };
}

} // namespace

int main(int argc, char** argv)
{
    const auto processStart = MillisecondsSinceProcessStart();
    const auto mainStart = std::chrono::steady_clock::now();
    // Help needs no display, so it comes before the application object.
    if (qv::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc)).Help) {
        std::fputs(qv::CommandLineHelp().c_str(), stdout);
        return 0;
    }
    QApplication application(argc, argv);
    application.setApplicationName("Quorvantinumerix");
    // The main window's close ends the program (TMainForm::Closed), whatever tool windows
    // are still open.
    application.setQuitOnLastWindowClosed(false);
    // Qt has taken its own options out of the arguments.
    const qv::TCommandLine commandLine = qv::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!commandLine.Error.empty()) {
        std::fprintf(stderr, "quorvantinumerix: %s\nquorvantinumerix --help lists the options\n",
                     commandLine.Error.c_str());
        return 2;
    }
    const qv::TApplicationFolders folders = qv::LocateApplicationFolders(QCoreApplication::applicationDirPath().toStdString());
    // A program already running on these folders takes the document, or comes to the
    // front; the screenshot and start-up tools always run on their own.
    qv::TSingleInstance instance(folders.SettingsFile);
    const bool tool = commandLine.QuitAfterPaint || !commandLine.Screenshot.empty();
    if (!tool) {
        std::error_code ignored;
        const std::filesystem::path document =
            commandLine.Document.empty() ? std::filesystem::path() : std::filesystem::absolute(commandLine.Document, ignored);
        if (instance.HandOver(document))
            return 0;
    }

    qv::TQtMessageSink messages;
    qv::SetMessageSink(&messages);
    qv::TQvHintWindow::Install();
    qv::TApplicationCore core(folders, messages, [](int ExitCode) { std::exit(ExitCode); }, {.NewTimer = qv::NewQtTimer});
    qv::RegisterToolWindows();
    core.Simulator().SetShellIntegration(std::make_unique<qv::TFreedesktopIntegration>(
        QCoreApplication::applicationFilePath().toStdString(),
        (folders.Data / "Base" / "Quorvantinumerix.png").string(), qv::UserDesktopFolders()));
    qv::SetTipsKeys(qv::ApplicationTipsKeys(folders.Data));
    const int font =
        QFontDatabase::addApplicationFont(QString::fromStdString((folders.Data / "Base" / "Elektronika.ttf").string()));
    if (!commandLine.Model.empty())
        core.Settings().WriteString("Machine", commandLine.Model);

    // The work is kept from the start: a signal that arrives while the first machine is
    // readied ends the program as soon as its event loop runs.
    qv::TMainForm* mainForm = nullptr;
    const qv::TSessionGuard guard(core.Simulator(), messages, [&core, &mainForm] {
        core.Simulator().SaveAutoState();
        if (mainForm)
            mainForm->SaveSettings();
        core.Settings().Save();
    });
    const int result = core.Run([&] {
        std::optional<qv::TMainForm> created;
        {
            const qv::TLogStep step("Application.CreateForm");
            created.emplace(core.Simulator(), core.Settings(), commandLine.Document);
        }
        qv::TMainForm& form = *created;
        mainForm = &form;
        // Exit, not quit: quit would close the tool windows first, and they would be
        // written hidden when the main window goes.
        QObject::connect(&form, &qv::TMainForm::Closed, &application, [] { QCoreApplication::exit(0); },
                         Qt::QueuedConnection);
        if (guard.QuitRequested()) {
            mainForm = nullptr;
            return 0;
        }
        instance.SetRequestHandler([&form](const std::filesystem::path& Document) {
            if (Document.empty())
                form.BringToFront();
            else
                form.OpenDocument(Document);
        });
        if (commandLine.QuitAfterPaint)
            QuitAfterFirstPaint(form, processStart, mainStart);
        form.show();
        const std::string keys = commandLine.Keys, picture = commandLine.Screenshot.string();
        if (!keys.empty() || !picture.empty())
            QTimer::singleShot(300, &form, [&form, keys, picture] { TypeAndGrab(form, keys, picture); });
        int code = 0;
        {
            const qv::TLogStep step("Application.Run");
            code = QApplication::exec();
        }
        instance.SetRequestHandler(nullptr);
        mainForm = nullptr;
        return code;
    });
    if (font >= 0)
        QFontDatabase::removeApplicationFont(font);
    qv::SetMessageSink(nullptr);
    return result;
}
