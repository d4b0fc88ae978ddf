// The clock maze: the rules, each stage's wall of clocks, a bump, the notes after a wrong
// clock, the walk on the roof, and a won and a lost game, all climbed with the cursor keys.
#include "zef_screens_shots.h"

#include "zef_uhrturm.h"
#include "zef_screens.h"
#include "zef_uhr_spieler.h"

#include <guichan/key.hpp>

namespace {
// Opens the maze with the given handschuhe and tempo 8 set on the Spieler. Unlike uhr, the rules
// stay shut by default. With regeln the rules button is pressed if it is enabled, then three
// frames run.
Clock2Menue* turm(ZefHeadless& h, int handschuhe, uint32_t seed, bool regeln = false)
{
    Clock2Menue* m = spiel_oeffnen<Clock2Menue>(h, ZEF_UHRTURM, seed, [=](Spieler& s) {
        s.handschuhe = handschuhe;
        s.tempo = 8;
    });
    if (regeln) {
        m->regelnKnopf()->pressIfEnabled();
        h.frames(3);
    }
    return m;
}
}

void shots_uhrturm(std::vector<Shot>& shots)
{
    shots.push_back({"maze_rules", [](ZefHeadless& h) { turm(h, 16, 3, true); }});
    shots.push_back({"maze_start", [](ZefHeadless& h) { turm(h, 16, 3); }});
    shots.push_back({"maze_bump", [](ZefHeadless& h) {
                         Clock2Menue* m = turm(h, 18, 4);
                         zef_turm_waende(h, m, 1);
                         zef_turm_klettern(h, m, false);
                         // Three Left keys, one frame apart, after a wrong climb.
                         for (int k = 0; k < 3; ++k) h.key(gcn::Key::LEFT), h.frames(1);
                     }});
    // a wrong clock at each stage: the right time worked out beside the question
    const struct {
        const char* name;
        int handschuhe, seed, waende;
    } notizen[] = {{"maze_note", 18, 4, 1}, {"maze_note_digital", 20, 6, 4}, {"maze_note_durations", 22, 7, 6}};
    for (const auto& n : notizen)
        shots.push_back({n.name, [n](ZefHeadless& h) {
                             Clock2Menue* m = turm(h, n.handschuhe, n.seed);
                             zef_turm_waende(h, m, n.waende);
                             zef_turm_klettern(h, m, false);
                             h.frames(2);
                         }});
    shots.push_back({"maze_roof", [](ZefHeadless& h) {
                         Clock2Menue* m = turm(h, 18, 5);
                         zef_turm_waende(h, m, 2);
                         zef_turm_klettern(h, m, true);
                         h.frames(4);
                     }});
    shots.push_back({"maze_digital", [](ZefHeadless& h) {
                         Clock2Menue* m = turm(h, 20, 6);
                         zef_turm_waende(h, m, 4);
                     }});
    shots.push_back({"maze_durations", [](ZefHeadless& h) {
                         Clock2Menue* m = turm(h, 22, 7);
                         zef_turm_waende(h, m, 6);
                     }});
    shots.push_back({"maze_durations_minutes", [](ZefHeadless& h) {
                         Clock2Menue* m = turm(h, 22, 7);
                         zef_turm_waende(h, m, 6);
                         // Passes one more wall at a time, up to three, only while
                         // dauer_in_minuten stays true.
                         for (int k = 0; k < 3 && m->spiel().dauer_in_minuten; ++k) zef_turm_waende(h, m, 1);
                     }});
    shots.push_back({"maze_won", [](ZefHeadless& h) {
                         Clock2Menue* m = turm(h, 20, 8);
                         zef_turm_waende(h, m, 9);
                         h.frames(8);
                     }});
    shots.push_back({"maze_lost", [](ZefHeadless& h) {
                         Clock2Menue* m = turm(h, 17, 9);
                         // a bump at the first wall of every stage: three mistakes
                         for (int k = 0; k < 9; ++k) {
                             // k is 0, 3 and 6 here, so a wrong climb comes before the right one
                             // on those rounds.
                             if (k % 3 == 0) zef_turm_klettern(h, m, false);
                             // Each right climb is followed by frames until the state leaves
                             // Dachlauf. The next climb then starts only after the roof walk.
                             zef_turm_klettern(h, m, true);
                             while (m->spiel().turm.zustand == TurmZustand::Dachlauf) h.frame();
                         }
                         // Twenty-five frames let the lost game play out.
                         h.frames(25);
                     }});
}
