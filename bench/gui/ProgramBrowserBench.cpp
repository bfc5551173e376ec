// The program browser over a programs folder of 3000 documents in 30 subfolders.
//
// Open times the creation of the browser, with the folder scan and the sorting of the
// rows, and its first showing: what the user waits for after choosing the menu item.
// ReadEveryRow times the timer's work until every row shows its document's properties,
// spread over ticks of 50 ms while the window stays responsive.

#include "BenchApplication.h"

#include "platform/MessageSink.h"
#include "platform/gui/QtTimer.h"
#include "shell/ApplicationCore.h"
#include "shell/Simulator.h"
#include "stream/BinaryStateStream.h"
#include "dialogs/gui/ProgramBrowserForm.h"
#include "platform/gui/VirtualStringList.h"

#include <QCoreApplication>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

using qv::bench::TBenchFolder;

constexpr int DocumentCount = 3000;

class TBrowserDesktop {
public:
    TBrowserDesktop() : Core(Folder.Path, Messages, [](int) {}, {.NewTimer = qv::NewQtTimer})
    {
        for (int i = 0; i < DocumentCount; ++i) {
            const std::filesystem::path folder = Core.Simulator().ProgramsFolder() / ("Folder " + std::to_string(i % 30));
            std::filesystem::create_directories(folder);
            std::ofstream stream(folder / ("Program " + std::to_string(i) + ".qv"), std::ios::binary);
            qv::TSimulatorBinaryWriter writer(stream);
            writer.BeginGroup("Document");
            writer.WriteString("Title", "Program " + std::to_string(i));
            writer.WriteString("Subject", "Games");
            writer.WriteString("Author", "Author " + std::to_string(i % 17));
            writer.EndGroup("Document");
        }
    }

    TBenchFolder Folder;
    qv::TStandardErrorSink Messages;
    qv::TApplicationCore Core;
};

void Open(benchmark::State& State)
{
    TBrowserDesktop desktop;
    for (auto _ : State) {
        qv::TProgramBrowserForm form(desktop.Core.Simulator());
        form.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(form.Items().rowCount());
        State.PauseTiming();
        form.Timer().stop();
        form.hide();
        State.ResumeTiming();
    }
    State.counters["files"] = DocumentCount;
}
BENCHMARK(Open)->Unit(benchmark::kMillisecond);

void ReadEveryRow(benchmark::State& State)
{
    TBrowserDesktop desktop;
    int ticks = 0;
    for (auto _ : State) {
        State.PauseTiming();
        qv::TProgramBrowserForm form(desktop.Core.Simulator());
        form.Timer().stop();
        State.ResumeTiming();
        ticks = 0;
        while (!form.Rows().AllRead()) {
            form.Timer1Timer();
            ++ticks;
        }
    }
    State.counters["ticks"] = ticks;
}
BENCHMARK(ReadEveryRow)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
