#include "platform/gui/MenuPictures.h"

#include <QPixmap>
#include <gtest/gtest.h>

#include <vector>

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

// Every index the menus use has a picture of its own, the font size submenu's included:
// none shows the grey tile of an index without one, and no two are alike.
TEST(MenuPicturesTest, EveryMenuPictureIsDrawnAndTheirOwn)
{
    const QImage unknown = Picture(-1);
    std::vector<QImage> pictures;
    for (int index = 0; index < MenuPictureCount; ++index) {
        pictures.push_back(Picture(index));
        EXPECT_NE(pictures.back(), unknown) << index;
        for (int other = 0; other < index; ++other)
            EXPECT_NE(pictures.back(), pictures[static_cast<std::size_t>(other)]) << index << " and " << other;
    }
}

} // namespace
} // namespace qv
