// The number wall: the glupsch in its hole, the rules, walls being typed with the glupsch
// out, a wall of seven, a won wall, the note of a wrong one and a lost wall.
#include "zef_screens_shots.h"

#include "gfw_platform.h"
#include "zef_screens.h"
#include "zef_wall.h"

#include <guichan/key.hpp>

#include <string>

namespace {
WallMenue* wall(ZefHeadless& h, int schuhe, uint32_t seed)
{
    return spiel_oeffnen<WallMenue>(h, ZEF_WALL, seed, [=](Spieler& s) { s.schuhe = schuhe; });
}

void abwarten(ZefHeadless& h, WallMenue* w)
{
    for (int f = 0; f < 200 && w->getPhase() == WallPhase::Intro; ++f) h.frames(1);
}

// Types the first `anzahl` open bricks with the keys, off by `falsch` on the first one
// (on every other one with jeder_zweite).
void tippen(ZefHeadless& h, WallMenue* w, int anzahl, int falsch = 0, bool jeder_zweite = false)
{
    const WallSpiel& s = w->spiel();
    const int n = s.mauer.groesse();
    for (int k = 0; k < n; ++k) {
        for (int l = 0; l < n - k; ++l) {
            if (!s.offen(k, l) || anzahl-- <= 0) continue;
            for (char c : std::to_string(s.mauer.wert(k, l) + falsch)) h.key(c), h.frames(1);
            if (!jeder_zweite) falsch = 0;
            else falsch = falsch ? 0 : 2;
            h.key(gcn::Key::TAB);
            h.frames(1);
        }
    }
}

// Waits until the glupsch is out with its hand showing.
void glupsch_draussen(ZefHeadless& h, WallMenue* w)
{
    for (int f = 0; f < 40 * 120; ++f) {
        const Glupsch& g = w->spiel().glupsch;
        if (g.draussen && g.hand_sichtbar) break;
        h.frames(1);
    }
}
}

void shots_wall(std::vector<Shot>& shots)
{
    shots.push_back({"wall_start", [](ZefHeadless& h) { wall(h, 0, 5); }});
    shots.push_back({"wall_rules", [](ZefHeadless& h) {
                         WallMenue* w = wall(h, 0, 5);
                         abwarten(h, w);
                         w->regelnKnopf()->pressIfEnabled();
                         h.frames(3);
                     }});
    shots.push_back({"wall_mid", [](ZefHeadless& h) {
                         WallMenue* w = wall(h, 10, 8);
                         abwarten(h, w);
                         tippen(h, w, 6);
                         glupsch_draussen(h, w);
                     }});
    shots.push_back({"wall_seven", [](ZefHeadless& h) {
                         WallMenue* w = wall(h, 16, 12);
                         abwarten(h, w);
                         tippen(h, w, 9);
                         h.frames(2);
                     }});
    shots.push_back({"wall_won", [](ZefHeadless& h) {
                         WallMenue* w = wall(h, 0, 5);
                         abwarten(h, w);
                         tippen(h, w, 100);
                         h.key(gcn::Key::ENTER);
                         h.frames(12);
                     }});
    // the wrong bricks, each with the sum that fills it
    shots.push_back({"wall_note", [](ZefHeadless& h) {
                         WallMenue* w = wall(h, 6, 11);
                         abwarten(h, w);
                         tippen(h, w, 100, 3, true);
                         h.key(gcn::Key::ENTER);
                         h.frames(4);
                     }});
    shots.push_back({"wall_lost", [](ZefHeadless& h) {
                         WallMenue* w = wall(h, 6, 11);
                         abwarten(h, w);
                         tippen(h, w, 100, 3);
                         h.frames(60);
                         // a seed whose next draw breaks a shoe, so the picture shows it
                         ggfw_random.seed_mt(1);
                         h.key(gcn::Key::ENTER);
                         h.frames(25);
                     }});
}
