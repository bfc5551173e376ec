/*
 * Changes the program memory in place, one byte per step, without changing its size: inserting
 * loses the last byte and deleting fills the last step with 0.
 */
#include "windows/ProgramEditing.h"

#include <algorithm>
#include <utility>

namespace qv {

namespace {

bool Within(const TMemory& Memory, int Step)
{
    return Step >= 0 && Step < Memory.Size();
}

} // namespace

int StoreSteps(TMemory& Memory, int Cursor, std::span<const std::uint8_t> Code)
{
    if (!Within(Memory, Cursor))
        return Cursor;
    for (const std::uint8_t code : Code) {
        Memory.SetByte(Cursor, code);
        // Held at the last step: in a memory of 105 steps, three bytes stored at 103 go to 103,
        // 104 and 104, and 104 is returned.
        Cursor = std::min(Cursor + 1, Memory.Size() - 1);
    }
    return Cursor;
}

void InsertStep(TMemory& Memory, int Cursor)
{
    if (!Within(Memory, Cursor))
        return;
    auto at = Memory.Data.begin() + Cursor;
    // Steps Cursor to Size-2 are copied from the back, so no byte is overwritten before it has
    // moved.
    std::move_backward(at, Memory.Data.end() - 1, Memory.Data.end());
    *at = 0;
}

void DeleteStep(TMemory& Memory, int Cursor)
{
    if (!Within(Memory, Cursor))
        return;
    std::move(Memory.Data.begin() + Cursor + 1, Memory.Data.end(), Memory.Data.begin() + Cursor);
    // The last step has nothing after it to move up, so it becomes 0.
    Memory.Data.back() = 0;
}

bool MoveStepUp(TMemory& Memory, int Cursor)
{
    // Step 0 has no step before it.
    if (!Within(Memory, Cursor) || Cursor == 0)
        return false;
    std::swap(Memory.Data[static_cast<std::size_t>(Cursor)], Memory.Data[static_cast<std::size_t>(Cursor - 1)]);
    return true;
}

bool MoveStepDown(TMemory& Memory, int Cursor)
{
    if (!Within(Memory, Cursor) || Cursor == Memory.Size() - 1)
        return false;
    std::swap(Memory.Data[static_cast<std::size_t>(Cursor)], Memory.Data[static_cast<std::size_t>(Cursor + 1)]);
    return true;
}

} // namespace qv
