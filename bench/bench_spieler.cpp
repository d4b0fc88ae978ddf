// Loading and storing the player file with many profiles. Targets: 1 000 profiles
// under 20 ms, 100 000 under a second, each way.
#include "gfw_error.h"
#include "gfw_settings.h"
#include "zef_headless.h"
#include "zef_killlauf.h"
#include "zef_spieler.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// n profiles in memory and in the player file, the first of them the current player;
// every seventh has freed a world.
void profile_speichern(int n)
{
    zef_spieler_dateien_vergessen();
    gzef_alle_spieler.clear();
    for (int i = 0; i < n; ++i) {
        Spieler s;
        s.name = "Kind " + std::to_string(i);
        s.level = 1 + i % 40;
        s.gold = i % 977;
        s.befriedet_am = i % 7 ? 0 : 1700000000 + i;
        gzef_alle_spieler.emplace(s.name, s);
    }
    gzef_aktueller_spieler = gzef_alle_spieler.begin()->second;
    aktuellen_namen_speichern();
    spieler_speichern();
}

// A folder of its own with a player file of n profiles; no real profile is touched.
std::string ordner_mit_profilen(int n)
{
    char vorlage[] = "/tmp/zef_bench_spieler_XXXXXX";
    const char* o = mkdtemp(vorlage);
    std::string ordner = std::string(o ? o : "/tmp") + "/";
    ggfw_settings.all_users_root = ordner;
    ggfw_settings.user_root = ordner;
    profile_speichern(n);
    return ordner;
}

void aufraeumen(const std::string& ordner)
{
    gzef_alle_spieler.clear();
    gzef_aktueller_spieler = Spieler();
    zef_spieler_dateien_vergessen();
    std::error_code fehler;
    std::filesystem::remove_all(ordner, fehler);
}

void BM_SpielerLaden(benchmark::State& state)
{
    const std::string ordner = ordner_mit_profilen(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        gzef_alle_spieler.clear();
        zef_spieler_dateien_vergessen();
        spieler_laden();
        benchmark::DoNotOptimize(gzef_alle_spieler.size());
    }
    if (gzef_alle_spieler.size() != static_cast<size_t>(state.range(0))) state.SkipWithError("profiles lost");
    aufraeumen(ordner);
    state.SetLabel("read and check every profile of the file");
}

void BM_SpielerSpeichern(benchmark::State& state)
{
    const std::string ordner = ordner_mit_profilen(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ++gzef_aktueller_spieler.gold;
        spieler_speichern();
    }
    if (!zef_spieler_datei_aktuell()) state.SkipWithError("store failed");
    aufraeumen(ordner);
    state.SetLabel("rewrite the whole file, atomically, with fsync");
}

}  // namespace

BENCHMARK(BM_SpielerLaden)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpielerSpeichern)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

namespace {

// Writes a player file of n profiles into the all-users folder of the settings at hand,
// and forgets it all as a program start would.
void datei_mit_profilen(int n)
{
    profile_speichern(n);
    gzef_alle_spieler.clear();
    gzef_aktueller_spieler = Spieler();
    zef_spieler_dateien_vergessen();
}

// From the program's start to its first frame at the main menu, with a player file of n profiles.
void BM_ErstesBildMitProfilen(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        {
            ZefHeadless h(ZEF_RUN_DIR);
            datei_mit_profilen(static_cast<int>(state.range(0)));
            state.ResumeTiming();
            h.frame();
            state.PauseTiming();
        }
        gzef_alle_spieler.clear();
        gzef_aktueller_spieler = Spieler();
        zef_spieler_dateien_vergessen();
        state.ResumeTiming();
    }
    state.SetLabel("main menu built and drawn, profiles read (goal: 10 000 under 100 ms)");
}

// A child starts the game, opens the player screen and creates a player: processor time.
void BM_NeuerSpielerCpu(benchmark::State& state)
{
    char vorlage[] = "/tmp/zef_bench_neu_XXXXXX";
    const char* o = mkdtemp(vorlage);
    const std::string ordner = std::string(o ? o : "/tmp") + "/";
    ggfw_settings.all_users_root = ggfw_settings.user_root = ordner;
    datei_mit_profilen(static_cast<int>(state.range(0)));
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();   // a new program starts with nothing in memory
        gzef_alle_spieler.clear();
        gzef_unsterbliche.clear();
        gzef_aktueller_spieler = Spieler();
        zef_spieler_dateien_vergessen();
        state.ResumeTiming();
        aktuellen_spieler_laden();   // the main menu
        spieler_laden();
        spieler_laden();             // the player screen
        unsterbliche_laden();
        spieler_anlegen("Neu " + std::to_string(n++));
    }
    aufraeumen(ordner);
    state.SetLabel("start, player screen, create (goal: 100 000 under 0.5 s)");
}

}  // namespace

BENCHMARK(BM_ErstesBildMitProfilen)->Arg(1)->Arg(10000)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NeuerSpielerCpu)->Arg(100000)->Iterations(3)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

namespace {

// The torture run of the player files: a child that stores, creates and retires
// players among 300 profiles is killed 1 000 times at random moments.
void BM_KillLauf(benchmark::State& state)
{
    char vorlage[] = "/tmp/zef_bench_kill_XXXXXX";
    const char* o = mkdtemp(vorlage);
    const std::string ordner = std::string(o ? o : "/tmp") + "/";
    ggfw_settings.all_users_root = ordner;
    ggfw_settings.user_root = ordner + "user/";
    ZefKillErgebnis e;
    for (auto _ : state) e = zef_kill_lauf(300, static_cast<int>(state.range(0)), 2024);
    state.counters["kills"] = e.kills;
    state.counters["during_write"] = e.mitten_im_schreiben;
    state.counters["lost"] = e.verloren;
    state.counters["in_both_files"] = e.doppelt;
    state.counters["incomplete"] = e.unvollstaendig;
    if (!e.ok()) state.SkipWithError(e.erster_fehler.c_str());
    aufraeumen(ordner);
    state.SetLabel("profiles lost, retired players left in both files, sections cut short");
}

}  // namespace

BENCHMARK(BM_KillLauf)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);
