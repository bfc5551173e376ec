/*
 * Builds the tricks window: a read-only text box above a bar holding the startup check box, a
 * counter and the previous and next buttons. UpdateTexts reloads the list of tricks from the
 * archive named by the current language, but only when that name changes. showEvent loads the
 * position and check box from the simulator, and hideEvent writes them back. closeEvent stores the
 * window placement. RunTricksForm creates the window, widens it to fit the tricks, centres it,
 * restores any saved placement and then runs it modally.
 */
#include "dialogs/gui/TricksForm.h"

#include "platform/FileContents.h"
#include "platform/Log.h"
#include "platform/ZipFile.h"
#include "shell/ConfigFile.h"
#include "shell/Language.h"
#include "shell/Languages.h"
#include "shell/QvApp.h"
#include "shell/Simulator.h"
#include "windows/TipsAndTricks.h"
#include "platform/gui/DialogPlacement.h"
#include "forms/gui/FormBase.h"
#include "platform/gui/HandOvers.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace qv {

namespace {

// fromStdString reads the bytes as UTF-8.
QString Q(const std::string& Text)
{
    return QString::fromStdString(Text);
}

} // namespace

TTricksForm::TTricksForm(TSimulator& Simulator) : TSimulatorForm(Simulator)
{
    setObjectName("TricksForm");
    LetHandOversThrough(*this);
    auto* client = new QWidget(this);
    auto* tipPanel = new QFrame(client);
    tipPanel->setObjectName("TipPanel");
    FMemo = new QPlainTextEdit(tipPanel);
    FMemo->setObjectName("Memo1");
    FMemo->setReadOnly(true);
    FMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    auto* tipLayout = new QVBoxLayout(tipPanel);
    tipLayout->setContentsMargins(0, 0, 0, 0);
    tipLayout->addWidget(FMemo);

    auto* bottomPanel = new QFrame(client);
    bottomPanel->setObjectName("BottomPanel");
    FShowTipsCheck = new QCheckBox(bottomPanel);
    FShowTipsCheck->setObjectName("ShowTipsCheck");
    FTipsCountLabel = new QLabel(bottomPanel);
    FTipsCountLabel->setObjectName("TipsCountLabel");
    FPreviousButton = new QPushButton(bottomPanel);
    FPreviousButton->setObjectName("PreviousButton");
    FNextButton = new QPushButton(bottomPanel);
    FNextButton->setObjectName("NextButton");
    FNextButton->setDefault(true);
    connect(FPreviousButton, &QPushButton::clicked, this, [this] { PreviousButtonClick(); });
    connect(FNextButton, &QPushButton::clicked, this, [this] { NextButtonClick(); });
    auto* bottom = new QHBoxLayout(bottomPanel);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(FShowTipsCheck);
    bottom->addStretch();
    bottom->addWidget(FTipsCountLabel);
    bottom->addWidget(FPreviousButton);
    bottom->addWidget(FNextButton);

    auto* layout = new QVBoxLayout(client);
    layout->addWidget(tipPanel, 1);
    layout->addWidget(bottomPanel);
    setCentralWidget(client);
    // Starting size only: FitToTricks may widen it later, and a restored placement may replace it.
    resize(600, 480);
    // Escape closes the window, as it closes a dialog.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void TTricksForm::UpdateTexts()
{
    TSimulatorForm::UpdateTexts();
    setWindowTitle(Q(GetText("STricksFormCaption")));
    // The Monospace hint lets Qt fall back to some fixed-pitch family when the configured name is
    // not installed.
    QFont fixed(Q(App().FixedFont.Name));
    fixed.setStyleHint(QFont::Monospace);
    fixed.setPointSize(App().FixedFont.Size);
    FMemo->setFont(fixed);
    FPreviousButton->setText(Q(GetText("SPrevious")));
    FNextButton->setText(Q(GetText("SNext")));
    FShowTipsCheck->setText(Q(GetText("SShowTricksAtStartup")));

    const TLanguage* language = TextsLanguage();
    const std::string file = language ? language->Tricks : std::string();
    // An unchanged archive name keeps the loaded list and FIndex as they are. Before the first
    // load FTricksFile is empty, so a language without a tricks archive returns here with an empty
    // list and no ShowTrick call; showEvent shows the trick later.
    if (file == FTricksFile)
        return;
    FTricksFile = file;
    // The list is cleared first, so a missing or unreadable archive leaves no tricks from the
    // previous language behind.
    FTricks.clear();
    const std::filesystem::path archive = FSimulator.ApplicationFolder() / "Tricks" / file;
    if (!file.empty() && IsRegularFile(archive)) {
        try {
            FTricks = ReadTricks(archive);
        } catch (const EZipFileError& error) {
            Log().Write(error.what());
        }
    }
    // FIndex is not reset here; ShowTrick brings it within the new list.
    ShowTrick();
}

void TTricksForm::UpdateConstraints()
{
    SizeConstraints().SetMinWidth(450);
    SizeConstraints().SetMinHeight(300);
}

void TTricksForm::FitToTricks()
{
    // Measures every line of every trick in the text box's own font and keeps the widest pixel
    // width.
    const QFontMetrics metrics(FMemo->font());
    int longest = 0;
    for (const std::string& trick : FTricks)
        for (const QString& line : Q(trick).split('\n'))
            longest = std::max(longest, metrics.horizontalAdvance(line));
    const QMargins margins = centralWidget()->layout()->contentsMargins();
    // Width the text area needs beyond its text: the layout's side margins, the frame on both
    // sides, one vertical scroll bar and the document margin on both sides.
    const int chrome = margins.left() + margins.right() + 2 * FMemo->frameWidth() +
                       style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                       2 * static_cast<int>(FMemo->document()->documentMargin());
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    // Falls back to 1024 pixels when no screen is known.
    const int most = s ? s->availableGeometry().width() * 9 / 10 : 1024;
    // The lower bound is the current width, so the window never narrows. The upper bound is at
    // least that width, which keeps lo ≤ hi as std::clamp requires. Example: width 600, longest
    // 700 and chrome 40 give 744, which stays under a cap of 1728 on a 1920-pixel work area.
    resize(std::clamp(longest + chrome + 4, width(), std::max(width(), most)), height());
}

void TTricksForm::ShowTrick()
{
    const int count = static_cast<int>(FTricks.size());
    const int shown = ShownIndex(FIndex, count);
    FMemo->setPlainText(count > 0 ? Q(FTricks[static_cast<std::size_t>(shown)]) : QString());
    // The counter is 1-based and keeps a trailing space, e.g. "3/10 "; with no tricks it reads
    // "0/0 ".
    FTipsCountLabel->setText(QString("%1/%2 ").arg(count > 0 ? shown + 1 : 0).arg(count));
}

void TTricksForm::Step(int Delta)
{
    const int count = static_cast<int>(FTricks.size());
    // With no tricks there is nothing to step to, and the index stays as it was.
    if (count == 0)
        return;
    // Steps from the index as shown, i.e. after it has been brought into the list, so a stale or
    // out-of-range FIndex does not skew the step.
    FIndex = NeighbourIndex(ShownIndex(FIndex, count), count, Delta);
    ShowTrick();
}

void TTricksForm::PreviousButtonClick()
{
    Step(-1);
}

void TTricksForm::NextButtonClick()
{
    Step(+1);
}

void TTricksForm::showEvent(QShowEvent* Event)
{
    TSimulatorForm::showEvent(Event);
    // The index is reloaded on every show, so a reopened window continues from where the last hide
    // left off.
    FIndex = ShownIndex(FSimulator.LastTrick, static_cast<int>(FTricks.size()));
    FShowTipsCheck->setChecked(FSimulator.ShowTricksAtStartup);
    ShowTrick();
}

void TTricksForm::hideEvent(QHideEvent* Event)
{
    TSimulatorForm::hideEvent(Event);
    FSimulator.ShowTricksAtStartup = FShowTipsCheck->isChecked();
    FSimulator.LastTrick = NextStartIndex(ShownIndex(FIndex, static_cast<int>(FTricks.size())),
                                          static_cast<int>(FTricks.size()));
}

void TTricksForm::closeEvent(QCloseEvent* Event)
{
    TSimulatorForm::closeEvent(Event);
    // When the inherited handler rejects the close, the placement is not saved.
    if (!Event->isAccepted())
        return;
    if (TConfigFile* settings = Settings())
        SavePlacement(*this, *settings, false);
}

void RunTricksForm(TSimulator& Simulator, QWidget* Parent)
{
    TTricksForm form(Simulator);
    form.DoCreate();
    // The order matters: the window is widened first, then centred at that width, and any saved
    // placement loaded afterwards overrides the centred position.
    form.FitToTricks();
    CentreOverOwner(form, Parent);
    if (TConfigFile* settings = Settings())
        LoadPlacement(form, *settings, false);
    form.ExecModal();
}

} // namespace qv
