// qv_icon_painter FOLDER SIZE...: draws the program's icon, a dark calculator with a red
// segment display and rows of keys, as FOLDER/SIZExSIZE/apps/quorvantinumerix.png for each
// size, the layout of an icon theme.

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

// The icon drawn on a 256-unit square, scaled to Size pixels.
QImage PaintIcon(int Size)
{
    QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(Size / 256.0, Size / 256.0);

    // The body.
    QPainterPath body;
    body.addRoundedRect(QRectF(40, 8, 176, 240), 22, 22);
    painter.fillPath(body, QColor(0x3A, 0x36, 0x33));
    painter.setPen(QPen(QColor(0x1E, 0x1C, 0x1A), 4));
    painter.drawPath(body);

    // The display: a dark window with three red eights.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x18, 0x0C, 0x0C));
    painter.drawRoundedRect(QRectF(58, 28, 140, 62), 8, 8);
    painter.setBrush(QColor(0xFF, 0x40, 0x30));
    for (int digit = 0; digit < 3; ++digit) {
        const double left = 72 + digit * 42;
        const double width = 26, thick = 6, top = 38, middle = 59, bottom = 80;
        for (double y : {top - thick / 2, middle - thick / 2, bottom - thick / 2})
            painter.drawRect(QRectF(left + thick / 2, y, width - thick, thick));
        for (double x : {left - thick / 2 + 2, left + width - thick / 2 - 2})
            for (double y : {top, middle})
                painter.drawRect(QRectF(x, y + thick / 2, thick, middle - top - thick));
    }

    // Four rows of four keys; the last column orange, as the operation keys of the MK-61.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            painter.setBrush(column == 3 ? QColor(0xE0, 0x80, 0x20) : QColor(0xD8, 0xD4, 0xC8));
            painter.drawRoundedRect(QRectF(60 + column * 36, 108 + row * 34, 28, 24), 5, 5);
        }
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: qv_icon_painter FOLDER SIZE...\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        const std::filesystem::path apps = folder / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::filesystem::create_directories(apps);
        const std::filesystem::path file = apps / "quorvantinumerix.png";
        if (size <= 0 || !PaintIcon(size).save(QString::fromStdString(file.string()), "PNG")) {
            std::fprintf(stderr, "qv_icon_painter: cannot write %s\n", file.string().c_str());
            return 1;
        }
    }
    return 0;
}
