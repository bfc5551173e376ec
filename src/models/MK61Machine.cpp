/*
 * Builds the MK-61 on the B3-34 machine with 105 steps and its own processor.
 */
#include "models/MK61Machine.h"

namespace qv {

TMK61Machine::TMK61Machine(const TMachineContext& Context) : TB334Machine(Context)
{
    ProgramMemory.SetSize(MK61ProgramSize);
    ReplaceProcessor<TMK61>();
}

} // namespace qv
