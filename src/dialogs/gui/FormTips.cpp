/*
 * Shows one tip at a time from the current language's tips file, with Previous and Next to move
 * through the tips and a check box for showing tips at startup. The keys for the captions, the
 * tips folder and the two setting names live in one function-local TTipsKeys that every form
 * shares; SetTipsKeys replaces it and has to run before a form is built. The constructor reads the
 * check state and the last index from settings, loads the tips and shows one. The destructor
 * writes back the check state and the index to start from next time.
 */
#include "dialogs/gui/FormTips.h"

#include "shell/ConfigFile.h"
#include "shell/Language.h"
#include "shell/Languages.h"
#include "shell/SimulatorSettings.h"
#include "windows/TipsAndTricks.h"
#include "platform/gui/DialogPlacement.h"
#include "platform/gui/HandOvers.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

QString Q(const std::string& Text)
{
    return QString::fromStdString(Text);
}

TTipsKeys& Keys()
{
    // Built on first use and empty until SetTipsKeys fills it.
    static TTipsKeys keys;
    return keys;
}

} // namespace

TTipsKeys ApplicationTipsKeys(const std::filesystem::path& ApplicationFolder)
{
    return {"SFormTips",
            "SDidYouKnowThat",
            "SShowTipsAtStartup",
            "SButtonOkay",
            ApplicationFolder / "Languages" / "Tips",
            std::string(SettingKeys::LastTip),
            std::string(SettingKeys::ShowTipsAtStartup)};
}

void SetTipsKeys(TTipsKeys NewKeys)
{
    Keys() = std::move(NewKeys);
}

const TTipsKeys& TipsKeys()
{
    return Keys();
}

TFormTips::TFormTips(QWidget* Parent) : TFormBase(Parent)
{
    setObjectName("FormTips");
    LetHandOversThrough(*this);
    SetBorderStyle(*this, TBorderStyle::Dialog);
    setModal(true);

    FLabelTitle = new TQvLabel(this);
    FLabelTitle->setObjectName("LabelTitle");
    FPanelTip = new QFrame(this);
    FPanelTip->setObjectName("PanelTip");
    FPanelTip->setFrameShape(QFrame::StyledPanel);
    FPanelTip->setAutoFillBackground(true);
    QPalette paper = FPanelTip->palette();
    // Near-white paper with dark text for the tip panel, whatever palette the style gives.
    paper.setColor(QPalette::Window, QColor(0xFF, 0xFD, 0xF2));
    paper.setColor(QPalette::WindowText, QColor(0x20, 0x20, 0x20));
    FPanelTip->setPalette(paper);
    FLabelTip = new TQvLabel(FPanelTip);
    FLabelTip->setObjectName("LabelTip");
    FLabelTip->setWordWrap(true);
    FLabelTip->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    FLabelNumber = new TQvLabel(FPanelTip);
    FLabelNumber->setObjectName("LabelNumber");
    FLabelNumber->setAlignment(Qt::AlignRight);
    auto* panel = new QVBoxLayout(FPanelTip);
    panel->setContentsMargins(16, 14, 16, 10);
    panel->addWidget(FLabelTitle);
    panel->addSpacing(8);
    panel->addWidget(FLabelTip, 1);
    panel->addWidget(FLabelNumber);

    FCheckShowTips = new QCheckBox(this);
    FCheckShowTips->setObjectName("CheckShowTips");
    FButtonPrevious = new QPushButton(this);
    FButtonPrevious->setObjectName("ButtonPrevious");
    FButtonNext = new QPushButton(this);
    FButtonNext->setObjectName("ButtonNext");
    FButtonOkay = new QPushButton(this);
    FButtonOkay->setObjectName("ButtonOkay");
    FButtonOkay->setDefault(true);
    connect(FButtonPrevious, &QPushButton::clicked, this, [this] { ButtonPreviousClick(); });
    connect(FButtonNext, &QPushButton::clicked, this, [this] { ButtonNextClick(); });
    connect(FButtonOkay, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FCheckShowTips);
    buttons->addStretch();
    buttons->addWidget(FButtonPrevious);
    buttons->addWidget(FButtonNext);
    buttons->addWidget(FButtonOkay);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPanelTip, 1);
    layout->addLayout(buttons);
    resize(470, 270);

    const TTipsKeys& keys = TipsKeys();
    TConfigFile* settings = Settings();
    // Checked by default when there are no settings or no setting key.
    FCheckShowTips->setChecked(!settings || keys.ShowSetting.empty() || ReadStoredBool(*settings, keys.ShowSetting));
    // Starts at index 0 when there are no settings or no setting key.
    FIndex = settings && !keys.IndexSetting.empty() ? ReadStoredInteger(*settings, keys.IndexSetting) : 0;
    // With no language, no tips file name or no folder, FTips stays empty.
    if (const TLanguage* language = TextsLanguage(); language && !language->Tips.empty() && !keys.Folder.empty())
        FTips = ReadTips(keys.Folder / language->Tips);
    // Centred over its owner until the user moves it; then where it was put.
    CentreOverOwner(*this, Parent);
    DoCreate();
    // ShowTip runs after DoCreate, so the first tip is on screen when the form opens.
    ShowTip();
}

