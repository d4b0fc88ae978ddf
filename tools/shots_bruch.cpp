// The fraction game: its rules, each mode during play, a wrong answer, the gone pizza,
// a won and a lost game. Played with the keys, as a child would.
#include "zef_screens_shots.h"

#include "zef_bruch.h"
#include "zef_bruch_tasten.h"
#include "zef_screens.h"

#include <guichan/key.hpp>

#include <algorithm>
#include <string>

namespace {
// Opens the fraction game with the player's beinschienen and tempo set and the random generator
// seeded. With regeln_zu the rules screen is closed with Enter. The rules shots pass false so that
// it stays open.
BruchMenue* bruch(ZefHeadless& h, int beinschienen, int tempo, uint32_t seed, bool regeln_zu = true)
{
    BruchMenue* m = spiel_oeffnen<BruchMenue>(h, ZEF_BRUCH, seed, [=](Spieler& s) {
        s.beinschienen = beinschienen;
        s.tempo = tempo;
    });
    if (regeln_zu) {
        h.key(gcn::Key::ENTER);
        h.frames(2);
    }
    return m;
}

// One key per character, each followed by a frame. A '\n' in the string is sent as its own key,
// which callers put between boxes and after an answer.
void tippen(ZefHeadless& h, const std::string& s)
{
    for (char c : s) {
        h.key(c);
        h.frames(1);
    }
}

// Answers the current task with the keys, right or wrong.
void antworten(ZefHeadless& h, BruchMenue* m, bool richtig)
{
    // Held by reference, so the checks below see the game's state as the keys change it.
    BruchSpiel& b = m->spiel();
    // Nothing is typed once the game is over.
    if (b.vorbei()) return;
    if (b.modus == BruchModus::Lesen) {
        // The answer is counted in eighths, for example 3/4 gives 3*8/4 = 6. The wrong answer
        // achtel % 8 + 1 turns 6 into 7 and 8 into 1, so it never equals the right one.
        int achtel = b.aufgabe().zaehler1 * 8 / b.aufgabe().nenner1;
        tippen(h, zef_bruch_tasten(richtig ? achtel : achtel % 8 + 1));
    } else {
        // A wrong answer is only off by one in the numerator.
        tippen(h, std::to_string(b.rechterZaehler() + (richtig ? 0 : 1)));
        if (b.modus == BruchModus::MalGeteilt) {
            // In MalGeteilt, Enter moves on to the denominator box.
            h.key(gcn::Key::ENTER);
            h.frames(1);
            tippen(h, std::to_string(b.rechterNenner()));
        } else if (b.summeKuerzbar()) {
            int z, n;
            b.gekuerzteSumme(z, n);
            // For a sum that can be reduced, the right arrow reaches the reduced boxes. These are
            // always filled in correctly, even on a wrong answer.
            h.key(gcn::Key::RIGHT);
            h.frames(1);
            tippen(h, std::to_string(z) + "\n" + std::to_string(n));
        }
    }
    h.key(gcn::Key::ENTER);
    h.frames(2);
    while (b.meldungLaeuft() && !b.vorbei()) h.frames(1);
}
}

