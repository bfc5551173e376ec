#include "files/Filers.h"
#include "shell/ConfigFile.h"
#include "shell/Languages.h"
#include "shell/QvApp.h"
#include "shell/Simulator.h"
#include "windows/gui/FormBase.h"
#include "windows/gui/MachinesForm.h"
#include "windows/gui/MainForm.h"
#include "windows/gui/SimulatorForm.h"

#include <QApplication>
#include <QFileDialog>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>

namespace qv {

namespace {

QString Q(const std::string& Text)
{
    return QString::fromStdString(Text);
}

} // namespace

QImage DisabledMenuPicture(const QImage& Picture)
{
    QImage grey = Picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const int value = (qRed(row[x]) + qGreen(row[x]) + qBlue(row[x])) / 6 + 128;
            row[x] = qRgba(value, value, value, qAlpha(row[x]));
        }
    }
    return grey;
}

namespace {

// The menu pictures, drawn in the program's own style: a rounded tile in the colour of the
// command's family with a white sign on it.
QIcon MenuImage(int Index)
{
    struct TImage {
        QRgb Color;
        const char* Sign;
    };
    static const TImage Images[] = {
        {0xFF3A7BD5, "W"}, {0xFF3A7BD5, "i"}, {0xFFC0392B, "\u00D7"}, {0xFF3A7BD5, "@"},  // 0..3
        {0xFF7F8C8D, "\u2699"}, {0xFFE0A800, "?"}, {0xFFE0A800, "!"}, {0xFF16A085, "A"}, // 4..7
        {0xFF8E44AD, "\u2630"}, {0xFF2E86C1, "\u2191"}, {0xFF2E86C1, "\u21BB"}, {0xFF27AE60, "\u2193"}, // 8..11
        {0xFF27AE60, "+"}, {0xFF16A085, "\u25A6"}, {0xFF27AE60, "\u25B6"}, {0xFFC0392B, "\u2016"}, // 12..15
        {0xFF27AE60, "\u2026"}, {0xFFD35400, "\u21BA"}, {0xFF7F8C8D, "_"}, {0xFF7F8C8D, "\u2139"}, // 16..19
    };
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const TImage image = Index >= 0 && Index < int(std::size(Images)) ? Images[Index]
                         : Index == 30                                 ? TImage{0xFF16A085, "\u2248"}
                                                                       : TImage{0xFF7F8C8D, "a"};
    painter.setBrush(QColor::fromRgb(image.Color));
    painter.setPen(QColor::fromRgb(image.Color).darker(140));
    painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 4, 4);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString::fromUtf8(image.Sign));
    painter.end();
    QIcon icon(pixmap);
    icon.addPixmap(QPixmap::fromImage(DisabledMenuPicture(pixmap.toImage())), QIcon::Disabled);
    return icon;
}

// A dialog filter "description|pattern;pattern|..." in Qt's form "description (pattern pattern);;...".
QString QtFilter(const std::string& Filter)
{
    const QStringList parts = Q(Filter).split('|');
    QStringList entries;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        entries << QString("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(';', ' '));
    return entries.join(";;");
}

// The entry (counted from 1) of a Qt filter; 0 when it is not among them.
int FilterEntry(const QString& Filters, const QString& Chosen)
{
    return static_cast<int>(Filters.split(";;").indexOf(Chosen)) + 1;
}

} // namespace