TFormTips::~TFormTips()
{
    const TTipsKeys& keys = TipsKeys();
    TConfigFile* settings = Settings();
    // Nothing is stored without settings, and an empty key skips its value.
    if (!settings)
        return;
    if (!keys.ShowSetting.empty())
        WriteStoredBool(*settings, keys.ShowSetting, FCheckShowTips->isChecked());
    if (!keys.IndexSetting.empty())
        WriteStoredInteger(*settings, keys.IndexSetting, NextStartIndex(FIndex, static_cast<int>(FTips.size())));
}

void TFormTips::UpdateTexts()
{
    TFormBase::UpdateTexts();
    const TTipsKeys& keys = TipsKeys();
    setWindowTitle(Q(GetText(keys.Caption)));
    FLabelTitle->setText(Q(GetText(keys.Title) + "..."));
    QFont title = font();
    // Makes the title 1.5 times the form font, in points when the font has a point size and in
    // pixels otherwise: 9 pt gives lround(13.5) = 14 pt.
    if (title.pointSizeF() > 0)
        title.setPointSize(static_cast<int>(std::lround(title.pointSizeF() * 1.5)));
    else
        title.setPixelSize(static_cast<int>(std::lround(title.pixelSize() * 1.5)));
    title.setBold(true);
    FLabelTitle->setFont(title);
    FCheckShowTips->setText(Q(GetText(keys.ShowCheck)));
    FButtonOkay->setText(Q(GetText(keys.Okay)));
    FButtonPrevious->setText(Q(GetText("SPrevious")));
    FButtonNext->setText(Q(GetText("SNext")));
    // Wide enough for the check box and the buttons in every language.
    resize(std::max(width(), layout()->minimumSize().width()), height());
}

void TFormTips::ShowTip()
{
    const int count = static_cast<int>(FTips.size());
    // The index goes through ShownIndex with the count before it indexes FTips; FTips is read only
    // when count > 0, so with no tips the label is empty.
    FIndex = ShownIndex(FIndex, count);
    FLabelTip->setText(count > 0 ? Q(FTips[static_cast<std::size_t>(FIndex)]) : QString());
    FLabelNumber->setText(Q(TipNumberText(FIndex, count)));
}

void TFormTips::Step(int Delta)
{
    const int next = NeighbourIndex(FIndex, static_cast<int>(FTips.size()), Delta);
    // Nothing changes when the list is empty or NeighbourIndex returns the same index, so the tip
    // is not redrawn.
    if (FTips.empty() || next == FIndex)
        return;
    FIndex = next;
    ShowTip();
}

void TFormTips::ButtonPreviousClick()
{
    Step(-1);
}

void TFormTips::ButtonNextClick()
{
    Step(+1);
}

} // namespace qv
