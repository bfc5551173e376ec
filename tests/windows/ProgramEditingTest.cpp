/*
 * Tests the free functions that edit a program memory in place. InsertStep and DeleteStep shift
 * the steps after the cursor, MoveStepUp and MoveStepDown swap a step with its neighbour, and
 * StoreSteps writes a command's bytes from the cursor onwards. The memory's length stays the same
 * in every case, so a byte shifted past the end is lost.
 */
#include "windows/ProgramEditing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace qv {
namespace {

using TBytes = std::vector<std::uint8_t>;

// A program memory of the given steps.
class TProgram {
public:
    // The steps are copied into the memory's Data, which each edit changes in place.
    explicit TProgram(const TBytes& Steps) : Memory(nullptr, "ProgramMemory") { Memory.Data = Steps; }
    TMemory Memory;
};

TEST(ProgramEditing, InsertDeleteUpAndDownFollowTheEdgeRules)
{
    const auto up = [](TMemory& Memory, int Cursor) { MoveStepUp(Memory, Cursor); };
    const auto down = [](TMemory& Memory, int Cursor) { MoveStepDown(Memory, Cursor); };
    const struct TCase {
        const char* Name;
        std::function<void(TMemory&, int)> Edit;
        int Cursor;
        TBytes After;
    } cases[] = {
        // before: 1 2 3 4
        {"insert in the middle", InsertStep, 1, {1, 0, 2, 3}},
        {"insert at the first row", InsertStep, 0, {0, 1, 2, 3}},
        {"insert at the last row only stores 0 there", InsertStep, 3, {1, 2, 3, 0}},
        {"delete in the middle", DeleteStep, 1, {1, 3, 4, 0}},
        {"delete at the last row only stores 0 there", DeleteStep, 3, {1, 2, 3, 0}},
        {"up", up, 2, {1, 3, 2, 4}},
        {"up at row 0 changes nothing", up, 0, {1, 2, 3, 4}},
        {"down", down, 1, {1, 3, 2, 4}},
        {"down at the last row changes nothing", down, 3, {1, 2, 3, 4}},
        {"a cursor past the end changes nothing", InsertStep, 4, {1, 2, 3, 4}},
    };
    // Each case starts from a fresh copy of 1 2 3 4, so the cases do not affect each other.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TProgram program({1, 2, 3, 4});
        c.Edit(program.Memory, c.Cursor);
        EXPECT_EQ(program.Memory.Data, c.After);
    }
}

TEST(ProgramEditing, UpAndDownSayWhetherTheyMovedTheStep)
{
    TProgram program({1, 2, 3});
    EXPECT_FALSE(MoveStepUp(program.Memory, 0));
    EXPECT_TRUE(MoveStepUp(program.Memory, 2));
    EXPECT_FALSE(MoveStepDown(program.Memory, 2));
    EXPECT_TRUE(MoveStepDown(program.Memory, 0));
}

TEST(ProgramEditing, BytesGoDownTheRowsAndPileUpOnTheLastStep)
{
    const struct TCase {
        int Cursor;
        TBytes Code;
        TBytes After;
        int CursorAfter;
    } cases[] = {
        {1, {0x51, 0x23}, {0, 0x51, 0x23, 0, 0}, 3},
        // Near the end the last step is overwritten by each byte that does not fit.
        {3, {0x51, 0x23, 0x07}, {0, 0, 0, 0x51, 0x07}, 4},
        {4, {0x51, 0x23}, {0, 0, 0, 0, 0x23}, 4},
        {2, {}, {0, 0, 0, 0, 0}, 2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Cursor);
        TProgram program(TBytes(5, 0));
        // For cursor 3 and three bytes in five steps, 0x51 goes to step 3 and 0x23 to step 4. Then
        // 0x07, finding no step left, overwrites step 4, and the returned cursor stays at 4, the
        // last step. An empty code stores nothing and returns the cursor unchanged.
        EXPECT_EQ(StoreSteps(program.Memory, c.Cursor, c.Code), c.CursorAfter);
        EXPECT_EQ(program.Memory.Data, c.After);
    }
}

} // namespace
} // namespace qv
