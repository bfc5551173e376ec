#pragma once

#include "machine/Devices.h"

#include <cstdint>
#include <span>

// The changes the program editor makes to the program memory: one byte per program step,
// the cursor being the index of the step the editor's list has its focus on. A cursor
// outside 0..Size-1 changes nothing.

namespace qv {

// Stores Code from Cursor on, one byte per step, the cursor moving one step down after
// each byte as the Down key moves it: once on the last step it stays there, so the bytes
// left overwrite the last step one after another. Returns the cursor after the last
// byte (Cursor itself for an empty Code).
int StoreSteps(TMemory& Memory, int Cursor, std::span<const std::uint8_t> Code);

// Moves the steps from Cursor to the one before last one place towards the end (the last
// step is lost) and stores 0 at Cursor.
void InsertStep(TMemory& Memory, int Cursor);

// Moves the steps after Cursor one place towards the start and stores 0 in the last step.
void DeleteStep(TMemory& Memory, int Cursor);

// Swaps the step at Cursor with the one before it (MoveStepUp) or after it
// (MoveStepDown). False, with nothing changed, at the first step and the last step
// respectively.
bool MoveStepUp(TMemory& Memory, int Cursor);
bool MoveStepDown(TMemory& Memory, int Cursor);

} // namespace qv
