#include "models/B334Keyboard.h"

#include "machine/ElektronikaMachine.h"
#include "models/B334.h"
#include "models/B334Keys.h"

namespace qv {

TB334Keyboard::TB334Keyboard(TMachine* Machine, std::string Name)
    : TKeyboard(Machine, std::move(Name)), FMachine(dynamic_cast<TElektronikaProgrammableMachine&>(*Machine))
{
}

void TB334Keyboard::Reset()
{
    FPressed = false;
    Code = 0;
    Pending = 0;
}

void TB334Keyboard::PressKey(int Key)
{
    if (FMachine.Mode() == ModeRunning) {
        FMachine.SetMode(ModeCalculation);
        return;
    }
    Code = B334KeyCode(Key);
    int command = 0;
    if (!Translate(command))
        return;
    if (FMachine.Mode() == ModeCalculation && command == B334RunStop) {
        FMachine.SetMode(ModeRunning);
        return;
    }
    if (FMachine.Mode() == ModeCalculation && command == B334Call) {
        static_cast<TB334&>(*FMachine.Processor).Step();
        return;
    }
    FMachine.StoreOrExecute(command);
}

bool TB334Keyboard::Translate(int& Command)
{
    const int n = Code & 0x0F;
    int c = 0;
    if (Code >= 0x80 && Code <= 0x89) {
        c = FPressed ? 0x15 + n : n;
        FPressed = false;
    } else if (Code >= 0x10 && Code <= 0x19) {
        if (FPressed) {
            FPressed = false;
            if (n < 6) {
                c = 0x20 + n;
            } else if (n == 9) {
                c = 0x0F;
            } else {
                if (n == 6)
                    FMachine.SetMode(ModeCalculation);
                else if (n == 7)
                    FMachine.SetMode(ModeProgramming);
                Pending = 0;
                return false;
            }
        } else {
            c = n >= 5 ? n + 5 : 0x10 + n;
        }
    } else if (Code >= 0x90 && Code <= 0x99) {
        c = 0x50 + n;
        if (c == 0x58) {
            Pending = (Pending + 240) % 255;
            return false;
        }
        if (c == 0x59) {
            FPressed = true;
            return false;
        }
        if (FPressed) {
            FPressed = false;
            c = 0x40 + n;
        }
    } else {
        return false;
    }

    if (c >= 0x40) {
        if (Pending >= 0x50) {
            // К before a control key: the next key names the register of an indirect command.
            c += 0x17;
            Pending = 0x10 + (c & 0x0F);
            return false;
        }
        if (c <= 0x4F) {
            Command = c + 0x17;
            Pending = 0x20;
            return true;
        }
        const int m = c & 0x0F;
        TElektronikaProcessor& processor = *FMachine.Processor;
        switch (m) {
        case 1:
        case 3:
            Pending = (c == B334Call && FMachine.Mode() == ModeCalculation) ? 0 : 0x20;
            Command = c;
            return true;
        case 4:
        case 6:
            Pending = 0x10 + m;
            return false;
        case 5:
            processor.SetIP(processor.IP + 1);
            return false;
        case 7:
            processor.SetIP(processor.IP - 1);
            return false;
        default:
            Pending = 0;
            Command = c;
            return true;
        }
    }

    if (Pending > 0x20) {
        // К before a digit or operation key: the К commands of one step.
        if (c >= 0x10)
            c += 0x16;
        else if ((c & 0x0F) >= 3)
            c += 0x2D;
        else
            c += 0x54;
        Pending = 0;
        Command = c;
        return true;
    }
    if (Pending == 0x20) {
        Pending = 0x10 + (c & 0x0F);
        return false;
    }
    if (Pending >= 0x10 && Pending <= 0x1F) {
        Command = (Pending & 0x0F) * 16 + (c & 0x0F);
        Pending = 0;
        return true;
    }
    Command = c;
    return true;
}

} // namespace qv
