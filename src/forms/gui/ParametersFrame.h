#pragma once

#include "shell/LanguageManager.h"
#include "windows/Parameters.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QWidget>

#include <functional>
#include <string>

// A scrolling frame whose caption and hint are language keys, and the column of labelled
// editors of a parameters window built on it.

namespace qv {

// A frame that shows the language texts of CaptionString (as its title) and HintString
// (as its tool tip), and follows language changes while either is set. Its controls lie
// on Contents().
class TQvFrame : public QScrollArea {
    Q_OBJECT
public:
    explicit TQvFrame(QWidget* Parent = nullptr);
    ~TQvFrame() override;

    const std::string& CaptionString() const { return FCaptionString; }
    const std::string& HintString() const { return FHintString; }
    // Stores the key and shows its text; the frame is registered with the language
    // manager while at least one of the two keys is set.
    void SetCaptionString(const std::string& Key);
    void SetHintString(const std::string& Key);

    // Re-applies both texts and takes the parent's font. Runs on language changes.
    virtual void UpdateTexts();

    // The widget that carries the frame's controls.
    QWidget& Contents() const { return *FContents; }

private:
    void KeysChanged();
    void LanguageChanged(TLanguageManager&) { UpdateTexts(); }

    std::string FCaptionString;
    std::string FHintString;
    QWidget* FContents = nullptr;
};

// The column of labelled editors of a parameters window: one row per parameter, a label
// on the left and the editor its Kind asks for on the right. Every control is named by its
// role and the parameter's index ("Label0", "Edit1", "SpinEdit2", "CheckBox3", "Combo4",
// "WinControl5") and carries the index as its "Tag" property.
class TParametersFrame : public TQvFrame {
    Q_OBJECT
public:
    explicit TParametersFrame(QWidget* Parent = nullptr);

    using TFrameEvent = std::function<void(TParametersFrame& Sender)>;

    TParameters Parameters;
    int LabelGap = 10;
    int RowGap = 5;
    // 150 scaled by the application's zoom.
    int EditorWidth = 150;
    // While not 0, changes of the controls are not taken.
    int UpdateLock = 0;
    // The owner adds its parameters.
    TFrameEvent OnBuild;
    // Called after the parameters' OnUpdate, before the editors are refreshed.
    TFrameEvent OnUpdate;
    // Called after the user changed a value, before the parameters' OnChange.
    TFrameEvent OnChange;

    // Clears the parameters, lets OnBuild add them, fetches their values (each OnUpdate,
    // then the frame's), builds the controls, lays them out and refreshes them.
    void Rebuild();
    // Fetches the values again and refreshes the editors; an editor with the focus keeps
    // what the user is typing.
    void Refresh();
    // The user changed Control: its value goes into its parameter, then OnChange and the
    // OnChange of every parameter that has one. Ignored while UpdateLock is not 0. An edit
    // or a spin edit counts as changed when the user ends the typing with Enter or by
    // leaving it, or steps a spin edit; until then the parameter keeps its value. An edit
    // whose parameter Accepts does not take its text is framed in red meanwhile, and
    // after Enter keeps the text so that it can be corrected; a text taken shows as the
    // owner shows the value. Escape in an edit puts back the value it showed.
    void ControlChanged(QWidget& Control);
    // The control of that name, or nullptr.
    QWidget* FindControl(const QString& Name) const;
    // Places the rows: labels in a column as wide as the widest label, editors LabelGap
    // to its right, EditorWidth wide, each row as tall as the tallest control and RowGap
    // apart. Fixed-pitch editors take the frame's font in "Courier New".
    void Layout();
    // The size Layout found: W + LabelGap + EditorWidth by the height of the rows (0 × 0
    // without parameters, the width then LabelGap + EditorWidth).
    int LayoutWidth() const { return FLayoutWidth; }
    int LayoutHeight() const { return FLayoutHeight; }

protected:
    // Escape in an edit with typed text.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void ShowAcceptance(QLineEdit& Edit);
    void EditCommitted(QLineEdit& Edit);
    void FetchValues();
    void BuildControls();
    void RefreshControls();
    QWidget* CreateEditor(const TParameter& Parameter, int Index);

    int FLayoutWidth = 0;
    int FLayoutHeight = 0;
};

} // namespace qv
