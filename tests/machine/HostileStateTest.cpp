// Every machine loads a state stream whose every value is out of range, then takes every
// key and runs a program: nothing may index outside an array or loop without end (the
// sanitizers watch), and the values with a known range come back inside it.
#include "stream/BinaryStateStream.h"
#include "machine/ElektronikaMachine.h"
#include "machine/MachineRegistry.h"
#include "machine/RunControl.h"
#include "models/B318AMachine.h"
#include "models/B321Machine.h"
#include "models/MK52Machine.h"
#include "models/MK61Machine.h"
#include "models/B318AKeys.h"
#include "models/B319MKeys.h"
#include "models/MK33Keys.h"
#include "support/B321KeySequence.h"
#include "support/KeySequence.h"
#include "support/MachineState.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace qv {
namespace {

// What every value of a hostile stream is set to.
struct THostile {
    // SCOPED_TRACE shows Name, so a failed expectation names the hostile set that produced it.
    const char* Name;
    std::uint8_t Byte;          // every byte of every data block (records, mode, speed, program)
    // Written unchanged for 32-bit and 64-bit integers; its upper 16 bits serve as the 16-bit
    // value.
    std::int32_t Integer;
    std::int8_t ShortInt;
    // Written at extended precision for extended values, and narrowed by static_cast for single
    // and double values.
    long double Float;
};

// Row 0 holds the highest signed value of each type, row 1 the lowest, and row 2 has every bit set
// (-1 and a NaN). The tests below pick rows by position, so changing this order changes what they
// expect.
const THostile Hostiles[] = {
    {"high", 0x7F, std::numeric_limits<std::int32_t>::max(), 127, 1e4000L},
    {"low", 0x80, std::numeric_limits<std::int32_t>::min(), -128, -std::numeric_limits<long double>::infinity()},
    {"all ones", 0xFF, -1, -1, std::numeric_limits<long double>::quiet_NaN()},
};

// Writes the names a machine saves, each with the hostile value of its type.
class THostileWriter : public TSimulatorWriter {
public:
    // Each override here writes through Inner, a binary writer on the same stream, so the result
    // can be read by the binary reader in Load. Hostile is held by reference and must outlive the
    // writer; the Hostiles array does.
    THostileWriter(std::ostream& Stream, const THostile& Hostile) : TSimulatorWriter(Stream), Inner(Stream), Hostile(Hostile) {}

