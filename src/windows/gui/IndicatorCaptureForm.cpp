#include "windows/gui/IndicatorCaptureForm.h"

#include "graphics/gui/QvBitmap.h"
#include "graphics/gui/SimulatorIndicator.h"
#include "machine/Devices.h"
#include "platform/TextLookup.h"
#include "shell/ConfigFile.h"
#include "shell/Simulator.h"
#include "windows/IndicatorCapture.h"
#include "windows/gui/MenuPictures.h"
#include "windows/gui/PictureFile.h"

#include <QApplication>
#include <QGridLayout>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace qv {

namespace {

QString Q(const std::string& Text)
{
    return QString::fromStdString(Text);
}

} // namespace

TIndicatorCaptureForm::TIndicatorCaptureForm(TSimulator& Simulator) : TSimulatorForm(Simulator)
{
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* panel = new QWidget(central);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    FWidthEdit = new QLineEdit(panel);
    FWidthEdit->setObjectName("WidthEdit");
    FWidthLabel = new QLabel(panel);
    FWidthLabel->setObjectName("WidthLabel");
    FWidthLabel->setBuddy(FWidthEdit);
    FHeightEdit = new QLineEdit(panel);
    FHeightEdit->setObjectName("HeightEdit");
    FHeightLabel = new QLabel(panel);
    FHeightLabel->setObjectName("HeightLabel");
    FHeightLabel->setBuddy(FHeightEdit);
    FSymmetricCheck = new QCheckBox(panel);
    FSymmetricCheck->setObjectName("SymmetricCheck");
    FPreviewButton = new QPushButton(panel);
    FPreviewButton->setObjectName("PreviewButton");
    FCaptureButton = new QPushButton(panel);
    FCaptureButton->setObjectName("CaptureButton");
    grid->addWidget(FWidthLabel, 0, 0);
    grid->addWidget(FWidthEdit, 0, 1);
    grid->addWidget(FSymmetricCheck, 0, 2);
    grid->addWidget(FPreviewButton, 0, 4);
    grid->addWidget(FHeightLabel, 1, 0);
    grid->addWidget(FHeightEdit, 1, 1);
    grid->addWidget(FCaptureButton, 1, 4);
    grid->setColumnStretch(3, 1);
    layout->addWidget(panel);

    auto* scroll = new QScrollArea(central);
    FIndicatorImage = new QLabel;
    FIndicatorImage->setObjectName("IndicatorImage");
    scroll->setWidget(FIndicatorImage);
    layout->addWidget(scroll, 1);
    setCentralWidget(central);

    for (QLineEdit* edit : {FWidthEdit, FHeightEdit})
        connect(edit, &QLineEdit::textChanged, this, [this] { Render(); });
    connect(FSymmetricCheck, &QCheckBox::clicked, this, [this] { Render(); });
    connect(FPreviewButton, &QPushButton::clicked, this, [this] { Render(); });
    connect(FCaptureButton, &QPushButton::clicked, this, [this] { Capture(); });
}

void TIndicatorCaptureForm::DoCreate()
{
    setObjectName("IndicatorCaptureForm");
    TSimulatorForm::DoCreate();
    int width = 0, height = 0;
    GetDefaultSize(width, height);
    resize(width, height);
}

void TIndicatorCaptureForm::GetDefaultSize(int& Width, int& Height) const
{
    const QSize panel = centralWidget()->sizeHint();
    // A display picture of about 200 × 80 below the settings.
    Width = std::max(panel.width(), 400);
    Height = panel.height() + 120;
}

void TIndicatorCaptureForm::UpdateTexts()
{
    TSimulatorForm::UpdateTexts();
    setWindowTitle(Q(GetText("SIndicatorCaptureFormCaption")));
    FWidthLabel->setText(Q(GetText("SProgramCaptureWidth")));
    FHeightLabel->setText(Q(GetText("SProgramCaptureHeight")));
    FSymmetricCheck->setText(Q(GetText("SIndicatorCaptureSymmetric")));
    FPreviewButton->setText(Q(GetText("SIndicatorPreviewButtonCaption")));
    FCaptureButton->setText(Q(GetText("SIndicatorCaptureButtonCaption")));
}

void TIndicatorCaptureForm::UpdateView()
{
    Render();
}

QAction* TIndicatorCaptureForm::CreateMenuItem()
{
    QAction* item = TSimulatorForm::CreateMenuItem();
    item->setText(Q(GetText("SIndicatorCaptureItem")));
    item->setIcon(MenuPicture(IndicatorCapturePicture));
    item->setData(1);
    item->setShortcut(QKeySequence(Qt::ALT | Qt::Key_I));
    return item;
}

bool TIndicatorCaptureForm::IsAvailable(TSimulator& Simulator)
{
    return Simulator.Machine() && Simulator.Machine()->FindDevice<TIndicator>() != nullptr;
}

TSimulatorIndicator* TIndicatorCaptureForm::FindDisplay()
{
    TSimulatorIndicator* display = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const QList<TSimulatorIndicator*> found = window->findChildren<TSimulatorIndicator*>();
        if (!found.isEmpty())
            display = found.back();
    }
    return display;
}

void TIndicatorCaptureForm::Render()
{
    if (FUpdateCount > 0 || !isVisible())
        return;
    TSimulatorIndicator* display = FindDisplay();
    if (!display)
        return;
    ++FUpdateCount;
    const TIndicatorCaptureSize size =
        IndicatorCaptureSize(FWidthEdit->text().toStdString(), FHeightEdit->text().toStdString(), display->width(),
                             display->height(), FSymmetricCheck->isChecked());
    if (FWidthEdit->text() != QString::number(size.Width))
        FWidthEdit->setText(QString::number(size.Width));
    if (FHeightEdit->text() != QString::number(size.Height))
        FHeightEdit->setText(QString::number(size.Height));
    if (size.Width < 1 || size.Height < 1) {
        --FUpdateCount;
        return;
    }
    TQvBitmap bitmap(size.Width, size.Height);
    bitmap.Fill(0);
    display->Render(bitmap);
    FPicture = bitmap.Image().copy();
    FIndicatorImage->setPixmap(QPixmap::fromImage(FPicture));
    FIndicatorImage->resize(FPicture.size());
    --FUpdateCount;
}

void TIndicatorCaptureForm::Capture()
{
    SavePictureAs(this, FPicture, qv::Settings(), FSimulator.MakeProgramsFolder());
}

void TIndicatorCaptureForm::showEvent(QShowEvent* Event)
{
    TSimulatorForm::showEvent(Event);
    Render();
}

} // namespace qv
