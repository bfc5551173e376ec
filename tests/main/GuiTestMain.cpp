#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

// The GUI suites run headless. ctest's environment is not in force while the tests are
// listed at build time, so the platform is chosen here as well.
int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
