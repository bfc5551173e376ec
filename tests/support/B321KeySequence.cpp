/*
 * Maps B3-21 key legends to key numbers through the shared KeyNumbers lookup on B321Face.
 */
#include "support/B321KeySequence.h"

#include "models/B321Keys.h"
#include "support/KeySequence.h"

namespace qv::test {

std::string B321KeyNumbers(std::string_view Legends)
{
    return KeyNumbers(B321Face, Legends);
}

} // namespace qv::test
