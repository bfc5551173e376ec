/*
 * Builds the display picture window: two size edits, a keep-proportions check, Preview and Capture
 * buttons, and a scrolled label that shows the picture. Render finds the face's display control
 * among the top-level windows and derives the picture size from the edits and the display
 * (IndicatorCaptureSize). It writes that size back into the edits, draws the display into a bitmap
 * on black, and keeps the image for Capture to save. While connected, FollowTick renders again
 * whenever DisplayState differs from the state recorded at the last render. FUpdateCount keeps the
 * textChanged signals that Render itself causes from re-entering it.
 */
#include "windows/gui/IndicatorCaptureForm.h"

#include "graphics/gui/QvBitmap.h"
#include "graphics/gui/SimulatorIndicator.h"
#include "machine/Devices.h"
#include "platform/TextLookup.h"
#include "shell/ConfigFile.h"
#include "shell/Simulator.h"
#include "windows/IndicatorCapture.h"
#include "platform/gui/MenuPictures.h"
#include "windows/gui/PictureSaving.h"
#include "windows/gui/PictureFit.h"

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

    FPanelRender = new QScrollArea(central);
    FPanelRender->setObjectName("PanelRender");
    FIndicatorImage = new QLabel;
    FIndicatorImage->setObjectName("IndicatorImage");
    FPanelRender->setWidget(FIndicatorImage);
    layout->addWidget(FPanelRender, 1);
    setCentralWidget(central);

    for (QLineEdit* edit : {FWidthEdit, FHeightEdit})
        connect(edit, &QLineEdit::textChanged, this, [this] {
            // A size written back by Render leaves the choice as it was.
            if (FUpdateCount == 0)
                FDisplaySize = FWidthEdit->text().isEmpty() && FHeightEdit->text().isEmpty();
            Render();
        });
    connect(FSymmetricCheck, &QCheckBox::clicked, this, [this] { Render(); });
    connect(FPreviewButton, &QPushButton::clicked, this, [this] { Render(); });
    connect(FCaptureButton, &QPushButton::clicked, this, [this] { Capture(); });
}

TIndicatorCaptureForm::~TIndicatorCaptureForm()
{
    // The form unsubscribes here as well as in Disconnect, so the simulator cannot call FollowTick
    // on a destroyed form.
    FSimulator.NotifyEvents.Unsubscribe(TNotifyMethod::Of<&TIndicatorCaptureForm::FollowTick>(*this));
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
    // The picture size assumed when there is no display control.
    QSize picture(200, 80);
    if (const TSimulatorIndicator* display = FindDisplay()) {
        const TIndicatorCaptureSize size =
            IndicatorCaptureSize(FWidthEdit->text().toStdString(), FHeightEdit->text().toStdString(), display->width(),
                                 display->height(), FSymmetricCheck->isChecked());
        picture = QSize(size.Width, size.Height);
    }
    const QSize wanted = PictureWindowSize(*this, *FPanelRender, picture);
    // The width is raised to at least 400 even for a narrow picture; the height is the one
    // PictureWindowSize gives.
    Width = std::max(wanted.width(), 400);
    Height = wanted.height();
}

void TIndicatorCaptureForm::Connect()
{
    FSimulator.NotifyEvents.Subscribe(TNotifyMethod::Of<&TIndicatorCaptureForm::FollowTick>(*this));
}

void TIndicatorCaptureForm::Disconnect()
{
    FSimulator.NotifyEvents.Unsubscribe(TNotifyMethod::Of<&TIndicatorCaptureForm::FollowTick>(*this));
}

void TIndicatorCaptureForm::FollowTick(TSimulatorNotifyEvents&)
{
    if (!isVisible())
        return;
    // Comparing the state strings skips rendering on ticks where the display has not changed.
    if (const TSimulatorIndicator* display = FindDisplay(); display && DisplayState(*display) != FRenderedState)
        Render();
}

std::string TIndicatorCaptureForm::DisplayState(const TSimulatorIndicator& Display)
{
    const TIndicator* device = Display.Indicator();
    if (!device)
        return {};
    // Builds a string such as "240x60,1" followed by each of the three colours with a comma after
    // it, then the digit count and the shown value. Any change in size, power, colours or text
    // makes the string differ.
    std::string state = std::to_string(Display.width()) + "x" + std::to_string(Display.height()) + ",";
    state += device->On() ? "1" : "0";
    for (const TColor color : {device->Background(), device->OffColor(), device->OnColor()})
        state += std::to_string(color) + ",";
    return state + std::to_string(device->DigitNum()) + "," + device->Value();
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
    // Every top-level window is searched, and the last match in the last window that holds one
    // wins, so with several faces the result depends on the order QApplication lists its windows.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const QList<TSimulatorIndicator*> found = window->findChildren<TSimulatorIndicator*>();
        if (!found.isEmpty())
            display = found.back();
    }
    return display;
}

void TIndicatorCaptureForm::Render()
{
    // FUpdateCount above 0 means Render is already running. The setText calls below fire
    // textChanged, which calls Render, and that call returns here at once.
    if (FUpdateCount > 0 || !isVisible())
        return;
    TSimulatorIndicator* display = FindDisplay();
    if (!display)
        return;
    ++FUpdateCount;
    // Until the user types a size, the picture takes the display's own, which may still
    // change while the main window settles.
    const TIndicatorCaptureSize size = IndicatorCaptureSize(
        FDisplaySize ? std::string() : FWidthEdit->text().toStdString(),
        FDisplaySize ? std::string() : FHeightEdit->text().toStdString(), display->width(), display->height(),
        FSymmetricCheck->isChecked());
    // Texts are set only when they differ, so no needless textChanged signal fires; the edits end
    // up showing the size actually used.
    if (FWidthEdit->text() != QString::number(size.Width))
        FWidthEdit->setText(QString::number(size.Width));
    if (FHeightEdit->text() != QString::number(size.Height))
        FHeightEdit->setText(QString::number(size.Height));
    // A size below 1 in either direction draws nothing and leaves the previous picture in place.
    if (size.Width < 1 || size.Height < 1) {
        --FUpdateCount;
        return;
    }
    TQvBitmap bitmap(size.Width, size.Height);
    // The fill with 0 makes any area that the display does not paint come out black.
    bitmap.Fill(0);
    display->Render(bitmap);
    // The state is recorded at the moment of drawing, so FollowTick compares against what the
    // picture shows.
    FRenderedState = DisplayState(*display);
    // copy() gives the picture its own pixels, apart from the bitmap, which ends with Render.
    FPicture = bitmap.Image().copy();
    FIndicatorImage->setPixmap(QPixmap::fromImage(FPicture));
    FIndicatorImage->resize(FPicture.size());
    --FUpdateCount;
}

void TIndicatorCaptureForm::Capture()
{
    // Saves FPicture as last rendered; before any render it is a null QImage.
    SaveWindowPicture(*this, FPicture, FSimulator);
}

void TIndicatorCaptureForm::showEvent(QShowEvent* Event)
{
    TSimulatorForm::showEvent(Event);
    // This runs after the inherited showEvent, when isVisible() already holds, so the window's
    // first showing draws the picture.
    Render();
}

} // namespace qv
