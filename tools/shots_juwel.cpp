// The jewels at the start, in a cascade, with a bomb going off, asking before a paid game
// is given up, and at the end.
#include "zef_screens_shots.h"

#include "gfw_gameloop.h"
#include "gfw_platform.h"
#include "zef_juwel.h"
#include "zef_screens.h"
#include "zef_spieler.h"

#include <guichan/key.hpp>

namespace {

JuwelMenue* juwel(ZefHeadless& h, int rekord)
{
    // Opens the jewel game with seed 12 and a player holding 20 gold and the given juwel_rekord.
    return spiel_oeffnen<JuwelMenue>(h, ZEF_JUWEL, 12, [=](Spieler& s) {
        s.gold = 20;
        s.juwel_rekord = rekord;
    });
}

// A few swaps through the keys, each cascade run to its end.
void tauschen(ZefHeadless& h, JuwelMenue* m, int anzahl)
{
    JuwelSpiel& s = m->spiel();
    for (int k = 0; k < anzahl; ++k) {
        JuwelPos a, b;
        // Stops early when zugSuchen finds no move; a and b are the two cells of the move.
        if (!s.zugSuchen(a, b)) return;
        m->brett().cursorSetzen(a.spalte, a.zeile);
        h.key(' ');
        // The arrow goes right when b's column is greater than a's, otherwise down.
        h.key(b.spalte > a.spalte ? gcn::Key::RIGHT : gcn::Key::DOWN);
        h.key(' ');
        h.frames(1);
        // Advances the clock by 100 ms per frame while clicks are locked, for at most 200 frames,
        // that is 20 seconds of game time, so each cascade ends before the next swap.
        for (int n = 0; n < 200 && s.klickGesperrt(); ++n) {
            gfw_clock_advance_ms(100);
            h.frames(1);
        }
    }
}
}

void shots_juwel(std::vector<Shot>& shots)
{
    shots.push_back({"jewel_start", [](ZefHeadless& h) { juwel(h, 1200); }});
    shots.push_back({"jewel_cascade", [](ZefHeadless& h) {
                         JuwelMenue* m = juwel(h, 1200);
                         tauschen(h, m, 12);
                         // Charges set directly after twelve swaps; the last swap below gets only
                         // 300 ms, so the shot falls within its cascade.
                         m->spiel().bomben_ladung = 17;
                         m->spiel().stern_ladung = 40;
                         JuwelPos a, b;
                         m->spiel().zugSuchen(a, b);
                         m->brett().cursorSetzen(a.spalte, a.zeile);
                         h.key(' ');
                         h.key(b.spalte > a.spalte ? gcn::Key::RIGHT : gcn::Key::DOWN);
                         h.key(' ');
                         gfw_clock_advance_ms(300);
                         h.frames(2);
                     }});
    shots.push_back({"jewel_bomb", [](ZefHeadless& h) {
                         JuwelMenue* m = juwel(h, 0);
                         tauschen(h, m, 6);
                         m->spiel().bomben_ladung = 30;
                         JuwelSpiel& s = m->spiel();
                         // The cell at column 9, row 7 is made glass before 'b', the cursor and
                         // Enter aim at that same cell.
                         s.zelle(9, 7).glas = true;
                         h.frames(1);
                         h.key('b');
                         m->brett().cursorSetzen(9, 7);
                         h.key(gcn::Key::ENTER);
                         h.frames(2);
                     }});
    shots.push_back({"jewel_give_up", [](ZefHeadless& h) {
                         tauschen(h, juwel(h, 0), 4);
                         h.key(gcn::Key::ESCAPE);
                         h.frames(3);
                     }});
    shots.push_back({"jewel_end", [](ZefHeadless& h) {
                         JuwelMenue* m = juwel(h, 40);
                         tauschen(h, m, 20);
                         // The clock jumps by the whole Spielzeit taken as seconds, e.g. 90
                         // becomes 90000 ms; the L keeps the product in long.
                         gfw_clock_advance_ms(JuwelSpiel::Spielzeit * 1000L);
                         h.frames(3);
                     }});
}
