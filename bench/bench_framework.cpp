// Frame cost and start-up of the framework with the software display, in memory.
#include "gfw_display.h"
#include "gfw_gameloop.h"
#include "gfw_platform.h"
#include "zef_headless.h"
#include "zef_screens.h"
#include "gfw_random.h"
#include "gfw_settings.h"
#include "zef_karte.h"
#include "zef_spieler.h"

#include <benchmark/benchmark.h>
#include <guichan/graphics.hpp>
#include <guichan/widgets/label.hpp>

static void BM_FrameAtMainMenu(benchmark::State& state)
{
    ZefHeadless h(ZEF_RUN_DIR);
    h.frames(5);
    for (auto _ : state) {
        h.loop->requestRedraw();   // as after input: the whole frame is drawn
        h.frame();
    }
    state.SetLabel("logic + draw + present of one frame");
}
BENCHMARK(BM_FrameAtMainMenu)->Unit(benchmark::kMicrosecond);

static void BM_IdleTickAtMainMenu(benchmark::State& state)
{
    ZefHeadless h(ZEF_RUN_DIR);
    h.frames(5);
    for (auto _ : state) h.frame();
    state.SetLabel("one logic tick with nothing changed: nothing is drawn");
}
BENCHMARK(BM_IdleTickAtMainMenu)->Unit(benchmark::kMicrosecond);

static void BM_StartupToFirstFrame(benchmark::State& state)
{
    for (auto _ : state) {
        ZefHeadless h(ZEF_RUN_DIR);
        h.frame();
        benchmark::DoNotOptimize(h.display->framesPresented());
    }
    state.SetLabel("settings, texts, fonts, screens, first frame");
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond);

static void BM_FrameAtAdventureScreen(benchmark::State& state)
{
    ZefHeadless h(ZEF_RUN_DIR);
    h.frames(2);
    spieler_anlegen("Bench");
    ggfw_random.seed_mt(7);
    gzef_karte.zuruecksetzen();
    ggfw_menu_handler.callMenu(ZEF_START);
    // everything revealed: the most pictures a frame can draw
    ggfw_settings.debug_enable = state.range(0);
    h.frames(5);
    for (auto _ : state) {
        h.loop->requestRedraw();
        h.frame();
    }
    ggfw_settings.debug_enable = 0;
    gzef_alle_spieler.clear();
    gzef_aktueller_spieler = Spieler();
    state.SetLabel(state.range(0) ? "whole map revealed" : "start of a world");
}
BENCHMARK(BM_FrameAtAdventureScreen)->Arg(0)->Arg(3)->Unit(benchmark::kMicrosecond);

static void BM_LongNameInALabel(benchmark::State& state)
{
    // a hand-edited player file may hold a name of any length; the label shows what fits
    ZefHeadless h(ZEF_RUN_DIR);
    std::string name;
    for (int i = 0; i < state.range(0); ++i) name += static_cast<char>('A' + i % 26);
    gcn::Label label(name);
    label.setSize(390, label.getFont()->getHeight());
    gcn::Graphics* g = h.loop->screenGui()->getGraphics();
    for (auto _ : state) {
        g->_beginDraw();
        g->pushClipArea(gcn::Rectangle(20, 100, label.getWidth(), label.getHeight()));
        label.draw(g);
        g->popClipArea();
        g->_endDraw();
    }
    state.SetLabel("draw a name of this many characters into a 390 pixel label");
}
BENCHMARK(BM_LongNameInALabel)->Arg(20)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A screen switch as the child sees it: the step that builds the new screen also draws
// it. From the main menu with one player; the way back is not timed.
static void BM_ScreenSwitchFromMainMenu(benchmark::State& state)
{
    ZefHeadless h(ZEF_RUN_DIR);
    h.frames(2);
    spieler_anlegen("Bench");
    ggfw_random.seed_mt(7);
    const int ziel = static_cast<int>(state.range(0));
    for (auto _ : state) {
        if (ziel == ZEF_START) gzef_karte.zuruecksetzen();   // as the menu's Play does
        ggfw_menu_handler.callMenu(ziel);
        h.loop->step();
        state.PauseTiming();
        if (!h.loop->lastDrew()) state.SkipWithError("the new screen was not drawn in its step");
        ggfw_menu_handler.callMenu(ZEF_HAUPTMENUE);
        h.loop->step();
        state.ResumeTiming();
    }
    gzef_alle_spieler.clear();
    gzef_aktueller_spieler = Spieler();
    state.SetLabel(ziel == ZEF_START          ? "to the adventure"
                       : ziel == ZEF_INVENTAR ? "to the inventory"
                                              : "to the castle, with its rules");
}
BENCHMARK(BM_ScreenSwitchFromMainMenu)->Arg(ZEF_START)->Arg(ZEF_INVENTAR)->Arg(ZEF_BURG)->Unit(benchmark::kMillisecond);
