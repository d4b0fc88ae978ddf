// Frame cost of the two clock games: the big face with its hands, and the tower that
// blends 63 cells, its clock stones and the figure every frame.
#include "gfw_random.h"
#include "zef_headless.h"
#include "zef_screens.h"
#include "zef_spieler.h"

#include <benchmark/benchmark.h>
#include <guichan/key.hpp>

static void uhr_frames(benchmark::State& state, int screen, int handschuhe)
{
    ZefHeadless h(ZEF_RUN_DIR);
    h.frames(2);
    spieler_anlegen("Bench");
    gzef_aktueller_spieler.handschuhe = handschuhe;
    ggfw_random.seed_mt(7);
    ggfw_menu_handler.callMenu(screen);
    h.frames(2);
    h.key(gcn::Key::ENTER);   // a greeting rules dialog closes
    h.frames(3);
    for (auto _ : state) h.frame();
    gzef_alle_spieler.clear();
    gzef_aktueller_spieler = Spieler();
}

static void BM_FrameAtClock(benchmark::State& state)
{
    uhr_frames(state, ZEF_UHR, 0);
    state.SetLabel("clock face with its hands, number fields");
}
BENCHMARK(BM_FrameAtClock)->Unit(benchmark::kMicrosecond);

static void BM_FrameAtClockTower(benchmark::State& state)
{
    uhr_frames(state, ZEF_UHRTURM, 16);
    state.SetLabel("tower of 63 cells with four clock stones");
}
BENCHMARK(BM_FrameAtClockTower)->Unit(benchmark::kMicrosecond);
