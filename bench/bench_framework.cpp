// Frame cost and start-up of the framework with the software display, in memory.
#include "gfw_display.h"
#include "gfw_gameloop.h"
#include "gfw_platform.h"
#include "zef_headless.h"
#include "zef_screens.h"

#include <benchmark/benchmark.h>

static void BM_FrameAtMainMenu(benchmark::State& state)
{
    ZefHeadless h(ZEF_RUN_DIR);
    h.frames(5);
    for (auto _ : state) h.frame();
    state.SetLabel("logic + draw + present of one frame");
}
BENCHMARK(BM_FrameAtMainMenu)->Unit(benchmark::kMicrosecond);

static void BM_StartupToFirstFrame(benchmark::State& state)
{
    for (auto _ : state) {
        ZefHeadless h(ZEF_RUN_DIR);
        h.frame();
        benchmark::DoNotOptimize(h.display->framesPresented());
    }
    state.SetLabel("settings, texts, fonts, screens, first frame");
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond);
