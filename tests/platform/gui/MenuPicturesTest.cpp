#include "platform/gui/MenuPictures.h"

#include <QPixmap>
#include <gtest/gtest.h>

namespace qv {
namespace {

QImage Picture(int Index)
{
    return MenuPicture(Index).pixmap(16, 16).toImage();
}

TEST(MenuPicturesTest, DisabledMenuPicturesAreGreyWithTheirTransparency)
{
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(255, 0, 0, 255));
    picture.setPixel(1, 0, qRgba(30, 60, 90, 128));
    const QImage grey = DisabledMenuPicture(picture);
    EXPECT_EQ(grey.pixel(0, 0), qRgba(170, 170, 170, 255));
    EXPECT_EQ(grey.pixel(1, 0), qRgba(158, 158, 158, 128));
}

TEST(MenuPicturesTest, ToolWindowPicturesAreTheirOwn)
{
    const QImage unknown = Picture(-1);
    const QImage editor = Picture(ProgramEditorPicture);
    const QImage table = Picture(CommandTablePicture);
    EXPECT_NE(editor, unknown);
    EXPECT_NE(table, unknown);
    EXPECT_NE(editor, table);
}

} // namespace
} // namespace qv
