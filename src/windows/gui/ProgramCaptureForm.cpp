/*
 * A tool window that draws the program memory of a programmable Elektronika machine as a picture
 * of listing cells, which the user can then save. FSettings holds the picture's size, address
 * range, cell count, orientation and address format. ShowSettings copies FSettings into the
 * controls, ControlsChanged copies the controls back and renders, and FUpdateCount keeps the two
 * from feeding each other. Render lays out the cells with ProgramCaptureLayout, draws each cell's
 * address label and listing text, and keeps the result in FPicture for SavePicture. A font change
 * measures the texts again and refits the settings through FitProgramCapture.
 */
#include "windows/gui/ProgramCaptureForm.h"

#include "graphics/gui/QvBitmap.h"
#include "machine/ElektronikaMachine.h"
#include "platform/TextLookup.h"
#include "program/ProgramListing.h"
#include "program/gui/MarkupPainter.h"
#include "program/gui/QtColor.h"
#include "shell/ConfigFile.h"
#include "shell/Simulator.h"
#include "platform/gui/MenuPictures.h"
#include "windows/gui/PictureFit.h"
#include "windows/gui/PictureSaving.h"
#include "platform/gui/QvSpinEdit.h"

#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

namespace qv {

namespace {

QString Q(const std::string& Text)
{
    return QString::fromStdString(Text);
}

// The whole number a spin edit's text holds, if it holds one within the edit's limits.
std::optional<int> SpinValue(const TQvSpinEdit& Edit)
{
    const std::string text = Edit.text().trimmed().toStdString();
    int value = 0;
    const char* begin = text.data() + (text.starts_with('+') ? 1 : 0);
    // A leading "+" is skipped, so "+12" reads as 12. Text like "12a", an empty field, or a number
    // outside the edit's limits (for example 5000 in an edit limited to 1..4096) gives nullopt,
    // and the caller keeps the old value.
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < Edit.MinValue ||
        value > Edit.MaxValue)
        return std::nullopt;
    return value;
}

TQvSpinEdit* NewSpinEdit(QWidget* Parent, const char* Name, int MinValue, int MaxValue)
{
    auto* edit = new TQvSpinEdit(Parent);
    edit->setObjectName(Name);
    edit->MinValue = MinValue;
    edit->MaxValue = MaxValue;
    return edit;
}

QLabel* NewLabel(QWidget* Parent, const char* Name, QWidget* Buddy)
{
    auto* label = new QLabel(Parent);
    label->setObjectName(Name);
    label->setBuddy(Buddy);
    return label;
}

} // namespace

