#include "models/B334Machine.h"
#include "models/MK5456Machine.h"
#include "models/MK61Machine.h"

#include "machine/MachineRegistry.h"
#include "models/ModelClasses.h"
#include "stream/TextStateStream.h"
#include "support/KeySequence.h"
#include "support/ProgrammableMachineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>
#include <sstream>
#include <string>

namespace qv {
namespace {

using test::PressKeys;

// Program steps: the address of the first, then the codes.
using TListing = std::vector<std::pair<int, std::vector<int>>>;

// An MK-61 on the manual run timer, keyed by the key numbers its face sends.
class ChipExactTest : public test::TProgrammableMachineTest<TMK61Machine> {
protected:
    TMK61& Cpu() { return Machine->Cpu(); }
    // Resets, sets the mode, stores the program (codes from step 0, the rest К НОП) when
    // there is one, moves the angle switch when the keys begin with "31=P", presses the
    // key numbers and runs a program they started.
    std::string Run(bool Chip, std::string_view Keys, const TListing& Listing = {})
    {
        Machine->Reset();
        Machine->SetChipExact(Chip);
        if (!Listing.empty()) {
            for (int address = 0; address < Machine->ProgramMemory.Size(); ++address)
                Machine->ProgramMemory.SetByte(address, 0x54);
            for (const auto& [address, codes] : Listing)
                for (std::size_t i = 0; i < codes.size(); ++i)
                    Machine->ProgramMemory.SetByte(address + static_cast<int>(i), static_cast<std::uint8_t>(codes[i]));
        }
        if (Keys.starts_with("31=")) {
            Machine->Control(B334AngleSwitch, Keys[3] - '0');
            Keys.remove_prefix(std::min<std::size_t>(5, Keys.size()));
        }
        std::string display = PressKeys(*Machine, Keys);
        if (Machine->Mode() == ModeRunning) {
            RunToStop(100000);
            display = PressKeys(*Machine, "");
        }
        return display;
    }
};

struct KeysCase {
    const char* Keys;  // key numbers as the face sends them
    const char* Chip;  // display with the chip-exact mode
    const char* Rules; // display with the written rules
};

TEST_F(ChipExactTest, KeysGiveTheChipsAnswersWithTheModeAndTodaysWithout)
{
    const KeysCase cases[] = {
        // Rounding: + and × round to eight digits.
        {"12 12 12 12 12 12 12 12 24 21 19", " 2.        08", " 1.9999999 08"},
        {"12 12 12 12 12 12 12 12 24 12 18", " 1.0000001 08", " 1.        08"},
        {"16 16 16 16 16 16 16 16 24 22 19", " 1.6666667 08", " 1.6666666 08"},
        {"21 22 26 25 11 15 22 10 16 24 11 20 26 15 17 11 10 16 18", " 104.55313   ", " 104.55312   "},
        // A sum on the eight places of the larger operand.
        {"20 25 24 25 26 20 21 22 15 16 17 10 13", " 9.876543    ", " 9.8765433   "},
        {"20 25 25 24 25 26 20 21 22 15 16 17 10 13", " 99.87654    ", " 99.876543   "},
        // A square of fifteen digits is cut.
        {"20 20 26 12 15 20 11 20 20 0 19", " 142.60684   ", " 142.60685   "},
        // Division cuts.
        {"21 24 22 14", " 6.6666666-01", " 6.6666666-01"},
        {"20 11 21 17 11 24 21 22 14", " 794.26086   ", " 794.26087   "},
        // x² of a small number.
        {"16 28 16 25 27 0 19", " 2.5      -99", " EГГ0Г      "},
        // 1/x of zero copies X to X1 first; F π copies the old X.
        {"16 24 17 18 29 0 14 29 0 24", " 0.          ", " 6.          "},
        {"16 24 17 18 10 0 18 0 24", " 7.          ", " 6.          "},
        // K [x] of a negative number above -1.
        {"25 26 16 27 5 10", " 0.          ", "-0.          "},
        // K 6 and K +: degrees and minutes, without reduction by a full turn.
        {"20 25 26 16 20 5 17", " 10.306      ", " 10.3036     "},
        {"20 25 26 21 16 15 16 5 18", " 10.424166   ", " 10.426943   "},
        {"22 10 25 5 17", " 370.        ", " 10.         "},
        // Cx after a completed operation, then a digit, lifts the stack.
        {"16 24 17 7 21 29 20 18", " 1.          ", " 6.          "},
        {"16 24 17 24 29 20 18", " 7.          ", " 7.          "},
        // Functions where the chips agree with the rules: tg 50 and sin 100 in grads,
        // arcsin 1 in degrees.
        {"31=1 16 25 0 12", " 1.          ", " 1.          "},
        {"31=1 20 25 25 0 10", " 1.          ", " 1.          "},
        {"31=2 20 0 15", " 90.         ", " 90.         "},
        // The logarithm a little short, and x^y through it: ln 2, then 2 to the power 3.
        {"21 0 22", " 6.9314717-01", " 6.9314718-01"},
        {"22 24 21 0 23", " 7.9999993   ", " 8.          "},
        // A power below the registers stops with the error, X and Y as they were:
        // 0.021^78.2, then ↔ shows the exponent.
        {"10 26 11 21 28 20 24 21 26 20 28 21 27 0 23", " EГГ0Г      ", " EГГ0Г      "},
        {"10 26 11 21 28 20 24 21 26 20 28 21 27 0 23 23", " 78.2        ", " 78.2        "},
        // Indirect recall through a negative register.
        {"10 7 24 16 27 7 20 5 6 20", " 7.          ", " 0.          "},
    };
    for (const KeysCase& c : cases) {
        EXPECT_EQ(Run(true, c.Keys), c.Chip) << "chip " << c.Keys;
        EXPECT_EQ(Run(false, c.Keys), c.Rules) << "rules " << c.Keys;
    }
}

TEST_F(ChipExactTest, StackAfterDivisionByZeroAndTheDigitwiseLogic)
{
    // 1 В↑ 2 В↑ 3 В↑ 0 ÷: the chips keep Y, Z and T.
    Run(true, "20 24 21 24 22 24 25 14");
    EXPECT_EQ(Cpu().GetY(), 3);
    EXPECT_EQ(Cpu().FromBD(Cpu().Z), 2);
    Run(false, "20 24 21 24 22 24 25 14");
    EXPECT_EQ(Cpu().GetY(), 2);

    // 1 В↑ 2 В↑ 3 K ∧: Y stays.
    Run(true, "20 24 21 24 22 5 26");
    EXPECT_EQ(Cpu().GetY(), 2);
    Run(false, "20 24 21 24 22 5 26");
    EXPECT_EQ(Cpu().GetY(), 1);
}

TEST_F(ChipExactTest, PowersBeyondTheRegistersKeepTheBaseInX)
{
    // 78.2 В↑ 0.021 F x^y (about 1e-131) and 74.156435 В↑ 23 F x^y (about 1e101).
    for (const char* keys : {"10 26 11 21 28 20 24 21 26 20 28 21 27 0 23",
                             "10 26 15 20 16 17 15 22 16 28 20 24 21 26 22 28 20 0 23"}) {
        Run(true, keys);
        const long double base = Cpu().FromBD(Cpu().X1);
        EXPECT_EQ(Cpu().GetX(), base) << keys;
        EXPECT_NE(base, 0) << keys;
    }
}

TEST_F(ChipExactTest, IndirectCommandsCountNegativeRegistersOnTheirDigits)
{
    // K ИП 4 with R4 = -5: R4 becomes -99999996 and R0 is recalled.
    Run(true, "22 7 25 16 27 7 15 5 6 15");
    EXPECT_EQ(Cpu().GetRegister(4), -99999996);
    EXPECT_EQ(Cpu().GetX(), 3);
    Run(false, "22 7 25 16 27 7 15 5 6 15");
    EXPECT_EQ(Cpu().GetRegister(4), -6);

    // 0 - 1 gives -99999999; 99999999 + 1 carries into the sign place.
    Run(true, "25 7 20 5 6 20");
    EXPECT_EQ(Cpu().GetRegister(1), -99999999);
    Run(true, "12 12 12 12 12 12 12 12 7 15 5 6 15");
    EXPECT_EQ(Cpu().Registers[4][BDMantissaSign], 1);
    EXPECT_TRUE(Cpu().Registers[4][0] == 0 && Cpu().Registers[4][7] == 0);
}

TEST_F(ChipExactTest, ReturnFromASubroutineEndsTheEntry)
{
    const TListing program = {{0, {0x53, 0x04, 0x06, 0x50, 0x01, 0x52}}};
    EXPECT_EQ(Run(true, "3 4", program), " 6.          ");
    EXPECT_EQ(Run(false, "3 4", program), " 16.         ");
}

TEST_F(ChipExactTest, FiveNestedCallsReturnAndASixthDropsTheOldest)
{
    // 00 ПП 10, 02 С/П, 10 ПП 20, 12 В/О, ... 40 ПП 50, 42 В/О, 50 7, 51 В/О.
    TListing program = {{0, {0x53, 0x10, 0x50}}};
    for (const int level : {1, 2, 3, 4})
        program.push_back({level * 10, {0x53, (level + 1) * 16, 0x52}});
    program.push_back({50, {0x07, 0x52}});
    EXPECT_EQ(Run(true, "3 4", program), " 7.          ");
    EXPECT_EQ(Cpu().IP, 3);
    EXPECT_NE(Run(false, "3 4", program), " 7.          ");

    // A sixth call (50 ПП 60) drops the oldest return address, step 01. The returns come
    // back to 52, 42, 32, 22 and 12; the В/О at 12 returns after the bottom entry, 11,
    // again, so the run goes on to 13 and stops there. The rules refuse the fifth call.
    TListing deeper = {{0, {0x53, 0x10, 0x50}}, {13, {0x50}}, {60, {0x08, 0x52}}};
    for (const int level : {1, 2, 3, 4, 5})
        deeper.push_back({level * 10, {0x53, (level + 1) * 16, 0x52}});
    EXPECT_EQ(Run(true, "3 4", deeper), " 8.          ");
    EXPECT_EQ(Cpu().IP, 14);
    EXPECT_EQ(Run(false, "3 4", deeper), " EГГ0Г      ");
}

TEST_F(ChipExactTest, LoopsCountOnTheCounterDigits)
{
    // 00 5, 01 FL0 00, 03 С/П: the counter 1 leaves the loop at once and holds 00000001
    // unnormalised.
    const TListing body = {{0, {0x05, 0x5D, 0x00, 0x50}}};
    Run(true, "20 7 25 3 4", body);
    const TBDR& counter = Cpu().Registers[0];
    EXPECT_EQ(counter[0], 1);
    EXPECT_EQ(counter[7], 0);
    EXPECT_EQ(Cpu().ExpValue(counter), 7);
    EXPECT_EQ(Cpu().GetRegister(0), 1);

    // A counter of 3 runs the body three times: 5 5 5 on the stack.
    Run(true, "22 7 25 3 4", body);
    EXPECT_EQ(Cpu().GetY(), 5);
    EXPECT_EQ(Cpu().FromBD(Cpu().Z), 5);
    EXPECT_EQ(Cpu().GetRegister(0), 1);

    // A counter of 0 becomes -99999999 and jumps: 00 FL0 03, 02 С/П, 03 С/П.
    const TListing jump = {{0, {0x5D, 0x03, 0x50, 0x50}}};
    Run(true, "25 7 25 3 4", jump);
    EXPECT_EQ(Cpu().GetRegister(0), -99999999);
    EXPECT_EQ(Cpu().IP, 4);
    Run(false, "25 7 25 3 4", jump);
    EXPECT_EQ(Cpu().GetRegister(0), 1);
    EXPECT_EQ(Cpu().IP, 3);

    // A fractional counter 1.5 aligns to 1 and leaves the loop.
    Run(true, "20 26 16 7 25 3 4", jump);
    EXPECT_EQ(Cpu().GetRegister(0), 1);
    EXPECT_EQ(Cpu().IP, 3);
}

TEST_F(ChipExactTest, ALoopOnAFractionalCounterSubtractsOnTheLargerOperandsPlaces)
{
    // 00 ИП1, 01 -, 02 FL0 00, 04 С/П with R0 = 2.5, R1 = 0.1234567 and 10 in X: the
    // counter aligns to 2, so the body runs twice, and each difference keeps the eight
    // places of 10 (the rules keep nine digits before they cut).
    const TListing program = {{0, {0x61, 0x11, 0x5D, 0x00, 0x50}}};
    const char* keys = "21 26 16 7 25 25 26 20 21 22 15 16 17 10 7 20 20 25 3 4";
    EXPECT_EQ(Run(true, keys, program), " 9.7530863   ");
    EXPECT_EQ(Cpu().GetRegister(0), 1);
    EXPECT_EQ(Run(false, keys, program), " 9.7530866   ");
}

TEST_F(ChipExactTest, TheCounterRunsPastStep104ThroughEarlierCells)
{
    // 00 5, 01 С/П, then К НОП to step 104; started at step 2 the program runs on into
    // the pseudo-addresses, whose first two run steps 0 and 1.
    const TListing program = {{0, {0x05, 0x50}}};
    EXPECT_EQ(Run(true, "8 25 21 4", program), " 5.          ");
    EXPECT_EQ(Cpu().IP, 107);
    Run(false, "8 25 21 4", program);
    EXPECT_EQ(Cpu().IP, 2);

    // A jump to A5 goes there; programming mode shows the address with the calculator's
    // digit for ten.
    Run(true, "8 26 16");
    EXPECT_EQ(Cpu().IP, 105);
    EXPECT_EQ(PressKeys(*Machine, "0 28"), " 00 00 00 -5");
    Machine->SetChipExact(false);
    EXPECT_EQ(Cpu().IP, 104);
}

TEST_F(ChipExactTest, ErrorsAndSingleStepsMoveTheCounterAsTheChipsDo)
{
    // 00 Cx, 01 F 1/x, then К НОП: the chips stop two steps after the failing step.
    const TListing reciprocal = {{0, {0x0D, 0x23}}};
    Run(true, "3 4", reciprocal);
    EXPECT_EQ(Cpu().IP, 3);
    Run(false, "3 4", reciprocal);
    EXPECT_EQ(Cpu().IP, 2);

    // ПП on БП 05 runs the jump whole.
    const TListing jump = {{0, {0x51, 0x05}}};
    Run(true, "3 9", jump);
    EXPECT_EQ(Cpu().IP, 5);
    Run(false, "3 9", jump);
    EXPECT_EQ(Cpu().IP, 1);

    // ПП on an undefined K code moves on by one.
    const TListing undefined = {{0, {0x27}}};
    Run(true, "3 9", undefined);
    EXPECT_EQ(Cpu().IP, 1);
    Run(false, "3 9", undefined);
    EXPECT_EQ(Cpu().IP, 2);
}

TEST_F(ChipExactTest, FCancelsAPendingK)
{
    // In programming mode, K F x=0 1 2 stores F x=0 with address 12.
    for (const bool chip : {true, false}) {
        Run(chip, "0 28 5 0 2 20 21");
        const int first = Code(0);
        if (chip) {
            EXPECT_EQ(first, 0x5E);
            EXPECT_EQ(Code(1), 0x12);
        } else {
            EXPECT_NE(first, 0x5E);
        }
    }
}

TEST_F(ChipExactTest, TheModeTravelsWithTheStateAndOlderStatesReadAsOff)
{
    Machine->SetChipExact(true);
    std::ostringstream saved;
    {
        TSimulatorTextWriter writer(saved);
        Machine->SaveState(writer);
    }
    EXPECT_NE(saved.str().find("ChipExact"), std::string::npos);

    const auto other = NewMachine<TMK61Machine>();
    std::istringstream in(saved.str());
    TSimulatorGroupTextReader reader(in);
    other->LoadState(reader);
    EXPECT_TRUE(other->ChipExact());

    // A state without the key, as every file written with the mode off.
    Machine->SetChipExact(false);
    std::ostringstream off;
    {
        TSimulatorTextWriter writer(off);
        Machine->SaveState(writer);
    }
    EXPECT_EQ(off.str().find("ChipExact"), std::string::npos);
    std::istringstream offIn(off.str());
    TSimulatorGroupTextReader offReader(offIn);
    other->LoadState(offReader);
    EXPECT_FALSE(other->ChipExact());
}

TEST(ChipExactModels, TheB334FamilyOffersTheModeAndTheRegistrySaysSo)
{
    TMachineRegistry registry;
    RegisterModelClasses(registry);
    const struct {
        const char* Name;
        bool Offers;
    } models[] = {
        {"TB334Machine", true},  {"TMK61Machine", true},  {"TMK52Machine", true},
        {"TMK54Machine", true},  {"TMK56Machine", true},  {"TB321Machine", false},
        {"TB318AMachine", false}, {"TMK33Machine", false}, {"TMK60Machine", false},
        {"TB319MMachine", false},
    };
    for (const auto& model : models) {
        const TMachineClass* found = registry.Find(model.Name);
        ASSERT_NE(found, nullptr) << model.Name;
        EXPECT_EQ(found->ChipExact, model.Offers) << model.Name;
        const auto machine = found->Create({});
        auto& elektronika = dynamic_cast<TElektronikaMachine&>(*machine);
        EXPECT_EQ(elektronika.OffersChipExact(), model.Offers) << model.Name;
        EXPECT_FALSE(elektronika.ChipExact()) << model.Name;
        elektronika.SetChipExact(true);
        EXPECT_EQ(elektronika.ChipExact(), model.Offers) << model.Name;
    }
}

TEST(ChipExactModels, TheNinetyEightStepModelsReachAddresses98And99)
{
    const auto machine = NewMachine<TMK54Machine>();
    machine->SetActive(true);
    machine->SetChipExact(true);
    PressKeys(*machine, "8 12 12");
    EXPECT_EQ(machine->Cpu().IP, 99);
    machine->SetChipExact(false);
    PressKeys(*machine, "8 12 12");
    EXPECT_EQ(machine->Cpu().IP, 97);
}

} // namespace
} // namespace qv
