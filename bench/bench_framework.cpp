// Frame cost and start-up of the framework with the software display, in memory.
#include "gfw_display.h"
#include "gfw_gameloop.h"
#include "gfw_platform.h"
#include "zef_headless.h"
#include "zef_screens.h"
#include "gfw_random.h"
#include "gfw_settings.h"
#include "zef_karte.h"
#include "zef_spieler.h"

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

static void BM_FrameAtAdventureScreen(benchmark::State& state)
{
    ZefHeadless h(ZEF_RUN_DIR);
    h.frames(2);
    spieler_anlegen("Bench");
    ggfw_random.seed_mt(7);
    gzef_karte.zuruecksetzen();
    ggfw_menu_handler.callMenu(ZEF_START);
    // everything revealed: the most pictures a frame can draw
    ggfw_settings.debug_enable = state.range(0);
    h.frames(5);
    for (auto _ : state) h.frame();
    ggfw_settings.debug_enable = 0;
    gzef_alle_spieler.clear();
    gzef_aktueller_spieler = Spieler();
    state.SetLabel(state.range(0) ? "whole map revealed" : "start of a world");
}
BENCHMARK(BM_FrameAtAdventureScreen)->Arg(0)->Arg(3)->Unit(benchmark::kMicrosecond);
