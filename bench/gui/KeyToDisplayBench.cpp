// From a key click on the PC keyboard to the changed display of the main window: keys are
// clicked at random moments of the 55 ms refresh period, and the time runs until the
// display control has been repainted with the new digits (the display repaints as soon as
// its device changes). Reports the mean, and the worst case as a counter.

#include "machine/Devices.h"
#include "platform/MessageSink.h"
#include "shell/ApplicationCore.h"
#include "shell/Simulator.h"
#include "windows/gui/MainForm.h"
#include "platform/gui/QtTimer.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using TClock = std::chrono::steady_clock;

// An application folder of its own whose data folders are those of the built program.
class TBenchFolder {
public:
    TBenchFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "qv-bench-XXXXXX").string();
        Path = ::mkdtemp(pattern.data());
        const fs::path dist = QV_BENCH_DIST_DIR;
        for (const char* name : {"Calculators", "Photographs", "Languages"})
            fs::create_directory_symlink(dist / name, Path / name);
        fs::create_directories(Path / "Base");
        fs::copy_file(dist / "Base" / "Indicator.qct", Path / "Base" / "Indicator.qct");
    }
    ~TBenchFolder() { fs::remove_all(Path); }
    TBenchFolder(const TBenchFolder&) = delete;
    TBenchFolder& operator=(const TBenchFolder&) = delete;

    fs::path Path;
};

// Runs the event loop for about Milliseconds.
void RunEventsFor(int Milliseconds)
{
    const auto until = TClock::now() + std::chrono::milliseconds(Milliseconds);
    while (TClock::now() < until) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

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
