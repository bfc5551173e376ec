/*
 * Builds the about box: a credits label above four tabs (the about list, the history lines, the
 * thanks lines and an animated toy) and web, mail and close buttons. ApplicationAboutTexts gathers
 * language keys, the contact addresses from Contacts.ini and the list rows into a TAboutTexts.
 * SetAboutTexts stores that and calls UpdateTexts, which turns each key into text through GetText,
 * so the box shows nothing useful until texts are set. The toy's timer runs only while the box is
 * visible and the toy's tab is current, driven by the show, hide and tab-change handlers, and
 * eventFilter paints the toy.
 */
#include "dialogs/gui/FormAbout.h"

#include "BuildInfo.h"
#include "platform/FileContents.h"
#include "platform/InputFile.h"
#include "platform/QvMemIniFile.h"
#include "shell/Language.h"
#include "shell/Languages.h"
#include "shell/QvApp.h"
#include "windows/TipsAndTricks.h"
#include "platform/gui/DialogPlacement.h"
#include "platform/gui/HandOvers.h"

#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QUrl>
#include <QVBoxLayout>

namespace qv {

namespace {

QString Q(const std::string& Text)
{
    return QString::fromStdString(Text);
}

// The lines of a text file of the application folder, none when it is missing.
std::vector<std::string> FileLines(const std::filesystem::path& Folder, const std::string& Name)
{
    // The read error is not reported; any failure yields no lines.
    std::string bytes;
    std::string error;
    // A name that is empty or not inside the folder is never read.
    if (Name.empty() || !IsNameInsideFolder(Name) || !TryReadInputFile(Folder / Name, TInputKind::Text, bytes, error))
        return {};
    return SplitLines(bytes);
}

QTreeWidget* NewList(QWidget* Parent, const char* Name, int Columns)
{
    auto* list = new QTreeWidget(Parent);
    list->setObjectName(Name);
    list->setColumnCount(Columns);
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    // No indentation, since the rows are flat.
    list->setIndentation(0);
    return list;
}

void FillLines(QTreeWidget& List, const std::vector<std::string>& Lines, const QFont& Font)
{
    List.clear();
    List.setFont(Font);
    for (const std::string& line : Lines)
        (new QTreeWidgetItem(&List))->setText(0, Q(line));
    // Only the first column is fitted, because these lists have a single column.
    List.resizeColumnToContents(0);
}

QWidget* Sheet(QTabWidget* Pages, QWidget* Content, const char* Name)
{
    auto* sheet = new QWidget(Pages);
    sheet->setObjectName(Name);
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(6, 6, 6, 6);
    // The content is created with the form as its parent; moving it into the sheet puts it under
    // the tab's layout.
    Content->setParent(sheet);
    layout->addWidget(Content);
    // The tab text stays empty here; UpdateTexts sets it for the language and finds the tab by its
    // sheet.
    Pages->addTab(sheet, QString());
    return sheet;
}

} // namespace

TAboutTexts ApplicationAboutTexts(const std::filesystem::path& ApplicationFolder, const std::string& Version,
                                  const std::string& Date)
{
    TAboutTexts texts;
    texts.Caption = "SFormAbout";
    texts.CloseButton = "SButtonClose";
    texts.WebButton = "SButtonWebSite";
    texts.MailButton = "SButtonMail";
    texts.AboutSheet = "SSheetAbout";
    texts.HistorySheet = "SSheetHistory";
    texts.ThanksSheet = "SSheetThanks";
    // The credits are looked up once, here, in the language that is current when the texts are
    // built.
    texts.Credits = GetText("SAboutCredits1") + "\n" + GetText("SAboutCredits2") + "\n" + GetText("SAboutCredits3") +
                    "\n" + GetText("SAboutCredits4");
    const std::filesystem::path contacts = ApplicationFolder / "Contacts.ini";
    // Without the file both addresses stay empty, so neither button nor row appears for them.
    if (IsRegularFile(contacts)) {
        const TQvMemIniFile ini(contacts);
        texts.WebAddress = ini.ReadString("CONTACTS", "WEB", "");
        texts.MailAddress = ini.ReadString("CONTACTS", "MAIL", "");
    }
    texts.ApplicationFolder = ApplicationFolder;
    // Most values are language keys; the version and date are plain text, which the look-up passes
    // unchanged. The row with an empty caption becomes a blank line.
    texts.Rows = {
        {"SAboutTitle", "SApplicationFullTitle"},
        {"SAboutDescription", "SApplicationDescription"},
        {"SAboutVersion", Version},
        {"SAboutDate", Date},
        {"", ""},
        {"SAboutAuthor", "SApplicationAuthor"},
    };
    // The web and mail rows come after the author, each only when its address is set.
    if (!texts.WebAddress.empty())
        texts.Rows.push_back({"SAboutWebSite", texts.WebAddress});
    if (!texts.MailAddress.empty())
        texts.Rows.push_back({"SAboutMail", texts.MailAddress});
    return texts;
}

TAboutTexts ApplicationAboutTexts(const std::filesystem::path& ApplicationFolder)
{
    // QV_BUILD_VERSION and QV_BUILD_DATE come from BuildInfo.h.
    return ApplicationAboutTexts(ApplicationFolder, QV_BUILD_VERSION, QV_BUILD_DATE);
}

TFormAbout::TFormAbout(QWidget* Parent) : TFormBase(Parent)
{
    setObjectName("FormAbout");
    LetHandOversThrough(*this);
    SetBorderStyle(*this, TBorderStyle::Sizeable);
    setModal(true);

    FPanelInfo = new QFrame(this);
    FPanelInfo->setObjectName("PanelInfo");
    FPanelInfo->setFrameShape(QFrame::StyledPanel);
    FLabelInfo = new TQvLabel(FPanelInfo);
    FLabelInfo->setObjectName("LabelInfo");
    FLabelInfo->setWordWrap(true);
    auto* info = new QVBoxLayout(FPanelInfo);
    info->addWidget(FLabelInfo);

    FPageAbout = new QTabWidget(this);
    FPageAbout->setObjectName("PageAbout");
    FListAbout = NewList(this, "ListAbout", 2);
    FListAbout->setWordWrap(true);
    FListAbout->header()->setStretchLastSection(true);
    FListAbout->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FListHistory = NewList(this, "ListHistory", 1);
    FListHistory->setFocusPolicy(Qt::NoFocus);
    FListThanks = NewList(this, "ListThanks", 1);
    FPaintWolf = new QWidget(this);
    FPaintWolf->setObjectName("PaintWolf");
    // The form filters this widget's events so that eventFilter can paint the toy.
    FPaintWolf->installEventFilter(this);
    FSheetAbout = Sheet(FPageAbout, FListAbout, "SheetAbout");
    FSheetHistory = Sheet(FPageAbout, FListHistory, "SheetHistory");
    FSheetThanks = Sheet(FPageAbout, FListThanks, "SheetThanks");
    FSheetWolf = Sheet(FPageAbout, FPaintWolf, "SheetWolf");
    FTimerWolf = new QTimer(this);
    FTimerWolf->setObjectName("TimerWolf");
    // Every 400 ms the toy moves one step and its widget repaints.
    FTimerWolf->setInterval(400);
    connect(FTimerWolf, &QTimer::timeout, this, [this] {
        FWolf.Tick();
        FPaintWolf->update();
    });
    // Switching tabs starts or stops the timer.
    connect(FPageAbout, &QTabWidget::currentChanged, this, [this] { UpdateWolfTimer(); });

    auto* panelBottom = new QFrame(this);
    panelBottom->setObjectName("PanelBottom");
    auto* panelButtons = new QFrame(panelBottom);
    panelButtons->setObjectName("PanelButtons");
    FButtonWeb = new QPushButton(panelButtons);
    FButtonWeb->setObjectName("ButtonWeb");
    FButtonMail = new QPushButton(panelButtons);
    FButtonMail->setObjectName("ButtonMail");
    FButtonClose = new QPushButton(panelButtons);
    FButtonClose->setObjectName("ButtonClose");
    FButtonClose->setDefault(true);
    connect(FButtonWeb, &QPushButton::clicked, this, [this] { ButtonWebClick(); });
    connect(FButtonMail, &QPushButton::clicked, this, [this] { ButtonMailClick(); });
    // Close accepts the dialog.
    connect(FButtonClose, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout(panelButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(FButtonWeb);
    buttons->addWidget(FButtonMail);
    buttons->addStretch();
    buttons->addWidget(FButtonClose);
    auto* bottom = new QHBoxLayout(panelBottom);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(panelButtons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(FPanelInfo);
    // The tabs take all extra height.
    layout->addWidget(FPageAbout, 1);
    layout->addWidget(panelBottom);
    resize(740, 580);
    setMinimumSize(420, 340);
    CentreOverOwner(*this, Parent);
    DoCreate();
}

void TFormAbout::SetAboutTexts(TAboutTexts Texts)
{
    FTexts = std::move(Texts);
    // The texts are filled at once, so the box shows them without waiting for a language change.
    UpdateTexts();
}

void TFormAbout::UpdateTexts()
{
    TFormBase::UpdateTexts();
    setWindowTitle(Q(GetText(FTexts.Caption)));
    FButtonClose->setText(Q(GetText(FTexts.CloseButton)));
    FButtonWeb->setText(Q(GetText(FTexts.WebButton)));
    FButtonMail->setText(Q(GetText(FTexts.MailButton)));
    FButtonWeb->setToolTip(Q(FTexts.WebAddress));
    FButtonMail->setToolTip(Q(FTexts.MailAddress));
    // A button without an address is hidden.
    FButtonWeb->setVisible(!FTexts.WebAddress.empty());
    FButtonMail->setVisible(!FTexts.MailAddress.empty());
    // Tabs are found by their sheet rather than by their position.
    FPageAbout->setTabText(FPageAbout->indexOf(FSheetAbout), Q(GetText(FTexts.AboutSheet)));
    FPageAbout->setTabText(FPageAbout->indexOf(FSheetHistory), Q(GetText(FTexts.HistorySheet)));
    FPageAbout->setTabText(FPageAbout->indexOf(FSheetThanks), Q(GetText(FTexts.ThanksSheet)));
    FPageAbout->setTabText(FPageAbout->indexOf(FSheetWolf), Q(GetText("SSheetWolf")));
    // The credits pass through GetText again; text that is not a key comes through as it is.
    FLabelInfo->setText(Q(GetText(FTexts.Credits)));

    QFont fixed(Q(App().FixedFont.Name));
    // The monospace hint lets Qt fall back to a fixed-pitch font when the named font is missing.
    fixed.setStyleHint(QFont::Monospace);
    fixed.setPointSize(App().FixedFont.Size);
    const TLanguage* language = TextsLanguage();
    // The member pointer lets one lambda read either the History or the Thanks file name; with no
    // language both lists end up empty.
    const auto lines = [&](const std::string TLanguage::*File) {
        return language ? FileLines(FTexts.ApplicationFolder, language->*File) : std::vector<std::string>();
    };
    FillLines(*FListHistory, lines(&TLanguage::History), fixed);
    FillLines(*FListThanks, lines(&TLanguage::Thanks), fixed);

    FListAbout->clear();
    QFont caption = font();
    caption.setBold(true);
    for (const TAboutRow& row : FTexts.Rows) {
        auto* item = new QTreeWidgetItem(FListAbout);
        // The item is added first, so an empty caption leaves a blank line.
        if (row.Caption.empty())
            continue;
        item->setText(0, Q(GetText(row.Caption)));
        item->setFont(0, caption);
        item->setText(1, Q(GetText(row.Value)));
        // Values wrap within their column, so the hint shows the whole value.
        item->setToolTip(1, item->text(1));
    }
    // The captions take their width; the values wrap in the rest.
    FListAbout->resizeColumnToContents(0);
    // Adds 16 pixels of space between the captions and the values.
    FListAbout->setColumnWidth(0, FListAbout->columnWidth(0) + 16);
}

void TFormAbout::ButtonWebClick()
{
    // Nothing happens without an address.
    if (!FTexts.WebAddress.empty())
        QDesktopServices::openUrl(QUrl(Q(FTexts.WebAddress)));
}

void TFormAbout::ButtonMailClick()
{
    if (!FTexts.MailAddress.empty())
        QDesktopServices::openUrl(QUrl("mailto:" + Q(FTexts.MailAddress)));
}

void TFormAbout::showEvent(QShowEvent* Event)
{
    TFormBase::showEvent(Event);
    // Starts the timer if the toy's tab is already current when the box appears.
    UpdateWolfTimer();
}

void TFormAbout::hideEvent(QHideEvent* Event)
{
    TFormBase::hideEvent(Event);
    // Once the box is hidden the toy stops, whatever tab is current.
    FTimerWolf->stop();
}

void TFormAbout::UpdateWolfTimer()
{
    // Both conditions are needed: the box must be visible and the toy's tab must be current.
    if (isVisible() && FPageAbout->currentWidget() == FSheetWolf)
        FTimerWolf->start();
    else
        FTimerWolf->stop();
}

bool TFormAbout::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FPaintWolf && Event->type() == QEvent::Paint) {
        QPainter painter(FPaintWolf);
        FWolf.Paint(painter, FPaintWolf->rect());
        // Returning true consumes the paint event, so the plain widget does not paint over the
        // toy.
        return true;
    }
    // Other events go to the base filter.
    return TFormBase::eventFilter(Watched, Event);
}

} // namespace qv
