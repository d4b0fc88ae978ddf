// World generation per seed, as the adventure screen runs it:
// reset the map, generate, read the monster counts. Design target: under 1 ms.
#include "gfw_random.h"
#include "gfw_settings.h"
#include "zef_karte.h"
#include "zef_kartengenerator.h"
#include "zef_spieler.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

// The hall of fame is read from the all-users folder at every world: point it at an
// empty folder of our own so no real profile is touched.
void eigener_ordner()
{
    static std::string ordner;
    if (ordner.empty()) {
        char vorlage[] = "/tmp/zef_bench_karte_XXXXXX";
        const char* o = mkdtemp(vorlage);
        ordner = std::string(o ? o : "/tmp") + "/";
    }
    ggfw_settings.all_users_root = ordner;
}

void welten(benchmark::State& state, bool ruhmeshalle)
{
    eigener_ordner();
    gzef_aktueller_spieler = Spieler();
    gzef_aktueller_spieler.name = "Bench";
    gzef_aktueller_spieler.helm = 12;
    gzef_aktueller_spieler.schuhe = 3;
    gzef_unsterbliche.clear();
    if (ruhmeshalle) gzef_unsterbliche["Ida"] = Unsterblicher{"Ida", 20, 1700000000, 3, ""};
    WeltKarte karte;
    uint32_t seed = 1;
    for (auto _ : state) {
        ggfw_random.seed_mt(seed++);
        karte.zuruecksetzen();
        KartenGenerator g(karte);
        g.generieren();
        benchmark::DoNotOptimize(g.monster_im_raum(0) + g.monster_im_raum(1));
    }
    gzef_unsterbliche.clear();
    state.SetLabel("reset + generate, a new seed each time");
}

void BM_WeltGenerieren(benchmark::State& state) { welten(state, false); }
void BM_WeltGenerierenMitDenkmal(benchmark::State& state) { welten(state, true); }

}  // namespace

BENCHMARK(BM_WeltGenerieren)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WeltGenerierenMitDenkmal)->Unit(benchmark::kMicrosecond);
