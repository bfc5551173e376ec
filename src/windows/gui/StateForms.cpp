/*
 * Converts processor state rows into editable parameter rows and defines four windows, each
 * showing one set of them and offering its own availability test. Each window passes its caption,
 * menu item, picture and Alt shortcut to TMachineRowsForm and builds its rows through
 * StateParameterRows from the machine it is given.
 */
#include "windows/gui/StateForms.h"

#include "machine/ElektronikaMachine.h"
#include "shell/Simulator.h"
#include "platform/gui/MenuPictures.h"

#include <string>
#include <variant>

namespace qv {

namespace {

// These windows take Alt+1, 2, 4 and 5; Alt+3 is left for the service window.
constexpr TRowsFormInfo StackInfo{"SStackFormCaption", "SStackItem", StackPicture, Qt::ALT | Qt::Key_1};
constexpr TRowsFormInfo RegistersInfo{"SRegistersFormCaption", "SRegistersItem", RegistersPicture,
                                      Qt::ALT | Qt::Key_2};
constexpr TRowsFormInfo SubStackInfo{"SSubStackFormCaption", "SSubStackItem", SubStackPicture, Qt::ALT | Qt::Key_5};
constexpr TRowsFormInfo CycledStackInfo{"SB321CycledStackFormCaption", "SB321CycledStackItem", CycledStackPicture,
                                        Qt::ALT | Qt::Key_4};

bool HasProcessor(TSimulator& Simulator)
{
    const TMachine* machine = Simulator.Machine();
    // A missing machine yields false before any device lookup.
    return machine && machine->FindDevice<TElektronikaProcessor>();
}

} // namespace

TParameterRows StateParameterRows(const TStateRows& Rows)
{
    TParameterRows rows;
    for (const TStateRow& state : Rows) {
        TParameterRow row;
        row.Caption = StateRowCaption(state);
        // Every row uses the fixed-pitch font except the sole register.
        row.FixedPitch = !state.SoleRegister;
        // The state row's function is captured by value, so the parameter row stays usable after
        // Rows is gone.
        row.Read = [Read = state.Read]() -> TParameterValue { return Read(); };
        // Only text values reach Apply; any other kind of value is dropped without effect.
        row.Apply = [Apply = state.Apply](const TParameterValue& Value) {
            if (const auto* text = std::get_if<std::string>(&Value))
                Apply(*text);
        };
        row.Accepts = state.Accepts;
        rows.push_back(std::move(row));
    }
    return rows;
}

TStackForm::TStackForm(TSimulator& Simulator) : TMachineRowsForm(Simulator, StackInfo) {}

bool TStackForm::IsAvailable(TSimulator& Simulator)
{
    return HasProcessor(Simulator);
}

TParameterRows TStackForm::MakeRows(TMachine& Machine) const
{
    return StateParameterRows(StackRows(Machine));
}

TRegistersForm::TRegistersForm(TSimulator& Simulator) : TMachineRowsForm(Simulator, RegistersInfo) {}

bool TRegistersForm::IsAvailable(TSimulator& Simulator)
{
    return HasProcessor(Simulator);
}

TParameterRows TRegistersForm::MakeRows(TMachine& Machine) const
{
    return StateParameterRows(RegisterRows(Machine));
}

TSubStackForm::TSubStackForm(TSimulator& Simulator) : TMachineRowsForm(Simulator, SubStackInfo) {}

bool TSubStackForm::IsAvailable(TSimulator& Simulator)
{
    // Both conditions are required: an Elektronika processor and a programmable machine.
    return HasProcessor(Simulator) && dynamic_cast<TElektronikaProgrammableMachine*>(Simulator.Machine());
}

TParameterRows TSubStackForm::MakeRows(TMachine& Machine) const
{
    return StateParameterRows(ReturnStackRows(Machine));
}

TB321CycledStackForm::TB321CycledStackForm(TSimulator& Simulator) : TMachineRowsForm(Simulator, CycledStackInfo) {}

bool TB321CycledStackForm::IsAvailable(TSimulator& Simulator)
{
    const TMachine* machine = Simulator.Machine();
    // Availability depends on whether the machine yields any cyclic stack rows at all.
    return machine && !CycledStackRows(*machine).empty();
}

TParameterRows TB321CycledStackForm::MakeRows(TMachine& Machine) const
{
    return StateParameterRows(CycledStackRows(Machine));
}

} // namespace qv
