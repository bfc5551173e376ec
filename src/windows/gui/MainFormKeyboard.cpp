#include "platform/PhysicalKeys.h"
#include "platform/Text.h"
#include "shell/Simulator.h"
#include "windows/gui/MainForm.h"
#include "windows/gui/ProgramEditorForm.h"

#include <QKeyEvent>

#include <charconv>
#include <string_view>
#include <vector>

namespace qv {

namespace {

// How the key map reads a run of typed characters: the key code of the line whose text
// it is (empty when none is), and whether some line's text goes on from it.
struct TKeyMapReading {
    std::string KeyCode;
    bool Found = false;
    bool Continues = false;
};

TKeyMapReading ReadKeys(const std::vector<std::string>& KeyMap, const std::string& Typed)
{
    TKeyMapReading reading;
    for (const std::string& line : KeyMap) {
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string_view text = std::string_view(line).substr(eq + 1);
        if (text == Typed) {
            reading.KeyCode = line.substr(0, eq);
            reading.Found = true;
            return reading;
        }
        if (text.starts_with(Typed))
            reading.Continues = true;
    }
    return reading;
}

// Enter types "="; other control characters (Backspace, Escape) stay as they are: the
// key maps write them as "#" and their two-digit code, which reads back as the character.
std::string KeyText(const std::string& Character)
{
    return Character == "\r" ? std::string("=") : UpperAscii(Character);
}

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
    if (Event->modifiers() == Qt::NoModifier && DebugKeyPressed(Event->key()))
        return;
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
    // The key's place on the keyboard, for a layout whose characters the key map does not
    // know (Cyrillic letters); not with Ctrl, Alt or Meta, which type no calculator key.
    const bool plain = !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    KeyTyped(text, plain ? UsLayoutCharacter(Event->nativeScanCode(), Event->modifiers() & Qt::ShiftModifier)
                         : std::string());
}

bool TMainForm::DebugKeyPressed(int Key)
{
    const char* item = nullptr;
    switch (Key) {
    case Qt::Key_F4: item = "SProgramEditorRunToCursor"; break;
    case Qt::Key_F7: item = "SProgramEditorTraceInto"; break;
    case Qt::Key_F8: item = "SProgramEditorStepOver"; break;
    case Qt::Key_F9: item = "SProgramEditorRun"; break;
    default: return false;
    }
    for (const auto& form : FSimulator.Forms())
        if (auto* editor = dynamic_cast<TProgramEditorForm*>(form.get())) {
            editor->Item(item).trigger();
            return true;
        }
    return false;
}

void TMainForm::keyReleaseEvent(QKeyEvent* Event)
{
    if (Event->isAutoRepeat())
        return;
    KeyReleased();
}

void TMainForm::KeyTyped(const std::string& Character, const std::string& UsCharacter)
{
    // A key still held from the keyboard: holding a PC key does not repeat the calculator key.
    for (TQvSkinButton* button : FSkin->Buttons())
        if (button->KeyHeld())
            return;
    std::string typed = FKeyBuffer + KeyText(Character);
    TKeyMapReading reading = ReadKeys(FSimulator.KeyMap, typed);
    if (!reading.Found && !reading.Continues && !UsCharacter.empty()) {
        typed = FKeyBuffer + KeyText(UsCharacter);
        reading = ReadKeys(FSimulator.KeyMap, typed);
    }
    if (reading.Found) {
        if (TQvSkinButton* button = FSkin->FindButton(reading.KeyCode))
            button->PressKey();
        FKeyBuffer.clear();
        return;
    }
    FKeyBuffer = reading.Continues ? typed : std::string();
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
