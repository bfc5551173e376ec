// Draws the photographs of every calculator face from its compiled configuration file:
//   FaceGenerator PHOTOGRAPHS LAMPS CONTACTSHEET CONFIG...
// writes the up, down and highlighted photographs named by each configuration's
// "Bitmaps" into PHOTOGRAPHS, each lamp picture named by a "BULB" control into LAMPS,
// and one picture of all faces side by side into CONTACTSHEET.

#include "FacePainter.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace qv::facegen;
namespace fs = std::filesystem;

// Photographs are drawn at twice the nominal size, so a face stays sharp in a large window.
constexpr double PhotoScale = 2.0;
constexpr int JpegQuality = 92;

void Save(const QImage& Image, const fs::path& File, int Quality = -1)
{
    if (!Image.save(QString::fromStdString(File.string()), nullptr, Quality))
        throw std::runtime_error(File.string() + ": cannot be written");
}

std::string FileNamePart(const std::string& Name)
{
    return fs::path(Name).filename().string();
}

void WritePhotographs(const TFaceModel& Model, const fs::path& Photographs, const fs::path& Lamps)
{
    const auto& config = Model.Config;
    Save(PaintFace(Model, TKeyState::Up, PhotoScale), Photographs / FileNamePart(config.UpBitmap), JpegQuality);
    Save(PaintFace(Model, TKeyState::Down, PhotoScale), Photographs / FileNamePart(config.DownBitmap), JpegQuality);
    Save(PaintFace(Model, TKeyState::Selected, PhotoScale), Photographs / FileNamePart(config.SelectedBitmap), JpegQuality);
    for (const TFaceControl& control : Model.Controls)
        if (control.Control.Control.starts_with("BULB") && !control.Control.BulbBitmap.empty())
            Save(PaintLamp(Model, control, PhotoScale), Lamps / control.Control.BulbBitmap);
}

// All faces in one row per six, at one height, each above its model name.
QImage ContactSheet(const std::vector<TFaceModel>& Models)
{
    constexpr int Height = 560, Gap = 24, Caption = 36, PerRow = 6;
    std::vector<QImage> faces;
    int cellWidth = 0;
    for (const TFaceModel& model : Models) {
        faces.push_back(PaintFace(model, TKeyState::Up, PhotoScale)
                            .scaledToHeight(Height, Qt::SmoothTransformation));
        cellWidth = std::max(cellWidth, faces.back().width());
    }
    const int columns = std::min<int>(PerRow, static_cast<int>(faces.size()));
    const int rows = (static_cast<int>(faces.size()) + PerRow - 1) / PerRow;
    QImage sheet(Gap + columns * (cellWidth + Gap), Gap + rows * (Height + Caption + Gap), QImage::Format_RGB32);
    sheet.fill(QColor(236, 234, 228));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(40, 40, 40));
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const int x = Gap + static_cast<int>(i % PerRow) * (cellWidth + Gap);
        const int y = Gap + static_cast<int>(i / PerRow) * (Height + Caption + Gap);
        painter.drawImage(x + (cellWidth - faces[i].width()) / 2, y, faces[i]);
        painter.drawText(QRect(x, y + Height, cellWidth, Caption), Qt::AlignCenter,
                         QString::fromStdString(Models[i].Style.Model));
    }
    return sheet;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::cerr << "usage: FaceGenerator PHOTOGRAPHS LAMPS CONTACTSHEET CONFIG...\n";
        return 2;
    }
    // Drawing needs no screen: the build runs this without one.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);

    const fs::path photographs = argv[1], lamps = argv[2], contactSheet = argv[3];
    std::vector<TFaceModel> models;
    try {
        fs::create_directories(photographs);
        fs::create_directories(lamps);
        for (int i = 4; i < argc; ++i) {
            models.push_back(ReadFaceModel(argv[i]));
            WritePhotographs(models.back(), photographs, lamps);
        }
        Save(ContactSheet(models), contactSheet);
    } catch (const std::exception& e) {
        std::cerr << "FaceGenerator: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
