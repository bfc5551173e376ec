#include "platform/Log.h"
#include "shell/LanguageManager.h"
#include "shell/QvApp.h"

#include <QImage>
#include <gtest/gtest.h>

#include <filesystem>

namespace qv {
namespace {

// Every shipped language has a flag picture that the language menu can show: a bitmap
// Qt reads, 24 x 16 pixels.
TEST(LanguageFlags, EveryLanguageHasAReadableFlag)
{
    const std::filesystem::path folder = std::filesystem::path(QV_TEST_DIST_DIR) / "Languages";
    TQvApp app;
    TLanguageManager manager(app, Log(), 0x0409);
    manager.LoadLanguages(folder, "*.txt");
    ASSERT_GE(manager.Count(), 2);
    for (int i = 0; i < manager.Count(); ++i) {
        const TLanguage& language = manager.Items(i);
        SCOPED_TRACE(language.FileName);
        const QImage flag(QString::fromStdString((folder / language.Flag).string()), "BMP");
        ASSERT_FALSE(flag.isNull());
        EXPECT_EQ(flag.size(), QSize(24, 16));
    }
}

} // namespace
} // namespace qv
