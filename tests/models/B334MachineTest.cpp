/*
 * Checks how a TB334Machine is built, how its power and angle switches answer Control and
 * GetSwitch, and the order in which RegisterModelClasses adds every model class. The switch test
 * shows that keys are ignored while the machine is inactive or powered off, that angle changes
 * take effect at once, and that a position outside the switch leaves the angle unchanged. The
 * registry test also builds a machine through the class it finds.
 */
#include "models/B334Machine.h"

#include "machine/MachineRegistry.h"
#include "models/ModelClasses.h"
#include "support/KeySequence.h"
#include "support/RecordingLog.h"

#include <gtest/gtest.h>
#include <vector>
#include <memory>

namespace qv {
namespace {

using test::B334KeyNumbers;
using test::PressKeys;

TEST(B334Machine, DevicesInTheirOrder)
{
    // Created before the machine, so its recorded lines begin with the construction message
    // checked below.
    test::TRecordingLog log;
    const auto machine = NewMachine<TB334Machine>();
    const char* const names[] = {"Indicator", "ProgramMemory", "Processor", "Keyboard"};
    ASSERT_EQ(machine->DeviceCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(machine->Devices(i).Name, names[i]);
    EXPECT_EQ(machine->ProgramMemory.Size(), 98);
    EXPECT_EQ(machine->FindDevice<TElektronikaProcessor>(), &machine->Cpu());
    EXPECT_EQ(machine->ClassName(), "TB334Machine");
    EXPECT_EQ(log.Lines.front(), "TMachine.Create TB334Machine");
    EXPECT_EQ(machine->Cpu().Angle, AngleRadians);
    EXPECT_EQ(machine->Cpu().RegisterCount, 14);
}

TEST(B334Machine, SwitchesWorkWhilePausedKeysDoNot)
{
    const auto machine = NewMachine<TB334Machine>();
    int id = -1;
    int position = -1;
    EXPECT_EQ(machine->SwitchCount(), 2);
    machine->GetSwitch(0, id, position);
    EXPECT_EQ(id, 30);
    EXPECT_EQ(position, 1);

    // Position 1 of the angle switch selects degrees, and GetSwitch on switch 1 then reads back
    // position 1.
    machine->Control(B334AngleSwitch, 1);
    EXPECT_EQ(machine->Cpu().Angle, AngleDegrees);
    machine->GetSwitch(1, id, position);
    EXPECT_EQ(id, 31);
    EXPECT_EQ(position, 1);
    machine->Control(B334AngleSwitch, 5);  // no such position
    // The angle stays in degrees, so the unknown position is ignored.
    EXPECT_EQ(machine->Cpu().Angle, AngleDegrees);
    // Set on the processor directly; resetting position to -1 first lets the check below show that
    // GetSwitch leaves it unwritten.
    machine->Cpu().Angle = AngleGrads;
    position = -1;
    machine->GetSwitch(1, id, position);
    EXPECT_EQ(position, -1);  // grads have no switch position

    EXPECT_EQ(PressKeys(*machine, B334KeyNumbers("5")), " 0.          ");  // inactive
    machine->SetActive(true);
    EXPECT_EQ(PressKeys(*machine, B334KeyNumbers("5")), " 5.          ");

    // Power off keeps keys out; power on resets the calculator.
    machine->Control(B334PowerSwitch, 0);
    EXPECT_FALSE(machine->Indicator.On());
    // Pressed while the power is off, the 7 must not reach X.
    PressKeys(*machine, B334KeyNumbers("7"));
    EXPECT_EQ(machine->Cpu().GetX(), 0);
    machine->GetSwitch(0, id, position);
    EXPECT_EQ(position, 0);
    // Power-on resets the calculator, but the machine stays active, so the next 7 reaches the
    // display without another SetActive.
    machine->Control(B334PowerSwitch, 1);
    EXPECT_EQ(PressKeys(*machine, B334KeyNumbers("7")), " 7.          ");
}

TEST(ModelClasses, RegisteredInTheCatalogueOrder)
{
    // All twelve class names, in the exact order Classes() must return them.
    const std::vector<std::string_view> order = {"TB321Machine", "TB318AMachine", "TB337Machine", "TB334Machine",
                                      "TMK61Machine", "TMK52Machine", "TMK33Machine", "TS333Machine",
                                      "TMK60Machine", "TB319MMachine", "TMK56Machine", "TMK54Machine"};
    TMachineRegistry registry;
    RegisterModelClasses(registry);
    std::vector<std::string_view> registered;
    for (const TMachineClass* machineClass : registry.Classes())
        registered.push_back(machineClass->Name);
    EXPECT_EQ(registered, order);
    const TMachineClass* found = registry.Find("tb334machine");
    ASSERT_NE(found, nullptr);
    // Create with an empty argument yields a machine whose ClassName matches the class that was
    // found.
    EXPECT_EQ(found->Create({})->ClassName(), "TB334Machine");
}

} // namespace
} // namespace qv
