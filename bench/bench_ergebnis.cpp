// Frame cost while a game's result board shows (the piece rising, the figure cheering)
// and during the freed world's falling stars, against a game frame of the same screen.
#include "zef_screens_shots.h"

#include "gfw_gameloop.h"
#include "zef_headless.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {
void nach_shot(benchmark::State& state, const char* name)
{
    ZefHeadless h(ZEF_RUN_DIR);
    zef_shot_frisch();
    for (const Shot& s : zef_alle_shots())
        if (s.name == name) s.setup(h);
    int screen = ggfw_menu_handler.currentId();
    for (auto _ : state) {
        h.loop->requestRedraw();   // the whole frame, as while the board moves
        h.frame();
    }
    if (ggfw_menu_handler.currentId() != screen) state.SkipWithError("the screen changed while it was measured");
    zef_shot_frisch();
    state.SetLabel(name);
}
}

// 100 frames are 2.5 s: the measured frames stay inside the result's five seconds
static void BM_FrameCastleInFlight(benchmark::State& state) { nach_shot(state, "castle_flight"); }
static void BM_FrameCastleResultBoard(benchmark::State& state) { nach_shot(state, "castle_won"); }
static void BM_FrameWorldFreed(benchmark::State& state) { nach_shot(state, "world_freed"); }
BENCHMARK(BM_FrameCastleInFlight)->Iterations(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameCastleResultBoard)->Iterations(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWorldFreed)->Iterations(100)->Unit(benchmark::kMicrosecond);
