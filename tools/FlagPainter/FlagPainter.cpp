// qv_flag_painter FOLDER: draws the flag pictures of the language menu into FOLDER as
// Windows bitmaps, 24 x 16 pixels with a grey border: English.bmp (a red cross on white)
// and Russian.bmp (white, blue and red stripes).

#include <QImage>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>

namespace {

constexpr int Width = 24;
constexpr int Height = 16;
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Red = 0xD52B1E;
constexpr std::uint32_t Blue = 0x0039A6;
constexpr std::uint32_t Border = 0x808080;

// The colour of each pixel inside the border.
using TFlagColor = std::function<std::uint32_t(int X, int Y)>;

bool PaintFlag(const std::filesystem::path& File, const TFlagColor& Color)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const bool edge = x == 0 || y == 0 || x == Width - 1 || y == Height - 1;
            image.setPixel(x, y, edge ? Border : Color(x, y));
        }
    if (!image.save(QString::fromStdString(File.string()), "BMP")) {
        std::fprintf(stderr, "qv_flag_painter: cannot write %s\n", File.string().c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: qv_flag_painter FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const bool english = PaintFlag(folder / "English.bmp", [](int X, int Y) {
        const bool cross = (X >= 10 && X <= 13) || (Y >= 6 && Y <= 9);
        return cross ? Red : White;
    });
    const bool russian = PaintFlag(folder / "Russian.bmp", [](int, int Y) {
        return Y < 6 ? White : Y < 11 ? Blue : Red;
    });
    return english && russian ? 0 : 1;
}
