#include "machine/RunControl.h"

#include "machine/MachineRegistry.h"
#include "models/B334Machine.h"
#include "support/B334ProgramTest.h"
#include "support/MachineState.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// A B3-34 whose runs take the time of their ticks.
class RunControlTest : public test::TB334ProgramTest {
protected:
    // Fires ticks until the run timer goes off, moving the clock by each tick's interval;
    // returns the milliseconds that passed.
    int TimeToStop()
    {
        int elapsed = 0;
        for (int ticks = 0; ticks < 1000 && Timer().Enabled(); ++ticks) {
            Clock.Advance(static_cast<std::uint32_t>(Timer().Interval()));
            elapsed += Timer().Interval();
            Timer().Fire();
        }
        return elapsed;
    }
    // Counts executed steps through OnBreak, moving the clock by StepMilliseconds each.
    void CountSteps(int StepMilliseconds = 0)
    {
        Machine->OnBreak = [this, StepMilliseconds](TMachine&) {
            ++Steps;
            Clock.Advance(static_cast<std::uint32_t>(StepMilliseconds));
            return false;
        };
    }

    int Steps = 0;
};

// Nine digits and a stop: ten steps.
const char* const TenSteps = "1 1 1 1 1 1 1 1 1 С/П";

TEST_F(RunControlTest, SpeedsSetStepsPerTickAndTheTimerInterval)
{
    EXPECT_EQ(Machine->CalcSpeed(), SpeedNormal);
    const int intervals[] = {500, 100, 100};
    const int steps[] = {1, 1, 100};
    // At maximum speed a tick follows the last as soon as the window has had its turn.
    const bool continuous[] = {false, false, true};
    for (int speed = 0; speed < 3; ++speed) {
        Machine->SetCalcSpeed(speed);
        EXPECT_EQ(Machine->Timer().Interval(), intervals[speed]);
        EXPECT_EQ(Machine->StepsPerTick(), steps[speed]);
        EXPECT_EQ(Machine->Timer().Continuous(), continuous[speed]);
    }
    Machine->SetCalcSpeed(7);
    EXPECT_EQ(Machine->CalcSpeed(), 7);
    EXPECT_EQ(Machine->Timer().Interval(), 100);
    EXPECT_TRUE(Machine->Timer().Continuous());
    EXPECT_EQ(CalcSpeeds[0].NameKey, "SSovietSpeedTrue");
}

TEST_F(RunControlTest, TenStepsTakeFiveSecondsAtTrueSpeedAndOneAtNormal)
{
    Program(TenSteps);
    Machine->SetCalcSpeed(SpeedTrue);
    Press("С/П");
    EXPECT_EQ(TimeToStop(), 5000);

    Press("В/О");
    Machine->SetCalcSpeed(SpeedNormal);
    Press("С/П");
    EXPECT_EQ(TimeToStop(), 1000);
    EXPECT_EQ(Machine->Cpu().IP, 10);
}

TEST_F(RunControlTest, MaximumSpeedRunsForNinetyOfEveryHundredMilliseconds)
{
    Program("ИП 0 1 + П 0 БП 0 0");
    Machine->SetCalcSpeed(SpeedMaximum);
    CountSteps(1);
    Press("С/П");
    Timer().Fire();
    EXPECT_EQ(Steps, 90);
    EXPECT_EQ(Machine->Cpu().GetRegister(0), 15);  // six steps a round
    EXPECT_TRUE(Timer().Enabled());

    Steps = 0;
    CountSteps(7);
    Timer().Fire();
    EXPECT_EQ(Steps, 13);  // 13 * 7 = 91 ms

    // A program that stops itself ends the tick at once.
    Machine->Reset();
    Program(TenSteps);
    Steps = 0;
    CountSteps(0);
    Machine->SetCalcSpeed(SpeedMaximum);
    Press("С/П");
    Timer().Fire();
    EXPECT_EQ(Steps, 10);
    EXPECT_FALSE(Timer().Enabled());
}