void TMainForm::CreateMenus()
{
    QMenuBar* bar = menuBar();
    const auto item = [this](QMenu* Menu, void (TMainForm::*Command)(), QKeySequence Shortcut = {}) {
        QAction* action = Menu->addAction(QString());
        action->setShortcut(Shortcut);
        connect(action, &QAction::triggered, this, [this, Command] { Guarded([this, Command] { (this->*Command)(); }); });
        return action;
    };

    FFileItem = bar->addMenu(QString());
    FNewItem = item(FFileItem, &TMainForm::NewItemClick, QKeySequence::New);
    FOpenStateItem = item(FFileItem, &TMainForm::OpenStateItemClick, QKeySequence::Open);
    FRecentFilesItem = FFileItem->addMenu(QString());
    FSaveStateItem = item(FFileItem, &TMainForm::SaveStateItemClick, QKeySequence::Save);
    FSaveAsItem = item(FFileItem, &TMainForm::SaveAsItemClick, QKeySequence::SaveAs);
    FFileItem->addSeparator();
    FItemExit = FFileItem->addAction(QString());
    FItemExit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
    connect(FItemExit, &QAction::triggered, this, &QWidget::close);
    connect(FFileItem, &QMenu::aboutToShow, this, [this] { FileItemPopup(); });

    FToolsItem = bar->addMenu(QString());

    FAdditionsItem = bar->addMenu(QString());
    FItemOtherCalculators = item(FAdditionsItem, &TMainForm::ItemOtherCalculatorsClick, QKeySequence(Qt::Key_F2));
    FItemSimilarCalculators = item(FAdditionsItem, &TMainForm::ItemSimilarCalculatorsClick, QKeySequence(Qt::SHIFT | Qt::Key_F2));
    FAdditionsItem->addSeparator();
    FFreezeUnfreezeItem = item(FAdditionsItem, &TMainForm::FreezeUnfreezeItemClick);
    FRestartItem = item(FAdditionsItem, &TMainForm::RestartItemClick, QKeySequence(Qt::CTRL | Qt::Key_R));
    FAdditionsItem->addSeparator();
    FMenuLanguage = FAdditionsItem->addMenu(QString());
    FMenuFontSize = FAdditionsItem->addMenu(QString());
    for (int size = 0; size < 3; ++size) {
        QAction* font = FMenuFontSize->addAction(QString());
        font->setCheckable(true);
        connect(font, &QAction::triggered, this, [this, size] { SetFontSize(size); });
        FFontItems.push_back(font);
    }
    connect(FAdditionsItem, &QMenu::aboutToShow, this, [this] { AdditionsItemPopup(); });
    connect(FMenuLanguage, &QMenu::aboutToShow, this, [this] { MenuLanguagePopup(); });
    connect(FMenuFontSize, &QMenu::aboutToShow, this, [this] { MenuFontSizePopup(); });

    FWindowsItem = bar->addMenu(QString());
    FMinimizeItem = FWindowsItem->addAction(QString());
    FMinimizeItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    connect(FMinimizeItem, &QAction::triggered, this, &QWidget::showMinimized);
    connect(FWindowsItem, &QMenu::aboutToShow, this, [this] { WindowsItemPopup(); });

    FMenuHelp = bar->addMenu(QString());
    FMenuHelp->menuAction()->setVisible(false);

    FItemClearMRU = new QAction(this);
    connect(FItemClearMRU, &QAction::triggered, this, [this] { FSimulator.RecentFiles.Clear(); });
    FItemRemoveObsolete = new QAction(this);
    connect(FItemRemoveObsolete, &QAction::triggered, this, [this] { FSimulator.RecentFiles.RemoveMissing(); });
}

void TMainForm::LoadMenuImages()
{
    const std::pair<QAction*, int> images[] = {
        {FItemExit, 2},          {FMenuLanguage->menuAction(), 7}, {FOpenStateItem, 9},
        {FRecentFilesItem->menuAction(), 10}, {FSaveStateItem, 11}, {FNewItem, 12},
        {FItemOtherCalculators, 13}, {FSaveAsItem, 16},         {FRestartItem, 17},
        {FMinimizeItem, 18},     {FItemSimilarCalculators, 30}, {FMenuFontSize->menuAction(), 31},
    };
    for (const auto& [action, index] : images)
        action->setIcon(MenuImage(index));
}

