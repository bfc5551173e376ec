#include "models/B321.h"

// The program half of the B3-21 processor: the branches completed by their address step,
// calls with the return stack, and returns.

namespace qv {

void TB321::ExecuteBranch(int Code)
{
    FinishEntry();
    const int step = B321StepOfCode(Code);
    switch (PrvOpCode) {
    case B321Jump: SetIP(step); break;
    case 89:
        if (GetX() == 0)
            SetIP(step);
        break;
    case 105:
        if (GetX() < 0)
            SetIP(step);
        break;
    case 73:
        if (GetX() >= 0)
            SetIP(step);
        break;
    case 121:
        if (GetX() != 0)
            SetIP(step);
        break;
    case B321Call:
        if (SubIndex < 0 || SubIndex >= SubDepth) {
            // All five return addresses are in use: the call fails and the return stack
            // is emptied, as on the B3-34.
            Error();
            SubIndex = 0;
            break;
        }
        Sub[static_cast<std::size_t>(SubIndex)] = IP > ProgramMemory->Size() - 1 ? 0 : IP;
        ++SubIndex;
        SetIP(step);
        break;
    default: break;
    }
    PrvOpCode = 0;
    Doubled = true;
    if (!IsErrorState())
        State = B321ResultShown;
}

void TB321::Return()
{
    if (Mode() == ModeCalculation) {
        SetIP(0);
    } else if (SubIndex > 0 && SubIndex <= SubDepth) {
        --SubIndex;
        SetIP(Sub[static_cast<std::size_t>(SubIndex)] + 1);
    } else {
        SetIP(1);
    }
}

} // namespace qv
