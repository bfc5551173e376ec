/*
 * Base machine behaviour: host, clock and random source come from the context with fallbacks, and
 * Reset, SaveState and LoadState walk the owned device list in creation order. Each persistent
 * device is saved in its own group named after it, so loading matches devices by name.
 */
#include "machine/DeviceModel.h"

#include "platform/Log.h"

namespace qv {

IMachineHost& TMachine::Host() const
{
    // Shared by every machine whose context has no host, so Host never yields a null reference.
    static IMachineHost idle;
    return FContext.Host ? *FContext.Host : idle;
}

TRandomSource& TMachine::Random()
{
    if (FContext.Random)
        return *FContext.Random;
    // A source from the context takes precedence; otherwise one is made on first use and reused
    // for the machine's lifetime.
    if (!FOwnRandom)
        FOwnRandom = std::make_unique<TRandomSource>();
    return *FOwnRandom;
}

TMachine::~TMachine()
{
    Log().Write("TMachine.Destroy");
    // Devices go first to last, as they were created.
    for (auto& device : FDevices)
        device.reset();
    FDevices.clear();
}

void TMachine::ActiveChanged(bool Active)
{
    if (OnActiveChanged)
        OnActiveChanged(Active);
}

void TMachine::Control(int, int) {}

void TMachine::Reset()
{
    for (const auto& device : FDevices)
        device->Reset();
}

void TMachine::SaveState(TSimulatorWriter& Writer)
{
    Writer.BeginGroup("Machine");
    Writer.WriteInteger("DeviceCount", DeviceCount());
    for (const auto& device : FDevices) {
        if (!device->Persistent)
            continue;
        Writer.BeginGroup(device->Name);
        device->SaveState(Writer);
        Writer.EndGroup(device->Name);
    }
    Writer.EndGroup("Machine");
}

void TMachine::LoadState(TSimulatorReader& Reader)
{
    Reader.BeginGroup("Machine");
    // The stored count is read but not used: loading follows this machine's own device list.
    Reader.ReadInteger("DeviceCount", 0);
    for (const auto& device : FDevices) {
        if (!device->Persistent)
            continue;
        Reader.BeginGroup(device->Name);
        device->LoadState(Reader);
        Reader.EndGroup(device->Name);
    }
    Reader.EndGroup("Machine");
}

void TMachine::RemoveDevice(TDevice& Device)
{
    // Matches by address, so only that exact object is removed and destroyed.
    std::erase_if(FDevices, [&](const std::unique_ptr<TDevice>& Owned) { return Owned.get() == &Device; });
}

void TMachine::GetSwitch(int, int&, int&) const {}

void TMachine::SetActive(bool Value)
{
    // Returning on an equal value means ActiveChanged, and so OnActiveChanged, fires only on a
    // real change.
    if (Value == FActive)
        return;
    FActive = Value;
    ActiveChanged(Value);
}

} // namespace qv
