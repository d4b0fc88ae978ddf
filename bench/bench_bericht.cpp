// The practice history and the parents' report with a full history (20 000 records and
// two years of day summaries). Targets: an append under 0.2 ms, so no frame shows it
// (a frame of the main menu is measured beside it); loading the file under 50 ms.
#include "gfw_gameloop.h"
#include "gfw_platform.h"
#include "gfw_settings.h"
#include "zef_bericht_menue.h"
#include "zef_bericht_muster.h"
#include "zef_headless.h"
#include "zef_historie_daten.h"
#include "zef_screens.h"
#include "zef_spieler.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

const int64_t JETZT = 1765040400;

// A folder of its own with Tilda's full history in it.
struct VolleHistorie {
    VolleHistorie()
    {
        ordner = zef_temp_dir("bench_historie");
        ZefHistorie h = zef_muster_historie("Tilda", JETZT, 25000);
        eintraege = h.eintraege.size();
        gfw_write_file_atomic(ordner + zef_historie_dateiname("Tilda"), h.alsText());
    }
    ~VolleHistorie()
    {
        std::error_code fehler;
        std::filesystem::remove_all(ordner, fehler);
    }
    std::string ordner;
    size_t eintraege = 0;
};

void BM_HistorieAnhaengen(benchmark::State& state)
{
    VolleHistorie v;
    ZefHistorienDatei d(v.ordner, "Tilda");
    ZefEintrag e;
    e.zeit = JETZT;
    e.spiel = "wall";
    e.aufgabe = {ZefFertigkeit::Multiplikation, "7×8", "56", true, 3400};
    d.anhaengen(e);   // the first one of a run counts the file's lines
    for (auto _ : state)
        if (!d.anhaengen(e)) state.SkipWithError("append failed");
    state.SetLabel("one answered task at the end of a full file, no sync");
}
BENCHMARK(BM_HistorieAnhaengen)->Unit(benchmark::kMicrosecond);

void BM_HistorieLaden(benchmark::State& state)
{
    VolleHistorie v;
    ZefHistorienDatei d(v.ordner, "Tilda");
    size_t n = 0;
    for (auto _ : state) n = d.laden(JETZT).eintraege.size();
    if (n != v.eintraege) state.SkipWithError("records lost");
    state.counters["records"] = static_cast<double>(n);
    state.SetLabel("read and check a full history file");
}
BENCHMARK(BM_HistorieLaden)->Unit(benchmark::kMillisecond);

void BM_BerichtRechnen(benchmark::State& state)
{
    const ZefHistorie h = zef_muster_historie("Tilda", JETZT, 25000);
    for (auto _ : state) benchmark::DoNotOptimize(ZefBericht::bauen(h, JETZT).aufgaben());
    state.SetLabel("the report's figures of a full history");
}
BENCHMARK(BM_BerichtRechnen)->Unit(benchmark::kMillisecond);

// Tilda's report open over the player screen, her history of about `aufgaben` tasks in her file.
BerichtMenue* bericht_oeffnen(ZefHeadless& h, int aufgaben)
{
    h.frames(2);
    spieler_anlegen("Tilda");
    gfw_make_dirs(zef_historie_ordner());
    gfw_write_file_atomic(zef_historie_ordner() + zef_historie_dateiname("Tilda"),
                          zef_muster_historie("Tilda", JETZT, aufgaben).alsText());
    gfw_time_set_s(JETZT);
    ggfw_menu_handler.callMenu(ZEF_BERICHT);
    h.frames(2);
    return dynamic_cast<BerichtMenue*>(ggfw_menu_handler.instance(ZEF_BERICHT));
}

void vergessen()
{
    gfw_time_set_s(-1);
    gzef_alle_spieler.clear();
    gzef_aktueller_spieler = Spieler();
}

// What opening the report costs: the file read, the figures, the four pages built.
void BM_BerichtScreenBauen(benchmark::State& state)
{
    ZefHeadless h(ZEF_RUN_DIR);
    BerichtMenue* m = bericht_oeffnen(h, 25000);
    for (auto _ : state) benchmark::DoNotOptimize(m->getTopWidget());
    if (m->bericht().aufgaben() == 0) state.SkipWithError("nothing read");
    vergessen();
    state.SetLabel("read, work out and lay out the report of a full history");
}
BENCHMARK(BM_BerichtScreenBauen)->Unit(benchmark::kMillisecond);

void BM_FrameAtReportTime(benchmark::State& state)
{
    ZefHeadless h(ZEF_RUN_DIR);
    bericht_oeffnen(h, 1800)->seiteZeigen(BerichtMenue::ZEIT);
    for (auto _ : state) {
        h.loop->requestRedraw();
        h.frame();
    }
    vergessen();
    state.SetLabel("logic + draw + present with the thirty bars");
}
BENCHMARK(BM_FrameAtReportTime)->Unit(benchmark::kMicrosecond);

}   // namespace
