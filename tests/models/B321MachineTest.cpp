#include "models/B321Machine.h"

#include "stream/TextStateStream.h"
#include "machine/MachineRegistry.h"
#include "models/ModelClasses.h"
#include "support/B321KeySequence.h"
#include "support/KeySequence.h"

#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <vector>

namespace qv {
namespace {

using test::B321KeyNumbers;
using test::PressKeys;

std::string Press(TB321Machine& Machine, std::string_view Legends)
{
    return PressKeys(Machine, B321KeyNumbers(Legends));
}

// The value names written inside group Group, in order.
std::vector<std::string> NamesInGroup(const std::string& Text, std::string_view Group)
{
    std::istringstream lines(Text);
    std::string line;
    std::vector<std::string> names;
    int depth = -1;
    while (std::getline(lines, line)) {
        const std::size_t start = line.find_first_not_of(' ');
        const std::string_view content = std::string_view(line).substr(start == std::string::npos ? line.size() : start);
        if (content.starts_with("group ")) {
            if (depth >= 0)
                ++depth;
            else if (content.substr(6, Group.size()) == Group)
                depth = 0;
        } else if (content.starts_with("end")) {
            if (depth == 0)
                break;
            if (depth > 0)
                --depth;
        } else if (depth == 0) {
            names.emplace_back(content.substr(0, content.find(" =")));
        }
    }
    return names;
}

TEST(B321Machine, DevicesInTheirOrder)
{
    const auto machine = NewMachine<TB321Machine>();
    const char* const names[] = {"Indicator", "ProgramMemory", "Processor", "Keyboard"};
    ASSERT_EQ(machine->DeviceCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(machine->Devices(i).Name, names[i]);
    EXPECT_EQ(machine->ProgramMemory.Size(), 60);
    EXPECT_EQ(machine->FindDevice<TElektronikaProcessor>(), &machine->B321());
    EXPECT_EQ(machine->ClassName(), "TB321Machine");
    const TB321& cpu = machine->B321();
    EXPECT_EQ(cpu.RegisterCount, 9);
    EXPECT_EQ(cpu.SubDepth, 5);
    EXPECT_EQ(cpu.MantissaDigits, 8);
    EXPECT_EQ(cpu.Angle, AngleRadians);
    EXPECT_EQ(cpu.IndicatorText.View(), " 0.          ");
    for (const int code : {73, 88, 89, 105, 121})
        EXPECT_TRUE(cpu.IsAddressCommand(code)) << code;
    for (const int code : {72, 104, 120, 1})
        EXPECT_FALSE(cpu.IsAddressCommand(code)) << code;

    const TMachineClass* found = nullptr;
    TMachineRegistry registry;
    RegisterModelClasses(registry);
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
    Press(*machine, "Р ШГ← 1 2 Р ШГ→ 7 Р 3 Р . Р");
    EXPECT_EQ(machine->ProgramMemory.GetByte(1), 36);

    machine->Control(B321PowerSwitch, 0);
    EXPECT_FALSE(machine->Indicator.On());
    machine->GetSwitch(0, id, position);
    EXPECT_EQ(position, 0);
    Press(*machine, "7");  // no keys while switched off
    machine->Control(B321PowerSwitch, 1);
    const TB321& cpu = machine->B321();
    EXPECT_EQ(cpu.GetX(), 0);
    EXPECT_EQ(cpu.GetRegister(3), 0);
    EXPECT_EQ(cpu.CS[0], TBDR{});
    EXPECT_EQ(cpu.IP, 0);
    EXPECT_EQ(machine->ProgramMemory.GetByte(1), 0);
    EXPECT_TRUE(machine->Keyboard().R);  // the prefix flags survive
    EXPECT_EQ(Press(*machine, "Р 7"), " 7,         ");  // R R: nothing; then 7
}

TEST(B321Machine, StateKeysInTheirOrderAndBack)
{
    const auto machine = NewMachine<TB321Machine>();
    machine->SetActive(true);
    Press(*machine, "Р ШГ← F 3 1 − Р ШГ→ 4 Р . 5 Р 2 В↑ 1 . 5 ВП 1 F");
    std::stringstream stream;
    {
        TSimulatorTextWriter writer(stream);
        machine->SaveState(writer);
    }
    const std::string text = stream.str();
    const std::vector<std::string> processorKeys = {
        "Stack", "Sub", "SubIndex", "IP", "Registers", "State", "Indicator", "OldExp", "DigitPos", "PointPos",
        "PointState", "PrvOpCode", "Doubled", "CS0", "CS1", "CS2", "CS3", "CS4", "CS5"};
    EXPECT_EQ(NamesInGroup(text, "Processor"), processorKeys);
    EXPECT_EQ(NamesInGroup(text, "Keyboard"), (std::vector<std::string>{"F", "R", "IP", "P"}));
    EXPECT_NE(text.find("CS0 = 000400000000000000"), std::string::npos) << text;

    const auto loaded = NewMachine<TB321Machine>();
    loaded->SetActive(true);
    TSimulatorGroupTextReader reader(stream);
    loaded->LoadState(reader);
    const TB321& a = machine->B321();
    const TB321& b = loaded->B321();
    EXPECT_EQ(b.Registers, a.Registers);
    EXPECT_EQ(b.CS, a.CS);
    EXPECT_EQ(b.State, B321ExponentEntry);
    EXPECT_EQ(b.IndicatorText.View(), a.IndicatorText.View());
    EXPECT_EQ(b.OldExp, a.OldExp);
    EXPECT_EQ(b.DigitPos, a.DigitPos);
    EXPECT_EQ(b.PointPos, a.PointPos);
    EXPECT_EQ(b.IP, 3);
    EXPECT_TRUE(loaded->Keyboard().F);
    EXPECT_EQ(loaded->ProgramMemory.Data, machine->ProgramMemory.Data);
    // The loaded calculator carries on with the entry: F was pending, so F 2 recalls R2.
    EXPECT_EQ(Press(*loaded, "2"), " 5,         ");
    EXPECT_EQ(b.GetY(), 15);
}

TEST(B321Machine, DamagedStateIsBroughtIntoRange)
{
    std::stringstream stream(
        "group Machine\r\ngroup Processor\r\nDigitPos = 5000\r\nPointPos = -7\r\nIP = 9999\r\n"
        "SubIndex = 77\r\nSub = FFFFFF7F00000000000000000000000000000000\r\nState = 09\r\n"
        "OldExp = 2147483647\r\nPrvOpCode = 55\r\nIndicator = \"x\"\r\n"
        "Registers = FFFFFF7F\r\nCS0 = FF\r\nend\r\nend\r\nMode = 07\r\n");
    const auto machine = NewMachine<TB321Machine>();
    machine->SetActive(true);
    TSimulatorGroupTextReader reader(stream);
    machine->LoadState(reader);
    const TB321& cpu = machine->B321();
    EXPECT_EQ(cpu.DigitPos, 8);
    EXPECT_EQ(cpu.PointPos, 1);
    EXPECT_EQ(cpu.IP, 59);
    EXPECT_EQ(cpu.SubIndex, 5);
    EXPECT_EQ(cpu.GetSub(0), 59);
    EXPECT_EQ(cpu.State, B321ResultShown);
    EXPECT_EQ(cpu.OldExp, 99);
    EXPECT_EQ(cpu.PrvOpCode, 0);
    EXPECT_EQ(cpu.X()[0], 15);
    EXPECT_EQ(cpu.CS[0][BDMantissaSign], 15);
    EXPECT_EQ(machine->Mode(), ModeCalculation);

    // The calculator works on: entry, exponent entry over the short text, returns.
    Press(*machine, "ВП 1 В↑ 1 2 3 ВП 4");
    machine->SetMode(ModeRunning);
    Press(*machine, "7");
    machine->B321().Execute(B321Return);
    Press(*machine, "Р ШГ←");
    EXPECT_EQ(machine->Indicator.Value().size(), 12u);
}

} // namespace
} // namespace qv
