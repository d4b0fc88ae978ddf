// The mushroom game: the first mushroom, a meadow in full swing, the notes after a
// poisonous one picked and a good one eaten, a won and a lost game.
#include "zef_screens_shots.h"

#include "gfw_menu.h"
#include "gfw_random.h"
#include "zef_pilzgame.h"
#include "zef_screens.h"
#include "zef_spieler.h"

#include <guichan/key.hpp>

namespace {
PilzgameMenue* pilz(ZefHeadless& h, int schwert, int tempo, uint32_t seed)
{
    return spiel_oeffnen<PilzgameMenue>(h, ZEF_PILZ, seed, [=](Spieler& s) {
        s.schwert = schwert;
        s.tempo = tempo;
    });
}

void sekunden(ZefHeadless& h, double s) { h.frames(static_cast<int>(s * 40)); }

// Chooses the place with the keys, as a child would: its column digit, then down to it.
void waehlen(ZefHeadless& h, PilzgameMenue* m, int platz)
{
    h.key('1' + platz % PilzSpiel::Spalten);
    h.frames(1);
    while (m->cursor() != platz) {
        h.key(m->cursor() < platz ? gcn::Key::DOWN : gcn::Key::UP);
        h.frames(1);
    }
}

// Picks every good mushroom standing now with the keys.
void gute_pfluecken(ZefHeadless& h, PilzgameMenue* m)
{
    for (int p = 0; p < PilzSpiel::Plaetze; ++p) {
        const PilzPlatz& pl = m->spiel().platz[p];
        if (!pl.pflueckbar() || !pl.gut) continue;
        waehlen(h, m, p);
        h.key(gcn::Key::SPACE);
        h.frames(1);
    }
}
}

void shots_pilzgame(std::vector<Shot>& shots)
{
    shots.push_back({"mushrooms_start", [](ZefHeadless& h) {
                         pilz(h, 0, 1, 5);
                         sekunden(h, 6.5);
                     }});
    shots.push_back({"mushrooms_rules", [](ZefHeadless& h) {
                         PilzgameMenue* m = pilz(h, 0, 1, 5);
                         sekunden(h, 1.5);
                         m->regelnKnopf()->pressIfEnabled();
                         h.frames(3);
                     }});
    // three mushrooms eaten or rotting, three with the snail coming and a flower, two
    // young ones with mud beside them, and the frame on one of them
    shots.push_back({"mushrooms_mid", [](ZefHeadless& h) {
                         PilzgameMenue* m = pilz(h, 12, 20, 8);
                         auto wachsen = [&](int n) {
                             for (int k = 0; k < n; ++k) {
                                 h.key(gcn::Key::ENTER);
                                 h.frames(1);
                             }
                         };
                         auto klicken = [&](bool gut) {
                             for (int i = m->spiel().gezeigt - 1; i >= 0; --i) {
                                 int p = m->spiel().platz[i].aufgabe_platz;
                                 const PilzPlatz& pl = m->spiel().platz[p];
                                 if (pl.pflueckbar() && pl.gut == gut) {
                                     zef_klick_auf(h, m->korbKnopf(p));
                                     h.frames(1);
                                     return;
                                 }
                             }
                         };
                         wachsen(3);
                         sekunden(h, 1);
                         wachsen(3);
                         klicken(true);
                         sekunden(h, 8.2);
                         wachsen(2);
                         klicken(false);
                         sekunden(h, 3.1);
                         h.key('1' + m->spiel().platz[7].aufgabe_platz % PilzSpiel::Spalten);
                         h.frames(2);
                     }});
    shots.push_back({"mushrooms_won", [](ZefHeadless& h) {
                         PilzgameMenue* m = pilz(h, 15, 3, 12);
                         while (!m->istErgebnis()) {
                             gute_pfluecken(h, m);
                             h.key(gcn::Key::ENTER);
                             h.frames(3);
                         }
                         sekunden(h, 1.3);
                     }});
    // a poisonous mushroom picked: both sides worked out, not the same
    shots.push_back({"mushrooms_note_picked", [](ZefHeadless& h) {
                         PilzgameMenue* m = pilz(h, 9, 3, 23);
                         for (int n = 0; n < 8 && m->spiel().fehler() == 0; ++n) {
                             h.key(gcn::Key::ENTER);
                             h.frames(1);
                             for (int p = 0; p < PilzSpiel::Plaetze; ++p) {
                                 const PilzPlatz& pl = m->spiel().platz[p];
                                 if (!pl.pflueckbar() || pl.gut) continue;
                                 waehlen(h, m, p);
                                 h.key(gcn::Key::SPACE);
                                 h.frames(2);
                                 break;
                             }
                         }
                     }});
    // a good mushroom left to the snail: the same on both sides
    shots.push_back({"mushrooms_note_eaten", [](ZefHeadless& h) {
                         PilzgameMenue* m = pilz(h, 9, 3, 23);
                         while (m->spiel().gut_gefressen == 0 && !m->istErgebnis()) h.frames(1);
                         h.frames(2);
                     }});
    // three poisonous mushrooms in the basket: the pan is spoilt and the sword breaks
    shots.push_back({"mushrooms_lost", [](ZefHeadless& h) {
                         PilzgameMenue* m = pilz(h, 9, 3, 23);
                         for (int n = 0; n < 9; ++n) {
                             h.key(gcn::Key::ENTER);
                             h.frames(1);
                         }
                         for (int p = 0; p < PilzSpiel::Plaetze; ++p) {
                             if (m->spiel().platz[p].pflueckbar()) zef_klick_auf(h, m->korbKnopf(p));
                             h.frames(1);
                         }
                         // every basket used: the game ends by itself
                         while (!m->istErgebnis()) h.frames(1);
                         sekunden(h, 0.6);
                     }});
}
