// The heaviest frames of the bonus games: a star that blows up every item of one kind
// and the cascade after it, and a full well whose bursts are searched; first the rules
// alone, then whole frames of the screens (logic, drawing and present on the headless
// display). Design target: no frame of a cascade or a burst above 2 ms.
#include "gfw_platform.h"
#include "gfw_random.h"
#include "zef_bubble.h"
#include "zef_bubble_regeln.h"
#include "zef_headless.h"
#include "zef_juwel.h"
#include "zef_juwel_regeln.h"
#include "zef_screens.h"
#include "zef_spieler.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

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


// The processor time of one frame alone; the slowest one is what a child could feel.
// Processor time, so a busy machine that takes the processor away does not count.
double frameMs(ZefHeadless& h)
{
    std::clock_t t0 = std::clock();
    h.frame();
    return 1000.0 * static_cast<double>(std::clock() - t0) / CLOCKS_PER_SEC;
}

// The slowest frame and the one slower than 99 of 100; on a shared machine the slowest
// also catches moments when others took the caches, the 99th shows the frame itself.
void langsamsteMelden(benchmark::State& state, std::vector<double>& ms)
{
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
    state.counters["slowest_ms"] = ms.back();
}

void spielerMitGold(ZefHeadless& h)
{
    h.frames(2);
    spieler_anlegen("Bench");
    gzef_aktueller_spieler.gold = 1000000;
}

void juwelBildschirm(benchmark::State& state)
{
    ZefHeadless h(ZEF_RUN_DIR);
    spielerMitGold(h);
    ggfw_random.seed_mt(5);
    ggfw_menu_handler.callMenu(ZEF_JUWEL);
    h.frames(2);
    auto* m = dynamic_cast<JuwelMenue*>(ggfw_menu_handler.instance(ZEF_JUWEL));
    JuwelSpiel& s = m->spiel();
    std::vector<double> zeiten;
    zeiten.reserve(1 << 16);
    for (auto _ : state) {
        if (!s.klickGesperrt()) {
            state.PauseTiming();
            // the worst board: glass everywhere, a full star on the middle item's kind
            for (int i = 0; i < JuwelSpiel::Spalten; ++i)
                for (int j = 0; j < JuwelSpiel::Zeilen; ++j) s.zelle(i, j).glas = true;
            s.stern_ladung = 1000;
            s.sternScharf();
            s.klick(10, 7, gfw_clock_ms());
            state.ResumeTiming();
        }
        gfw_clock_advance_ms(40);
        zeiten.push_back(frameMs(h));
    }
    langsamsteMelden(state, zeiten);
    gzef_alle_spieler.clear();
    gzef_aktueller_spieler = Spieler();
}
BENCHMARK(juwelBildschirm)->Name("BM_JewelScreenFrameInStarCascade")->Unit(benchmark::kMicrosecond);

void bubbleBildschirm(benchmark::State& state)
{
    ZefHeadless h(ZEF_RUN_DIR);
    spielerMitGold(h);
    spieler_anlegen("Zweite");
    gzef_zweiter_spieler = gzef_aktueller_spieler;
    gzef_aktueller_spieler = gzef_alle_spieler["Bench"];
    ggfw_random.seed_mt(3);
    ggfw_menu_handler.callMenu(ZEF_BUBBLE);
    h.frames(2);
    auto* m = dynamic_cast<BubbleMenue*>(ggfw_menu_handler.instance(ZEF_BUBBLE));
    m->rechterKnopf().pressIfEnabled();
    h.frames(1);
    std::vector<double> zeiten;
    zeiten.reserve(1 << 16);
    for (auto _ : state) {
        state.PauseTiming();
        // both wells full but for the top row, large areas of two colours that burst in a chain
        for (BubbleGameWidget* b : {&m->erstesBrett(), &m->zweitesBrett()}) {
            BubbleSpiel& s = b->spiel;
            for (int z = 1; z < BubbleSpiel::Zeilen; ++z)
                for (int sp = 0; sp < BubbleSpiel::Spalten; ++sp) s.zelle(z, sp).art = (sp / 2 + z / 3) % 2;
            s.zustand = BubbleZustand::Platzt;
            s.platz_zeit = 0;
        }
        state.ResumeTiming();
        zeiten.push_back(frameMs(h));
    }
    langsamsteMelden(state, zeiten);
    gzef_alle_spieler.clear();
    gzef_aktueller_spieler = Spieler();
    gzef_zweiter_spieler = Spieler();
}
BENCHMARK(bubbleBildschirm)->Name("BM_BubbleScreenFrameBothWellsBurst")->Unit(benchmark::kMicrosecond);

}
