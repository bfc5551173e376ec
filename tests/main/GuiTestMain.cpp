#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

// The GUI suites run headless. ctest's environment is not in force while the tests are
// listed at build time, so the platform is chosen here as well.
int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // Qt's own dialogs keep their state (the file dialog's places and history) in the
    // user's settings: the suites keep theirs in a folder of their own.
    const QTemporaryDir qtSettings;
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, qtSettings.path());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
