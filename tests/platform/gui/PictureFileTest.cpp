#include "platform/gui/PictureFile.h"

#include "platform/FileContents.h"
#include "support/FileReading.h"
#include "support/TempFolder.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace qv {
namespace {

// A picture that cannot be written (a full disk here) leaves the old file whole, and the
// error names the file and the reason.
TEST(PictureFileTest, APictureThatCannotBeWrittenLeavesTheOldFile)
{
    test::TTempFolder files;
    const std::string path = (files.Path() / "face.png").string();
    const QString name = QString::fromStdString(path);
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(WritePicture(picture, name));
    std::string before;
    ASSERT_TRUE(ReadFileContents(path, before));

    picture.fill(Qt::blue);
    InjectWriteError(ENOSPC);
    std::string error;
    const bool written = WritePicture(picture, name, &error);
    InjectWriteError(0);
    EXPECT_FALSE(written);
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find(std::strerror(ENOSPC)), std::string::npos) << error;
    std::string after;
    ASSERT_TRUE(ReadFileContents(path, after));
    EXPECT_EQ(after, before);
}

} // namespace
} // namespace qv