// Fast steps: the clock is read after runs of steps, yet every tick ends within a
// millisecond of its budget, and a break still stops at the step it follows.
TEST_F(RunControlTest, MaximumSpeedReadsTheClockAfterRunsOfSteps)
{
    Program("ИП 0 1 + П 0 БП 0 0");
    Machine->SetCalcSpeed(SpeedMaximum);
    int breakAt = -1;
    Machine->OnBreak = [&](TMachine&) {
        if (++Steps % 1000 == 0)
            Clock.Advance(1);  // a thousand steps a millisecond
        return Steps == breakAt;
    };
    Press("С/П");
    for (int tick = 0; tick < 3; ++tick) {
        Steps = 0;
        const std::uint32_t start = Clock.Now;
        const int reads = Clock.Reads;
        Timer().Fire();
        EXPECT_GE(Clock.Now - start, 90u);
        EXPECT_LE(Clock.Now - start, 91u);
        EXPECT_LT(Clock.Reads - reads, Steps / 100);
    }
    Steps = 0;
    breakAt = 12345;
    Timer().Fire();
    EXPECT_EQ(Steps, breakAt);
    EXPECT_FALSE(Machine->Active());
}

TEST_F(RunControlTest, StepsPerTickIsCappedAtTenThousand)
{
    Program("БП 0 0");
    CountSteps();
    Machine->SetStepsPerTick(50000);
    Press("С/П");
    Timer().Fire();
    EXPECT_EQ(Steps, MaxStepsPerTick);
    EXPECT_EQ(Machine->StepsPerTick(), MaxStepsPerTick);
}

TEST_F(RunControlTest, StepModeRunsOneStepPerResume)
{
    Program(TenSteps);
    Machine->SetStepMode(true);
    Press("С/П");
    for (int step = 1; step <= 3; ++step) {
        Timer().Fire();
        EXPECT_EQ(Machine->Cpu().IP, step);
        EXPECT_FALSE(Machine->Active());
        EXPECT_FALSE(Timer().Enabled());
        EXPECT_FALSE(Timer().Fire());
        Machine->SetActive(!Machine->Active());
        EXPECT_TRUE(Timer().Enabled());
    }
    Machine->StepCount = 4;
    Timer().Fire();
    EXPECT_EQ(Machine->Cpu().IP, 7);
    EXPECT_EQ(Machine->Mode(), ModeRunning);
}

TEST_F(RunControlTest, ABreakpointStopsBeforeTheNextStepAndPauses)
{
    Program(TenSteps);
    Machine->OnBreak = [this](TMachine& Sender) {
        EXPECT_EQ(&Sender, Machine.get());
        return Machine->Cpu().IP == 3;
    };
    Machine->SetCalcSpeed(SpeedMaximum);
    Press("С/П");
    Timer().Fire();
    EXPECT_EQ(Machine->Cpu().IP, 3);
    EXPECT_FALSE(Machine->Active());
    EXPECT_EQ(Machine->Mode(), ModeRunning);
    EXPECT_FALSE(Timer().Enabled());
}

TEST_F(RunControlTest, PausingKeepsTheRunAndResumingContinues)
{
    Program(TenSteps);
    Press("С/П");
    Timer().Fire();
    Timer().Fire();
    Machine->SetActive(false);
    EXPECT_EQ(Machine->Mode(), ModeRunning);
    EXPECT_FALSE(Timer().Enabled());
    Press("5");  // an inactive machine ignores keys
    EXPECT_EQ(Machine->Mode(), ModeRunning);
    Machine->SetActive(true);
    EXPECT_TRUE(Timer().Enabled());
    Timer().Fire();
    EXPECT_EQ(Machine->Cpu().IP, 3);
}

TEST_F(RunControlTest, ResetStopsTheRunTimer)
{
    Program("БП 0 0");
    Press("С/П");
    Machine->Reset();
    EXPECT_EQ(Machine->Mode(), ModeCalculation);
    EXPECT_FALSE(Timer().Enabled());
}

TEST_F(RunControlTest, ModeAndSpeedAreSavedAfterTheMachineGroup)
{
    Program(TenSteps);
    Machine->SetCalcSpeed(SpeedTrue);
    Press("С/П");
    auto loaded = NewMachine<TB334Machine>();
    test::LoadStateText(*loaded, test::StateText(*Machine));
    EXPECT_EQ(loaded->Mode(), ModeRunning);
    EXPECT_EQ(loaded->CalcSpeed(), SpeedTrue);
    EXPECT_EQ(loaded->Timer().Interval(), 500);
    EXPECT_EQ(loaded->ProgramMemory.Data, Machine->ProgramMemory.Data);
    // A paused machine loaded in running mode starts only when it is resumed.
    EXPECT_FALSE(loaded->Timer().Enabled());
    loaded->SetActive(true);
    EXPECT_TRUE(loaded->Timer().Enabled());
}

} // namespace
} // namespace qv
