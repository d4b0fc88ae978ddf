// The clock game: the rules, each kind of question, typing and the word lists used with
// the keys, the note after a miss, the falling monster, a won and a lost game, and the face
// at three times.
#include "zef_screens_shots.h"

#include "gfw_platform.h"
#include "zef_uhr.h"
#include "zef_screens.h"
#include "zef_uhr_spieler.h"

#include <guichan/key.hpp>

#include <string>

namespace {
// Opens the clock game with the given handschuhe and seed. With regeln_zu it presses Enter and
// runs three frames, so the shot starts past the rules screen. clock_rules passes false so that
// the rules stay on screen.
ClockMenue* uhr(ZefHeadless& h, int handschuhe, uint32_t seed, bool regeln_zu = true)
{
    ClockMenue* m = spiel_oeffnen<ClockMenue>(h, ZEF_UHR, seed, [=](Spieler& s) { s.handschuhe = handschuhe; });
    if (regeln_zu) {
        h.key(gcn::Key::ENTER);
        h.frames(3);
    }
    return m;
}

// Adds a shot that opens the game with 0 handschuhe and seed 5. It overwrites the shown time with
// z, then calls aufgabeZeigen so the question is built again from that time. Two frames let the
// face draw.
void zifferblatt(std::vector<Shot>& shots, const char* name, ZefZeit z)
{
    shots.push_back({name, [z](ZefHeadless& h) {
                         ClockMenue* m = uhr(h, 0, 5);
                         m->spiel().gezeigt = z;
                         m->aufgabeZeigen();
                         h.frames(2);
                     }});
}
}

void shots_uhr(std::vector<Shot>& shots)
{
    shots.push_back({"clock_rules", [](ZefHeadless& h) { uhr(h, 0, 5, false); }});
    shots.push_back({"clock_typed", [](ZefHeadless& h) {
                         ClockMenue* m = uhr(h, 2, 5);
                         zef_uhr_antworten(h, m, false);
                         ZefZeit z = m->spiel().antwortZeit();
                         // Types the hour of antwortZeit one digit per key, with a frame after
                         // each key. An hour below 10 gets 10 added: for example 3 becomes 13,
                         // typed as '1' then '3'. Hours of 10 and more are typed as they are.
                         for (char c : std::to_string(z.stunde < 10 ? z.stunde + 10 : z.stunde)) h.key(c), h.frames(1);
                         h.frames(2);
                     }});
    shots.push_back({"clock_words_face", [](ZefHeadless& h) {
                         ClockMenue* m = uhr(h, 5, 8);
                         zef_uhr_antworten(h, m, true);
                         // Four Down keys, one frame apart, move through the word list before
                         // Space picks the entry.
                         for (int i = 0; i < 4; ++i) h.key(gcn::Key::DOWN), h.frames(1);
                         h.key(gcn::Key::SPACE);
                         h.frames(2);
                     }});
    shots.push_back({"clock_words_digital", [](ZefHeadless& h) {
                         ClockMenue* m = uhr(h, 10, 9);
                         zef_uhr_antworten(h, m, false);
                         h.frames(2);
                     }});
    shots.push_back({"clock_later_digital", [](ZefHeadless& h) {
                         uhr(h, 30, 1);
                         h.frames(2);
                     }});
    shots.push_back({"clock_later_face", [](ZefHeadless& h) {
                         ClockMenue* m = uhr(h, 30, 1);
                         // Gives at most four right answers. It stops as soon as getippt() is
                         // false, so the 60 frames run on whatever question comes next.
                         for (int n = 0; n < 4 && m->spiel().getippt(); ++n) zef_uhr_antworten(h, m, true);
                         h.frames(60);
                     }});
    // a time later named wrong: the words, the step and the small face
    shots.push_back({"clock_later_wrong", [](ZefHeadless& h) {
                         ClockMenue* m = uhr(h, 30, 1);
                         // The same at most four right answers as clock_later_face. Then one wrong
                         // answer follows, so the note belongs to that question.
                         for (int n = 0; n < 4 && m->spiel().getippt(); ++n) zef_uhr_antworten(h, m, true);
                         zef_uhr_antworten(h, m, false);
                         h.frames(2);
                     }});
    shots.push_back({"clock_monster", [](ZefHeadless& h) {
                         uhr(h, 0, 12);
                         // Moves the platform clock 18.5 seconds ahead at once. The 95 frames then
                         // play out what that time brings on screen.
                         gfw_clock_advance_ms(18500);
                         h.frames(95);
                     }});
    shots.push_back({"clock_won", [](ZefHeadless& h) {
                         ClockMenue* m = uhr(h, 12, 21);
                         for (int n = 0; n < 5; ++n) zef_uhr_antworten(h, m, true);
                         h.frames(8);
                     }});
    shots.push_back({"clock_lost", [](ZefHeadless& h) {
                         ClockMenue* m = uhr(h, 3, 22);
                         // Of the five answers only the third (n == 2) is right; the other four
                         // are wrong.
                         for (int n = 0; n < 5; ++n) zef_uhr_antworten(h, m, n == 2);
                         h.frames(25);
                     }});
    zifferblatt(shots, "clock_face_0300", ZefZeit{3, 0});
    zifferblatt(shots, "clock_face_0945", ZefZeit{9, 45});
    zifferblatt(shots, "clock_face_1230", ZefZeit{12, 30});
}
