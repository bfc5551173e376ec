/*
 * Tests the machine and device model that the simulator builds on. A machine made by NewMachine is
 * logged and has each device reset once, while one built directly starts without that reset.
 * Devices sit in one list whose order sets the order of reset, destruction, lookup by class and
 * saving. Saved state puts persistent devices into groups named after them, so another machine
 * class with the same device names can load it, in either the text or the binary form. The small
 * devices and the class registry are checked on their own: change events fire only on real
 * differences, and class lookups ignore case.
 */
#include "stream/BinaryStateStream.h"
#include "stream/TextStateStream.h"
#include "machine/Devices.h"
#include "machine/MachineRegistry.h"
#include "support/ManualClock.h"
#include "support/RecordingLog.h"
#include "support/RecordingMachineHost.h"

#include <gtest/gtest.h>
#include <sstream>

namespace qv {
namespace {

// A device that counts resets and keeps one number.
class TCounterDevice : public TDevice {
public:
    // Trace is optional; when given, the device appends "reset Name" and "destroy Name" to it,
    // which lets a test see the order across several devices.
    TCounterDevice(TMachine* Machine, std::string Name, std::vector<std::string>* Trace = nullptr)
        : TDevice(Machine, std::move(Name)), Trace(Trace)
    {
    }
    ~TCounterDevice() override
    {
        if (Trace)
            Trace->push_back("destroy " + Name);
    }
    // Counts every reset; the construction test expects exactly 1 right after NewMachine, and
    // Reset on the machine adds one per device.
    void Reset() override
    {
        ++Resets;
        if (Trace)
            Trace->push_back("reset " + Name);
    }
    // One integer under the key Number is this device's whole saved state; the expected text
    // "Number = 17" in SavesPersistentDevicesByName comes from this call.
    void SaveState(TSimulatorWriter& Writer) override { Writer.WriteInteger("Number", Number); }
    void LoadState(TSimulatorReader& Reader) override { Number = Reader.ReadInteger("Number", Number); }

    std::vector<std::string>* Trace;
    int Resets = 0;
    int Number = 0;
};

class TTestMachine : public TMachine {
public:
    static constexpr std::string_view StaticClassName = "TTestMachine";
    std::string_view ClassName() const override { return StaticClassName; }

    // Devices are added in the order Counter, Memory, Indicator, Scratch, which the save, lookup
    // and Devices(1) checks rely on. An 8-byte memory gives the 16 hex digits of the saved Data
    // line, and the non-persistent Scratch is counted but never written.
    explicit TTestMachine(const TMachineContext& Context = {})
        : TMachine(Context), Counter(AddDevice<TCounterDevice>("Counter")), Memory(AddDevice<TMemory>("Memory")),
          Display(AddDevice<TIndicator>("Indicator")), Scratch(AddDevice<TCounterDevice>("Scratch"))
    {
        Memory.SetSize(8);
        Scratch.Persistent = false;
    }

    TCounterDevice& Counter;
    TMemory& Memory;
    TIndicator& Display;
    TCounterDevice& Scratch;
};

// The same four devices under another class name, so loading into it shows that saved state is
// matched by device names, not by machine class.
class TOtherMachine : public TTestMachine {
public:
    using TTestMachine::TTestMachine;
    static constexpr std::string_view StaticClassName = "TOtherMachine";
    std::string_view ClassName() const override { return StaticClassName; }
};

// Returns the machine's state written in the text form, each line ending in CR LF.
std::string SaveText(TMachine& Machine)
{
    std::ostringstream out;
    TSimulatorTextWriter writer(out);
    Machine.SaveState(writer);
    return out.str();
}

// The recording log catches three lines in order: creation with the class name, the
// after-construction step, and destruction when the machine leaves the inner scope. Right after
// creation StepCount is 1 and StepsPerTick is 0.
TEST(Machine, IsLoggedAndResetOnceComplete)
{
    test::TRecordingLog log;
    {
        auto machine = NewMachine<TTestMachine>();
        EXPECT_EQ(machine->Counter.Resets, 1);
        EXPECT_EQ(machine->Scratch.Resets, 1);
        EXPECT_FALSE(machine->Active());
        EXPECT_EQ(machine->StepCount, 1);
        EXPECT_EQ(machine->StepsPerTick(), 0);
        EXPECT_FALSE(machine->StepMode());
    }
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"TMachine.Create TTestMachine", "TMachine.AfterConstruction",
                                                   "TMachine.Destroy"}));
}

