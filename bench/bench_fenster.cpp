// What showing the frame larger costs: a whole frame at the main menu in each window size
// and on full screens, against the frame shown as drawn in the same run, and the scaling
// alone. A scaled frame has to stay under 4 ms, or a slow machine drops frames.
#include "gfw_display.h"
#include "gfw_scale.h"
#include "zef_headless.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {
struct Anzeige {
    int w, h;
    bool vollbild;
};
// The first is the baseline: the window as large as the frame, nothing scaled.
const Anzeige anzeigen[] = {
    {800, 600, false}, {1200, 900, false}, {1600, 1200, false}, {1920, 1080, true}, {2560, 1440, true}, {3840, 2160, true},
};

std::string name(const Anzeige& a)
{
    return (a.vollbild ? "full screen " : "window ") + std::to_string(a.w) + "x" + std::to_string(a.h);
}

// The slowest of the usual frames and the slowest of all, in milliseconds.
void zeiten(benchmark::State& state, std::vector<double>& ms)
{
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
    state.counters["slowest_ms"] = ms.back();
}

double ms_seit(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}
}

static void BM_FrameShownAtSize(benchmark::State& state)
{
    const Anzeige& a = anzeigen[state.range(0)];
    ZefHeadless h(ZEF_RUN_DIR);
    // a window needs a desktop it fits on; a full screen is the desktop
    h.display->setDesktop(a.vollbild ? a.w : 3840, a.vollbild ? a.h : 2160);
    h.display->showWindow(a.vollbild ? GfwWindowSetting{800, 600, true} : GfwWindowSetting{a.w, a.h, false});
    h.frames(5);
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        h.loop->requestRedraw();   // as after input: the whole frame is drawn and shown
        h.frame();
        ms.push_back(ms_seit(t0));
    }
    zeiten(state, ms);
    const GfwScale& s = h.display->scale();
    state.SetLabel(state.range(0) == 0 ? name(a) + ", as drawn: the baseline"
                                       : name(a) + ", picture " + std::to_string(s.pictureWidth()) + "x" +
                                             std::to_string(s.pictureHeight()));
}
BENCHMARK(BM_FrameShownAtSize)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

static void BM_ScalingAlone(benchmark::State& state)
{
    const Anzeige& a = anzeigen[state.range(0)];
    ZefHeadless h(ZEF_RUN_DIR);
    h.frames(5);   // the main menu, a frame with pictures and text
    GfwScale s;
    s.fit(800, 600, a.w, a.h);
    BITMAP* bild = create_bitmap_ex(32, s.pictureWidth(), s.pictureHeight());
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        s.draw(h.display->getBuffer(), bild);
        benchmark::ClobberMemory();
        ms.push_back(ms_seit(t0));
    }
    destroy_bitmap(bild);
    zeiten(state, ms);
    state.SetLabel(name(a) + ": the frame scaled, goal under 4 ms");
}
BENCHMARK(BM_ScalingAlone)->DenseRange(1, 5)->Unit(benchmark::kMicrosecond);
