#include "windows/gui/ServiceForm.h"

#include "machine/ElektronikaMachine.h"
#include "shell/Simulator.h"
#include "platform/gui/MenuPictures.h"

namespace qv {

namespace {

// The return-stack window keeps Alt+5; the service window takes Alt+3, free among the
// state windows' digits.
constexpr TRowsFormInfo ServiceInfo{"SSovietSpecialFormCaption", "SSovietSpecialMenuItem", ServicePicture,
                                    Qt::ALT | Qt::Key_3};

} // namespace

TSovietSpecialForm::TSovietSpecialForm(TSimulator& Simulator) : TMachineRowsForm(Simulator, ServiceInfo) {}

bool TSovietSpecialForm::IsAvailable(TSimulator& Simulator)
{
    return dynamic_cast<TElektronikaMachine*>(Simulator.Machine()) != nullptr;
}

} // namespace qv
