/*
 * Checks the MK-52 model: its device list and indicator segments, its four switches, the address
 * key that takes the finished number, erasing store blocks named by that address, the timed
 * exchange display, clearing of the store on reset and power, and loading of state text. The
 * fixture passes its own manual clock to the machine, so the exchange display only ends when the
 * test calls Clock.Advance or presses a key. Press maps legends through the MK-52 key table and
 * returns the indicator text. ClearBlocks reads back which blocks of Store are all zero, so the
 * tests fill the store with a nonzero byte before they act.
 */
#include "models/MK52Keys.h"
#include "models/MK52Machine.h"

#include "machine/MachineRegistry.h"
#include "models/ModelClasses.h"
#include "support/KeySequence.h"
#include "support/MachineState.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace qv {
namespace {

using test::B334KeyNumbers;
using test::PressKeys;

// The key numbers of legends of the MK-52's key table: the B3-34 keys and the two store
// keys.
std::string MK52KeyNumbers(std::string_view Legends)
{
    // The table is MK52Keys rather than the B3-34 one, so the legends А↑ and ↑↓ resolve to key
    // numbers here.
    return test::KeyNumbers(TFaceKeys{MK52Keys}, Legends);
}

// An MK-52, switched on and active, with a clock the test moves.
class MK52Test : public ::testing::Test {
protected:
    // Clock is declared before Machine, so it is built first and its address is valid when the
    // machine takes it. The machine is made active because an inactive machine does not act on key
    // presses, as the MK-60 test shows.
    MK52Test() : Machine(NewMachine<TMK52Machine>({.Clock = &Clock})) { Machine->SetActive(true); }

    std::string Press(std::string_view Legends) { return PressKeys(*Machine, MK52KeyNumbers(Legends)); }
    TMK52& Cpu() { return Machine->Cpu(); }
    // The blocks of the store that hold only zeros.
    std::vector<int> ClearBlocks() const
    {
        std::vector<int> blocks;
        // Block b covers Store indices b * MK52BlockSize up to one before (b + 1) * MK52BlockSize.
        // A block is listed only when every byte in it is zero. Blocks are pushed in ascending
        // order, which the erase test compares against directly.
        for (int block = 0; block < MK52BlockCount; ++block) {
            bool clear = true;
            for (int i = 0; i < MK52BlockSize; ++i)
                clear = clear && Machine->Store[static_cast<std::size_t>(block * MK52BlockSize + i)] == 0;
            if (clear)
                blocks.push_back(block);
        }
        return blocks;
    }

