// The castle: the start, a ball in flight, the note after a miss, won and lost.
#include "zef_screens_shots.h"

#include "zef_burg.h"
#include "zef_screens.h"

#include <guichan/key.hpp>

#include <string>
#include <vector>

// Adds the castle shots in order; each lambda starts from a fresh ZefHeadless and leaves it in the
// state the shot's name describes.
void shots_burg(std::vector<Shot>& shots)
{
    // the castle game, seed fixed; a game is played by reading the task from the screen
    auto burg = [](ZefHeadless& h, int ruestung) {
        return spiel_oeffnen<BurgMenue>(h, ZEF_BURG, 17, [=](Spieler& s) {
            s.ruestung = ruestung;
            s.verzoegertraenke = 2;
        });
    };
    // Waits frame by frame until the screen is ready for an answer or the game has ended; on an
    // ended game it types nothing, so callers may ask for more answers than the game takes.
    auto burg_antwort = [](ZefHeadless& h, BurgMenue* b, bool richtig) {
        while (b->getPhase() != BurgPhase::Wartet && b->getPhase() != BurgPhase::Fliegt && !b->istErgebnis()) h.frame();
        if (b->istErgebnis()) return;
        // A wrong answer is the right one plus one: for an ergebnis() of 24 the field gets "25".
        b->antwortFeld().setText(std::to_string(b->aktuelleAufgabe().ergebnis() + (richtig ? 0 : 1)));
        h.key(gcn::Key::ENTER);
        h.frames(1);
    };
    shots.push_back({"castle_start", [burg](ZefHeadless& h) { burg(h, 0); }});
    shots.push_back({"castle_flight", [burg, burg_antwort](ZefHeadless& h) {
                         BurgMenue* b = burg(h, 4);
                         h.key(gcn::Key::ENTER);
                         h.frames(2);
                         burg_antwort(h, b, true);
                         burg_antwort(h, b, false);
                         while (b->getTreffer() == 0) h.frame();
                         while (b->getPhase() != BurgPhase::Fliegt) h.frame();
                         // With a hit recorded and the next ball in the air, 30 frames move it
                         // along; "4" is then typed without Enter, so it stays in the field
                         // unanswered.
                         h.frames(30);
                         b->antwortFeld().setText("4");
                         h.frames(2);
                     }});
    // a product missed: the note with its dots beside the tower
    shots.push_back({"castle_note", [burg, burg_antwort](ZefHeadless& h) {
                         BurgMenue* b = burg(h, 4);
                         h.key(gcn::Key::ENTER);
                         h.frames(2);
                         burg_antwort(h, b, false);
                         h.frames(20);
                     }});
    shots.push_back({"castle_won", [burg, burg_antwort](ZefHeadless& h) {
                         BurgMenue* b = burg(h, 12);
                         h.key(gcn::Key::ENTER);
                         h.frames(2);
                         // Fifteen right answers; once the result shows, the remaining calls
                         // return at once.
                         for (int n = 0; n < 15; ++n) burg_antwort(h, b, true);
                         h.frames(8);
                     }});
    shots.push_back({"castle_lost", [burg](ZefHeadless& h) {
                         // Armour 1 and no answer typed: the wait below ends only when the screen
                         // reaches its result by itself.
                         BurgMenue* b = burg(h, 1);
                         h.key(gcn::Key::ENTER);
                         h.frames(2);
                         while (!b->istErgebnis()) h.frame();
                         h.frames(25);
                     }});
}