TProgramCaptureForm::TProgramCaptureForm(TSimulator& Simulator)
    : TSimulatorForm(Simulator), FListingFont("Courier New", 10, QFont::Bold)
{
    // Where Courier New is not installed, the listing keeps a fixed pitch.
    FListingFont.setStyleHint(QFont::TypeWriter);
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    auto* panelTop = new QWidget(central);
    panelTop->setObjectName("PanelTop");
    auto* grid = new QGridLayout(panelTop);
    grid->setContentsMargins(0, 0, 0, 0);
    // The limits are kept on the edits. SpinValue enforces them on typed text, and FitToFont uses
    // the width edit's maximum as the widest allowed picture.
    FWidthSpinEdit = NewSpinEdit(panelTop, "WidthSpinEdit", 1, 4096);
    FWidthLabel = NewLabel(panelTop, "WidthLabel", FWidthSpinEdit);
    FHeightSpinEdit = NewSpinEdit(panelTop, "HeightSpinEdit", 1, 4096);
    FHeightLabel = NewLabel(panelTop, "HeightLabel", FHeightSpinEdit);
    FOrientationCheckBox = new QCheckBox(panelTop);
    FOrientationCheckBox->setObjectName("OrientationCheckBox");
    FBeginSpinEdit = NewSpinEdit(panelTop, "BeginSpinEdit", 0, 9999);
    FBeginLabel = NewLabel(panelTop, "BeginLabel", FBeginSpinEdit);
    FEndSpinEdit = NewSpinEdit(panelTop, "EndSpinEdit", 0, 9999);
    FEndLabel = NewLabel(panelTop, "EndLabel", FEndSpinEdit);
    FCountSpinEdit = NewSpinEdit(panelTop, "CountSpinEdit", 1, 999);
    FCountLabel = NewLabel(panelTop, "CountLabel", FCountSpinEdit);
    FLeadingZerosCheckBox = new QCheckBox(panelTop);
    FLeadingZerosCheckBox->setObjectName("LeadingZerosCheckBox");
    FAddressLengthSpinEdit = NewSpinEdit(panelTop, "AddressLengthSpinEdit", 0, 9);
    FAddressLengthLabel = NewLabel(panelTop, "AddressLengthLabel", FAddressLengthSpinEdit);
    FChangeFontButton = new QPushButton(panelTop);
    FChangeFontButton->setObjectName("ChangeFontButton");
    FSavePictureButton = new QPushButton(panelTop);
    FSavePictureButton->setObjectName("SavePictureButton");

    grid->addWidget(FWidthLabel, 0, 0);
    grid->addWidget(FWidthSpinEdit, 0, 1);
    grid->addWidget(FBeginLabel, 0, 2);
    grid->addWidget(FBeginSpinEdit, 0, 3);
    grid->addWidget(FCountLabel, 0, 4);
    grid->addWidget(FCountSpinEdit, 0, 5);
    grid->addWidget(FOrientationCheckBox, 0, 6);
    grid->addWidget(FChangeFontButton, 0, 8);
    grid->addWidget(FHeightLabel, 1, 0);
    grid->addWidget(FHeightSpinEdit, 1, 1);
    grid->addWidget(FEndLabel, 1, 2);
    grid->addWidget(FEndSpinEdit, 1, 3);
    grid->addWidget(FAddressLengthLabel, 1, 4);
    grid->addWidget(FAddressLengthSpinEdit, 1, 5);
    grid->addWidget(FLeadingZerosCheckBox, 1, 6);
    grid->addWidget(FSavePictureButton, 1, 8);
    // The empty stretching column 7 pushes the font and save buttons to the right edge.
    grid->setColumnStretch(7, 1);
    layout->addWidget(panelTop);

    auto* bevel = new QFrame(central);
    bevel->setObjectName("Bevel1");
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    layout->addWidget(bevel);

    FPanelRender = new QScrollArea(central);
    FPanelRender->setObjectName("PanelRender");
    FRenderImage = new QLabel;
    FRenderImage->setObjectName("RenderImage");
    FPanelRender->setWidget(FRenderImage);
    // Stretch factor 1 gives the scroll box all the height left over by the control panel and the
    // bevel.
    layout->addWidget(FPanelRender, 1);
    setCentralWidget(central);

    // Filling the controls before their signals are connected keeps these first values from
    // triggering ControlsChanged.
    ShowSettings();
    for (TQvSpinEdit* edit : {FWidthSpinEdit, FHeightSpinEdit, FBeginSpinEdit, FEndSpinEdit, FCountSpinEdit,
                              FAddressLengthSpinEdit})
        connect(edit, &QLineEdit::textChanged, this, [this] { ControlsChanged(); });
    for (QCheckBox* box : {FOrientationCheckBox, FLeadingZerosCheckBox})
        connect(box, &QCheckBox::toggled, this, [this] { ControlsChanged(); });
    connect(FChangeFontButton, &QPushButton::clicked, this, [this] { ChangeFont(); });
    connect(FSavePictureButton, &QPushButton::clicked, this, [this] { SavePicture(); });
}

void TProgramCaptureForm::DoCreate()
{
    setObjectName("ProgramCaptureForm");
    TSimulatorForm::DoCreate();
    // The picture label takes the settings' size before the first render, but only when a layout
    // can be made.
    if (Cells())
        FRenderImage->resize(FSettings.Width, FSettings.Height);
    UpdateView();
    int width = 0, height = 0;
    GetDefaultSize(width, height);
    resize(width, height);
}

void TProgramCaptureForm::UpdateTexts()
{
    TSimulatorForm::UpdateTexts();
    setWindowTitle(Q(GetText("SProgramCaptureFormCaption")));
    FWidthLabel->setText(Q(GetText("SProgramCaptureWidth")));
    FHeightLabel->setText(Q(GetText("SProgramCaptureHeight")));
    FOrientationCheckBox->setText(Q(GetText("SProgramCaptureHorizontal")));
    FBeginLabel->setText(Q(GetText("SProgramCaptureBegin")));
    FEndLabel->setText(Q(GetText("SProgramCaptureEnd")));
    FCountLabel->setText(Q(GetText("SProgramCaptureCount")));
    FLeadingZerosCheckBox->setText(Q(GetText("SProgramCaptureLeadingZeros")));
    FAddressLengthLabel->setText(Q(GetText("SProgramCaptureAddressLength")));
    FChangeFontButton->setText(Q(GetText("SProgramCaptureChangeFont")));
    FSavePictureButton->setText(Q(GetText("SProgramCaptureSavePicture")));
    // Room for five digits beside the arrows.
    for (TQvSpinEdit* edit : {FWidthSpinEdit, FHeightSpinEdit, FBeginSpinEdit, FEndSpinEdit, FCountSpinEdit,
                              FAddressLengthSpinEdit})
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(5, QChar('0'))) +
                              edit->Button().sizeHint().width() + 8);
}