TEST(Machine, TakesTheClockTimersRandomSourceAndHostItIsMadeWith)
{
    test::TManualClock clock;
    TRandomSource random(7);
    test::TRecordingMachineHost host;
    // Static so that the lambda, which captures nothing, can still count the timers it makes.
    static int timersMade = 0;
    const TMachineContext context{
        .Clock = &clock,
        .NewTimer = [] {
            ++timersMade;
            return NewManualTimer();
        },
        .Random = &random,
        .Host = &host,
    };
    auto machine = NewMachine<TTestMachine>(context);
    EXPECT_EQ(&machine->Clock(), &clock);
    EXPECT_EQ(&machine->Random(), &random);
    EXPECT_EQ(&machine->Host(), &host);
    // Each NewTimer call goes through the context's factory, so one call brings the count to 1.
    EXPECT_NE(machine->NewTimer(), nullptr);
    EXPECT_EQ(timersMade, 1);

    // Made by hand: the system's clock and a random source of its own, the same each time
    // and starting from seed 0 as in every other such machine.
    auto plain = NewMachine<TTestMachine>();
    EXPECT_EQ(&plain->Clock(), &SystemClock());
    EXPECT_EQ(&plain->Random(), &plain->Random());
    EXPECT_EQ(plain->Random().Unit(), TRandomSource().Unit());
}

// Reset visits the devices in the order they were added, and destroying the machine destroys them
// in that same order, not in reverse.
TEST(Machine, ResetsAndDestroysDevicesInListOrder)
{
    std::vector<std::string> trace;
    {
        TMachine machine{{}};
        machine.AddDevice<TCounterDevice>("A", &trace);
        machine.AddDevice<TCounterDevice>("B", &trace);
        machine.Reset();
    }
    EXPECT_EQ(trace, (std::vector<std::string>{"reset A", "reset B", "destroy A", "destroy B"}));
}

TEST(Machine, RemovingADeviceDestroysItAndKeepsTheOthersInOrder)
{
    std::vector<std::string> trace;
    TMachine machine{{}};
    TCounterDevice& a = machine.AddDevice<TCounterDevice>("A", &trace);
    machine.AddDevice<TCounterDevice>("B", &trace);
    TMachine other{{}};
    TCounterDevice& stranger = other.AddDevice<TCounterDevice>("Stranger");
    // A device from another machine's list is ignored, and the count stays at 2.
    machine.RemoveDevice(stranger);  // not in this machine's list
    EXPECT_EQ(machine.DeviceCount(), 2);
    // Removing A destroys it at once; B moves to index 0 and the new C is appended after it. B and
    // C are not yet in the trace because the machine is still alive.
    machine.RemoveDevice(a);
    machine.AddDevice<TCounterDevice>("C", &trace);
    ASSERT_EQ(machine.DeviceCount(), 2);
    EXPECT_EQ(machine.Devices(0).Name, "B");
    EXPECT_EQ(machine.Devices(1).Name, "C");
    EXPECT_EQ(trace, (std::vector<std::string>{"destroy A"}));
}

// FindDevice returns the first device in list order that is of the asked class; TDevice matches
// every device, so it yields Counter, and a class with no device gives nullptr.
TEST(Machine, FindsDevicesByClass)
{
    TTestMachine machine;
    EXPECT_EQ(machine.FindDevice<TIndicator>(), &machine.Display);
    EXPECT_EQ(machine.FindDevice<TCounterDevice>(), &machine.Counter);
    EXPECT_EQ(machine.FindDevice<TDevice>(), &machine.Counter);
    EXPECT_EQ(machine.FindDevice<TBulb>(), nullptr);
    EXPECT_EQ(machine.DeviceCount(), 4);
    EXPECT_EQ(&machine.Devices(1), &machine.Memory);
}

// OnActiveChanged fires only when the value really changes, so the repeated true reports nothing.
TEST(Machine, ActiveChangesAreReportedOnce)
{
    TTestMachine machine;
    std::vector<bool> reported;
    machine.OnActiveChanged = [&](bool Active) { reported.push_back(Active); };
    machine.SetActive(true);
    machine.SetActive(true);
    machine.SetActive(false);
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
}

// With no switches, asking for switch 0 leaves both outputs at their -1 starting values.
TEST(Machine, SwitchQueriesLeaveOutputsAlone)
{
    TTestMachine machine;
    int id = -1;
    int position = -1;
    machine.GetSwitch(0, id, position);
    EXPECT_EQ(machine.SwitchCount(), 0);
    EXPECT_EQ(id, -1);
    EXPECT_EQ(position, -1);
}

