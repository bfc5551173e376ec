#pragma once

#include "windows/ServiceRows.h"
#include "forms/gui/MachineRowsForm.h"

// The service window: the machine settings that are not registers (ServiceRows). It is
// the one place where the run speed is chosen.

namespace qv {

// Offered for every Elektronika machine. Alt+3. After a change the face's switches show
// the machine's positions again (the application's UpdateAll reaches the main window's
// SyncSwitches), so an angle unit or an MK-52 switch set here is seen on the face.
class TSovietSpecialForm : public TMachineRowsForm {
    Q_OBJECT
public:
    explicit TSovietSpecialForm(TSimulator& Simulator);
    static bool IsAvailable(TSimulator& Simulator);

protected:
    TParameterRows MakeRows(TMachine& Machine) const override { return ServiceRows(Machine); }
};

} // namespace qv
