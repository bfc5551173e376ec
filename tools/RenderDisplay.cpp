// Renders the display of every model's typical texts (the longest text, an error state, a
// switched-off display) to PNG files, and a sheet with all of them, exactly as the display
// control paints itself.
//
//   qv-render-display <Indicator.qct> <output folder> [width per place] [height]

#include "graphics/gui/QvContainer.h"
#include "graphics/gui/SimulatorIndicator.h"
#include "machine/DeviceModel.h"
#include "machine/Devices.h"

#include <QApplication>
#include <QPainter>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

// One display of one model: the text is one byte per place as the machine sets it
// (byte 195 Cyrillic GHE, 207 Cyrillic PE).
struct TDisplayRow {
    // Together with Kind, this forms the output file name, e.g. "MK-61-error.png".
    const char* Model;
    // The number of places on the display; it also sets the picture width as width per place times
    // this.
    int DigitNum;
    const char* Kind;
    const char* Text;
    // Off rows show the display switched off; their Text is empty.
    bool On;
};

// Three rows per model. Pictures are written and stacked on the sheet in this order.
const TDisplayRow Rows[] = {
    {"B3-34", 12, "longest", "-1.2345678-99", true},
    {"B3-34", 12, "error", " E\xC3\xC3" "0\xC3      ", true},
    {"B3-34", 12, "off", "", false},
    {"MK-61", 12, "longest", "-9.8765432-12", true},
    {"MK-61", 12, "error", " E\xC3\xC3" "0\xC3      ", true},
    {"MK-61", 12, "off", "", false},
    {"MK-52", 12, "longest", "-3.1415926-01", true},
    {"MK-52", 12, "error", " E\xC3\xC3" "0\xC3      ", true},
    {"MK-52", 12, "off", "", false},
    {"MK-54", 12, "longest", "-2.7182818 43", true},
    {"MK-54", 12, "error", " E\xC3\xC3" "0\xC3      ", true},
    {"MK-54", 12, "off", "", false},
    {"MK-56", 12, "longest", "-1.4142135-07", true},
    {"MK-56", 12, "error", " E\xC3\xC3" "0\xC3      ", true},
    {"MK-56", 12, "off", "", false},
    {"B3-21", 12, "longest", "-2,      -05", true},
    {"B3-21", 12, "error", "0 1234567,  ", true},
    {"B3-21", 12, "off", "", false},
    {"B3-18A", 9, "longest", "-12345678.", true},
    {"B3-18A", 9, "error", "*       0.", true},
    {"B3-18A", 9, "off", "", false},
    {"B3-37", 9, "longest", "-98765432.", true},
    {"B3-37", 9, "error", "\xCF       0.", true},
    {"B3-37", 9, "off", "", false},
    {"B3-19M", 12, "longest", "-1.2345678-99", true},
    {"B3-19M", 12, "error", " E\xC3\xC3" "0\xC3      ", true},
    {"B3-19M", 12, "off", "", false},
    {"MK-33", 9, "longest", "-0.1234567", true},
    {"MK-33", 9, "error", "E       0.", true},
    {"MK-33", 9, "off", "", false},
    {"S-333", 9, "longest", "-76543210.", true},
    {"S-333", 9, "error", "E       0.", true},
    {"S-333", 9, "off", "", false},
    {"MK-60", 12, "longest", "-1.2345678e-99", true},
    {"MK-60", 12, "error", " E\xC3\xC3" "0\xC3    m ", true},
    {"MK-60", 12, "off", "", false},
};

// Gives DigitNum "8." pairs, e.g. 3 gives "8.8.8.", set as every display's off value.
std::string OffPattern(int DigitNum)
{
    std::string text;
    for (int i = 0; i < DigitNum; ++i)
        text += "8.";
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: qv-render-display <Indicator.qct> <output folder> [width per place] [height]\n";
        return 2;
    }
    // The last argument 0 keeps a platform the caller has already set. The variable must be set
    // before QApplication is constructed to take effect.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // The defaults are 34 pixels per place and 60 pixels high, so a 12-place display renders at
    // 408 by 60.
    const int placeWidth = argc > 3 ? std::atoi(argv[3]) : 34;
    const int height = argc > 4 ? std::atoi(argv[4]) : 60;
    try {
        qv::TQvContainer container;
        container.LoadFromFile(argv[1]);
        // Stops with an error before any file or folder is written when the loaded container has
        // no "Indicator" graphic.
        if (!container.Find("Indicator")) {
            std::cerr << argv[1] << ": no graphic named \"Indicator\"\n";
            return 1;
        }
        const std::filesystem::path folder = argv[2];
        std::filesystem::create_directories(folder);
        std::vector<QImage> images;
        int sheetWidth = 0, sheetHeight = 0;
        for (const TDisplayRow& row : Rows) {
            // A fresh machine and indicator for each row, so nothing set for one row carries over
            // to the next.
            qv::TMachine machine{{}};
            qv::TIndicator& indicator = machine.AddDevice<qv::TIndicator>("Indicator");
            indicator.SetDigitNum(row.DigitNum);
            indicator.SetOffValue(OffPattern(row.DigitNum));
            indicator.SetValue(row.Text);
            indicator.SetOn(row.On);
            // The display control renders the machine's "Indicator" device into the picture.
            qv::TSimulatorIndicator display(machine, nullptr);
            qv::TQvBitmap picture(placeWidth * row.DigitNum, height);
            display.Render(picture);
            const std::string name = std::string(row.Model) + "-" + row.Kind + ".png";
            if (!picture.Image().save(QString::fromStdString((folder / name).string()))) {
                std::cerr << "cannot write " << (folder / name).string() << "\n";
                return 1;
            }
            images.push_back(picture.Image());
            sheetWidth = std::max(sheetWidth, picture.Width());
            // The sheet is as wide as the widest picture and as tall as all pictures together,
            // each followed by a 4-pixel gap.
            sheetHeight += picture.Height() + 4;
        }
        QImage sheet(sheetWidth, sheetHeight, QImage::Format_RGB32);
        sheet.fill(QColor(40, 40, 40));
        QPainter painter(&sheet);
        int y = 0;
        for (const QImage& image : images) {
            painter.drawImage(QPoint(0, y), image);
            y += image.height() + 4;
        }
        painter.end();
        sheet.save(QString::fromStdString((folder / "all.png").string()));
    } catch (const std::exception& e) {
        std::cerr << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
