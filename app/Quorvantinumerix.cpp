#include "shell/ApplicationCore.h"
#include "shell/gui/MainForm.h"
#include "shell/gui/QtMessageSink.h"

#include <QApplication>
#include <QFontDatabase>
#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    application.setApplicationName("Quorvantinumerix");
    const std::filesystem::path folder = QCoreApplication::applicationDirPath().toStdString();

    qv::TQtMessageSink messages;
    qv::SetMessageSink(&messages);
    qv::TApplicationCore core(folder, messages, [](int ExitCode) { std::exit(ExitCode); });
    // The display font is used by name while the program runs.
    const int font = QFontDatabase::addApplicationFont(QString::fromStdString((folder / "Base" / "Elektronika.ttf").string()));
    const int result = core.Run([] {
        qv::TMainForm form;
        form.show();
        return QApplication::exec();
    });
    if (font >= 0)
        QFontDatabase::removeApplicationFont(font);
    qv::SetMessageSink(nullptr);
    return result;
}
