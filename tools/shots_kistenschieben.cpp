// The boxes: the start, half way, won, a potion drunk, the question before giving up and
// the way out the room shows after it.
#include "zef_screens_shots.h"

#include "zef_kistenschieben.h"
#include "zef_screens.h"
#include "zef_welt_laeufer.h"

#include <guichan/key.hpp>

#include <string>
#include <vector>

void shots_kistenschieben(std::vector<Shot>& shots)
{
    // the boxes game, pushed with the cursor keys along a found way
    auto kisten = [](ZefHeadless& h, int amulette) {
        return spiel_oeffnen<KistenMenue>(h, ZEF_KISTEN, 77, [=](Spieler& s) {
            s.amulette = amulette;
            s.heiltraenke = 2;
        });
    };
    auto schieben = [](ZefHeadless& h, KistenMenue* m, double anteil) {
        std::vector<int> weg = zef_kisten_weg(m->puzzle());
        for (size_t n = 0; n < weg.size() * anteil; ++n) {
            h.key(weg[n]);
            h.frames(1);
        }
        h.frames(3);
    };
    shots.push_back({"boxes_start", [kisten](ZefHeadless& h) { kisten(h, 12); }});
    shots.push_back({"boxes_mid", [kisten, schieben](ZefHeadless& h) { schieben(h, kisten(h, 30), 0.4); }});
    shots.push_back({"boxes_won", [kisten, schieben](ZefHeadless& h) { schieben(h, kisten(h, 3), 1.0); }});
    shots.push_back({"boxes_potion", [kisten, schieben](ZefHeadless& h) {
                         schieben(h, kisten(h, 20), 0.5);
                         h.key(gcn::Key::SPACE);
                         h.frames(3);
                     }});
    // given up: the boxes back on their starts, and the figure shows the way out
    shots.push_back({"boxes_way_out", [kisten, schieben](ZefHeadless& h) {
                         schieben(h, kisten(h, 12), 0.3);
                         h.key(gcn::Key::ESCAPE);
                         h.frames(2);
                         h.key('y');
                         h.frames(40 * 4 + 40 * 3);
                     }});
    shots.push_back({"boxes_give_up", [kisten](ZefHeadless& h) {
                         kisten(h, 12);
                         h.key(gcn::Key::ESCAPE);
                         h.frames(3);
                     }});
}
