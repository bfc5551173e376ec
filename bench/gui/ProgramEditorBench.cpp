// The program editor's cost to a running program and its refresh.
//
// RunAtMaximumSpeed runs the MK-61 counting loop ИП0 1 + П0 БП 00 at maximum speed in the
// desktop program, Qt timers and all: once with no tool window shown, once with the program
// editor shown and following the instruction pointer. The program keeps running while each
// iteration takes five rounds of 0.3 s of the same machine's ticks back to back, as
// `qv bench` runs them, and 0.6 s under the event loop, so the desktop's share of the
// back-to-back figure is measured over the same stretch of time, whatever else the
// machine does meanwhile.
// The editor owns the machine's break check, so steps are counted from register 0: every
// round of the loop is six steps, БП and its address each being one, as `qv bench` counts.
// EditorRefresh times one refresh of the shown editor over the MK-61's 105 steps after one
// visible step of the program memory changed, with the repaint of that step's row, which
// the bench asks for itself: the offscreen platform delivers no paint events of its own.

#include "BenchApplication.h"

#include "machine/ElektronikaMachine.h"
#include "machine/RunControl.h"
#include "platform/MessageSink.h"
#include "platform/gui/QtTimer.h"
#include "shell/ApplicationCore.h"
#include "shell/Simulator.h"
#include "windows/gui/MainForm.h"
#include "windows/gui/ProgramEditorForm.h"
#include "windows/gui/ToolWindows.h"

#include <QCoreApplication>
#include <QEvent>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>

namespace {

using qv::bench::RunEventsFor;
using qv::bench::TBenchFolder;

constexpr int StepsPerRound = 6;
constexpr int RoundsPerIteration = 5;
constexpr int ChangedStep = 10;
constexpr std::initializer_list<std::uint8_t> CountingLoop = {0x60, 0x01, 0x10, 0x40, 0x51, 0x00};

// Counts the paint events of a widget.
class TPaintCounter : public QObject {
public:
    explicit TPaintCounter(int& Paints) : FPaints(Paints) {}
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() == QEvent::Paint)
            ++FPaints;
        return false;
    }

private:
    int& FPaints;
};

// The desktop program on an MK-61, its main window shown.
class TDesktop {
public:
    TDesktop() : Core(Folder.Path, Messages, [](int) {}, {.NewTimer = qv::NewQtTimer})
    {
        qv::RegisterToolWindows();
        Core.Settings().WriteString("Machine", "MK-61.cfg");
        Core.Settings().WriteBool("ExitConfirmation", false);
        Form = std::make_unique<qv::TMainForm>(Core.Simulator(), Core.Settings());
        Form->show();
        RunEventsFor(200);
    }
    ~TDesktop() { Form->close(); }

    qv::TElektronikaProgrammableMachine& Machine()
    {
        return dynamic_cast<qv::TElektronikaProgrammableMachine&>(*Core.Simulator().Machine());
    }
    qv::TProgramEditorForm& Editor()
    {
        for (const auto& form : Core.Simulator().Forms())
            if (auto* editor = dynamic_cast<qv::TProgramEditorForm*>(form.get()))
                return *editor;
        throw std::logic_error("the MK-61 has no program editor");
    }

    TBenchFolder Folder;
    qv::TStandardErrorSink Messages;
    qv::TApplicationCore Core;
    std::unique_ptr<qv::TMainForm> Form;
};

// The steps and seconds of runs of the counting loop.
struct TRunFigures {
    double Steps = 0;
    double Seconds = 0;

    double StepsPerSecond() const { return Steps / Seconds; }
};

// Counts the running loop's steps while Run runs and adds them to Figures. The loop starts
// again from step 0 with R0 = 0, between two ticks.
template <typename TRun>
void AddRun(qv::TElektronikaProgrammableMachine& Machine, TRunFigures& Figures, TRun Run)
{
    Machine.Processor->SetRegister(0, 0);
    Machine.Processor->SetIP(0);
    const auto start = std::chrono::steady_clock::now();
    Run();
    Figures.Seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Figures.Steps += static_cast<double>(Machine.Processor->GetRegister(0)) * StepsPerRound;
}

void RunAtMaximumSpeed(benchmark::State& State, bool EditorShown)
{
    TDesktop desktop;
    qv::TElektronikaProgrammableMachine& machine = desktop.Machine();
    int address = 0;
    for (const std::uint8_t code : CountingLoop)
        machine.ProgramMemory.SetByte(address++, code);
    machine.SetCalcSpeed(qv::SpeedMaximum);
    if (EditorShown) {
        qv::TProgramEditorForm& editor = desktop.Editor();
        editor.show();
        editor.Item("SItemAutoScroll").setChecked(true);
    }
    // The program runs throughout; the first timer tick comes an interval after the start.
    machine.Processor->SetIP(0);
    machine.SetMode(qv::ModeRunning);
    RunEventsFor(qv::CalcSpeeds[qv::SpeedMaximum].Interval + 50);
    TRunFigures desktopRuns;
    TRunFigures headlessRuns;
    for (auto _ : State) {
        for (int round = 0; round < RoundsPerIteration; ++round) {
            AddRun(machine, headlessRuns, [&] {
                const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
                while (std::chrono::steady_clock::now() < until)
                    machine.Tick();
            });
            AddRun(machine, desktopRuns, [] { RunEventsFor(600); });
        }
    }
    machine.SetMode(qv::ModeCalculation);
    State.counters["steps_per_s"] = desktopRuns.StepsPerSecond();
    State.counters["headless_steps_per_s"] = headlessRuns.StepsPerSecond();
    State.counters["share_of_headless"] = desktopRuns.StepsPerSecond() / headlessRuns.StepsPerSecond();
}
BENCHMARK_CAPTURE(RunAtMaximumSpeed, NoToolWindow, false)->Iterations(3)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(RunAtMaximumSpeed, EditorShown, true)->Iterations(3)->Unit(benchmark::kSecond);

void EditorRefresh(benchmark::State& State)
{
    TDesktop desktop;
    qv::TElektronikaProgrammableMachine& machine = desktop.Machine();
    qv::TProgramEditorForm& editor = desktop.Editor();
    editor.show();
    RunEventsFor(100);
    int paints = 0;
    TPaintCounter counter(paints);
    QTableView& list = editor.List();
    list.viewport()->installEventFilter(&counter);
    const QRect row = list.visualRect(list.model()->index(ChangedStep, 0))
                          .united(list.visualRect(list.model()->index(ChangedStep, 2)));
    std::uint8_t code = 0;
    for (auto _ : State) {
        machine.ProgramMemory.SetByte(ChangedStep, code++);
        editor.UpdateView();
        list.viewport()->repaint(row);
    }
    list.viewport()->removeEventFilter(&counter);
    State.counters["paints_per_refresh"] = static_cast<double>(paints) / static_cast<double>(State.iterations());
}
BENCHMARK(EditorRefresh)->Unit(benchmark::kMicrosecond);

} // namespace
