#pragma once

#include "forms/gui/FormBase.h"
#include "platform/gui/MiniWolf.h"
#include "platform/gui/QvLabel.h"

#include <QFrame>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include <filesystem>
#include <string>
#include <vector>

// The about box: what the program is, its history, its thanks and a small toy.

namespace qv {

// One row of the about list: a caption and a value, both shown through the language
// look-up (a plain text passes unchanged). A row with an empty caption is a blank line.
struct TAboutRow {
    std::string Caption;
    std::string Value;
};

// What the about box shows, handed to it by the main window: the language keys of the
// caption, the buttons and the pages; the credits text (language texts already looked
// up, joined by line feeds); the web and mail addresses (empty for none: the button and
// its row are left out); the application folder, in which the language names its
// history and thanks files; and the rows of the about list.
struct TAboutTexts {
    std::string Caption;
    std::string CloseButton;
    std::string WebButton;
    std::string MailButton;
    std::string AboutSheet;
    std::string HistorySheet;
    std::string ThanksSheet;
    std::string Credits;
    std::string WebAddress;
    std::string MailAddress;
    std::filesystem::path ApplicationFolder;
    std::vector<TAboutRow> Rows;
};

// The application's about texts: "SFormAbout", "SButtonClose", "SButtonWebSite",
// "SButtonMail", "SSheetAbout", "SSheetHistory", "SSheetThanks"; the credits of the keys
// "SAboutCredits1" to "SAboutCredits4"; the addresses of "Contacts.ini" in
// ApplicationFolder (section [CONTACTS], keys WEB and MAIL; none without the file); and
// the rows title, description, version (Version), date of the build (Date), a blank row,
// author, and web site and mail for the addresses there are.
TAboutTexts ApplicationAboutTexts(const std::filesystem::path& ApplicationFolder, const std::string& Version,
                                  const std::string& Date);
// The same with the version and date of this build: the project's version, with the
// commit when built from a checkout, and the day of the build.
TAboutTexts ApplicationAboutTexts(const std::filesystem::path& ApplicationFolder);

class TFormAbout : public TFormBase {
    Q_OBJECT
public:
    explicit TFormAbout(QWidget* Parent = nullptr);

    // Takes the texts to show and shows them (UpdateTexts).
    void SetAboutTexts(TAboutTexts Texts);
    // The inherited texts; the caption, buttons and pages; the credits; the addresses as
    // the buttons' hints; the history and thanks files of the language, one line per row
    // in the fixed font (empty when missing); the about list with fitted columns.
    void UpdateTexts() override;

    // Opens the web address with the desktop's handler, or a new mail to the mail address.
    void ButtonWebClick();
    void ButtonMailClick();

    const TAboutTexts& Texts() const { return FTexts; }
    QTabWidget& PageAbout() const { return *FPageAbout; }
    QTreeWidget& ListAbout() const { return *FListAbout; }
    QTreeWidget& ListHistory() const { return *FListHistory; }
    QTreeWidget& ListThanks() const { return *FListThanks; }
    QWidget& PaintWolf() const { return *FPaintWolf; }
    QTimer& TimerWolf() const { return *FTimerWolf; }
    TQvLabel& LabelInfo() const { return *FLabelInfo; }
    QPushButton& ButtonClose() const { return *FButtonClose; }
    QPushButton& ButtonWeb() const { return *FButtonWeb; }
    QPushButton& ButtonMail() const { return *FButtonMail; }
    const TMiniWolf& Wolf() const { return FWolf; }

protected:
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // The toy runs while its page is shown.
    void UpdateWolfTimer();

    TAboutTexts FTexts;
    TMiniWolf FWolf;
    QTabWidget* FPageAbout = nullptr;
    QWidget* FSheetAbout = nullptr;
    QWidget* FSheetHistory = nullptr;
    QWidget* FSheetThanks = nullptr;
    QWidget* FSheetWolf = nullptr;
    QTreeWidget* FListAbout = nullptr;
    QTreeWidget* FListHistory = nullptr;
    QTreeWidget* FListThanks = nullptr;
    QWidget* FPaintWolf = nullptr;
    QTimer* FTimerWolf = nullptr;
    QFrame* FPanelInfo = nullptr;
    TQvLabel* FLabelInfo = nullptr;
    QPushButton* FButtonClose = nullptr;
    QPushButton* FButtonWeb = nullptr;
    QPushButton* FButtonMail = nullptr;
};

} // namespace qv