void TMainForm::UpdateTexts()
{
    TQvForm::UpdateTexts();
    if (LanguageManager())
        App().SetFontCharset(LanguageManager()->CurrentCharset());
    QApplication::setApplicationDisplayName(QString());
    const auto text = [](const char* Key, bool Dots = false) { return Q(GetText(Key) + (Dots ? "..." : "")); };
    FNewItem->setText(text("SNewItem", true));
    FOpenStateItem->setText(text("SLoadStateItem", true));
    FRecentFilesItem->setTitle(text("SRecentFilesItem"));
    FItemClearMRU->setText(text("SItemClearMRU"));
    FItemRemoveObsolete->setText(text("SItemRemoveObsolete"));
    FSaveStateItem->setText(text("SSaveStateItem"));
    FSaveAsItem->setText(text("SSaveAsItem", true));
    FItemOtherCalculators->setText(text("SItemOtherCalculators", true));
    FItemSimilarCalculators->setText(text("SItemSimilarCalculators", true));
    FMenuLanguage->setTitle(text("SMenuLanguage"));
    FMenuFontSize->setTitle(text("SMenuFont"));
    FFontItems[0]->setText(text("SActionFontNormal"));
    FFontItems[1]->setText(text("SActionFontLarge"));
    FFontItems[2]->setText(text("SActionFontVeryLarge"));
    FItemExit->setText(text("SItemExit"));
    FRestartItem->setText(text("SRestartItem"));
    FMinimizeItem->setText(text("SMinimizeItem"));
    FFileItem->setTitle(text("SFileMenuHint"));
    FToolsItem->setTitle(text("SToolsMenuHint"));
    FAdditionsItem->setTitle(text("SAdditionsMenuHint"));
    FWindowsItem->setTitle(text("SWindowsMenuHint"));
    FMenuHelp->setTitle(text("SMenuHelp"));
    AdditionsItemPopup();
    RefreshConstraints();
    UpdateCaption();
    RebuildToolsMenu();
}

void TMainForm::RebuildToolsMenu()
{
    // The items of the tool windows are made afresh each time; the windows own them.
    for (const QPointer<QAction>& action : FToolsActions)
        delete action.data();
    FToolsActions.clear();
    const auto separator = [this] { FToolsActions.push_back(FToolsItem->addSeparator()); };
    for (const auto& connected : FSimulator.Forms()) {
        auto* form = dynamic_cast<TSimulatorForm*>(connected.get());
        QAction* item = form ? form->CreateMenuItem() : nullptr;
        if (!item)
            continue;
        const std::string_view name = form->ClassName();
        if (name == "TProgramEditorForm" || name == "TIndicatorCaptureForm")
            separator();
        FToolsItem->addAction(item);
        FToolsActions.push_back(item);
        if (name == "TInstructionForm")
            separator();
    }
    FToolsItem->menuAction()->setVisible(!FToolsItem->isEmpty());
}

void TMainForm::FileItemPopup()
{
    for (QAction* action : FRecentActions)
        delete action;
    FRecentActions.clear();
    FRecentFilesItem->clear();
    const std::vector<std::string>& items = FSimulator.RecentFiles.Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string file = items[i];
        QAction* action = FRecentFilesItem->addAction(QString("&%1 %2").arg(i + 1).arg(Q(file)));
        connect(action, &QAction::triggered, this, [this, file] { Guarded([this, file] { MRUListClick(file); }); });
        FRecentActions.push_back(action);
    }
    FRecentFilesItem->addSeparator();
    FRecentFilesItem->addAction(FItemRemoveObsolete);
    FRecentFilesItem->addAction(FItemClearMRU);
    FRecentFilesItem->menuAction()->setVisible(!items.empty());
}

void TMainForm::AdditionsItemPopup()
{
    const TMachine* machine = FSimulator.Machine();
    const bool running = machine && machine->Active();
    FFreezeUnfreezeItem->setText(Q(GetText(running ? "SFreezeItem" : "SUnfreezeItem")));
    FFreezeUnfreezeItem->setIcon(MenuImage(running ? 15 : 14));
    FFreezeUnfreezeItem->setShortcut(QKeySequence(Qt::Key_Pause));
}

void TMainForm::WindowsItemPopup()
{
    for (QAction* action : FWindowActions)
        delete action;
    FWindowActions.clear();
    const auto& forms = FSimulator.Forms();
    for (std::size_t p = 0; p < forms.size(); ++p) {
        auto* form = dynamic_cast<TSimulatorForm*>(forms[p].get());
        if (!form || !form->isVisible())
            continue;
        QAction* action = FWindowsItem->addAction(form->windowTitle());
        if (QAction* own = form->CreateMenuItem()) {
            action->setIcon(own->icon());
            delete own;
        }
        connect(action, &QAction::triggered, this, [this, p] {
            if (p < FSimulator.Forms().size())
                if (auto* target = dynamic_cast<TSimulatorForm*>(FSimulator.Forms()[p].get()))
                    target->ToggleVisible();
        });
        FWindowActions.push_back(action);
    }
}

