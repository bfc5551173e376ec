// Every shipped model built from its configuration file as the application builds it,
// with every key of its face pressed once.

#include "machine/Devices.h"
#include "machine/ElektronikaMachine.h"
#include "models/ModelClasses.h"
#include "platform/Timer.h"
#include "shell/Simulator.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(CalculatorModels, EveryConfigurationBuildsItsMachineAndTakesEveryKey)
{
    // The static lambda registers the model classes once per process, so repeated runs of this
    // test do not register them again.
    static const bool registered = [] {
        RegisterModelClasses();
        return true;
    }();
    (void)registered;
    test::TManualClock clock;
    // The manual clock keeps time still; machine timers advance only when the loop below fires
    // them.
    TSimulator simulator{std::filesystem::path(QV_TEST_DIST_DIR), {.Clock = &clock}};
    ASSERT_EQ(simulator.Machines().Count(), 12);

    for (int index = 0; index < simulator.Machines().Count(); ++index) {
        const TMachineInfo& info = simulator.Machines().Items(index);
        SCOPED_TRACE(info.MachineFile);
        // Selecting an index builds that catalogue entry's machine from its configuration.
        simulator.SetMachineIndex(index);
        TMachine* machine = simulator.Machine();
        ASSERT_NE(machine, nullptr);
        EXPECT_EQ(machine->ClassName(), info.MachineClass);
        machine->SetActive(true);

        const T_Controls& controls = simulator.Document().Config.Controls;
        // The face puts every switch into its configured position, as building it does.
        for (const T_Control& control : controls)
            if (control.Control.starts_with("TRACKBAR"))
                machine->Control(std::stoi(control.Name), control.Position);
        const TIndicator* indicator = machine->FindDevice<TIndicator>();
        ASSERT_NE(indicator, nullptr);
        EXPECT_TRUE(indicator->On()) << "the power switch starts on";

        int buttons = 0;
        for (const T_Control& control : controls) {
            if (!control.Control.starts_with("BUTTON"))
                continue;
            ++buttons;
            // A key press goes through control id 0, with the key number as its value.
            machine->Control(0, std::stoi(control.Name));
            if (auto* programmable = dynamic_cast<TElektronikaProgrammableMachine*>(machine)) {
                // The cast relies on the manual clock giving the machine a manual timer; up to 20
                // firings let a key's work run, stopping early once Fire returns false.
                auto& timer = static_cast<TManualTimer&>(programmable->Timer());
                for (int tick = 0; tick < 20 && timer.Fire(); ++tick)
                    ;
            }
            machine->UpdateIndicator();
        }
        EXPECT_GE(buttons, 20);
        // After every key has been pressed the display still shows something.
        EXPECT_FALSE(indicator->Value().empty());
    }
}

} // namespace
} // namespace qv
