/*
 * A parameters window whose rows come from MakeRows for the simulator's current machine.
 * BuildParameters turns each row into a captioned parameter of the frame. ReadValues copies each
 * row's Read result both into the frame and into FShown. ApplyValues compares the frame's values
 * against FShown, so only rows the user changed reach their Apply, and then calls one UpdateAll.
 * The caption, menu item and minimum width come from the TRowsFormInfo given at construction.
 */
#include "forms/gui/MachineRowsForm.h"

#include "shell/Languages.h"
#include "shell/Simulator.h"
#include "platform/gui/MenuPictures.h"

#include <QFontMetrics>
#include <QStyle>

#include <algorithm>

namespace qv {

TMachineRowsForm::TMachineRowsForm(TSimulator& Simulator, const TRowsFormInfo& Info)
    : TParametersForm(Simulator), FInfo(Info)
{
}

void TMachineRowsForm::UpdateTexts()
{
    TParametersForm::UpdateTexts();
    setWindowTitle(QString::fromStdString(GetText(FInfo.CaptionKey)));
    // Rebuild runs BuildParameters again through the frame's OnBuild, so row captions and combo
    // items are translated again in the new language.
    Frame().Rebuild();
}

QAction* TMachineRowsForm::CreateMenuItem()
{
    QAction* item = TParametersForm::CreateMenuItem();
    item->setText(QString::fromStdString(GetText(FInfo.ItemKey)));
    item->setIcon(MenuPicture(FInfo.Picture));
    item->setShortcut(FInfo.Shortcut);
    return item;
}

void TMachineRowsForm::UpdateConstraints()
{
    TParametersForm::UpdateConstraints();
    QFont title = font();
    title.setBold(true);
    // The icon, the buttons and the margins of a title bar take about five of its heights.
    const int bar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    // Example: a 30-pixel bar, 16 pixels of non-client width and a 200-pixel bold title give 16 +
    // 200 + 150 = 366.
    const int caption = NonClientWidth() + QFontMetrics(title).horizontalAdvance(windowTitle()) + 5 * bar;
    TQvSizeConstraints& c = SizeConstraints();
    // The max keeps a larger minimum width that the inherited constraints already set.
    c.SetMinWidth(std::max(c.MinWidth(), caption));
}

void TMachineRowsForm::BuildParameters()
{
    // Cleared first, so without a machine the rows stay empty and the frame gets no parameters.
    FRows.clear();
    if (TMachine* machine = FSimulator.Machine())
        FRows = MakeRows(*machine);
    // FShown is kept index for index with FRows; ReadValues fills it.
    FShown.assign(FRows.size(), TParameterValue());
    TParameters& parameters = Frame().Parameters;
    for (const TParameterRow& row : FRows) {
        // The hint is empty; row item keys become combo texts through GetText.
        TParameter& parameter = parameters.Items(parameters.AddCaptioned(row.Kind, row.Caption, row.ReadOnly, ""));
        parameter.FixedPitch = row.FixedPitch;
        parameter.Accepts = row.Accepts;
        for (const std::string& item : row.Items)
            parameter.Items.push_back(GetText(item));
    }
}

void TMachineRowsForm::ReadValues()
{
    TParameters& parameters = Frame().Parameters;
    // Both bounds are checked, so a frame holding fewer parameters than FRows is never indexed
    // past its end.
    for (std::size_t i = 0; i < FRows.size() && static_cast<int>(i) < parameters.Count(); ++i) {
        FShown[i] = FRows[i].Read();
        parameters.Items(static_cast<int>(i)).Value = FShown[i];
    }
}

void TMachineRowsForm::ApplyValues()
{
    const TParameters& parameters = Frame().Parameters;
    bool applied = false;
    for (std::size_t i = 0; i < FRows.size() && static_cast<int>(i) < parameters.Count(); ++i) {
        const TParameterValue& value = parameters.Items(static_cast<int>(i)).Value;
        // Rows without Apply are read-only here, and values equal to the last shown one are not
        // applied again.
        if (!FRows[i].Apply || value == FShown[i])
            continue;
        FRows[i].Apply(value);
        // Recording the applied value keeps a later ApplyValues before the next refresh from
        // applying it twice.
        FShown[i] = value;
        applied = true;
    }
    // One UpdateAll after all rows, rather than one per row.
    if (applied)
        FSimulator.UpdateAll();
}

} // namespace qv
