/*
 * Builds the instruction window, where the document's title, subject, author, document author and
 * description are edited. Each edit writes straight into the simulator's document on every
 * textChanged, through a TSimulatorDocument setter. UpdateView copies the document back into the
 * controls with their signals blocked, so showing a value never writes it back. The description
 * memo shows line ends as LF, and the document stores them as CR LF.
 */
#include "windows/gui/InstructionForm.h"

#include "machine/ElektronikaMachine.h"
#include "shell/Languages.h"
#include "shell/Simulator.h"
#include "platform/gui/MenuPictures.h"

#include <QGridLayout>
#include <QSignalBlocker>
#include <QWidget>

#include <string>

namespace qv {

namespace {

QString Q(const std::string& Text)
{
    return QString::fromStdString(Text);
}

// Line ends as the memo has them (LF) and as documents keep them (CR LF).
QString ShownLines(const std::string& Text)
{
    return Q(Text).replace("\r\n", "\n");
}

std::string StoredLines(const QString& Text)
{
    return QString(Text).replace("\n", "\r\n").toStdString();
}

// Text that has not changed is left alone, which keeps the cursor where it is. The blocker stops
// textChanged, so the setter is not called with a value that came from the document.
void Show(QLineEdit& Edit, const std::string& Value)
{
    if (Edit.text() == Q(Value))
        return;
    const QSignalBlocker blocker(Edit);
    Edit.setText(Q(Value));
}

} // namespace

TInstructionForm::TInstructionForm(TSimulator& Simulator) : TSimulatorForm(Simulator)
{
    setObjectName("InstructionForm");
    auto* panel = new QWidget(this);
    panel->setObjectName("BackgroundPanel");
    auto* grid = new QGridLayout(panel);
    using TSetter = void (TSimulatorDocument::*)(std::string_view);
    // Each call appends a label and edit pair in the next free row, so the rows come in call
    // order. Setter is captured by value in the signal lambda.
    const auto addEdit = [&](const char* LabelName, const char* EditName, QLabel*& Label, QLineEdit*& Edit,
                             TSetter Setter) {
        const int row = grid->rowCount();
        Label = new QLabel(panel);
        Label->setObjectName(LabelName);
        Edit = new QLineEdit(panel);
        Edit->setObjectName(EditName);
        Label->setBuddy(Edit);
        grid->addWidget(Label, row, 0);
        grid->addWidget(Edit, row, 1);
        connect(Edit, &QLineEdit::textChanged, this,
                [this, Setter](const QString& Text) { (FSimulator.Document().*Setter)(Text.toStdString()); });
    };
    addEdit("TitleLabel", "TitleEdit", FTitleLabel, FTitleEdit, &TSimulatorDocument::SetTitle);
    addEdit("SubjectLabel", "SubjectEdit", FSubjectLabel, FSubjectEdit, &TSimulatorDocument::SetSubject);
    addEdit("AuthorLabel", "AuthorEdit", FAuthorLabel, FAuthorEdit, &TSimulatorDocument::SetAuthor);
    addEdit("DocumentAuthorLabel", "DocumentAuthorEdit", FDocumentAuthorLabel, FDocumentAuthorEdit,
            &TSimulatorDocument::SetDocumentAuthor);
    FDescriptionLabel = new QLabel(panel);
    FDescriptionLabel->setObjectName("DescriptionLabel");
    FDescriptionMemo = new QPlainTextEdit(panel);
    FDescriptionMemo->setObjectName("DescriptionMemo");
    FDescriptionLabel->setBuddy(FDescriptionMemo);
    // The memo spans both columns and takes the stretch, so any extra height goes to the
    // description.
    const int row = grid->rowCount();
    grid->addWidget(FDescriptionLabel, row, 0, 1, 2);
    grid->addWidget(FDescriptionMemo, row + 1, 0, 1, 2);
    grid->setRowStretch(row + 1, 1);
    connect(FDescriptionMemo, &QPlainTextEdit::textChanged, this,
            [this] { FSimulator.Document().SetDescription(StoredLines(FDescriptionMemo->toPlainText())); });
    setCentralWidget(panel);
    resize(420, 360);
    // Fills the controls from the document as it already is, without writing anything back, since
    // UpdateView blocks the signals.
    UpdateView();
}

bool TInstructionForm::IsAvailable(TSimulator& Simulator)
{
    // Only Elektronika machines get this window.
    return dynamic_cast<TElektronikaMachine*>(Simulator.Machine()) != nullptr;
}

void TInstructionForm::UpdateTexts()
{
    // When PostponedWhileHidden reports true, every text is left for now, the inherited ones
    // included.
    if (PostponedWhileHidden(TContent::Texts))
        return;
    TSimulatorForm::UpdateTexts();
    setWindowTitle(Q(GetText("SInstructionFormCaption")));
    FTitleLabel->setText(Q(GetText("SCommentsTitle")));
    FSubjectLabel->setText(Q(GetText("SCommentsSubject")));
    FAuthorLabel->setText(Q(GetText("SCommentsAuthor")));
    FDocumentAuthorLabel->setText(Q(GetText("SCommentsDocumentAuthor")));
    FDescriptionLabel->setText(Q(GetText("SCommentsDescription")));
}

void TInstructionForm::UpdateView()
{
    const TSimulatorDocument& document = FSimulator.Document();
    Show(*FTitleEdit, document.Title);
    Show(*FSubjectEdit, document.Subject);
    Show(*FAuthorEdit, document.Author);
    Show(*FDocumentAuthorEdit, document.DocumentAuthor);
    const QString description = ShownLines(document.Description);
    // The comparison is made in LF form, so a description that differs only in CR LF line ends
    // does not reset the memo.
    if (FDescriptionMemo->toPlainText() != description) {
        const QSignalBlocker blocker(FDescriptionMemo);
        FDescriptionMemo->setPlainText(description);
    }
}

QAction* TInstructionForm::CreateMenuItem()
{
    QAction* item = TSimulatorForm::CreateMenuItem();
    item->setText(Q(GetText("SInstructionItem")));
    item->setIcon(MenuPicture(InstructionPicture));
    // The display picture window keeps Alt+I.
    item->setShortcut(Qt::ALT | Qt::Key_D);
    return item;
}

} // namespace qv
