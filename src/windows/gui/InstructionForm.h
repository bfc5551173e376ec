#pragma once

#include "forms/gui/SimulatorForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <string_view>

// The description window: the document's title, subject, author, document author and
// description, each edited in place.

namespace qv {

// Offered for every Elektronika machine. Every change of an edit or of the memo goes to
// the document's setter at once, so the next save writes it; the document keeps no
// modified state of its own. Lines of the description are kept with CR LF, as documents
// hold them. Alt+D.
class TInstructionForm : public TSimulatorForm {
    Q_OBJECT
public:
    explicit TInstructionForm(TSimulator& Simulator);

    // Its own group in the tools menu, before the state windows.
    static constexpr std::string_view MenuGroup = "Description";
    static bool IsAvailable(TSimulator& Simulator);

    // The inherited texts, the caption and the labels; a hidden window takes them when it
    // is next shown.
    void UpdateTexts() override;
    // The edits and the memo show the document's values; one that already shows its value
    // is left alone, so the cursor stays where the user types.
    void UpdateView() override;
    // The item "SInstructionItem" with its picture and shortcut.
    QAction* CreateMenuItem() override;

    QLineEdit& TitleEdit() const { return *FTitleEdit; }
    QLineEdit& SubjectEdit() const { return *FSubjectEdit; }
    QLineEdit& AuthorEdit() const { return *FAuthorEdit; }
    QLineEdit& DocumentAuthorEdit() const { return *FDocumentAuthorEdit; }
    QPlainTextEdit& DescriptionMemo() const { return *FDescriptionMemo; }

private:
    QLabel* FTitleLabel = nullptr;
    QLabel* FSubjectLabel = nullptr;
    QLabel* FAuthorLabel = nullptr;
    QLabel* FDocumentAuthorLabel = nullptr;
    QLabel* FDescriptionLabel = nullptr;
    QLineEdit* FTitleEdit = nullptr;
    QLineEdit* FSubjectEdit = nullptr;
    QLineEdit* FAuthorEdit = nullptr;
    QLineEdit* FDocumentAuthorEdit = nullptr;
    QPlainTextEdit* FDescriptionMemo = nullptr;
};

} // namespace qv
