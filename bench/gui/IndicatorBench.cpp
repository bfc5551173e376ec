// The display's full repaint: layer drawing at double size, slant, blur of radius 3 and the
// nearest-pixel stretch, for a 400 × 60 display of twelve places.

#include "graphics/gui/IndicatorLayer.h"
#include "graphics/gui/QvContainer.h"
#include "graphics/gui/SimulatorIndicator.h"

#include <benchmark/benchmark.h>

namespace {

void DisplayRepaint(benchmark::State& State)
{
    qv::TMachine machine{{}};
    qv::TIndicator& indicator = machine.AddDevice<qv::TIndicator>("Indicator");
    qv::TQvContainer shared;
    qv::TQvGraphic& graphic = shared.Add();
    graphic.SetSelfName("Indicator");
    graphic.AddLayerByClassName("TIndicatorLayer")->SetName("Indicator");
    indicator.SetDigitNum(12);
    indicator.SetOffValue("8.8.8.8.8.8.8.8.8.8.8.8.");
    qv::TSimulatorIndicator display(machine, nullptr);
    qv::TQvBitmap screen(400, 60);
    int counter = 0;
    for (auto _ : State) {
        // A new value each time, as a running program changes the display.
        indicator.SetValue(counter++ % 2 ? "-1.2345678-99" : " 9.8765432 12");
        display.Render(screen);
        benchmark::DoNotOptimize(screen.Image().constBits());
    }
}
BENCHMARK(DisplayRepaint)->Unit(benchmark::kMicrosecond);

void BoxBlurOfTheWorkBitmap(benchmark::State& State)
{
    qv::TQvBitmap work(800, 120);
    work.Fill(0x00FF00);
    for (auto _ : State) {
        qv::BoxBlur(work.Pixels(), 3);
        benchmark::DoNotOptimize(work.Image().constBits());
    }
}
BENCHMARK(BoxBlurOfTheWorkBitmap)->Unit(benchmark::kMicrosecond);

} // namespace
