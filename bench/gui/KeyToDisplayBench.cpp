// From a key click on the PC keyboard to the changed display of the main window: keys are
// clicked at random moments of the 55 ms refresh period, and the time runs until the
// display control has been repainted with the new digits (the display paints through the
// event loop once its device changed). Reports the mean, and the worst case as a counter.

#include "BenchApplication.h"

#include "machine/Devices.h"
#include "platform/MessageSink.h"
#include "shell/ApplicationCore.h"
#include "shell/Simulator.h"
#include "windows/gui/MainForm.h"
#include "platform/gui/QtTimer.h"

#include <QCoreApplication>
#include <QEvent>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>

namespace {

using qv::bench::RunEventsFor;
using qv::bench::TBenchFolder;
using TClock = std::chrono::steady_clock;

void KeyClickToDisplay(benchmark::State& State)
{
    TBenchFolder folder;
    qv::TStandardErrorSink messages;
    qv::TApplicationCore core(folder.Path, messages, [](int) {}, {.NewTimer = qv::NewQtTimer});
    core.Settings().WriteString("Machine", "MK-61.cfg");
    core.Settings().WriteBool("ExitConfirmation", false);
    qv::TMainForm form(core.Simulator(), core.Settings());
    form.show();
    RunEventsFor(200);
    qv::TIndicator& display = *core.Simulator().Machine()->FindDevice<qv::TIndicator>();
    struct TPaints : QObject {
        int Count = 0;
        bool eventFilter(QObject*, QEvent* Event) override
        {
            Count += Event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } paints;
    form.Skin().findChild<QWidget*>("INDICATOR")->installEventFilter(&paints);

    std::mt19937 random(61);
    std::uniform_int_distribution<int> phase(0, 55);
    double worst = 0;
    // A digit and Cx (Backspace) in turn, so that every click changes the display.
    bool digit = true;
    for (auto _ : State) {
        RunEventsFor(phase(random));
        const std::string before = display.Value();
        const auto start = TClock::now();
        form.KeyTyped(digit ? "5" : "\b");
        form.KeyReleased();
        while (display.Value() == before)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        for (const int painted = paints.Count; paints.Count == painted;)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double seconds = std::chrono::duration<double>(TClock::now() - start).count();
        State.SetIterationTime(seconds);
        worst = std::max(worst, seconds * 1000);
        digit = !digit;
    }
    State.counters["worst_ms"] = worst;
    form.close();
}
BENCHMARK(KeyClickToDisplay)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

} // namespace
