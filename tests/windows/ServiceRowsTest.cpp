/*
 * Checks the service rows built for a machine: each test finds a row by its caption key, changes
 * the machine through the row's Apply and checks the row's Read or the machine's state. The cases
 * cover edits that are taken, brought into range or ignored, the speed row setting the steps per
 * tick and the timer interval, angle rows mapping list indexes to each family's units, and the
 * display and mode rows that only show. A base machine gives no service rows.
 */
#include "windows/ServiceRows.h"

#include "machine/RegisterText.h"
#include "machine/RunControl.h"
#include "models/B318AMachine.h"
#include "models/B334Machine.h"
#include "models/MK52Machine.h"
#include "models/MK61Machine.h"
#include "support/MachineState.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace qv {
namespace {

// The row of a machine's service rows with this caption key.
const TParameterRow& Row(const TParameterRows& Rows, std::string_view Key)
{
    for (const TParameterRow& row : Rows)
        if (row.Caption == "&" + std::string(Key))
            return row;
    // A missing row records a failure without ending the test, and the first row is returned so
    // the caller still gets a reference.
    ADD_FAILURE() << "no row " << Key;
    return Rows.front();
}

// What each edit leaves in the row: values the machine cannot take change nothing; a
// program counter beyond the program takes the last step.
TEST(ServiceRows, EditsTheMachineCanTakeAndNoOthers)
{
    struct TEditCase {
        const char* Key;
        TParameterValue Value;
        TParameterValue Shown;
    };
    // Worked cases against the starting IP of 7 and OldRandom of 5: "500" is brought down to 104,
    // "-3" up to 0, and "12a" or "" leave 7. "12" and "0.5" leave K at 5, and the out-of-range
    // speed 3 leaves the 1 the new machine shows.
    const TEditCase cases[] = {
        {"SSovietPC", std::string("12"), std::string("12")},
        {"SSovietPC", std::string("500"), std::string("104")},  // 105 program steps
        {"SSovietPC", std::string("-3"), std::string("0")},
        {"SSovietPC", std::string("12a"), std::string("7")},
        {"SSovietPC", std::string(""), std::string("7")},
        {"SSovietRegisterK", std::string("2.5"), std::string("2.5")},
        {"SSovietRegisterK", std::string("-9.75"), std::string("-9.75")},
        {"SSovietRegisterK", std::string("0"), std::string("0")},
        {"SSovietRegisterK", std::string("abc"), std::string("5")},
        {"SSovietRegisterK", std::string("1e"), std::string("5")},
        {"SSovietRegisterK", std::string("12"), std::string("5")},  // no generator state
        {"SSovietRegisterK", std::string("0.5"), std::string("5")},
        {"SSovietEEPROMAddress", std::string("1234567"), std::string("1234567")},
        {"SSovietEEPROMAddress", std::string("1e100"), std::string("0")},
        {"SSovietEEPROMAddress", std::string("x"), std::string("0")},
        {"SSovietCalcSpeed", 2, 2},
        {"SSovietCalcSpeed", 3, 1},
        {"SSovietCalcSpeed", -1, 1},
        {"SSovietAngle", 2, 2},  // grads
        {"SSovietAngle", 3, 0},
        {"SSovietDP", 1, 1},
        {"SSovietDP", 2, 0},
        {"SSovietCSL", 2, 2},
        {"SSovietCSL", 3, 0},
        {"SSovietChipExact", 1, 1},
        {"SSovietChipExact", 2, 0},
        {"SSovietChipExact", -1, 0},
    };
    for (const TEditCase& c : cases) {
        // Each case gets a new machine, so one edit cannot carry over into the next case's
        // expected value.
        const auto machine = NewMachine<TMK52Machine>();
        // These known values make an ignored edit visible: it still reads 7 for the program
        // counter or 5 for register K.
        machine->Cpu().SetIP(7);
        machine->Cpu().OldRandom = 5;
        // The rows are built after the state is set. Read reports the machine's current value, not
        // a copy taken when the row was built.
        const TParameterRows rows = ServiceRows(*machine);
        const TParameterRow& row = Row(rows, c.Key);
        row.Apply(c.Value);
        EXPECT_EQ(row.Read(), c.Shown) << c.Key << " " << testing::PrintToString(c.Value);
    }
}

// Applying a speed index must set the machine's speed and also take the steps per tick, and for
// SpeedTrue the timer interval, from the CalcSpeeds table.
TEST(ServiceRows, SpeedSetsTheStepsPerTick)
{
    const auto machine = NewMachine<TB334Machine>();
    const TParameterRows rows = ServiceRows(*machine);
    Row(rows, "SSovietCalcSpeed").Apply(SpeedMaximum);
    EXPECT_EQ(machine->CalcSpeed(), SpeedMaximum);
    EXPECT_EQ(machine->StepsPerTick(), CalcSpeeds[SpeedMaximum].StepsPerTick);
    Row(rows, "SSovietCalcSpeed").Apply(SpeedTrue);
    EXPECT_EQ(machine->StepsPerTick(), CalcSpeeds[SpeedTrue].StepsPerTick);
    EXPECT_EQ(machine->Timer().Interval(), CalcSpeeds[SpeedTrue].Interval);
}

// The B3-34 family lists radians, degrees, grads; the B3-18A family degrees, radians.
TEST(ServiceRows, AngleUnitsInTheOrderOfTheirLists)
{
    const auto b334 = NewMachine<TB334Machine>();
    const TParameterRows b334Rows = ServiceRows(*b334);
    const TParameterRow& unit = Row(b334Rows, "SSovietAngle");
    EXPECT_EQ(unit.Items, (std::vector<std::string>{"SRadians", "SDegrees", "SGrads"}));
    const struct {
        int Index;
        int Angle;
    } units[] = {{0, AngleRadians}, {1, AngleDegrees}, {2, AngleGrads}};
    // Index 0, 1 and 2 must set AngleRadians, AngleDegrees and AngleGrads. Read gives back the
    // list index, not the unit constant.
    for (const auto& u : units) {
        unit.Apply(u.Index);
        EXPECT_EQ(b334->Cpu().Angle, u.Angle);
        EXPECT_EQ(unit.Read(), TParameterValue(u.Index));
    }

    const auto b318a = NewMachine<TB318AMachine>();
    const TParameterRows b318aRows = ServiceRows(*b318a);
    const TParameterRow& position = Row(b318aRows, "SSovietAngle");
    EXPECT_EQ(position.Items, (std::vector<std::string>{"SDegrees", "SRadians"}));
    // Index 2 is beyond the two-item list, so it leaves AngleSwitch at the 0 set by index 0.
    position.Apply(0);
    EXPECT_EQ(b318a->Cpu().AngleSwitch, 0);
    position.Apply(2);
    EXPECT_EQ(b318a->Cpu().AngleSwitch, 0);
}

// The display and mode rows are read-only and have an empty Apply. The mode row reports a mode set
// after the rows were built.
TEST(ServiceRows, DisplayAndModeOnlyShow)
{
    const auto machine = NewMachine<TMK61Machine>();
    // The machine is made active so that the display row shows a zero with its decimal point.
    machine->SetActive(true);
    const TParameterRows rows = ServiceRows(*machine);
    const TParameterRow& display = Row(rows, "SSovietIndicatorRegister");
    EXPECT_TRUE(display.ReadOnly);
    EXPECT_FALSE(display.Apply);
    EXPECT_EQ(display.Read(), TParameterValue(std::string(" 0.          ")));
    const TParameterRow& mode = Row(rows, "SSovietMode");
    EXPECT_TRUE(mode.ReadOnly);
    machine->SetMode(ModeProgramming);
    EXPECT_EQ(mode.Read(), TParameterValue(ModeProgramming));
    TMachine plain({});
    EXPECT_TRUE(ServiceRows(plain).empty());
}

} // namespace
} // namespace qv