void TProgramCaptureForm::GetDefaultSize(int& Width, int& Height) const
{
    // The window is sized to show the whole picture at the settings' size, limited to the screen
    // by PictureWindowSize.
    const QSize wanted = PictureWindowSize(*this, *FPanelRender, QSize(FSettings.Width, FSettings.Height));
    Width = wanted.width();
    Height = wanted.height();
}

void TProgramCaptureForm::UpdateView()
{
    // The render happens now unless PostponedWhileHidden returns true.
    if (!PostponedWhileHidden(TContent::View))
        Render();
}

QAction* TProgramCaptureForm::CreateMenuItem()
{
    QAction* item = TSimulatorForm::CreateMenuItem();
    item->setText(Q(GetText("SProgramCaptureItem")));
    item->setIcon(MenuPicture(ProgramCapturePicture));
    item->setData(1);
    item->setShortcut(QKeySequence(Qt::ALT | Qt::Key_P));
    return item;
}

bool TProgramCaptureForm::IsAvailable(TSimulator& Simulator)
{
    // The window is offered only for machines that are TElektronikaProgrammableMachine.
    return dynamic_cast<const TElektronikaProgrammableMachine*>(Simulator.Machine()) != nullptr;
}

std::optional<std::vector<TProgramCaptureCell>> TProgramCaptureForm::Cells() const
{
    // No layout is possible without a machine, with a zero or negative size, or, below, without a
    // memory device.
    if (!FSimulator.Machine() || FSettings.Width < 1 || FSettings.Height < 1)
        return std::nullopt;
    const TMemory* memory = FSimulator.Machine()->FindDevice<TMemory>();
    if (!memory)
        return std::nullopt;
    return ProgramCaptureLayout(FSettings, memory->Size());
}

void TProgramCaptureForm::Render()
{
    // FUpdateCount is nonzero while ShowSettings fills the controls or while a render is already
    // under way, and rendering is skipped in both cases.
    if (FUpdateCount > 0)
        return;
    const auto cells = Cells();
    if (!cells)
        return;
    const TMemory* memory = FSimulator.Machine()->FindDevice<TMemory>();
    ++FUpdateCount;
    TQvBitmap bitmap(FSettings.Width, FSettings.Height);
    bitmap.Fill(0xFFFFFF);
    FBackground.Draw(bitmap, {0, 0, FSettings.Width, FSettings.Height});
    // With no cells, the picture stays white apart from the background.
    if (!cells->empty()) {
        const int first = cells->front().Step;
        // The listing starts at the first cell's step, so each cell finds its row at its step
        // minus that first step.
        const std::vector<TListingRow> rows = ListingRowsFrom(FSimulator.Document().Disassembler, memory->Data, first);
        QPainter painter(&bitmap.Image());
        painter.setFont(FListingFont);
        const int textHeight = QFontMetrics(FListingFont, &bitmap.Image()).height();
        for (const TProgramCaptureCell& cell : *cells) {
            const TListingRow& row = rows[static_cast<std::size_t>(cell.Step - first)];
            // The text is centred vertically in the cell. For example, a cell from top 0 to bottom
            // 20 with 14-pixel text starts at y = 3.
            const QPoint start(cell.Left + cell.Indent, cell.Top + (cell.Bottom - cell.Top - textHeight) / 2);
            painter.setPen(Qt::black);
            // The address label is drawn in black, and DrawMarkupText returns where it ended, so
            // the instruction text follows straight after it.
            const int x = DrawMarkupText(
                painter, start, ProgramCaptureLabel(cell.Step, FSettings.AddressLength, FSettings.LeadingZeros), false);
            // A row without its own colour (clNone) is drawn in black.
            painter.setPen(row.Color == clNone ? QColor(Qt::black) : ToQColor(row.Color));
            DrawMarkupText(painter, QPoint(x, start.y()), row.Text, false);
        }
    }
    // FPicture keeps its own copy of the image, which is what SavePicture writes.
    FPicture = bitmap.Image().copy();
    FRenderImage->setPixmap(QPixmap::fromImage(FPicture));
    FRenderImage->resize(FPicture.size());
    --FUpdateCount;
}

void TProgramCaptureForm::SetSettings(const TProgramCaptureSettings& Value)
{
    FSettings = Value;
    ShowSettings();
    Render();
}