// Inside the Machine group, DeviceCount counts all four devices, but only the persistent ones get
// a group of their own; Indicator's group holds no keys. Memory Data is two hex digits per byte,
// so byte 2 set to 0xAB is the third pair.
TEST(Machine, SavesPersistentDevicesByName)
{
    TTestMachine machine;
    machine.Counter.Number = 17;
    machine.Memory.SetByte(2, 0xAB);
    EXPECT_EQ(SaveText(machine), "group Machine\r\n"
                                 "  DeviceCount = 4\r\n"
                                 "  group Counter\r\n"
                                 "    Number = 17\r\n"
                                 "  end\r\n"
                                 "  group Memory\r\n"
                                 "    Size = 8\r\n"
                                 "    Data = 0000AB0000000000\r\n"
                                 "  end\r\n"
                                 "  group Indicator\r\n"
                                 "  end\r\n"
                                 "end\r\n");

    // A machine with no devices still writes its own group with DeviceCount = 0.
    TMachine empty{{}};
    EXPECT_EQ(SaveText(empty), "group Machine\r\n  DeviceCount = 0\r\nend\r\n");
}

TEST(Machine, LoadsIntoAnotherMachineInBothForms)
{
    // The same round trip is run once in text and once in binary, with the group reader matching
    // each writer.
    for (const bool binary : {false, true}) {
        TTestMachine source;
        source.Counter.Number = -5;
        source.Memory.SetByte(7, 9);
        std::ostringstream out;
        if (binary) {
            TSimulatorBinaryWriter writer(out);
            source.SaveState(writer);
        } else {
            TSimulatorTextWriter writer(out);
            source.SaveState(writer);
        }

        // The target is a TOtherMachine. Counter and Memory are found by name, and Scratch, which
        // was never saved, keeps its 3.
        TOtherMachine target;
        target.Scratch.Number = 3;
        std::istringstream in(out.str());
        std::unique_ptr<TSimulatorReader> reader;
        if (binary)
            reader = std::make_unique<TSimulatorGroupBinaryReader>(in);
        else
            reader = std::make_unique<TSimulatorGroupTextReader>(in);
        target.LoadState(*reader);
        EXPECT_EQ(target.Counter.Number, -5) << binary;
        EXPECT_EQ(target.Memory.GetByte(7), 9) << binary;
        EXPECT_EQ(target.Scratch.Number, 3) << binary;
    }
}

// Loading memory data never changes the target's size of 98. 200 stored bytes fill all 98, and 50
// stored bytes fill only the first 50, leaving the rest at 0xEE.
TEST(Memory, LoadingNeverResizes)
{
    struct Case {
        const char* What;
        int StoredSize;
        std::uint8_t StoredByte;
        int ExpectedFilled;
    };
    const Case cases[] = {
        {"longer data is cut", 200, 0x11, 98},
        {"shorter data fills its start", 50, 0x22, 50},
    };
    for (const auto& c : cases) {
        TMachine sourceMachine{{}};
        auto& source = sourceMachine.AddDevice<TMemory>("M");
        source.SetSize(c.StoredSize);
        std::fill(source.Data.begin(), source.Data.end(), c.StoredByte);
        std::ostringstream out;
        {
            TSimulatorTextWriter writer(out);
            sourceMachine.SaveState(writer);
        }

        TMachine targetMachine{{}};
        auto& target = targetMachine.AddDevice<TMemory>("M");
        target.SetSize(98);
        std::fill(target.Data.begin(), target.Data.end(), std::uint8_t{0xEE});
        std::istringstream in(out.str());
        TSimulatorGroupTextReader reader(in);
        targetMachine.LoadState(reader);

        ASSERT_EQ(target.Size(), 98) << c.What;
        const auto filled = std::count(target.Data.begin(), target.Data.end(), c.StoredByte);
        EXPECT_EQ(filled, c.ExpectedFilled) << c.What;
        // The last byte, index 97, holds the stored byte only when the stored data covered the
        // whole memory.
        EXPECT_EQ(target.GetByte(97), c.ExpectedFilled == 98 ? c.StoredByte : 0xEE) << c.What;
    }
}

