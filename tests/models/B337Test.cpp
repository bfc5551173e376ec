/*
 * Checks that a TB337Machine starts with switch 0 in position 1, that its power switch turns the
 * indicator off and on, and that overflow and 1/x of zero lead the display with П.
 */
#include "models/B337Machine.h"

#include "machine/MachineRegistry.h"
#include "models/B318AKeys.h"
#include "support/KeySequence.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using test::TypeKeys;

TEST(B337Machine, PowerOnInPositionOneAndPeAsTheMark)
{
    const auto machine = NewMachine<TB337Machine>();
    machine->SetActive(true);
    EXPECT_EQ(machine->ClassName(), "TB337Machine");
    int id = -1;
    int position = -1;
    // GetSwitch writes through the references; starting at -1 makes a call that never writes
    // position fail the check.
    machine->GetSwitch(0, id, position);
    EXPECT_EQ(position, 1);
    machine->Control(B318APowerSwitch, 0);
    EXPECT_FALSE(machine->Indicator.On());
    machine->Control(B318APowerSwitch, 1);
    EXPECT_TRUE(machine->Indicator.On());
    // 99999999 + 1 needs a ninth digit, so the mark appears beside 1.
    EXPECT_EQ(TypeKeys(*machine, B318AFace, "9 9 9 9 9 9 9 9 + 1 ="), "П        1.");
    EXPECT_EQ(machine->Indicator.Value()[0], static_cast<char>(207));
    machine->Reset();
    EXPECT_EQ(TypeKeys(*machine, B318AFace, "0 F 1/x"), "П        0.");
    machine->Reset();
    // Reset clears the mark, so a plain sum shows none.
    EXPECT_EQ(TypeKeys(*machine, B318AFace, "2 + 3 ="), "        5.");
}

} // namespace
} // namespace qv
