#include "shell/ApplicationCore.h"
#include "shell/Simulator.h"
#include "windows/gui/FormBase.h"
#include "windows/gui/MainForm.h"
#include "platform/gui/QtMessageSink.h"
#include "platform/gui/QtTimer.h"
#include "windows/gui/QvHintWindow.h"

#include <QApplication>
#include <QFontDatabase>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// Start-up and shut-down of the desktop program. Three environment variables of our own
// serve the tools that check it:
//   QV_MACHINE=MK-61.cfg    start with this model (it becomes the remembered model)
//   QV_KEYS="2+3="          after start, type these characters on the PC keyboard
//   QV_SCREENSHOT=face.png  then save a picture of the main window there and quit
//   QV_QUIT_AFTER_PAINT=1   print the milliseconds from process start to the first painted
//                           face on standard output and quit (the start-up benchmark)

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

std::string Environment(const char* Name)
{
    const char* value = std::getenv(Name);
    return value ? value : "";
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

} // namespace

int main(int argc, char** argv)
{
    const auto processStart = MillisecondsSinceProcessStart();
    const auto mainStart = std::chrono::steady_clock::now();
    QApplication application(argc, argv);
    application.setApplicationName("Quorvantinumerix");
    const std::filesystem::path folder = QCoreApplication::applicationDirPath().toStdString();

    qv::TQtMessageSink messages;
    qv::SetMessageSink(&messages);
    qv::InstallQtTimers();
    qv::TQvHintWindow::Install();
    qv::TApplicationCore core(folder, messages, [](int ExitCode) { std::exit(ExitCode); });
    const int font = QFontDatabase::addApplicationFont(QString::fromStdString((folder / "Base" / "Elektronika.ttf").string()));

    const std::string machine = Environment("QV_MACHINE");
    if (!machine.empty())
        core.Settings().WriteString("Machine", machine);
    const std::string commandLine = argc > 1 ? argv[1] : "";

    const int result = core.Run([&] {
        qv::TMainForm form(core.Simulator(), core.Settings(), commandLine);
        if (!Environment("QV_QUIT_AFTER_PAINT").empty()) {
            // Reports once; the handler stays installed (clearing it here would free the
            // running closure).
            form.Skin().OnPaint = [&, reported = false]() mutable {
                if (reported)
                    return;
                reported = true;
                const double sinceMain =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - mainStart).count();
                std::printf("first paint: %.0f ms after process start, %.0f ms after main\n",
                            processStart + sinceMain, sinceMain);
                std::fflush(stdout);
                QTimer::singleShot(0, [] { QApplication::exit(0); });
            };
        }
        form.show();
        const std::string keys = Environment("QV_KEYS"), picture = Environment("QV_SCREENSHOT");
        if (!keys.empty() || !picture.empty())
            QTimer::singleShot(300, &form, [&form, keys, picture] { TypeAndGrab(form, keys, picture); });
        return QApplication::exec();
    });
    if (font >= 0)
        QFontDatabase::removeApplicationFont(font);
    qv::SetMessageSink(nullptr);
    return result;
}
