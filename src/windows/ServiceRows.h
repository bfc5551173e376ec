#pragma once

#include "machine/DeviceModel.h"
#include "windows/ParameterRows.h"

// The rows of the service window: the machine settings that are not registers, as the
// machine and its processor declare them (TElektronikaMachine::DeclareServiceFields):
//   "SSovietIndicatorRegister"  every Elektronika machine: the display text, read-only
//   "SSovietAngle"              the B3-18A family and the B3-34 family: the angle unit
//   "SSovietPC"                 every Elektronika machine: the program counter
//   "SSovietMode"               programmable machines: the mode, read-only
//   "SSovietCalcSpeed"          programmable machines: the run speed
//   "SSovietRegisterK"          the MK-61 and MK-52: the random generator's state
//   "SSovietDP", "SSovietCSL",  the MK-52: its data/program and store switches and its
//   "SSovietEEPROMAddress"      store address
//   "SSovietChipExact"          machines with the chip-exact mode (the B3-34 family): the
//                               written rules (0) or the chips' own answers (1)
// so an MK-52 has 10 rows, an MK-61 7, the other B3-34 family models 6, the B3-21 4, the
// B3-18A and B3-37 3 and the MK-33, S-333, MK-60 and B3-19M 2. Every value a row stores is
// one a loaded file could hold: a text that is no number, a number the register cannot
// hold and an index outside the list change nothing; a program counter beyond the program
// takes its last step (SetIP).

namespace qv {

// The rows in the order above, with language keys as captions ("&" and the key) and as
// the items of the lists; no rows for a machine that is not an Elektronika machine.
// The rows refer to the machine, which must outlive them.
TParameterRows ServiceRows(TMachine& Machine);

} // namespace qv
