// The rope game: a fresh board, pieces laid with the rope running, a won and a lost game.
#include "zef_screens_shots.h"

#include "gfw_menu.h"
#include "gfw_platform.h"
#include "gfw_random.h"
#include "zef_screens.h"
#include "zef_seil.h"
#include "zef_spieler.h"

#include <guichan/key.hpp>

namespace {
// Opens the rope game with the given seed and armreifen, two verzoegertraenke and seil_rekord 12;
// unless regeln_zu is false, Enter and two frames follow, which rope_rules skips.
SeilMenue* seil(ZefHeadless& h, int armreifen, uint32_t seed, bool regeln_zu = true)
{
    SeilMenue* m = spiel_oeffnen<SeilMenue>(h, ZEF_SEIL, seed, [=](Spieler& s) {
        s.armreifen = armreifen;
        s.verzoegertraenke = 2;
        s.seil_rekord = 12;
    });
    if (regeln_zu) {
        h.key(gcn::Key::ENTER);
        h.frames(2);
    }
    return m;
}

// Lays the first n pieces of a winning way, through the screen's keys.
void legen(ZefHeadless& h, SeilMenue* m, size_t n)
{
    std::vector<SeilZug> weg;
    // loesbar is given weg to fill with the moves of a way to m->ziel(); its return value is not
    // checked, so an empty weg lays nothing.
    m->spiel().loesbar(m->ziel(), &weg);
    // Stops at n or at the end of the way, so n 100 lays the whole way when it is shorter.
    for (size_t i = 0; i < weg.size() && i < n; ++i) {
        SeilWidget& b = m->brett();
        while (b.cursorSpalte() != weg[i].x) h.key(b.cursorSpalte() < weg[i].x ? gcn::Key::RIGHT : gcn::Key::LEFT), h.frames(1);
        while (b.cursorZeile() != weg[i].y) h.key(b.cursorZeile() < weg[i].y ? gcn::Key::DOWN : gcn::Key::UP), h.frames(1);
        // Before Enter, schlange[0] is overwritten with the way's kachel, so the piece laid is the
        // one the way needs whatever the game had dealt.
        m->spiel().schlange[0] = weg[i].kachel;
        h.key(gcn::Key::ENTER);
        h.frames(1);
    }
}

void warten(ZefHeadless& h, SeilMenue* m, int max_frames)
{
    // Frames until the result shows or max_frames have passed; with 4000 that is at most 4000
    // frames.
    for (int n = 0; n < max_frames && !m->istErgebnis(); ++n) h.frames(1);
}
}

void shots_seil(std::vector<Shot>& shots)
{
    shots.push_back({"rope_rules", [](ZefHeadless& h) { seil(h, 0, 5, false); }});
    shots.push_back({"rope_start", [](ZefHeadless& h) { seil(h, 45, 5); }});
    shots.push_back({"rope_mid", [](ZefHeadless& h) {
                         SeilMenue* m = seil(h, 45, 5);
                         legen(h, m, 12);
                         // 26 seconds of game time jump at once; 40 * 12 = 480 single frames then
                         // follow.
                         gfw_clock_advance_ms(26000);
                         h.frames(1);
                         for (int n = 0; n < 40 * 12; ++n) h.frames(1);
                     }});
    shots.push_back({"rope_won", [](ZefHeadless& h) {
                         SeilMenue* m = seil(h, 45, 5);
                         legen(h, m, 100);
                         m->startKnopf().pressIfEnabled();
                         // The start button is pressed after the whole way is laid, then 30
                         // seconds jump before waiting for the result.
                         gfw_clock_advance_ms(30000);
                         warten(h, m, 4000);
                         h.frames(12);
                     }});
    shots.push_back({"rope_lost", [](ZefHeadless& h) {
                         SeilMenue* m = seil(h, 25, 8);
                         legen(h, m, 6);
                         // Only six pieces laid and no start pressed before the 30-second jump.
                         gfw_clock_advance_ms(30000);
                         warten(h, m, 4000);
                         h.frames(30);
                     }});
}
