/*
 * Checks that the MK-54 and MK-56 are B3-34-type machines registered under their own class names.
 * Each has four devices, 98 program steps, 14 registers and two switches, and each treats the
 * MK-61's extra К codes as errors. A table test then drives the angle switch of all five models
 * and reads back both the processor's unit and the position GetSwitch reports. The last test shows
 * that position 0 means degrees on the MK-56 but radians on the MK-54.
 */
#include "models/MK5456Machine.h"

#include "machine/MachineRegistry.h"
#include "models/MK52Machine.h"
#include "models/MK61Machine.h"
#include "models/ModelClasses.h"
#include "support/KeySequence.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string_view>
#include <vector>

namespace qv {
namespace {

using test::B334KeyNumbers;
using test::PressKeys;

TEST(MK5456Machine, B334MachinesUnderTheirOwnNames)
{
    // makers and names are paired by index.
    const std::function<std::unique_ptr<TElektronikaProgrammableMachine>()> makers[] = {
        [] { return NewMachine<TMK54Machine>(); },
        [] { return NewMachine<TMK56Machine>(); },
    };
    const std::string_view names[] = {"TMK54Machine", "TMK56Machine"};
    TMachineRegistry registry;
    RegisterModelClasses(registry);
    for (std::size_t i = 0; i < 2; ++i) {
        const auto machine = makers[i]();
        EXPECT_EQ(machine->ClassName(), names[i]);
        ASSERT_EQ(machine->DeviceCount(), 4);
        EXPECT_EQ(machine->Devices(2).Name, "Processor");
        EXPECT_EQ(machine->Devices(3).Name, "Keyboard");
        EXPECT_EQ(machine->ProgramMemory.Size(), 98);
        EXPECT_EQ(machine->Processor->RegisterCount, 14);
        EXPECT_EQ(machine->SwitchCount(), 2);
        // The B3-34 processor: the MK-61's extra codes are errors.
        machine->SetActive(true);
        // On the MK-61 these keys give an absolute value. Here the К code is an error, and the
        // error text is shown.
        EXPECT_EQ(PressKeys(*machine, B334KeyNumbers("5 /-/ К 4")), " EГГ0Г      ") << names[i];
        const TMachineClass* found = registry.Find(names[i]);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->Create({})->ClassName(), names[i]);
    }
}

// The angle switch of every model of the family: the unit each position selects and the
// position GetSwitch reports for it.
TEST(MK5456Machine, AngleSwitchPositionsOfEachModel)
{
    struct Case {
        const char* Model;
        std::function<std::unique_ptr<TElektronikaProgrammableMachine>()> Make;
        int SwitchId;
        std::vector<int> Units;  // by position
    };
    // Units is indexed by switch position: the B3-34 has only two positions, and the MK-56 order
    // begins with degrees.
    const Case cases[] = {
        {"B3-34", [] { return NewMachine<TB334Machine>(); }, B334AngleSwitch, {AngleRadians, AngleDegrees}},
        {"MK-54", [] { return NewMachine<TMK54Machine>(); }, B334AngleSwitch, {AngleRadians, AngleGrads, AngleDegrees}},
        {"MK-56", [] { return NewMachine<TMK56Machine>(); }, B334AngleSwitch, {AngleDegrees, AngleRadians, AngleGrads}},
        {"MK-61", [] { return NewMachine<TMK61Machine>(); }, B334AngleSwitch, {AngleRadians, AngleGrads, AngleDegrees}},
        {"MK-52", [] { return NewMachine<TMK52Machine>(); }, MK52AngleSwitch, {AngleRadians, AngleGrads, AngleDegrees}},
    };
    for (const auto& c : cases) {
        const auto machine = c.Make();
        for (int position = 0; position < static_cast<int>(c.Units.size()); ++position) {
            machine->Control(c.SwitchId, position);
            EXPECT_EQ(machine->Processor->Angle, c.Units[static_cast<std::size_t>(position)]) << c.Model << " " << position;
            int id = -1;
            int reported = -1;
            // Slot 1 is the angle switch in every model listed.
            machine->GetSwitch(1, id, reported);
            EXPECT_EQ(id, c.SwitchId) << c.Model;
            EXPECT_EQ(reported, position) << c.Model;
        }
        // A position one past the last, and -1, are both ignored and leave the unit unchanged.
        const int last = machine->Processor->Angle;
        machine->Control(c.SwitchId, static_cast<int>(c.Units.size()));  // no such position
        machine->Control(c.SwitchId, -1);
        EXPECT_EQ(machine->Processor->Angle, last) << c.Model;
    }
}

TEST(MK5456Machine, PositionZeroIsDegreesOnTheMK56AndRadiansOnTheMK54)
{
    const auto mk54 = NewMachine<TMK54Machine>();
    const auto mk56 = NewMachine<TMK56Machine>();
    for (TMachine* machine : {static_cast<TMachine*>(mk54.get()), static_cast<TMachine*>(mk56.get())}) {
        machine->SetActive(true);
        machine->Control(B334AngleSwitch, 0);
    }
    // sin 90 gives exactly 1 only in degrees, which confirms that MK-56 position 0 is degrees.
    EXPECT_EQ(PressKeys(*mk56, B334KeyNumbers("9 0 F 7")), " 1.          ");  // sin 90°
    EXPECT_EQ(mk54->Cpu().Angle, AngleRadians);
    const auto b334 = NewMachine<TB334Machine>();  // radians after a reset
    b334->SetActive(true);
    // A fresh B3-34 works in radians, so equal displays show the MK-54 also computes in radians.
    EXPECT_EQ(PressKeys(*mk54, B334KeyNumbers("9 0 F 7")), PressKeys(*b334, B334KeyNumbers("9 0 F 7")));
}

} // namespace
} // namespace qv
