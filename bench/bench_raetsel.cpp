// Building a puzzle that is known to have a way out, as the boxes and rope screens do
// when they open. Design target: well under the 100 ms a child would notice.
#include "gfw_random.h"
#include "zef_kistenschieben_regeln.h"

#include <benchmark/benchmark.h>

namespace {

void kisten(benchmark::State& state)
{
    const int amulette = static_cast<int>(state.range(0));
    uint32_t seed = 1;
    int aufgegeben = 0;
    for (auto _ : state) {
        ggfw_random.seed_mt(seed++);
        KistenPuzzle p;
        p.stufe_waehlen(amulette);
        if (!zef_kisten_bauen(p)) ++aufgegeben;
        benchmark::DoNotOptimize(p.n);
    }
    state.counters["given_up"] = aufgegeben;
}
BENCHMARK(kisten)->Name("BM_BoxesPuzzleBuild")->Arg(0)->Arg(12)->Arg(30)->Arg(48)->Arg(60)->Unit(benchmark::kMillisecond);

}