void TProgramCaptureForm::SetListingFont(const QFont& Value)
{
    FListingFont = Value;
    // A new font changes the size of the texts, so the settings are refitted before rendering.
    FitToFont();
    Render();
}

QFont TProgramCaptureForm::FontInUse() const
{
    // QFontInfo gives the family actually matched, for example another fixed-pitch font where
    // Courier New is missing, so the font dialog opens on a font that exists.
    const QFontInfo used(FListingFont);
    QFont font = FListingFont;
    font.setFamily(used.family());
    font.setStyleName(used.styleName());
    return font;
}

void TProgramCaptureForm::FitToFont()
{
    const auto cells = Cells();
    if (!cells || cells->empty())
        return;
    const TMemory* memory = FSimulator.Machine()->FindDevice<TMemory>();
    const int first = cells->front().Step;
    const std::vector<TListingRow> rows = ListingRowsFrom(FSimulator.Document().Disassembler, memory->Data, first);
    // The texts are measured as Render draws them: on a picture, in the listing font.
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    painter.setFont(FListingFont);
    int widest = 0;
    // widest ends as the largest x reached by any cell's label plus its listing text, measured
    // with the same painter font that Render uses.
    for (const TProgramCaptureCell& cell : *cells) {
        const int x = DrawMarkupText(
            painter, QPoint(0, 0), ProgramCaptureLabel(cell.Step, FSettings.AddressLength, FSettings.LeadingZeros), false);
        widest = std::max(widest, DrawMarkupText(painter, QPoint(x, 0),
                                                 rows[static_cast<std::size_t>(cell.Step - first)].Text, false));
    }
    painter.end();
    const int height = QFontMetrics(FListingFont, &scratch).height();
    // FitProgramCapture gets the widest text, the line height and the width edit's maximum, and
    // returns new settings. These are shown but not rendered here; SetListingFont renders after
    // this.
    FSettings = FitProgramCapture(FSettings, memory->Size(), widest, height, FWidthSpinEdit->MaxValue);
    ShowSettings();
}

void TProgramCaptureForm::ChangeFont()
{
    QFontDialog dialog(FontInUse(), this);
    dialog.setObjectName("FontDialog");
    const QFont before = FListingFont;
    const TProgramCaptureSettings settings = FSettings;
    // Each font the user highlights is applied at once, refitting and rendering, as a live
    // preview.
    connect(&dialog, &QFontDialog::currentFontChanged, this, [this](const QFont& Font) { SetListingFont(Font); });
    if (dialog.exec() == QDialog::Accepted) {
        SetListingFont(dialog.selectedFont());
    } else {
        // On cancel, the font and the settings from before the dialog come back. The settings must
        // be restored too, because every preview refitted them. SetSettings then shows and renders
        // them.
        FListingFont = before;
        SetSettings(settings);
    }
}

void TProgramCaptureForm::SavePicture()
{
    SaveWindowPicture(*this, FPicture, FSimulator);
}

void TProgramCaptureForm::ControlsChanged()
{
    if (FUpdateCount > 0)
        return;
    // A field changes only when its edit holds a valid value within the edit's limits, so a
    // half-typed number leaves the last good value in place.
    const auto take = [](const TQvSpinEdit& Edit, int& Field) {
        if (const std::optional<int> value = SpinValue(Edit))
            Field = *value;
    };
    take(*FWidthSpinEdit, FSettings.Width);
    take(*FHeightSpinEdit, FSettings.Height);
    take(*FBeginSpinEdit, FSettings.First);
    take(*FEndSpinEdit, FSettings.Last);
    take(*FCountSpinEdit, FSettings.Count);
    take(*FAddressLengthSpinEdit, FSettings.AddressLength);
    FSettings.Horizontal = FOrientationCheckBox->isChecked();
    FSettings.LeadingZeros = FLeadingZerosCheckBox->isChecked();
    Render();
}

void TProgramCaptureForm::ShowSettings()
{
    // Raising FUpdateCount makes the textChanged and toggled signals from these setters return
    // early in ControlsChanged.
    ++FUpdateCount;
    FWidthSpinEdit->setText(QString::number(FSettings.Width));
    FHeightSpinEdit->setText(QString::number(FSettings.Height));
    FBeginSpinEdit->setText(QString::number(FSettings.First));
    FEndSpinEdit->setText(QString::number(FSettings.Last));
    FCountSpinEdit->setText(QString::number(FSettings.Count));
    FAddressLengthSpinEdit->setText(QString::number(FSettings.AddressLength));
    FOrientationCheckBox->setChecked(FSettings.Horizontal);
    FLeadingZerosCheckBox->setChecked(FSettings.LeadingZeros);
    --FUpdateCount;
}

} // namespace qv
