// The heaviest frames of the bonus games' rules: a star that blows up every item of one
// kind and the cascade after it, and a full well whose bursts are searched. Design
// target: well under the 2 ms a frame may spend on them.
#include "gfw_random.h"
#include "zef_bubble_regeln.h"
#include "zef_juwel_regeln.h"

#include <benchmark/benchmark.h>

namespace {

void juwelStern(benchmark::State& state)
{
    uint32_t seed = 1;
    long schritte = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ggfw_random.seed_mt(seed++);
        JuwelSpiel s;
        s.bauen(5000);
        s.stern_ladung = 1000;
        s.sternScharf();
        s.klick(10, 7, 0);
        state.ResumeTiming();
        // every frame of the explosion and the whole cascade after it
        long t = 0;
        do {
            s.schritt(t);
            t += 25;
            ++schritte;
        } while ((s.kaskadeLaeuft() || s.schritt_phase >= 0 || s.stern != JuwelSprengZustand::Ruht) && t < 60000);
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(schritte), benchmark::Counter::kAvgIterations);
}
BENCHMARK(juwelStern)->Name("BM_JewelStarAndCascade")->Unit(benchmark::kMicrosecond);

void bubbleVoll(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        BubbleSpiel s;
        ggfw_random.seed_mt(3);
        s.starten(0);
        // the worst well: full to the top, large areas of two colours that burst in a chain
        for (int z = 1; z < BubbleSpiel::Zeilen; ++z)
            for (int sp = 0; sp < BubbleSpiel::Spalten; ++sp) s.zelle(z, sp).art = (sp / 2 + z / 3) % 2;
        state.ResumeTiming();
        s.platzPruefung(0);
        benchmark::DoNotOptimize(s.punkte);
    }
}
BENCHMARK(bubbleVoll)->Name("BM_BubbleFullWellBurst")->Unit(benchmark::kMicrosecond);

}
