/*
 * Keeps the process-wide host pointer and falls back to a do-nothing default when no host or
 * nullptr is set.
 */
#include "machine/MachineHost.h"

namespace qv {

namespace {

IMachineHost DefaultHost;
IMachineHost* CurrentHost = &DefaultHost;

} // namespace

IMachineHost& MachineHost()
{
    return *CurrentHost;
}

void SetMachineHost(IMachineHost* NewHost)
{
    CurrentHost = NewHost ? NewHost : &DefaultHost;
}

} // namespace qv
