/*
 * Checks how a TB321Machine is built and how its single power switch behaves. The first test fixes
 * the device order, program size, processor constants and which operation codes take an address,
 * then finds the class in a registry. The second shows that keys are ignored until SetActive and
 * while power is off, and that power-on clears both calculator and program state.
 */
#include "models/B321Machine.h"

#include "machine/MachineRegistry.h"
#include "models/ModelClasses.h"
#include "support/B321KeySequence.h"
#include "support/KeySequence.h"

#include <gtest/gtest.h>
#include <memory>

namespace qv {
namespace {

using test::B321KeyNumbers;
using test::PressKeys;

// Converts the space-separated key legends to key numbers and returns the result of PressKeys,
// which the tests compare with the indicator text.
std::string Press(TB321Machine& Machine, std::string_view Legends)
{
    return PressKeys(Machine, B321KeyNumbers(Legends));
}

TEST(B321Machine, DevicesInTheirOrder)
{
    const auto machine = NewMachine<TB321Machine>();
    const char* const names[] = {"Indicator", "ProgramMemory", "Processor", "Keyboard"};
    ASSERT_EQ(machine->DeviceCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(machine->Devices(i).Name, names[i]);
    EXPECT_EQ(machine->ProgramMemory.Size(), 60);
    EXPECT_EQ(machine->FindDevice<TElektronikaProcessor>(), &machine->Cpu());
    EXPECT_EQ(machine->ClassName(), "TB321Machine");
    const TB321& cpu = machine->Cpu();
    EXPECT_EQ(cpu.RegisterCount, 9);
    EXPECT_EQ(cpu.SubDepth, 5);
    EXPECT_EQ(cpu.MantissaDigits, 8);
    EXPECT_EQ(cpu.Angle, AngleRadians);
    EXPECT_EQ(cpu.IndicatorText.View(), " 0.          ");
    // IsAddressCommand must hold for each code in this list and fail for each in the next;
    // streaming the code names the case that failed.
    for (const int code : {73, 88, 89, 105, 121})
        EXPECT_TRUE(cpu.IsAddressCommand(code)) << code;
    for (const int code : {72, 104, 120, 1})
        EXPECT_FALSE(cpu.IsAddressCommand(code)) << code;

    const TMachineClass* found = nullptr;
    TMachineRegistry registry;
    RegisterModelClasses(registry);
    // The lowercase name still finds the class whose ClassName is TB321Machine, and that class
    // must also be the first one the registry holds.
    found = registry.Find("tb321machine");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(registry.Classes().front(), found);
}

TEST(B321Machine, PowerSwitchResetsEverything)
{
    const auto machine = NewMachine<TB321Machine>();
    int id = -1;
    int position = -1;
    EXPECT_EQ(machine->SwitchCount(), 1);
    machine->GetSwitch(0, id, position);
    EXPECT_EQ(id, 29);
    EXPECT_EQ(position, 1);

    EXPECT_EQ(Press(*machine, "5"), " 0,         ");  // inactive
    machine->SetActive(true);
    // Programs two steps, then in calculation mode stores 7 in register 3, turns the cyclic stack
    // and leaves the R prefix pending. This gives the power cycle below memory, register, stack
    // and keyboard state to act on.
    Press(*machine, "Р ШГ← 1 2 Р ШГ→ 7 Р 3 Р . Р");
    EXPECT_EQ(machine->ProgramMemory.GetByte(1), 36);

    // Position 0 switches power off: the indicator goes dark and GetSwitch reads the new position
    // back.
    machine->Control(B321PowerSwitch, 0);
    EXPECT_FALSE(machine->Indicator.On());
    machine->GetSwitch(0, id, position);
    EXPECT_EQ(position, 0);
    Press(*machine, "7");  // no keys while switched off
    machine->Control(B321PowerSwitch, 1);
    const TB321& cpu = machine->Cpu();
    EXPECT_EQ(cpu.GetX(), 0);
    EXPECT_EQ(cpu.GetRegister(3), 0);
    EXPECT_EQ(cpu.CS[0], TBDR{});
    EXPECT_EQ(cpu.IP, 0);
    EXPECT_EQ(machine->ProgramMemory.GetByte(1), 0);
    EXPECT_TRUE(machine->Keyboard().R);  // the prefix flags survive
    EXPECT_EQ(Press(*machine, "Р 7"), " 7,         ");  // R R: nothing; then 7
}

} // namespace
} // namespace qv
