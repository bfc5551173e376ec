/*
 * Builds a tool window filled by a bordered background panel and keeps its border icons, font and
 * size limits in line with the application. SetBorderFlags turns the stored bits into Qt window
 * hints, UpdateTexts applies the application font and refreshes the limits, and UpdateConstraints
 * derives those limits from the frame, the panel border and the caption. The default size is taken
 * at the first show and again on each later zoom change.
 */
#include "forms/gui/ChildForm.h"

#include "shell/QvApp.h"

#include <QFontMetrics>
#include <QVBoxLayout>

#include <algorithm>

namespace qv {

namespace {

constexpr int PanelBorder = 4;

QFont AppFont()
{
    QFont font(QString::fromStdString(App().Font.Name));
    font.setPointSize(App().Font.Size);
    return font;
}

} // namespace

TChildForm::TChildForm(TSimulator& Simulator) : TSimulatorForm(Simulator)
{
    FBackgroundPanel = new QFrame(this);
    FBackgroundPanel->setObjectName("BackgroundPanel");
    auto* layout = new QVBoxLayout(FBackgroundPanel);
    layout->setContentsMargins(PanelBorder, PanelBorder, PanelBorder, PanelBorder);
    layout->setSpacing(0);
    setCentralWidget(FBackgroundPanel);
    // Goes through SetBorderFlags rather than the field's default so that the Qt hints match the
    // stored set.
    SetBorderFlags(288);
}

int TChildForm::BackgroundBorderWidth() const
{
    // Only the left margins are read, so the border is taken as the same on every side.
    return FBackgroundPanel->contentsMargins().left() + FBackgroundPanel->layout()->contentsMargins().left();
}

void TChildForm::SetBorderFlags(std::uint16_t Flags)
{
    FBorderFlags = Flags;
    // CustomizeWindowHint makes the button hints below decide which title bar buttons appear.
    Qt::WindowFlags flags = windowFlags() | Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    const std::pair<std::uint16_t, Qt::WindowFlags> icons[] = {
        {MinimizeBox, Qt::WindowMinimizeButtonHint},
        {MaximizeBox, Qt::WindowMaximizeButtonHint},
        {HelpButton, Qt::WindowContextHelpButtonHint},
        {SystemMenu, Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint},
    };
    for (const auto& [bit, hint] : icons)
        flags = (Flags & bit) ? flags | hint : flags & ~hint;
    // Unchanged flags return early, so the window is not hidden and shown again.
    if (flags == windowFlags())
        return;
    // A change of flags hides the window; it stays as the user sees it.
    const bool visible = isVisible();
    setWindowFlags(flags);
    if (visible)
        show();
}

void TChildForm::DoCreate()
{
    std::string_view name = ClassName();
    if (!name.empty())
        name.remove_prefix(1);
    setObjectName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    TSimulatorForm::DoCreate();
}

void TChildForm::UpdateTexts()
{
    TSimulatorForm::UpdateTexts();
    setFont(AppFont());
    // A default font lets the panel inherit the window's font instead of keeping its own.
    FBackgroundPanel->setFont(QFont());
    RefreshConstraints();
}

void TChildForm::UpdateConstraints()
{
    TQvSizeConstraints& c = SizeConstraints();
    const int n = NonClientWidth(), h = NonClientHeight(), b = BackgroundBorderWidth();
    const int caption = QFontMetrics(AppFont()).horizontalAdvance(windowTitle());
    c.SetMinWidth(n);
    c.SetMinHeight(h + 2 * b);
    // With N 16, B 4 and a caption 120 pixels wide: minimum width 16, maximum width 136; an empty
    // caption still allows 16 + 8.
    c.SetMaxWidth(n + std::max(caption, 2 * b));
    c.SetMaxHeight(2 * c.MinHeight());
}

void TChildForm::TakeDefaultSize()
{
    int width = 0, height = 0;
    GetDefaultSize(width, height);
    const TWindowRect place = WindowRect();
    SetWindowRect({place.Left, place.Top, place.Left + width, place.Top + height});
    ConstraintsChanged();
}

void TChildForm::ZoomChanged()
{
    UpdateTexts();
    // Before the first show the size is left to showEvent.
    if (!FirstShow)
        TakeDefaultSize();
}

void TChildForm::showEvent(QShowEvent* Event)
{
    // The default size comes before the base's show, which places a window shown for
    // the first time by its size.
    if (FirstShow) {
        FirstShow = false;
        TakeDefaultSize();
    }
    TSimulatorForm::showEvent(Event);
}

} // namespace qv