    void WriteData(std::string_view Name, std::span<const std::uint8_t> Bytes) override
    {
        // The block keeps the length the machine saved and only its contents change. A loader that
        // checks block sizes still accepts it and must cope with every byte being, for example,
        // 0x80.
        const std::vector<std::uint8_t> bytes(Bytes.size(), Hostile.Byte);
        Inner.WriteData(Name, bytes);
    }
    void WriteString(std::string_view Name, std::string_view) override
    {
        // The machine's own text is dropped, and 200 copies of the hostile byte take its place.
        Inner.WriteString(Name, std::string(200, static_cast<char>(Hostile.Byte)));
    }
    void WriteShortInt(std::string_view Name, std::int8_t) override { Inner.WriteShortInt(Name, Hostile.ShortInt); }
    void WriteSmallInt(std::string_view Name, std::int16_t) override
    {
        // Shifting by 16 keeps the top half: 0x7FFFFFFF gives 32767, the minimum gives -32768
        // (arithmetic shift, defined since C++20), and -1 stays -1.
        Inner.WriteSmallInt(Name, static_cast<std::int16_t>(Hostile.Integer >> 16));
    }
    void WriteInteger(std::string_view Name, std::int32_t) override { Inner.WriteInteger(Name, Hostile.Integer); }
    // The 64-bit field gets the 32-bit value sign-extended, not the 64-bit limits.
    void WriteInt64(std::string_view Name, std::int64_t) override { Inner.WriteInt64(Name, Hostile.Integer); }
    void WriteSingle(std::string_view Name, float) override { Inner.WriteSingle(Name, static_cast<float>(Hostile.Float)); }
    void WriteDouble(std::string_view Name, double) override { Inner.WriteDouble(Name, static_cast<double>(Hostile.Float)); }
    void WriteExtended(std::string_view Name, long double) override { Inner.WriteExtended(Name, Hostile.Float); }
    // Booleans are written true for every hostile row.
    void WriteBoolean(std::string_view Name, bool) override { Inner.WriteBoolean(Name, true); }
    void BeginGroup(std::string_view Name) override { Inner.BeginGroup(Name); }
    void EndGroup(std::string_view Name) override { Inner.EndGroup(Name); }

private:
    TSimulatorBinaryWriter Inner;
    const THostile& Hostile;
};

// The machine saves its state through the hostile writer. The stream therefore holds exactly the
// names and types this model writes, each with a hostile value. The writer sits in its own scope
// so it is destroyed before out.str() is taken.
std::string HostileStream(TMachine& Machine, const THostile& Hostile)
{
    std::ostringstream out;
    {
        THostileWriter writer(out, Hostile);
        Machine.SaveState(writer);
    }
    return out.str();
}

// Reads the stream back with the group-aware binary reader, which feeds the machine's LoadState.
void Load(TMachine& Machine, const std::string& State)
{
    std::istringstream in(State);
    TSimulatorGroupBinaryReader reader(in);
    Machine.LoadState(reader);
}

// Key numbers the faces send, and a few they never do.
std::vector<int> EveryKey()
{
    // Keys 0 to 63, then -1, 255 and 100000, for 67 keys in all.
    std::vector<int> keys;
    for (int key = 0; key < 64; ++key)
        keys.push_back(key);
    keys.insert(keys.end(), {-1, 255, 100000});
    return keys;
}

// The parameter is a registered machine class. Clock is a manual clock handed to each created
// machine.
class HostileState : public ::testing::TestWithParam<const TMachineClass*> {
protected:
    test::TManualClock Clock;
};

TEST_P(HostileState, EveryKeyAndARunAfterLoadingValuesOutOfRange)
{
    for (const THostile& hostile : Hostiles) {
        SCOPED_TRACE(hostile.Name);
        // A fresh machine for each row, so no repair left by an earlier row hides a fault. The
        // dynamic_cast to a reference throws std::bad_cast, failing the test, if a model is not an
        // Elektronika machine.
        const std::unique_ptr<TMachine> owned = GetParam()->Create({.Clock = &Clock});
        auto& machine = dynamic_cast<TElektronikaMachine&>(*owned);
        // The stream is made from this machine's own save, so its layout matches what LoadState
        // expects.
        const std::string state = HostileStream(machine, hostile);
        // An inactive machine ignores keys, so the keys below would test nothing without this.
        machine.SetActive(true);

        // Every key straight after loading, each twice (prefix keys wait for a second).
        for (const int key : EveryKey()) {
            // Reloading before each key means every key meets the freshly loaded state, not one
            // that an earlier key already put right.
            Load(machine, state);
            machine.UpdateIndicator();
            machine.Control(0, key);
            machine.Control(0, key);
            machine.UpdateIndicator();
        }
        // Every key in a row after one load.
        Load(machine, state);
        // Here each key meets whatever the keys before it left behind.
        for (const int key : EveryKey()) {
            machine.Control(0, key);
            machine.UpdateIndicator();
        }

        // Models without program memory go straight on to the next hostile row.
        auto* programmable = dynamic_cast<TElektronikaProgrammableMachine*>(&machine);
        if (!programmable)
            continue;
        // A program of every command code, run in step mode so that no tick waits on time.
        Load(machine, state);
        for (int address = 0; address < programmable->ProgramMemory.Size(); ++address)
            programmable->ProgramMemory.SetByte(address, static_cast<std::uint8_t>(address * 7 + hostile.Byte));
        for (int run = 0; run < 4; ++run) {
            // Re-activated each round, since a step in step mode leaves the machine inactive.
            programmable->SetActive(true);
            programmable->SetStepMode(true);
            // As in the step-mode run test, StepCount sets how many steps the next tick carries
            // out.
            programmable->StepCount = 300;
            programmable->SetMode(ModeRunning);
            programmable->Tick();
            programmable->StepProgram();
            machine.UpdateIndicator();
        }
        // After four rounds of arbitrary commands, the instruction pointer must still address
        // program memory.
        EXPECT_GE(programmable->Processor->IP, 0);
        EXPECT_LT(programmable->Processor->IP, programmable->ProgramMemory.Size());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryModel, HostileState, ::testing::ValuesIn(test::ModelMachineClasses()),
                         [](const ::testing::TestParamInfo<const TMachineClass*>& Info) {
                             // Each instantiation is named after the machine class, so failures
                             // show the model.
                             return std::string(Info.param->Name);
                         });

// Every place of every record in 0..15.
void ExpectPlacesInRange(const TBDR& R, const char* What)
{
    // A TBDR iterates over its places as 32-bit integers.
    for (const std::int32_t place : R) {
        EXPECT_GE(place, 0) << What;
        EXPECT_LE(place, 15) << What;
    }
}

// Each place is read from four hostile bytes. 0x7F7F7F7F is positive and ends at the top, 15.
// 0x80808080 and 0xFFFFFFFF are negative and end at 0. The other fields follow the same rule:
// highs reach the last step and a full return stack.
TEST(HostileStateValues, TheProcessorBaseBringsAddressesStackAndRegistersIntoRange)
{
    // Highest values: the last step and a full return stack; lowest: step 0, empty stack.
    constexpr int LastStep = 104;
    const struct {
        const THostile* Hostile;
        int IP;
        int SubIndex;
        int Address;
        std::int32_t Place;
    } rows[] = {
        {&Hostiles[0], LastStep, 5, LastStep, 15},
        {&Hostiles[1], 0, 0, 0, 0},
        {&Hostiles[2], 0, 0, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Hostile->Name);
        const auto machine = NewMachine<TMK61Machine>();
        Load(*machine, HostileStream(*machine, *row.Hostile));
        // Program memory of 105 bytes makes 104 the highest IP and return address the high row can
        // reach.
        ASSERT_EQ(machine->ProgramMemory.Size(), LastStep + 1);
        const TB334& p = machine->Cpu();
        EXPECT_EQ(p.IP, row.IP);
        EXPECT_EQ(p.SubIndex, row.SubIndex);
        for (const int address : p.Sub)
            EXPECT_EQ(address, row.Address);
        for (const TBDR& record : {p.X, p.Y, p.Z, p.T, p.X1, p.Display, p.Registers[0], p.Registers[14], p.Stack[4]})
            for (const std::int32_t place : record)
                EXPECT_EQ(place, row.Place);
    }
}

// Row 2 shows that a value already in range survives. Its OldExp of -1 lies inside -99..99 and is
// kept, while the same -1 for DigitPos and PointPos becomes 0.
TEST(HostileStateValues, TheB334FamilyKeepsItsOwnValuesInRange)
{
    const struct {
        const THostile* Hostile;
        int PointPos;       // DigitPos and PointPos
        int IndicatorPointPos;
        int OldExp;
    } rows[] = {
        {&Hostiles[0], 8, 12, 99},
        {&Hostiles[1], 0, 0, -99},
        {&Hostiles[2], 0, 0, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Hostile->Name);
        const auto machine = NewMachine<TMK52Machine>();
        Load(*machine, HostileStream(*machine, *row.Hostile));
        const TMK52& p = machine->Cpu();
        EXPECT_EQ(p.DigitPos, row.PointPos);
        EXPECT_EQ(p.PointPos, row.PointPos);
        EXPECT_EQ(p.IndicatorPointPos, row.IndicatorPointPos);
        EXPECT_EQ(p.OldExp, row.OldExp);
        // State, Angle, PrvOpCode and OldRandom go back to these values for every row, even the
        // NaN and infinite floats.
        EXPECT_EQ(p.State, B334ResultShown);
        EXPECT_EQ(p.Angle, AngleRadians);
        EXPECT_EQ(p.PrvOpCode, 0);
        EXPECT_EQ(p.OldRandom, 0);
        ExpectPlacesInRange(p.ROMAddress, "ROMAddress");
        EXPECT_EQ(machine->Mode(), ModeCalculation);
        EXPECT_EQ(machine->CalcSpeed(), SpeedNormal);
    }
}

// A valid pending command, random state, angle and speed must all round-trip. This shows that
// loading repairs only values out of range rather than resetting everything.
TEST(HostileStateValues, AKnownPendingCommandAndRandomStateSurviveLoading)
{
    const auto machine = NewMachine<TMK61Machine>();
    TMK61& p = machine->Cpu();
    p.PrvOpCode = B334Call;
    p.OldRandom = -4.5L;
    p.Angle = AngleGrads;
    std::ostringstream out;
    {
        TSimulatorBinaryWriter writer(out);
        machine->SetCalcSpeed(SpeedMaximum);
        machine->SaveState(writer);
    }
    const auto loaded = NewMachine<TMK61Machine>();
    Load(*loaded, out.str());
    EXPECT_EQ(loaded->Cpu().PrvOpCode, B334Call);
    EXPECT_EQ(loaded->Cpu().OldRandom, -4.5L);
    EXPECT_EQ(loaded->Cpu().Angle, AngleGrads);
    EXPECT_EQ(loaded->CalcSpeed(), SpeedMaximum);
}

TEST(HostileStateValues, TheB321CyclicStackAndTheSchemeRecordsHoldDigits)
{
    for (const THostile& hostile : Hostiles) {
        SCOPED_TRACE(hostile.Name);
        const auto b321 = NewMachine<TB321Machine>();
        Load(*b321, HostileStream(*b321, hostile));
        for (const TBDR& entry : b321->Cpu().CS)
            ExpectPlacesInRange(entry, "CS");
        // The high row pushes SubIndex to its top; 5 is the largest accepted.
        EXPECT_LE(b321->Cpu().SubIndex, 5);

        const auto b318a = NewMachine<TB318AMachine>();
        Load(*b318a, HostileStream(*b318a, hostile));
        const TElektronikaProcessor& p = *b318a->Processor;
        for (const TBDR& record : p.Registers)
            ExpectPlacesInRange(record, "Registers");
        // Unlike the MK-61 above, this processor's SubIndex comes back as 0 even for the high row.
        EXPECT_EQ(p.SubIndex, 0);
    }
}

// A damaged state of one model: values of group Processor (and of the machine after it)
// out of range, what the state written after loading holds for them, and keys pressed
// afterwards with the display they give.
struct TDamaged {
    std::string_view Model;
    // "Name = value" lines placed inside group Processor.
    std::vector<std::string> Processor;
    // Lines placed after the Machine group closes, where mode and speed are read.
    std::vector<std::string> Machine;
    // Key and value text; a value ending in "..." is the beginning of the value.
    std::vector<std::pair<std::string, std::string>> Kept;
    // Turns the Legends text into the key numbers the face sends.
    std::string (*Keys)(std::string_view Legends);
    const char* Legends;
    // The indicator text expected after typing Legends into the repaired machine.
    const char* Display;
};

// X of the B3-18A family read from places 255 (mantissa), 12, 13, 171, 205 (the unused
// places), 255 (exponent) and the sign codes 123 and 66.
const std::string DamagedSchemeX = "X = " + std::string(64, 'F') + "0C0000000D000000AB000000CD000000FF000000FF0000007B00000042000000";
// What the state written after loading holds for X, compared in full.
const std::string SchemeX = std::string(64, '0') + "0C0000000D0000000F0000000F000000000000000000000009000000" + "09000000";

// Shared by the B3-34 family rows. DigitPos 5000 becomes 8, PointPos -7 becomes 0, OldExp -500
// becomes -99, and IndicatorPointPos 13 becomes 12.
const std::vector<std::string> DamagedB334 = {"DigitPos = 5000", "PointPos = -7", "IP = 9999", "OldExp = -500",
                                               "IndicatorPointPos = 13", "State = 06", "Angle = 07",
                                               "PrvOpCode = 12"};
const std::vector<std::pair<std::string, std::string>> KeptB334 = {
    {"DigitPos", "8"}, {"PointPos", "0"}, {"IP", "97"}, {"OldExp", "-99"}, {"IndicatorPointPos", "12"},
    {"State", "00"}, {"Angle", "01"}, {"PrvOpCode", "0"}};

// Kept is taken by value and returned, so KeptB334 itself stays unchanged. A key in More replaces
// the entry of the same key in place, keeping its order; a new key is appended. With(KeptB334,
// {{"IP", "104"}}) turns IP's "97" into "104".
std::vector<std::pair<std::string, std::string>> With(std::vector<std::pair<std::string, std::string>> Kept,
                                                      std::vector<std::pair<std::string, std::string>> More)
{
    for (auto& kept : More) {
        const auto same = std::find_if(Kept.begin(), Kept.end(), [&](const auto& K) { return K.first == kept.first; });
        if (same != Kept.end())
            *same = kept;
        else
            Kept.push_back(kept);
    }
    return Kept;
}

// Rows are found by Model through test::ModelRow. The test asserts that a row exists, so every
// registered model needs an entry here.
const TDamaged DamagedStates[] = {
    {"TB321Machine",
     {"DigitPos = 5000", "PointPos = -7", "IP = 9999", "SubIndex = 77", "Sub = FFFFFF7F00000000000000000000000000000000",
      "State = 09", "OldExp = 2147483647", "PrvOpCode = 55", "Indicator = \"x\"", "Registers = FFFFFF7F",
      "CS0 = FF"},
     {"Mode = 07"},
     {{"DigitPos", "8"}, {"PointPos", "1"}, {"IP", "59"}, {"SubIndex", "5"}, {"Sub", "3B000000..."},
      {"State", "00"}, {"OldExp", "99"}, {"PrvOpCode", "0"}, {"Registers", "0F000000..."}, {"CS0", "0F..."},
      {"Mode", "00"}},
     test::B321KeyNumbers, "ВП 1 В↑ 1 2 3 ВП 4 Р ШГ←", "00 00 00  95"},
    {"TB318AMachine",
     {"DigitPos = 5000", "PointPos = -7", "Operation = 77", "State = C8", "Angle = 05", DamagedSchemeX},
     {},
     {{"DigitPos", "8"}, {"PointPos", "0"}, {"Operation", "0"}, {"State", "00"}, {"Angle", "01"}, {"X", SchemeX}},
     test::FaceKeyNumbers<B318AFace>, "C 2 + 3 =", "        5."},
    {"TB337Machine",
     {"DigitPos = 5000", "PointPos = -7", "Operation = 77", "State = C8", "Angle = 05", DamagedSchemeX},
     {},
     {{"DigitPos", "8"}, {"PointPos", "0"}, {"Operation", "0"}, {"State", "00"}, {"Angle", "01"}, {"X", SchemeX}},
     test::FaceKeyNumbers<B318AFace>, "C 2 + 3 =", "        5."},
    {"TB334Machine", DamagedB334, {"Mode = 03", "CalcSpeed = 09"}, With(KeptB334, {{"Mode", "00"}, {"CalcSpeed", "01"}}),
     test::B334KeyNumbers, "1 2 3 ПП", " 1230.       "},
    {"TMK61Machine", DamagedB334, {}, With(KeptB334, {{"IP", "104"}, {"OldRandom", "0"}}),
     test::B334KeyNumbers, "1 2 3 ПП", " 1230.       "},
    {"TMK52Machine", [] { auto lines = DamagedB334; lines.push_back("ROMAddress = 10000000F6FFFFFF"); return lines; }(),
     {}, With(KeptB334, {{"IP", "104"}, {"ROMAddress", "0F00000000000000..."}}),
     test::B334KeyNumbers, "1 2 3 ПП", " 1230.       "},
    {"TMK33Machine", {"DigitPos = -3", "PointPos = -7", "Operation = 12", "State = 09"}, {},
     {{"DigitPos", "0"}, {"PointPos", "-1"}, {"Operation", "0"}, {"State", "00"}},
     test::FaceKeyNumbers<MK33Face>, "2 + 3 =", "       5. "},
    {"TS333Machine", {"DigitPos = -3", "PointPos = -7", "Operation = 12", "State = 09"}, {},
     {{"DigitPos", "0"}, {"PointPos", "-1"}, {"Operation", "0"}, {"State", "00"}},
     test::FaceKeyNumbers<MK33Face>, "2 + 3 =", "       5. "},
    {"TMK60Machine", {"DigitPos = 9", "PointPos = -1", "Operation = 99", "State = FF", "PointState = 05"}, {},
     {{"DigitPos", "8"}, {"PointPos", "0"}, {"Operation", "0"}, {"State", "00"}, {"PointState", "01"}},
     test::FaceKeyNumbers<MK60Face>, "2 + 3 =", "       5. "},
    {"TB319MMachine",
     {"DigitPos = 99", "PointPos = 12", "Operation = 16", "State = 05", "Angle = 02", "Registers = 0B000000"},
     {},
     {{"DigitPos", "8"}, {"PointPos", "9"}, {"Operation", "0"}, {"State", "00"}, {"Angle", "01"},
      {"Registers", "00000000..."}},
     test::FaceKeyNumbers<B319MFace>, "2 + 3 =", "        5."},
    {"TMK56Machine", DamagedB334, {}, KeptB334, test::B334KeyNumbers, "1 2 3 ПП", " 1230.       "},
    {"TMK54Machine", DamagedB334, {}, KeptB334, test::B334KeyNumbers, "1 2 3 ПП", " 1230.       "},
};

std::string Lines(const std::vector<std::string>& Values)
{
    std::string text;
    for (const std::string& value : Values)
        text += value + "\r\n";
    return text;
}

// The value of Key in the state text: in group Processor, or after the machine's group.
std::string KeptValue(const std::string& State, const std::string& Key)
{
    // Processor is searched first. An empty result there falls through to the top-level lookup.
    const std::string inProcessor = test::StateValue(State, "Processor", Key);
    if (!inProcessor.empty())
        return inProcessor;
    return test::StateValue(State, "", Key);
}

// Every registered model loads the values out of range its own fields meet, keeps them
// in range and goes on working.
TEST(HostileStateValues, EveryModelBringsItsDamagedStateIntoRange)
{
    for (const TMachineClass* machineClass : test::ModelMachineClasses()) {
        SCOPED_TRACE(machineClass->Name);
        const TDamaged* row = test::ModelRow(DamagedStates, machineClass->Name);
        ASSERT_NE(row, nullptr) << "no damaged state for this model";
        // No clock is given here, since only keys and loading are exercised.
        const auto owned = machineClass->Create({});
        auto& machine = dynamic_cast<TElektronikaMachine&>(*owned);
        machine.SetActive(true);
        // Processor sits inside Machine, and the Machine lines follow the final end.
        test::LoadStateText(machine, "group Machine\r\ngroup Processor\r\n" + Lines(row->Processor) + "end\r\nend\r\n" +
                                         Lines(row->Machine));
        // The state is saved again, so Kept compares what the machine holds after repair.
        const std::string state = test::StateText(machine);
        for (const auto& [key, value] : row->Kept) {
            const std::string kept = KeptValue(state, key);
            // A "..." value checks only a prefix. For example, "3B000000..." checks the first
            // return address of Sub.
            if (value.ends_with("..."))
                EXPECT_TRUE(kept.starts_with(value.substr(0, value.size() - 3))) << key << " = " << kept;
            else
                EXPECT_EQ(kept, value) << key;
        }
        // The repaired machine must still compute: for example, "2 + 3 =" shows 5.
        EXPECT_EQ(test::TypeKeyNumbers(machine, row->Keys(row->Legends)), row->Display);
    }
}

} // namespace
} // namespace qv
