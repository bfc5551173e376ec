#pragma once

#include "windows/StateRows.h"
#include "forms/gui/MachineRowsForm.h"

// The register and stack windows: the operand stack, the registers, the return stack and
// the B3-21's cyclic stack of the current machine, one edit box per row (StateRows), each
// captioned with the register word and the row's name.

namespace qv {

// The rows of a state window as the window shows them: the register word and the name as
// caption, a fixed-pitch edit (the sole register of the B3-18A family in the ordinary
// font), the row's text as value.
TParameterRows StateParameterRows(const TStateRows& Rows);

// The operand stack: offered when the machine has an Elektronika processor. Alt+1.
class TStackForm : public TMachineRowsForm {
    Q_OBJECT
public:
    explicit TStackForm(TSimulator& Simulator);
    static bool IsAvailable(TSimulator& Simulator);

protected:
    TParameterRows MakeRows(TMachine& Machine) const override;
};

// The registers: offered when the machine has an Elektronika processor. Alt+2.
class TRegistersForm : public TMachineRowsForm {
    Q_OBJECT
public:
    explicit TRegistersForm(TSimulator& Simulator);
    static bool IsAvailable(TSimulator& Simulator);

protected:
    TParameterRows MakeRows(TMachine& Machine) const override;
};

// The return stack: offered when the machine is a programmable Elektronika machine with an
// Elektronika processor. Alt+5.
class TSubStackForm : public TMachineRowsForm {
    Q_OBJECT
public:
    explicit TSubStackForm(TSimulator& Simulator);
    static bool IsAvailable(TSimulator& Simulator);

protected:
    TParameterRows MakeRows(TMachine& Machine) const override;
};

// The cyclic stack of the B3-21 with the X register: offered when the machine has a B3-21
// processor. Alt+4.
class TB321CycledStackForm : public TMachineRowsForm {
    Q_OBJECT
public:
    explicit TB321CycledStackForm(TSimulator& Simulator);
    static bool IsAvailable(TSimulator& Simulator);

protected:
    TParameterRows MakeRows(TMachine& Machine) const override;
};

} // namespace qv