void TMainForm::MenuLanguagePopup()
{
    FMenuLanguage->clear();
    TLanguageManager* languages = LanguageManager();
    if (!languages)
        return;
    for (const TLanguageMenuItem& entry : languages->MenuItems(FSimulator.ApplicationFolder() / "Languages")) {
        QAction* action = FMenuLanguage->addAction(Q(entry.Caption));
        if (!entry.FlagFile.empty())
            action->setIcon(QIcon(Q(entry.FlagFile.string())));
        if (languages->IsCurrentItem(entry.Tag)) {
            QFont bold = action->font();
            bold.setBold(true);
            action->setFont(bold);
        }
        const int tag = entry.Tag;
        connect(action, &QAction::triggered, this, [tag] {
            if (LanguageManager())
                LanguageManager()->SelectFromMenu(tag);
        });
    }
}

void TMainForm::MenuFontSizePopup()
{
    const int last = FSettings.ReadInteger("LastFont", 0);
    for (int i = 0; i < 3; ++i)
        FFontItems[static_cast<std::size_t>(i)]->setChecked(i == last);
}

void TMainForm::SetFontSize(int Size)
{
    const int points = 10 + 2 * Size;
    App().SetFontSize(points);
    RescaleAllForms(points, 10);
    FSettings.WriteInteger("LastFont", Size);
}

void TMainForm::NewItemClick()
{
    FSimulator.NewDocument();
}

void TMainForm::OpenStateItemClick()
{
    std::vector<int> indexes;
    const QString filters = QtFilter(ImportFilter(FSimulator.Document(), indexes));
    QString chosen;
    const QString name =
        QFileDialog::getOpenFileName(this, QString(), Q(FSimulator.ProgramsFolder().string()), filters, &chosen);
    if (name.isEmpty())
        return;
    const int entry = FilterEntry(filters, chosen);
    FSimulator.Open(name.toStdString(), ImporterIndexOfFilter(indexes, entry));
}

void TMainForm::SaveStateItemClick()
{
    if (FSimulator.Document().Untitled)
        SaveAsItemClick();
    else
        FSimulator.Save();
}

void TMainForm::SaveAsItemClick()
{
    std::vector<int> indexes;
    const QString filters = QtFilter(ExportFilter(FSimulator.Document(), indexes));
    QString chosen;
    const QString name = QFileDialog::getSaveFileName(this, QString(), Q(FSimulator.Document().FileName.string()),
                                                      filters, &chosen);
    if (name.isEmpty())
        return;
    const int entry = FilterEntry(filters, chosen);
    const int exporter = entry >= 1 && entry <= int(indexes.size()) ? indexes[std::size_t(entry - 1)] : -1;
    FSimulator.SaveAs(name.toStdString(), exporter);
}

void TMainForm::MRUListClick(const std::string& FileName)
{
    std::error_code ignored;
    if (std::filesystem::is_regular_file(FileName, ignored))
        FSimulator.Open(FileName, -1);
    else
        FSimulator.RecentFiles.Remove(FileName);
}

void TMainForm::FreezeUnfreezeItemClick()
{
    if (TMachine* machine = FSimulator.Machine())
        machine->SetActive(!machine->Active());
}

void TMainForm::RestartItemClick()
{
    if (FSettings.ReadBool("ResetConfirmation", true) &&
        !Confirm(GetText("SApplicationTitle"), "SAskResetConfirmation", "ResetConfirmation"))
        return;
    if (TMachine* machine = FSimulator.Machine()) {
        machine->Reset();
        FSimulator.UpdateAll();
    }
}

void TMainForm::ItemOtherCalculatorsClick()
{
    RunMachinesForm(FSimulator, this);
}

void TMainForm::ItemSimilarCalculatorsClick()
{
    RunSimilarMachinesForm(FSimulator, this);
}

} // namespace qv
