// The divisor labyrinth: a fresh board, mistakes on the way, the note after a wrong step,
// a won and a lost game, and the rules.
#include "zef_screens_shots.h"

#include "gfw_menu.h"
#include "zef_karte.h"
#include "zef_screens.h"
#include "zef_spieler.h"
#include "zef_teilerlabyrinth.h"
#include "zef_welt_laeufer.h"

#include <guichan/key.hpp>

namespace {
LabMenue* lab(ZefHeadless& h, int helm)
{
    return spiel_oeffnen<LabMenue>(h, ZEF_LABYRINTH, 23, [=](Spieler& s) {
        s.helm = helm;
        s.heiltraenke = 3;
        gzef_karte.zuruecksetzen();
        gzef_karte.ziel = KartenPos(3, 3);
    });
}

// Walks n tiles of the path (all of it for n < 0).
void gehen(ZefHeadless& h, LabMenue* l, int n)
{
    std::vector<int> weg = zef_lab_weg(l->modell());
    for (size_t k = 0; k < weg.size() && (n < 0 || static_cast<int>(k) < n); ++k) {
        h.key(weg[k]);
        h.frames(12);
    }
}

// The key that steps from the first path tile sideways into a blocked one.
int seitwaerts(const LabModell& m)
{
    return m.zelle(m.start_spalte - 1, 1).zustand == LabGesperrt ? gcn::Key::LEFT : gcn::Key::RIGHT;
}
}

void shots_teilerlabyrinth(std::vector<Shot>& shots)
{
    shots.push_back({"labyrinth_start", [](ZefHeadless& h) { lab(h, 0); }});
    shots.push_back({"labyrinth_mistakes", [](ZefHeadless& h) {
                         LabMenue* l = lab(h, 8);
                         gehen(h, l, 1);
                         h.key(seitwaerts(l->modell()));
                         h.frames(2);
                         gehen(h, l, 6);
                         h.frames(2);
                     }});
    // a step beside the path: why its number does not fit, and why the next one does
    shots.push_back({"labyrinth_note", [](ZefHeadless& h) {
                         LabMenue* l = lab(h, 8);
                         gehen(h, l, 1);
                         h.key(seitwaerts(l->modell()));
                         h.frames(2);
                     }});
    shots.push_back({"labyrinth_won", [](ZefHeadless& h) {
                         LabMenue* l = lab(h, 12);
                         gehen(h, l, -1);
                         h.frames(9);
                     }});
    shots.push_back({"labyrinth_lost", [](ZefHeadless& h) {
                         LabMenue* l = lab(h, 3);
                         for (int k = 0; k < 3; ++k) {
                             h.key(gcn::Key::DOWN);
                             h.frames(1);
                             h.key(seitwaerts(l->modell()));
                             h.frames(1);
                         }
                         h.frames(25);
                     }});
    shots.push_back({"labyrinth_rules", [](ZefHeadless& h) {
                         lab(h, 0);
                         h.key(gcn::Key::ENTER);
                         h.frames(3);
                     }});
}
