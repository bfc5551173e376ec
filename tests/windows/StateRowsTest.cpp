/*
 * Checks the rows of the state windows built for a machine: the stack, register, return-stack and
 * cycled-stack rows. For each it tests the row names, how Apply turns text into processor state,
 * how Read turns it back, and which texts Accepts lets through. The row lists are checked for
 * every registered model class, and the edits on the MK-61, B3-34, B3-18A and B3-21, each on a new
 * machine.
 */
#include "windows/StateRows.h"

#include "machine/MachineRegistry.h"
#include "machine/RegisterText.h"
#include "models/B318AMachine.h"
#include "models/B321Machine.h"
#include "models/B334Machine.h"
#include "models/MK61Machine.h"
#include "support/MachineState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qv {
namespace {

// Names collects the row names in order, so a whole row list can be compared in one step.
std::vector<std::string> Names(const TStateRows& Rows)
{
    std::vector<std::string> names;
    for (const TStateRow& row : Rows)
        names.push_back(row.Name);
    return names;
}

using TNames = std::vector<std::string>;

// What each registered model's processor shows in the state windows.
TEST(StateRows, EveryModelShowsTheRowsOfItsProcessor)
{
    const TNames b334Stack = {"T", "Z", "Y", "X", "X1"};
    const TNames returns = {"S", "0", "1", "2", "3", "4"};
    // Expected row names for each model. Registers is only a count, and an empty list means the
    // model has no rows of that kind.
    const struct TModelRows {
        std::string_view Model;
        TNames Stack;
        std::size_t Registers;
        TNames ReturnStack;
        TNames CycledStack;
    } rows[] = {
        {"TB321Machine", {"Y", "X"}, 9, returns, {"X", "0", "1", "2", "3", "4", "5"}},
        {"TB318AMachine", {"Y", "X"}, 1, {}, {}},
        {"TB337Machine", {"Y", "X"}, 1, {}, {}},
        {"TB334Machine", b334Stack, 14, returns, {}},
        {"TMK61Machine", b334Stack, 15, returns, {}},
        {"TMK52Machine", b334Stack, 15, returns, {}},
        {"TMK33Machine", {"Y", "X"}, 1, {}, {}},
        {"TS333Machine", {"Y", "X"}, 1, {}, {}},
        {"TMK60Machine", {"Y", "X"}, 1, {}, {}},
        {"TB319MMachine", {}, 1, {}, {}},
        {"TMK56Machine", b334Stack, 14, returns, {}},
        {"TMK54Machine", b334Stack, 14, returns, {}},
    };
    // Every registered model class must have an entry. A class without one fails here and ends the
    // test.
    for (const TMachineClass* machineClass : test::ModelMachineClasses()) {
        SCOPED_TRACE(machineClass->Name);
        const TModelRows* row = test::ModelRow(rows, machineClass->Name);
        ASSERT_NE(row, nullptr) << "no rows for this model";
        const auto machine = machineClass->Create({});
        EXPECT_EQ(Names(StackRows(*machine)), row->Stack);
        EXPECT_EQ(RegisterRows(*machine).size(), row->Registers);
        EXPECT_EQ(Names(ReturnStackRows(*machine)), row->ReturnStack);
        EXPECT_EQ(Names(CycledStackRows(*machine)), row->CycledStack);
    }
    // A base machine created with no settings gives no stack rows.
    EXPECT_TRUE(StackRows(TMachine({})).empty());  // no Elektronika processor
}

TEST(StateRows, RegisterRowsAreNumberedAndLettered)
{
    const auto b334 = NewMachine<TB334Machine>();
    const TStateRows rows = RegisterRows(*b334);
    EXPECT_EQ(Names(rows), (TNames{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "SLetterA", "SLetterB",
                                   "SLetterC", "SLetterD"}));
    // Row 9 is a digit shown as its own name. From row 10 on, the names are the letter keys, which
    // NameIsKey flags.
    EXPECT_FALSE(rows[9].NameIsKey);
    EXPECT_TRUE(rows[10].NameIsKey);
    EXPECT_EQ(RegisterRows(*NewMachine<TMK61Machine>()).size(), 15u);

    const TStateRows b318a = RegisterRows(*NewMachine<TB318AMachine>());
    ASSERT_EQ(b318a.size(), 1u);
    // The B3-18A has one register row, flagged as the only one.
    EXPECT_TRUE(b318a[0].SoleRegister);
    EXPECT_EQ(b318a[0].Name, "SRegisterWord");
}

TEST(StateRows, NumberRowsReadAndTakeTheRegisterText)
{
    const auto machine = NewMachine<TB334Machine>();
    TB334& cpu = machine->Cpu();
    const TStateRows stack = StackRows(*machine);
    // The stack rows run T, Z, Y, X, so index 3 is X.
    const TStateRow& x = stack[3];

    // The text "1e5" is parsed into 100000 and read back in plain form. The text "abc" and the
    // empty text are then ignored.
    x.Apply("1e5");
    EXPECT_EQ(cpu.GetX(), 100000);
    EXPECT_EQ(x.Read(), "100000");
    x.Apply("abc");
    x.Apply("");
    EXPECT_EQ(cpu.GetX(), 100000);

    // The raw form of an error display goes back unchanged.
    TBDR error{};
    ASSERT_TRUE(TextToBD("$ E.\xC3\xC3" "0\xC3      ", error));  // Cyrillic GHE as the display keeps it
    // A record from TextToBD is applied as its BDToText text. It must read back as the same text
    // and be stored as the same record in register 7.
    const TStateRows registers = RegisterRows(*machine);
    const TStateRow& r7 = registers[7];
    r7.Apply(BDToText(error));
    EXPECT_EQ(r7.Read(), BDToText(error));
    EXPECT_EQ(cpu.Registers[7], error);
}

// An index or address outside the machine takes the nearer bound, as in a loaded file;
// a text that is no integer changes nothing.
TEST(StateRows, ReturnStackRowsBringValuesIntoRange)
{
    const auto machine = NewMachine<TMK61Machine>();
    TB334& cpu = machine->Cpu();
    const TStateRows rows = ReturnStackRows(*machine);
    ASSERT_EQ(Names(rows), (TNames{"S", "0", "1", "2", "3", "4"}));

    struct ApplyCase {
        int Row;
        const char* Text;
        const char* Shown;
    };
    // Before each case the index is 1 and every entry is 7. For row 0 (S), "6" is brought down to
    // 5, "-1" up to 0, and "x" or "" leave 1. For the entry rows, 105 becomes 104, and "12a"
    // leaves 7.
    const ApplyCase cases[] = {
        {0, "3", "3"},     {0, "6", "5"},      {0, "-1", "0"},  {0, "x", "1"},          {0, "", "1"},
        {1, "104", "104"}, {1, "105", "104"},  {1, "-7", "0"},  {2, "12a", "7"},        {5, "0", "0"},
        {3, "99999999999", "7"},  // beyond the integers a file holds
    };
    for (const ApplyCase& c : cases) {
        // The state is reset before each case, so every expected value is measured from the same 1
        // and 7s.
        cpu.SubIndex = 1;
        cpu.Sub = {7, 7, 7, 7, 7};
        rows[static_cast<std::size_t>(c.Row)].Apply(c.Text);
        EXPECT_EQ(rows[static_cast<std::size_t>(c.Row)].Read(), c.Shown) << c.Row << " " << c.Text;
    }
    // The B3-18A has no return stack rows.
    EXPECT_TRUE(ReturnStackRows(*NewMachine<TB318AMachine>()).empty());
}

// The B3-18A keeps decimal digits in its numbers: a raw record edited in is brought to
// them as a loaded one is; a number the record cannot hold is refused.
// A row accepts exactly the texts its Apply stores: the windows frame the others in red.
TEST(StateRows, RowsAcceptWhatTheyStore)
{
    const auto machine = NewMachine<TMK61Machine>();
    const TStateRow x = StackRows(*machine)[3];
    const TStateRow index = ReturnStackRows(*machine)[0];
    const struct {
        const TStateRow* Row;
        const char* Text;
        bool Accepted;
    } cases[] = {
        {&x, "1e5", true},   {&x, "-2.5", true},  {&x, "1e", false},    {&x, "1e200", false},
        {&x, "abc", false},  {&x, "", false},     {&index, "3", true},  {&index, "2", true},
        {&index, "1.5", false}, {&index, "x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        // Each case first stores "0" and then applies its text. A refused text must still read
        // "0", and an accepted one must not, so Accepts and Apply have to agree.
        ASSERT_TRUE(c.Row->Accepts);
        EXPECT_EQ(c.Row->Accepts(c.Text), c.Accepted);
        c.Row->Apply("0");
        c.Row->Apply(c.Text);
        if (!c.Accepted) {
            EXPECT_EQ(c.Row->Read(), "0") << "a refused text changes nothing";
        } else {
            EXPECT_NE(c.Row->Read(), "0") << "an accepted text is stored";
        }
    }
}

TEST(StateRows, NumberRowsKeepTheModelsRange)
{
    const auto machine = NewMachine<TB318AMachine>();
    const TStateRows stack = StackRows(*machine);
    // On the B3-18A the stack is Y, X, so index 1 is X.
    const TStateRow& x = stack[1];
    x.Apply("$ E.\xC3\xC3" "0\xC3      ");
    EXPECT_EQ(x.Read(), "-0");  // the letters and the blank sign became decimal
    // Once 12.5 is stored, the texts "1e100" and "1e" are refused and leave it as it is.
    x.Apply("12.5");
    x.Apply("1e100");
    x.Apply("1e");
    EXPECT_EQ(x.Read(), "12.5");
    const TStateRows registers = RegisterRows(*machine);
    // A raw record put into a register reads back as 0.
    registers[0].Apply("$+L.0000000+00");
    EXPECT_EQ(registers[0].Read(), "0");
}

TEST(StateRows, CycledStackRowsOfTheB321)
{
    const auto machine = NewMachine<TB321Machine>();
    const TStateRows rows = CycledStackRows(*machine);
    EXPECT_EQ(Names(rows), (TNames{"X", "0", "1", "2", "3", "4", "5"}));
    // The cycled-stack rows run X, 0..5, so row 3 writes CS[2], which is read back through FromBD.
    rows[3].Apply("2.5");
    EXPECT_EQ(machine->Cpu().FromBD(machine->Cpu().CS[2]), 2.5L);
    EXPECT_TRUE(CycledStackRows(*NewMachine<TB334Machine>()).empty());
}

} // namespace
} // namespace qv
