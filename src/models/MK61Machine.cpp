#include "models/MK61Machine.h"

namespace qv {

TMK61Machine::TMK61Machine()
{
    ProgramMemory.SetSize(MK61ProgramSize);
    ReplaceProcessor<TMK61>();
}

} // namespace qv
