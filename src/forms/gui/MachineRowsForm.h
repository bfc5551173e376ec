#pragma once

#include "machine/DeviceModel.h"
#include "windows/ParameterRows.h"
#include "forms/gui/ParametersForm.h"

#include <QAction>
#include <QKeyCombination>

#include <string>
#include <string_view>
#include <vector>

// The base of the windows that show parts of the machine's state as a column of rows and
// write edited values straight back: the stack, register, return-stack, ring-stack and
// service windows.

namespace qv {

// What a row window is called and how its menu item looks.
struct TRowsFormInfo {
    // Language keys of the window caption and of the menu item.
    std::string_view CaptionKey;
    std::string_view ItemKey;
    // The menu picture (MenuPicture) and the shortcut of the item.
    int Picture;
    QKeyCombination Shortcut;
};

// A parameters window over the rows MakeRows gives for the machine that is current when
// the window is created; the rows are made when the frame is built. Every refresh shows
// the machine's values; a change of the user stores the changed rows' values (a value a
// row cannot take changes nothing, and the next refresh shows the machine's value again),
// then the application refreshes all at once, so the face's display and switches follow.
class TMachineRowsForm : public TParametersForm {
    Q_OBJECT
public:
    TMachineRowsForm(TSimulator& Simulator, const TRowsFormInfo& Info);

    // The state windows stand together in the tools menu.
    static constexpr std::string_view MenuGroup = "State";

    // The inherited texts, the caption from its key, and the rows built again, so that
    // their captions and lists follow the language.
    void UpdateTexts() override;
    // The inherited item with the item key's text, the picture and the shortcut.
    QAction* CreateMenuItem() override;

    // The inherited limits, the width at least what the title bar needs to show the whole
    // caption: its text in bold beside the window's icon and buttons.
    void UpdateConstraints() override;

    void BuildParameters() override;
    void ReadValues() override;
    // Stores the value of every row the user changed since the last refresh, then
    // UpdateAll when there was one.
    void ApplyValues() override;

protected:
    // The rows for Machine; nothing without a machine.
    virtual TParameterRows MakeRows(TMachine& Machine) const = 0;

private:
    const TRowsFormInfo& FInfo;
    TParameterRows FRows;
    // The value each row showed at the last refresh.
    std::vector<TParameterValue> FShown;
};

} // namespace qv
