// Frame cost of the number wall: eighty bricks, a wall of seven with its fields, the glupsch.
#include "gfw_random.h"
#include "zef_headless.h"
#include "zef_screens.h"
#include "zef_spieler.h"

#include <benchmark/benchmark.h>

static void BM_FrameAtNumberWall(benchmark::State& state)
{
    ZefHeadless h(ZEF_RUN_DIR);
    h.frames(2);
    spieler_anlegen("Bench");
    gzef_aktueller_spieler.schuhe = 15;
    ggfw_random.seed_mt(12);
    ggfw_menu_handler.callMenu(ZEF_WALL);
    // past the intro: the whole wall shows
    h.frames(90);
    for (auto _ : state) h.frame();
    gzef_alle_spieler.clear();
    gzef_aktueller_spieler = Spieler();
    state.SetLabel("wall of seven, logic + draw + present");
}
BENCHMARK(BM_FrameAtNumberWall)->Unit(benchmark::kMicrosecond);