    test::TManualClock Clock;
    std::unique_ptr<TMK52Machine> Machine;
};

TEST(MK52Machine, DevicesSegmentsAndRegistration)
{
    const auto machine = NewMachine<TMK52Machine>();
    // Devices 0 and 4 are both named "Indicator", so the checks below tell them apart by address:
    // 0 is Indicator and 4 is Segments.
    const char* const names[] = {"Indicator", "ProgramMemory", "Processor", "Keyboard", "Indicator"};
    ASSERT_EQ(machine->DeviceCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(machine->Devices(i).Name, names[i]);
    EXPECT_EQ(&machine->Devices(0), &machine->Indicator);
    EXPECT_EQ(&machine->Devices(2), &machine->Cpu());
    EXPECT_EQ(&machine->Devices(3), &machine->Keyboard());
    EXPECT_NE(dynamic_cast<TMK52Keyboard*>(&machine->Keyboard()), nullptr);
    EXPECT_EQ(&machine->Devices(4), &machine->Segments);
    EXPECT_EQ(machine->FindDevice<TIndicator>(), &machine->Indicator);
    EXPECT_EQ(machine->Processor, &machine->Cpu());
    EXPECT_EQ(machine->Cpu().ProgramMemory, &machine->ProgramMemory);
    EXPECT_EQ(machine->ProgramMemory.Size(), 105);
    EXPECT_EQ(machine->Cpu().RegisterCount, 15);

    ASSERT_EQ(machine->Segments.SegmentCount(), 96);
    EXPECT_EQ(machine->Segments.Segments(0).Name, "MK52_1");
    EXPECT_EQ(machine->Segments.Segments(95).Name, "MK52_96");
    for (int i = 0; i < 96; ++i)
        EXPECT_TRUE(machine->Segments.Segments(i).State()) << i;

    TMachineRegistry registry;
    RegisterModelClasses(registry);
    // The class is looked up by a lowercase name and is still found, and it creates a machine
    // reporting "TMK52Machine".
    const TMachineClass* found = registry.Find("tmk52machine");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Create({})->ClassName(), "TMK52Machine");
}

TEST_F(MK52Test, FourSwitchesWithTheirIdsAndPositions)
{
    struct Case {
        int Id;
        int Value;
        int Index;  // the switch GetSwitch then reports
        int Position;
    };
    // The rows run in order on one machine, so an ignored value leaves the position set by the row
    // before. For example, angle 3 follows angle 2 and the position stays 2. Index is the slot
    // GetSwitch reads, and ids below gives the id expected there.
    const Case cases[] = {
        // id                      value  index  position
        {MK52AngleSwitch,          0,     1,     0},  // radians
        {MK52AngleSwitch,          1,     1,     1},  // grads
        {MK52AngleSwitch,          2,     1,     2},  // degrees
        {MK52AngleSwitch,          3,     1,     2},  // ignored
        {MK52StoreSwitch,          1,     2,     1},
        {MK52StoreSwitch,          2,     2,     2},
        {MK52StoreSwitch,          3,     2,     2},  // ignored
        {MK52StoreSwitch,          0,     2,     0},
        {MK52DataProgramSwitch,    1,     3,     1},
        {MK52DataProgramSwitch,    2,     3,     1},  // ignored
        {MK52DataProgramSwitch,    0,     3,     0},
        {MK52PowerSwitch,          0,     0,     0},
        {MK52PowerSwitch,          1,     0,     1},
    };
    // Slots 0 to 3 hold power, angle, store and data/program.
    const int ids[] = {MK52PowerSwitch, MK52AngleSwitch, MK52StoreSwitch, MK52DataProgramSwitch};
    EXPECT_EQ(Machine->SwitchCount(), 4);
    for (const auto& c : cases) {
        Machine->Control(c.Id, c.Value);
        int id = -1;
        int position = -1;
        Machine->GetSwitch(c.Index, id, position);
        EXPECT_EQ(id, ids[c.Index]) << c.Id << " " << c.Value;
        EXPECT_EQ(position, c.Position) << c.Id << " " << c.Value;
    }
    // The positions set the processor's unit: 1 gives grads and 2 gives degrees.
    Machine->Control(MK52AngleSwitch, 1);
    EXPECT_EQ(Cpu().Angle, AngleGrads);
    Machine->Control(MK52AngleSwitch, 2);
    EXPECT_EQ(Cpu().Angle, AngleDegrees);
    // The B3-34's angle switch id is a key press here: position 0 presses key 0, F.
    Machine->Control(B334AngleSwitch, 0);
    // The angle stays degrees: the B3-34 switch id does not move the MK-52 angle switch.
    EXPECT_EQ(Cpu().Angle, AngleDegrees);
    EXPECT_TRUE(Machine->Keyboard().FPressed);
}

TEST_F(MK52Test, AddressKeyTakesTheFinishedNumber)
{
    // For 1100021 the places hold the digits from the lowest upward in places 1 to 7, and place 0
    // is 0. The whole address compares equal to X.
    EXPECT_EQ(Press("1 1 0 0 0 2 1 А↑"), " 1100021.    ");
    EXPECT_EQ(Cpu().State, B334ResultShown);
    const int places[] = {0, 1, 2, 0, 0, 0, 1, 1};  // places 0..7
    for (int place = 0; place < 8; ++place)
        EXPECT_EQ(Cpu().ROMAddress[static_cast<std::size_t>(place)], places[place]) << place;
    EXPECT_EQ(Cpu().ROMAddress, Cpu().X);
    // The result state makes a new digit lift the stack, so the address survives in Y.
    EXPECT_EQ(Press("5"), " 5.          ");  // the address stays on the stack
    EXPECT_EQ(Cpu().GetY(), 1100021);
}

TEST_F(MK52Test, ErasingClearsTheBlocksTheAddressNames)
{
    struct Case {
        const char* Address;  // start = places 6..3, length = places 2..1
        std::vector<int> Blocks;
    };
    // Each address is written so that its first 1 fills place 7, which is outside both the start
    // and the length. For example, 1100021 has places 6..3 = 1,0,0,0, giving start 1000, and
    // places 2..1 = 2,1, giving length 21.
    const Case cases[] = {
        {"1 1 0 0 0 2 1", {62, 63}},  // start 1000, length 21
        {"1 0 0 0 0 1 5", {0}},       // start 0, length 15
        {"1 0 0 0 0 1 6", {0, 1}},
        {"1 0 0 1 6 0 0", {1}},
        {"1 1 0 2 4 0 0", {0}},       // start 1024 wraps to block 0
        {"1 9 9 9 9 9 9", {48, 49, 50, 51, 52, 53, 54, 55}},
        {"1 1 0 2 0 9 9", {}},        // blocks 63 to 5 wrap around: nothing
    };
    for (const auto& c : cases) {
        // Reset clears the whole store, so the 0xA5 fill must come after it for untouched blocks
        // to show.
        Machine->Reset();
        Machine->Store.fill(0xA5);
        Press(std::string(c.Address) + " А↑ ↑↓");
        EXPECT_EQ(ClearBlocks(), c.Blocks) << c.Address;
    }
}

TEST_F(MK52Test, ExchangeShowsItsDisplayForATenthOfASecondOfTheClockWithoutWaiting)
{
    // Every store mode shows the same dash display, but only erase zeroes a block. With no А↑
    // pressed, the address is still the reset value and names block 0.
    for (const int mode : {MK52StoreErase, MK52StoreSave, MK52StoreLoad}) {
        Machine->Reset();
        Machine->Control(MK52StoreSwitch, mode);
        Machine->Store.fill(0x5A);
        EXPECT_EQ(Press("7"), " 7.          ");
        EXPECT_EQ(Press("↑↓"), "--.----------") << mode;
        EXPECT_EQ(ClearBlocks().size(), mode == MK52StoreErase ? 1u : 0u) << mode;  // address 0: block 0
        // At 99 clock units the dashes are still shown. One more unit reaches 100, and
        // UpdateIndicator then restores the machine's own text.
        Clock.Advance(99);
        Machine->UpdateIndicator();
        EXPECT_EQ(Machine->Indicator.Value(), "--.----------") << mode;
        Clock.Advance(1);
        Machine->UpdateIndicator();
        EXPECT_EQ(Machine->Indicator.Value(), " 7.          ") << mode;
        EXPECT_FALSE(Machine->ExchangeShown()) << mode;
    }
}

TEST_F(MK52Test, AKeyDuringTheExchangeDisplayEndsItAndActsAtOnce)
{
    // Key 8, pressed 50 units into the display, ends it at once and continues the entry, giving
    // 78.
    Press("7");
    Press("↑↓");
    Clock.Advance(50);
    EXPECT_EQ(Press("8"), " 78.         ");
    EXPECT_FALSE(Machine->ExchangeShown());

    std::vector<std::string> shown;
    // OnChange records every text the indicator takes during two exchanges in a row.
    Machine->Indicator.OnChange = [&] { shown.push_back(Machine->Indicator.Value()); };
    Press("↑↓ ↑↓");
    Machine->Indicator.OnChange = nullptr;
    // The second exchange first shows the text of before the first one again.
    EXPECT_EQ(shown, (std::vector<std::string>{"--.----------", " 78.         ", "--.----------"}));
    // After 100 more units, the second exchange's display has run out.
    Clock.Advance(100);
    Machine->UpdateIndicator();
    EXPECT_EQ(Machine->Indicator.Value(), " 78.         ");
}

TEST_F(MK52Test, EndingTheExchangeDisplayOrResettingShowsTheMachineAgainAtOnce)
{
    Press("7");
    Press("↑↓");
    // EndTimedDisplay restores the machine's text without any clock movement.
    Machine->EndTimedDisplay();
    EXPECT_EQ(Machine->Indicator.Value(), " 7.          ");
    Press("↑↓");
    // A reset during the display also drops it, and the cleared machine shows 0.
    Machine->Reset();
    Machine->UpdateIndicator();
    EXPECT_EQ(Machine->Indicator.Value(), " 0.          ");
}

TEST_F(MK52Test, ResetAndThePowerSwitchClearTheStore)
{
    // 1 2 3 А↑ gives a nonzero address. Reset returns it to an empty TBDR and zeroes all 64
    // blocks.
    Press("1 2 3 А↑");
    Machine->Store.fill(0x11);
    Machine->Reset();
    EXPECT_EQ(ClearBlocks().size(), 64u);
    EXPECT_EQ(Cpu().ROMAddress, TBDR{});

    Machine->Store.fill(0x11);
    // Both power positions, off and on, clear the store.
    Machine->Control(MK52PowerSwitch, 0);
    EXPECT_EQ(ClearBlocks().size(), 64u);
    Machine->Store.fill(0x11);
    Machine->Control(MK52PowerSwitch, 1);
    EXPECT_EQ(ClearBlocks().size(), 64u);
}

TEST_F(MK52Test, LoadingKeepsTheStoreAndDataSwitchesAndTheAddressInRange)
{
    Machine->Control(MK52AngleSwitch, 1);
    // The state carries grads, an address and the random generator state left by К В↑.
    Press("1 1 0 0 0 2 1 А↑ К В↑");
    const std::string state = test::StateText(*Machine);
    const auto loaded = NewMachine<TMK52Machine>();
    // These positions are set before loading and survive it. GetSwitch below reports store 2 and
    // data/program 1, while the angle comes from the state.
    loaded->Control(MK52StoreSwitch, 2);
    loaded->Control(MK52DataProgramSwitch, 1);
    test::LoadStateText(*loaded, state);
    EXPECT_EQ(loaded->Cpu().ROMAddress, Cpu().ROMAddress);
    EXPECT_EQ(loaded->Cpu().OldRandom, Cpu().OldRandom);
    const int positions[] = {1, 1, 2, 1};  // power, angle (grads), store, data/program
    for (int index = 0; index < 4; ++index) {
        int id = -1;
        int position = -1;
        loaded->GetSwitch(index, id, position);
        EXPECT_EQ(position, positions[index]) << index;
    }

    // A damaged address: places -5 and 1000 are brought into the digit range, places 2..7
    // are 0.
    test::LoadStateText(*loaded, "group Machine\r\ngroup Processor\r\nROMAddress = FBFFFFFFE8030000" +
                                     std::string(48, '0') + "\r\nend\r\nend\r\n");
    // Places 0 and 1 were loaded from out-of-range values and now read 0 and 15.
    EXPECT_EQ(loaded->Cpu().ROMAddress[0], 0);
    EXPECT_EQ(loaded->Cpu().ROMAddress[1], 15);
    // Erasing with the range-limited address gives start 0 and length 15. This clears block 0, and
    // the first byte of block 1 keeps its fill of 1.
    loaded->SetActive(true);
    loaded->Control(MK52StoreSwitch, MK52StoreErase);
    loaded->Store.fill(1);
    // Control with id 0 presses the key whose number is the value, here ↑↓ on the MK-52 face.
    loaded->Control(0, *MK52Face.KeyNumber("↑↓"));
    EXPECT_EQ(loaded->Store[0], 0);  // start 0, length 15 + 0: block 0
    EXPECT_EQ(loaded->Store[MK52BlockSize], 1);
}

TEST(MK52Machine, StatesMoveBetweenTheMK61AndTheMK52)
{
    // An MK-61 state loads into an MK-52. The angle and the random state carry over, while the
    // address place and StoreMode, which the MK-61 file lacks, keep their values set before
    // loading. Afterwards the same keys give the same display on both.
    const auto mk61 = NewMachine<TMK61Machine>();
    mk61->SetActive(true);
    mk61->Control(B334AngleSwitch, 2);
    PressKeys(*mk61, B334KeyNumbers("К В↑ 1 2"));
    const std::string fromMK61 = test::StateText(*mk61);
    const auto mk52 = NewMachine<TMK52Machine>();
    mk52->Control(MK52StoreSwitch, 1);
    mk52->Cpu().ROMAddress[3] = 4;
    test::LoadStateText(*mk52, fromMK61);
    EXPECT_EQ(mk52->Cpu().Angle, AngleDegrees);
    EXPECT_EQ(mk52->Cpu().OldRandom, mk61->Cpu().OldRandom);
    EXPECT_EQ(mk52->Cpu().ROMAddress[3], 4);  // not in an MK-61 file
    EXPECT_EQ(mk52->StoreMode, 1);
    mk52->SetActive(true);
    EXPECT_EQ(PressKeys(*mk52, B334KeyNumbers("3 +")), PressKeys(*mk61, B334KeyNumbers("3 +")));
}

} // namespace
} // namespace qv
