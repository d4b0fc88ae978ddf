// Frame cost of the mushroom meadow when all fifteen mushrooms stand with their
// calculations and baskets: the most widgets the screen ever shows.
#include "gfw_random.h"
#include "zef_headless.h"
#include "zef_pilzgame.h"
#include "zef_screens.h"
#include "zef_spieler.h"

#include <benchmark/benchmark.h>
#include <guichan/key.hpp>

static void BM_FrameAtFullMeadow(benchmark::State& state)
{
    ZefHeadless h(ZEF_RUN_DIR);
    h.frames(2);
    spieler_anlegen("Bench");
    gzef_aktueller_spieler.schwert = 15;
    ggfw_random.seed_mt(7);
    ggfw_menu_handler.callMenu(ZEF_PILZ);
    h.frames(2);
    for (int n = 0; n < 15; ++n) {
        h.key(gcn::Key::ENTER);
        h.frames(1);
    }
    h.key('3');
    h.frames(2);
    // 300 frames are 7.5 s of game time: every mushroom still stands, none is eaten yet
    for (auto _ : state) h.frame();
    gzef_alle_spieler.clear();
    gzef_aktueller_spieler = Spieler();
    state.SetLabel("15 mushrooms, 30 calculations, 15 baskets, the frame");
}
BENCHMARK(BM_FrameAtFullMeadow)->Iterations(300)->Unit(benchmark::kMicrosecond);
