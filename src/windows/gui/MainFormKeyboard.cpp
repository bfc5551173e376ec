#include "platform/Text.h"
#include "shell/Simulator.h"
#include "windows/gui/MainForm.h"

#include <QKeyEvent>

#include <charconv>

namespace qv {

namespace {

// The decimal number a control name stands for; false for any other name.
bool DecimalName(const std::string& Name, int& Value)
{
    if (Name.empty())
        return false;
    const auto [end, error] = std::from_chars(Name.data(), Name.data() + Name.size(), Value);
    return error == std::errc() && end == Name.data() + Name.size();
}

} // namespace

void TMainForm::keyPressEvent(QKeyEvent* Event)
{
    if (Event->key() == Qt::Key_Pause) {
        FreezeUnfreezeItemClick();
        return;
    }
    if (Event->isAutoRepeat())
        return;
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        KeyTyped("\r");
        return;
    }
    const std::string text = Event->text().toStdString();
    if (text.empty()) {
        TQvForm::keyPressEvent(Event);
        return;
    }
    KeyTyped(text);
}

void TMainForm::keyReleaseEvent(QKeyEvent* Event)
{
    if (Event->isAutoRepeat())
        return;
    KeyReleased();
}

void TMainForm::KeyTyped(const std::string& Character)
{
    // A key still held from the keyboard: holding a PC key does not repeat the calculator key.
    for (TQvSkinButton* button : FSkin->Buttons())
        if (button->KeyHeld())
            return;
    // Enter types "="; other control characters (Backspace, Escape) stay as they are: the
    // key maps write them as "#" and their two-digit code, which reads back as the character.
    FKeyBuffer += Character == "\r" ? std::string("=") : UpperAscii(Character);
    bool continues = false;
    for (const std::string& line : FSimulator.KeyMap) {
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string_view text = std::string_view(line).substr(eq + 1);
        if (text == FKeyBuffer) {
            if (TQvSkinButton* button = FSkin->FindButton(line.substr(0, eq)))
                button->PressKey();
            FKeyBuffer.clear();
            return;
        }
        if (text.starts_with(FKeyBuffer))
            continues = true;
    }
    if (!continues)
        FKeyBuffer.clear();
}

void TMainForm::KeyReleased()
{
    for (TQvSkinButton* button : FSkin->Buttons())
        button->ReleaseKey();
}

void TMainForm::SkinButtonNotify(const std::string& Name)
{
    int key = 0;
    if (!DecimalName(Name, key))
        return;
    if (TMachine* machine = FSimulator.Machine()) {
        machine->Control(0, key);
        // The display answers the key at once rather than at the next refresh tick.
        machine->UpdateIndicator();
    }
}

void TMainForm::SkinTrackBarNotify(const std::string& Name)
{
    // While the face is built its switches report their start positions, which the
    // machine already has.
    int id = 0;
    if (FBuildingFace || !DecimalName(Name, id))
        return;
    TMachine* machine = FSimulator.Machine();
    TQvSkinTrackBar* bar = FSkin->FindControl(Name);
    if (machine && bar)
        machine->Control(id, bar->Position());
}

void TMainForm::SyncSwitches()
{
    const TMachine* machine = FSimulator.Machine();
    if (!machine)
        return;
    for (int i = 0; i < machine->SwitchCount(); ++i) {
        int id = -1, position = -1;
        machine->GetSwitch(i, id, position);
        if (id < 0 || position < 0)
            continue;
        if (TQvSkinTrackBar* bar = FSkin->FindControl(std::to_string(id)))
            bar->SetQuickPosition(position);
    }
}

} // namespace qv