void shots_bruch(std::vector<Shot>& shots)
{
    // The shot names pair beinschienen 0, 18 and 25 with reading, adding and multiplying. Passing
    // false leaves each rules screen up.
    shots.push_back({"fraction_rules", [](ZefHeadless& h) { bruch(h, 0, 1, 5, false); }});
    shots.push_back({"fraction_adding_rules", [](ZefHeadless& h) { bruch(h, 18, 1, 12, false); }});
    shots.push_back({"fraction_multiplying_rules", [](ZefHeadless& h) { bruch(h, 25, 2, 14, false); }});
    shots.push_back({"fraction_reading", [](ZefHeadless& h) {
                         BruchMenue* m = bruch(h, 0, 1, 5);
                         antworten(h, m, true);
                         antworten(h, m, true);
                         // Read after two right answers, so the shot shows the third task.
                         const BruchAufgabe& a = m->spiel().aufgabe();
                         // part of the pizza laid: one eighth short of the task
                         tippen(h, zef_bruch_tasten(std::max(0, a.zaehler1 * 8 / a.nenner1 - 1)));
                     }});
    shots.push_back({"fraction_reading_wrong", [](ZefHeadless& h) {
                         BruchMenue* m = bruch(h, 0, 1, 5);
                         antworten(h, m, true);
                         const BruchAufgabe& a = m->spiel().aufgabe();
                         // A wrong reading, confirmed by the trailing newline.
                         tippen(h, zef_bruch_tasten(a.zaehler1 * 8 / a.nenner1 % 8 + 1) + "\n");
                         h.frames(3);
                     }});
    shots.push_back({"fraction_gone", [](ZefHeadless& h) {
                         bruch(h, 0, 1, 5);
                         tippen(h, "224");
                     }});
    shots.push_back({"fraction_adding", [](ZefHeadless& h) {
                         BruchMenue* m = bruch(h, 18, 1, 12);
                         antworten(h, m, true);
                         // a sum that can be reduced, its reduced boxes open
                         for (int n = 0; n < 12 && !m->spiel().summeKuerzbar(); ++n) antworten(h, m, true);
                         BruchSpiel& b = m->spiel();
                         // F2 goes before the numerator. The reduced numerator is then typed but
                         // not confirmed, so the reduced boxes show partly filled.
                         h.key(gcn::Key::F2);
                         h.frames(1);
                         tippen(h, std::to_string(b.rechterZaehler()));
                         h.key(gcn::Key::RIGHT);
                         h.frames(1);
                         int z, n;
                         b.gekuerzteSumme(z, n);
                         tippen(h, std::to_string(z));
                     }});
    shots.push_back({"fraction_adding_wrong", [](ZefHeadless& h) {
                         BruchMenue* m = bruch(h, 18, 1, 12);
                         antworten(h, m, true);
                         // The numerator is one too many and confirmed, with no reducing typed.
                         tippen(h, std::to_string(m->spiel().rechterZaehler() + 1) + "\n");
                         h.frames(3);
                     }});
    shots.push_back({"fraction_multiplying", [](ZefHeadless& h) {
                         BruchMenue* m = bruch(h, 25, 2, 14);
                         antworten(h, m, true);
                         antworten(h, m, true);
                         // Only the numerator is typed and confirmed, so the shot catches the
                         // denominator box still to come.
                         tippen(h, std::to_string(m->spiel().rechterZaehler()) + "\n");
                     }});
    shots.push_back({"fraction_multiplying_wrong", [](ZefHeadless& h) {
                         BruchMenue* m = bruch(h, 25, 2, 14);
                         antworten(h, m, true);
                         BruchSpiel& b = m->spiel();
                         // The numerator is one off and the denominator is right, each confirmed.
                         tippen(h, std::to_string(b.rechterZaehler() + 1) + "\n" + std::to_string(b.rechterNenner()) + "\n");
                         h.frames(3);
                     }});
    // a sum typed right and reduced wrong: the note shows the reducing
    shots.push_back({"fraction_reduced_wrong", [](ZefHeadless& h) {
                         BruchMenue* m = bruch(h, 18, 1, 12);
                         // Answers up to 12 tasks until a reducible sum comes up. If none comes,
                         // the steps below run on the task then current.
                         for (int n = 0; n < 12 && !m->spiel().summeKuerzbar(); ++n) antworten(h, m, true);
                         BruchSpiel& b = m->spiel();
                         int z, n;
                         b.gekuerzteSumme(z, n);
                         tippen(h, std::to_string(b.rechterZaehler()));
                         h.key(gcn::Key::RIGHT);
                         h.frames(1);
                         // The sum is typed right and the reduced numerator is one too many.
                         tippen(h, std::to_string(z + 1) + "\n" + std::to_string(n) + "\n");
                         h.frames(2);
                     }});
    shots.push_back({"fraction_won", [](ZefHeadless& h) {
                         BruchMenue* m = bruch(h, 0, 1, 5);
                         // Thirteen right answers, then nine frames for the end screen.
                         for (int k = 0; k < 13; ++k) antworten(h, m, true);
                         h.frames(9);
                     }});
    shots.push_back({"fraction_lost", [](ZefHeadless& h) {
                         BruchMenue* m = bruch(h, 25, 2, 14);
                         // k % 4 != 1 is wrong for k = 1, 5 and 9, which makes three wrong answers
                         // out of thirteen.
                         for (int k = 0; k < 13; ++k) antworten(h, m, k % 4 != 1);
                         h.frames(21);
                     }});
}
