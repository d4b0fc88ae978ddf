// The bubbles before the start, for one player and for two (with the second player's
// choice), in play with a bomb burning, and at the end.
#include "zef_screens_shots.h"

#include "gfw_gameloop.h"
#include "gfw_platform.h"
#include "zef_bubble.h"
#include "zef_screens.h"
#include "zef_spieler.h"
#include "zef_spieler_menue.h"

#include <guichan/key.hpp>

namespace {

// Opens the bubble game with two profiles saved, Tilda and Zoé, for the choice of a second player.
BubbleMenue* bubble(ZefHeadless& h, uint32_t seed)
{
    // a second profile to choose, then the current player with gold
    h.frames(2);
    spieler_anlegen("Zoé");
    // The record is written to the current profile and saved before the game is opened with its
    // own setup.
    gzef_aktueller_spieler.bubble_rekord = 1800;
    spieler_speichern();
    return spiel_oeffnen<BubbleMenue>(h, ZEF_BUBBLE, seed, [](Spieler& s) {
        s.gold = 20;
        s.bubble_rekord = 650;
    });
}

void zweiSpieler(ZefHeadless& h, BubbleMenue* m)
{
    // The right button before the start leads to the player menu. There, auswaehlen and the second
    // entry of the list, confirmed with Enter, pick the second player.
    m->rechterKnopf().pressIfEnabled();
    h.frames(2);
    auto* sm = dynamic_cast<SpielerMenue*>(ggfw_menu_handler.instance(ZEF_SPIELERMENUE));
    sm->knopf("auswaehlen").pressIfEnabled();
    h.frames(1);
    sm->liste().setSelected(1);   // Tilda, Zoé: the second
    h.frames(1);
    h.key(gcn::Key::ENTER);
    h.frames(4);
}

// Triples go to a few columns in turn and drop, until the given number fell or the game ended.
void fallenLassen(ZefHeadless& h, BubbleMenue* m, int tripel, bool beide)
{
    BubbleSpiel& a = m->erstesBrett().spiel;
    BubbleSpiel& b = m->zweitesBrett().spiel;
    int n = 0, nb = 0;
    // Runs for at most 20000 frames. It stops early once the given number of triples has dropped,
    // or as soon as any dialog is open, such as at the end.
    for (int f = 0; f < 20000 && n < tripel && ggfw_game_loop->dialogCount() == 0; ++f) {
        if (a.zustand == BubbleZustand::Faellt) {
            // (n * 3) % 8 gives columns 0, 3, 6, 1, 4, 7, 2, 5 and then repeats, so every column
            // is filled in turn.
            int ziel = (n * 3) % 8;
            if (a.tripel[0].spalte != ziel) {
                // One step toward the target per frame. Once there, the triple is dropped and
                // counted.
                h.key(a.tripel[0].spalte < ziel ? gcn::Key::RIGHT : gcn::Key::LEFT);
            } else {
                h.key(gcn::Key::DOWN);
                ++n;
            }
        }
        // The second board moves on every third frame only, with the keys a, d and s. Its targets
        // 7 - (nb * 5) % 8 run 7, 2, 5, 0, 3, 6, 1, 4.
        if (beide && b.zustand == BubbleZustand::Faellt && f % 3 == 0) {
            int ziel = 7 - (nb * 5) % 8;
            if (b.tripel[0].spalte != ziel) {
                h.key(b.tripel[0].spalte < ziel ? 'd' : 'a');
            } else {
                h.key('s');
                ++nb;
            }
        }
        // The clock is advanced 100 ms per frame so that the falling moves on.
        gfw_clock_advance_ms(100);
        h.frames(1);
    }
}

// The next triple of the first well brings a bomb; it falls and burns its area.
void bombeZeigen(ZefHeadless& h, BubbleMenue* m)
{
    BubbleSpiel& a = m->erstesBrett().spiel;
    while (a.zustand != BubbleZustand::Faellt) {
        gfw_clock_advance_ms(100);
        h.frames(1);
    }
    // The bomb is set on the board itself. Then the current triple is dropped, and dropping goes
    // on until the bomb is in play or 100 frames have passed.
    a.bombe = BubbleBombenZustand::Naechste;
    h.key(gcn::Key::DOWN);
    h.frames(1);
    for (int n = 0; n < 100 && a.bombe != BubbleBombenZustand::ImSpiel; ++n) {
        if (a.zustand == BubbleZustand::Faellt) h.key(gcn::Key::DOWN);
        gfw_clock_advance_ms(100);
        h.frames(1);
    }
    // A last drop sends the bomb triple down, and its area burns.
    h.key(gcn::Key::DOWN);
    h.frames(2);
}

}

void shots_bubble(std::vector<Shot>& shots)
{
    shots.push_back({"bubble_start", [](ZefHeadless& h) { bubble(h, 3); }});
    shots.push_back({"bubble_choose_second", [](ZefHeadless& h) {
                         BubbleMenue* m = bubble(h, 3);
                         m->rechterKnopf().pressIfEnabled();
                         h.frames(2);
                         auto* sm = dynamic_cast<SpielerMenue*>(ggfw_menu_handler.instance(ZEF_SPIELERMENUE));
                         sm->knopf("auswaehlen").pressIfEnabled();
                         h.frames(3);
                     }});
    shots.push_back({"bubble_two_ready", [](ZefHeadless& h) {
                         BubbleMenue* m = bubble(h, 3);
                         zweiSpieler(h, m);
                     }});
    shots.push_back({"bubble_one_burning_bomb", [](ZefHeadless& h) {
                         BubbleMenue* m = bubble(h, 3);
                         // The left button starts the game for one player.
                         m->linkerKnopf().pressIfEnabled();
                         h.frames(1);
                         fallenLassen(h, m, 14, false);
                         bombeZeigen(h, m);
                     }});
    shots.push_back({"bubble_two_mid", [](ZefHeadless& h) {
                         BubbleMenue* m = bubble(h, 5);
                         zweiSpieler(h, m);
                         // With the second player chosen, the right button is pressed again before
                         // the drops begin.
                         m->rechterKnopf().pressIfEnabled();
                         h.frames(1);
                         fallenLassen(h, m, 16, true);
                     }});
    shots.push_back({"bubble_one_end", [](ZefHeadless& h) {
                         BubbleMenue* m = bubble(h, 3);
                         m->linkerKnopf().pressIfEnabled();
                         h.frames(1);
                         // A thousand triples are never reached, so the loop ends at the end
                         // dialog or at the frame limit.
                         fallenLassen(h, m, 1000, false);
                         h.frames(2);
                     }});
    shots.push_back({"bubble_two_end", [](ZefHeadless& h) {
                         BubbleMenue* m = bubble(h, 5);
                         zweiSpieler(h, m);
                         m->rechterKnopf().pressIfEnabled();
                         h.frames(1);
                         fallenLassen(h, m, 1000, true);
                         h.frames(2);
                     }});
}
