/*
 * Declares the scientific models' state fields in a fixed order: the constant-operation flag, then
 * the angle switch clamped to 0..1.
 */
#include "models/ScientificScheme.h"

namespace qv {

void TScientificScheme::DeclareModelState(TStateFields& Fields)
{
    Fields.Boolean("ConstantOperation", ConstantOperation);
    Fields.Byte("Angle", AngleSwitch, Clamped(0, 1));
}

} // namespace qv
