/*
 * Builds a modal tool window: a central widget whose content layout takes all extra height above a
 * bottom panel with right-aligned OK and Cancel buttons. ShowModal resets the answer, runs
 * ExecModal and returns what CloseModal stored. The OK button and Enter go through the virtual
 * OkButtonClick. Cancel, Escape and closing the window call CloseModal(false). The placement is
 * read after DoCreate and written in the destructor.
 */
#include "forms/gui/ModalForm.h"

#include "shell/Languages.h"
#include "platform/gui/DialogPlacement.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

TModalForm::TModalForm(TSimulator& Simulator, QWidget* Parent) : TSimulatorForm(Simulator)
{
    // Passing the current window flags keeps it a window of its own while parented.
    if (Parent)
        setParent(Parent, windowFlags());
    auto* client = new QWidget(this);
    auto* layout = new QVBoxLayout(client);
    FContentLayout = new QVBoxLayout;
    layout->addLayout(FContentLayout, 1);
    FPanelBottom = new QWidget(client);
    FPanelBottom->setObjectName("PanelBottom");
    auto* buttons = new QHBoxLayout(FPanelBottom);
    buttons->setContentsMargins(0, 0, 0, 0);
    // The stretch before the buttons pushes them to the right edge.
    buttons->addStretch(1);
    FOkButton = new QPushButton(FPanelBottom);
    FOkButton->setObjectName("OkButton");
    FCancelButton = new QPushButton(FPanelBottom);
    FCancelButton->setObjectName("CancelButton");
    buttons->addWidget(FOkButton);
    buttons->addWidget(FCancelButton);
    layout->addWidget(FPanelBottom);
    setCentralWidget(client);
    // OK goes through the virtual OkButtonClick so that descendants can decide whether to close;
    // Cancel closes directly.
    connect(FOkButton, &QPushButton::clicked, this, [this] { OkButtonClick(); });
    connect(FCancelButton, &QPushButton::clicked, this, [this] { CloseModal(false); });
}

TModalForm::~TModalForm()
{
    WriteToConfig();
}

void TModalForm::DoCreate()
{
    TSimulatorForm::DoCreate();
    ReadFromConfig();
}

void TModalForm::PlaceFirstTime()
{
    // Without a parent widget the window is centred over the main window.
    CentreOverOwner(*this, parentWidget() ? parentWidget() : MainForm());
}

void TModalForm::UpdateTexts()
{
    TSimulatorForm::UpdateTexts();
    FOkButton->setText(QString::fromStdString(GetText("SButtonOkay")));
    FCancelButton->setText(QString::fromStdString(GetText("SCancelButton")));
}

bool TModalForm::ShowModal()
{
    // Reset on each call, so the answer is false unless CloseModal(true) runs during this
    // ExecModal.
    FModalResult = false;
    ExecModal();
    return FModalResult;
}

void TModalForm::CloseModal(bool Ok)
{
    FModalResult = Ok;
    // The answer is stored before hide, so it is already in place when the modal run ends.
    hide();
}

void TModalForm::closeEvent(QCloseEvent* Event)
{
    CloseModal(false);
    // Accepting lets the close go ahead; the answer is already false.
    Event->accept();
}

void TModalForm::keyPressEvent(QKeyEvent* Event)
{
    switch (Event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        OkButtonClick();
        break;
    case Qt::Key_Escape:
        CloseModal(false);
        break;
    default:
        // Other keys go on to the inherited handling.
        TSimulatorForm::keyPressEvent(Event);
    }
}

} // namespace qv
