// The chest's code game: the start, guesses with their pegs, won and lost.
#include "zef_screens_shots.h"

#include "zef_codeknack.h"
#include "zef_screens.h"

#include <guichan/key.hpp>

#include <string>
#include <vector>

// Adds the chest shots; each guess goes in through the keys, so the screen's own input handling
// fills the row.
void shots_codeknack(std::vector<Shot>& shots)
{
    // guesses typed with the digit keys
    auto fass = [](ZefHeadless& h, int ringe) {
        return spiel_oeffnen<FassOeffnenMenue>(h, ZEF_CODEKNACK, 41, [=](Spieler& s) {
            s.ringe = ringe;
            s.heiltraenke = 2;
        });
    };
    // Types the four colours of a guess as the keys '1' onward and submits with Enter; a cell of
    // the input row already at 0 or above is skipped, so the colour meant for it is dropped and
    // the others keep their positions.
    auto fass_rate = [](ZefHeadless& h, FassOeffnenMenue* m, std::vector<int> farben) {
        CodeKnack& k = m->spiel();
        for (int c = 0; c < 4; ++c) {
            if (k.feld[k.eingabe_reihe()][c] >= 0) continue;
            h.key('1' + farben[c]);
            h.frames(1);
        }
        h.key(gcn::Key::ENTER);
        h.frames(2);
    };
    shots.push_back({"barrel_start", [fass](ZefHeadless& h) { fass(h, 2); }});
    shots.push_back({"barrel_guesses", [fass, fass_rate](ZefHeadless& h) {
                         FassOeffnenMenue* m = fass(h, 12);
                         // The secret code is read straight from the game, so the guesses below
                         // can match it partly or fully.
                         const int* c = m->spiel().code;
                         fass_rate(h, m, {0, 1, 2, 3});
                         fass_rate(h, m, {c[1], c[0], 4, 5});
                         fass_rate(h, m, {c[0], c[1], c[3], c[2]});
                         // One colour of a new row typed without Enter, so the row stays open.
                         h.key('1' + c[0]);
                         h.frames(2);
                     }});
    shots.push_back({"barrel_won", [fass, fass_rate](ZefHeadless& h) {
                         FassOeffnenMenue* m = fass(h, 25);
                         const int* c = m->spiel().code;
                         fass_rate(h, m, {c[1], c[0], c[2], c[3]});
                         fass_rate(h, m, {c[0], c[1], c[2], c[3]});
                         h.frames(5);
                     }});
    shots.push_back({"barrel_lost", [fass, fass_rate](ZefHeadless& h) {
                         FassOeffnenMenue* m = fass(h, 55);
                         // f is the colour after code[0], wrapping at 6 (5 gives 0), so none of
                         // the nine guesses has its first peg right.
                         int f = (m->spiel().code[0] + 1) % 6;
                         for (int n = 0; n < 9; ++n) fass_rate(h, m, {f, (f + n) % 6, f, (f + 2) % 6});
                         h.frames(5);
                     }});
}