// SetSize with the current size keeps the contents; a different size leaves a zero-filled memory
// of the new size.
TEST(Memory, SetSizeClearsOnlyOnAChange)
{
    TMemory memory(nullptr, "M");
    memory.SetSize(4);
    memory.SetByte(1, 5);
    memory.SetSize(4);
    EXPECT_EQ(memory.GetByte(1), 5);
    memory.SetSize(6);
    EXPECT_EQ(memory.Data, std::vector<std::uint8_t>(6, 0));
}

// The first block sets each property to the value it already holds, so nothing fires. The second
// block makes seven real changes, and the repeated SetValue adds none.
TEST(Indicator, NotifiesOnlyRealChanges)
{
    TIndicator indicator(nullptr, "Indicator");
    int changes = 0;
    indicator.OnChange = [&] { ++changes; };
    indicator.SetOn(true);
    indicator.SetDigitNum(4);
    indicator.SetBackground(0);
    indicator.SetOffColor(0x003000);
    indicator.SetOnColor(0x00FF00);
    indicator.SetOffValue("");
    indicator.SetValue("");
    EXPECT_EQ(changes, 0);

    indicator.SetOn(false);
    indicator.SetDigitNum(12);
    indicator.SetBackground(0x102030);
    indicator.SetOffColor(1);
    indicator.SetOnColor(2);
    indicator.SetOffValue("8.8.");
    indicator.SetValue(" 5.");
    indicator.SetValue(" 5.");
    EXPECT_EQ(changes, 7);
    EXPECT_EQ(indicator.Value(), " 5.");
}

TEST(Bulb, ReportsWhatDiffersFromTheLastReport)
{
    // SetLit compares with the last reported state. With no subscriber the first SetLit(false)
    // reports nothing, so the next SetLit(false) still counts as a change. Shown stays true
    // throughout.
    TBulb bulb(nullptr, "B318ABULB");
    bulb.SetLit(false);  // no subscriber yet: nothing reported
    EXPECT_TRUE(bulb.Shown());
    int changes = 0;
    bulb.OnChange = [&] { ++changes; };
    bulb.SetLit(false);  // differs from the last report
    bulb.SetLit(false);
    bulb.SetLit(true);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(bulb.Shown());
}

// Segments start off, and a real change in any segment fires the group's OnChange once. Setting a
// segment to its present state fires nothing, so only the on and the later off of the first
// segment count.
TEST(SegmentIndicator, SegmentChangesReachTheGroup)
{
    TSegmentIndicatorDevice group(nullptr, "Indicator");
    int changes = 0;
    group.OnChange = [&] { ++changes; };
    TSegmentDevice& first = group.AddSegment("S0");
    group.AddSegment("S1");
    EXPECT_EQ(group.SegmentCount(), 2);
    EXPECT_FALSE(first.State());
    first.SetState(true);
    first.SetState(true);
    group.Segments(1).SetState(false);
    first.SetState(false);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(group.Segments(1).Name, "S1");
}

// Register keeps duplicates and Find ignores case. Unregister removes only the first occurrence of
// test, so its later duplicate stays behind other. Create on a found class builds a machine of
// that class.
TEST(MachineRegistry, FindsByNameInAnyCaseAndRemovesFirstOccurrence)
{
    TMachineRegistry registry;
    const TMachineClass& test = MachineClassOf<TTestMachine>();
    const TMachineClass& other = MachineClassOf<TOtherMachine>();
    registry.Register(test);
    registry.Register(other);
    registry.Register(test);
    EXPECT_EQ(registry.Find("ttestmachine"), &test);
    EXPECT_EQ(registry.Find("TOTHERMACHINE"), &other);
    EXPECT_EQ(registry.Find("TMachine"), nullptr);

    registry.Unregister(test);
    ASSERT_EQ(registry.Classes().size(), 2u);
    EXPECT_EQ(registry.Classes()[0], &other);
    EXPECT_EQ(registry.Classes()[1], &test);

    const auto machine = registry.Find("TOtherMachine")->Create({});
    EXPECT_EQ(machine->ClassName(), "TOtherMachine");
}

// The process-wide functions work on one shared registry; the class is unregistered at the end, so
// it is no longer found.
TEST(MachineRegistry, ProcessWideFunctions)
{
    const TMachineClass& test = MachineClassOf<TTestMachine>();
    RegisterMachineClass(test);
    EXPECT_EQ(FindMachineClass("TTESTMACHINE"), &test);
    UnregisterMachineClass(test);
    EXPECT_EQ(FindMachineClass("TTestMachine"), nullptr);
}

} // namespace
} // namespace qv
