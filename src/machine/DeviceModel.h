#pragma once

#include "machine/MachineContext.h"
#include "stream/StateStream.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The device model every calculator is made of: a machine owns a flat, ordered list of
// devices (processor, keyboard, memories, display, lamps). The rest of the system talks
// to a machine only through this interface: Control in, devices found by class out, and
// the whole state saved and loaded through the state stream.

namespace qv {

class TMachine;

// One part of a machine. Its Name is also the name of its group in the state stream;
// only Persistent devices are saved and loaded.
class TDevice {
public:
    TDevice(TMachine* Machine, std::string Name) : Machine(Machine), Name(std::move(Name)) {}
    virtual ~TDevice() = default;
    TDevice(const TDevice&) = delete;
    TDevice& operator=(const TDevice&) = delete;

    // Returns the device to its power-on state.
    virtual void Reset() {}
    // Writes the device's values as plain keys; the machine makes the group around them.
    virtual void SaveState(TSimulatorWriter&) {}
    // Reads them back; a missing key leaves the value as it was.
    virtual void LoadState(TSimulatorReader&) {}

    TMachine* const Machine;
    const std::string Name;
    bool Persistent = true;
};

// Executes command codes.
class TProcessor : public TDevice {
public:
    using TDevice::TDevice;
    // Executes one command code (0..255).
    virtual void Execute(int Code) = 0;
};

// Turns key numbers from the face into command codes.
class TKeyboard : public TDevice {
public:
    using TDevice::TDevice;
    // Handles one key number coming from the face.
    virtual void PressKey(int Key) = 0;
};

// A calculator: owns its devices in creation order, which is also the order of Reset,
// SaveState and LoadState. Create machines with NewMachine (MachineRegistry.h) so that
// they are logged and reset once they are complete.
class TMachine {
public:
    explicit TMachine(const TMachineContext& Context) : FContext(Context) {}
    virtual ~TMachine();
    TMachine(const TMachine&) = delete;
    TMachine& operator=(const TMachine&) = delete;

    // The class name under which the machine is registered and stored in documents.
    virtual std::string_view ClassName() const { return "TMachine"; }

    // Called by SetActive after the flag changed. The base fires OnActiveChanged.
    virtual void ActiveChanged(bool Active);
    // Refreshes the display device from the processor state; nothing in the base.
    virtual void UpdateIndicator() {}
    // Ends at once a display that would otherwise stay for a while (the MK-52's exchange
    // display), so that the next UpdateIndicator shows the machine's state; nothing in
    // the base. For callers that read the display after a key without waiting.
    virtual void EndTimedDisplay() {}
    // What the machine was given when it was made (MachineContext.h).
    IMachineHost& Host() const;
    IClock& Clock() const { return *FContext.Clock; }
    std::unique_ptr<ITimer> NewTimer() const { return FContext.NewTimer(); }
    TRandomSource& Random();
    // Input from the face: Id 0 is a key press with the key number in Value; any other Id
    // is a switch moved to position Value. Nothing in the base.
    virtual void Control(int Id, int Value);
    // Resets every device in list order.
    virtual void Reset();
    // Writes group "Machine" with "DeviceCount" and a group per persistent device.
    virtual void SaveState(TSimulatorWriter& Writer);
    // Reads what SaveState wrote, matching devices by name; missing keys keep values.
    virtual void LoadState(TSimulatorReader& Reader);
    // Number of switches of the model.
    virtual int SwitchCount() const { return 0; }
    // The control id and position of switch Index (0-based). The base leaves both
    // outputs untouched; callers preset them to -1.
    virtual void GetSwitch(int Index, int& Id, int& Position) const;

    // Creates a device owned by this machine and appends it to the device list.
    template <typename TDev, typename... TArgs>
    TDev& AddDevice(TArgs&&... Args)
    {
        auto device = std::make_unique<TDev>(this, std::forward<TArgs>(Args)...);
        TDev& result = *device;
        FDevices.push_back(std::move(device));
        return result;
    }

    // Removes Device from the device list and destroys it; a device that is not in the
    // list is left alone. A model that replaces a device of its base model removes the old
    // one and appends the new one, so the new one comes last.
    void RemoveDevice(TDevice& Device);

    // The first device, in list order, of class TDev or derived from it; nullptr if none.
    template <typename TDev>
    TDev* FindDevice() const
    {
        static_assert(std::is_base_of_v<TDevice, TDev>);
        for (const auto& device : FDevices)
            if (auto* found = dynamic_cast<TDev*>(device.get()))
                return found;
        return nullptr;
    }

    int DeviceCount() const { return static_cast<int>(FDevices.size()); }
    TDevice& Devices(int Index) const { return *FDevices.at(static_cast<std::size_t>(Index)); }

    bool Active() const { return FActive; }
    // Stores Value when it differs and then calls ActiveChanged.
    void SetActive(bool Value);
    bool StepMode() const { return FStepMode; }
    void SetStepMode(bool Value) { FStepMode = Value; }
    int StepsPerTick() const { return FStepsPerTick; }
    void SetStepsPerTick(int Value) { FStepsPerTick = Value; }
    // Steps a timer tick executes in step mode.
    int StepCount = 1;

    // Fired by the base ActiveChanged; the main window refreshes its caption with it.
    std::function<void(bool Active)> OnActiveChanged;

private:
    std::vector<std::unique_ptr<TDevice>> FDevices;
    int FStepsPerTick = 0;
    bool FStepMode = false;
    bool FActive = false;
    TMachineContext FContext;
    std::unique_ptr<TRandomSource> FOwnRandom;
};

} // namespace qv
