// Notes after a miss change nothing of a game: every game, played from a fixed seed with
// the same wrong answers, ends the same and leaves the same next random number with the
// notes on as with them off; and each of these misses sounds and shows its note.
#include "zef_minispiel.h"
#include "zef_screens_shots.h"
#include "zef_test_basis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> gemeldet;

void merken(const char* spiel, const ZefAufgabe& a)
{
    gemeldet.push_back(std::string(spiel) + " " + a.aufgabe + "=" + a.antwort + (a.richtig ? " ok " : " x ") +
                       std::to_string(a.ms));
}

struct Lauf {
    std::string stand;
    std::vector<std::string> aufgaben;
    bool notiz = false;
    int richtig_klaenge = 0, falsch_klaenge = 0;
};

// The shot's game with its misses, then on without a key until it ends or two minutes pass.
Lauf spielen(const Shot& shot, int screen, bool notizen)
{
    ZefMiniSpiel::notizen_an = notizen;
    gemeldet.clear();
    zef_shot_frisch();
    Lauf l;
    {
        ZefHeadless h(ZEF_RUN_DIR);
        shot.setup(h);
        auto* m = dynamic_cast<ZefMiniSpiel*>(ggfw_menu_handler.instance(screen));
        if (!m) return l;
        l.notiz = m->notiz().isVisible();
        for (int f = 0; f < 40 * 120 && !m->istErgebnis(); ++f) h.frame();
        for (int k : h.display->soundRecorder().cues) {
            l.richtig_klaenge += k == KlangRichtig;
            l.falsch_klaenge += k == KlangFalsch;
        }
        const Spieler& s = gzef_aktueller_spieler;
        const ZefErgebnis& e = m->letztesErgebnis();
        for (long wert : std::initializer_list<long>{m->istErgebnis(), e.gewonnen, e.punkte, e.zaehler_delta, static_cast<long>(gzef_spiel_ergebnis), s.level,
                         s.erfahrungs_punkte, s.tempo, s.ausruestung_summe(), s.ringe, s.amulette, s.armreifen,
                         s.seil_rekord, s.schlangen_rekord, s.kisten_schnitt, s.heiltraenke, s.verzoegertraenke,
                         ggfw_random.next()})
            l.stand += std::to_string(wert) + " ";
    }
    l.aufgaben = gemeldet;
    ZefMiniSpiel::notizen_an = true;
    return l;
}

TEST(Notizen, EveryGamePlaysTheSameWithAndWithoutThem)
{
    struct Fall {
        const char* shot;
        int screen;
    } faelle[] = {
        {"labyrinth_note", ZEF_LABYRINTH}, {"boxes_way_out", ZEF_KISTEN},   {"wall_note", ZEF_WALL},
        {"snake_note", ZEF_SCHLANGE},      {"castle_note", ZEF_BURG},       {"mushrooms_note_picked", ZEF_PILZ},
        {"rope_lost", ZEF_SEIL},           {"maze_note", ZEF_UHRTURM},      {"fraction_multiplying_wrong", ZEF_BRUCH},
        {"barrel_lost", ZEF_CODEKNACK},    {"clock_later_wrong", ZEF_UHR},
    };
    gzef_aufgaben_hook = merken;
    for (const Fall& f : faelle) {
        const Shot* shot = nullptr;
        std::vector<Shot> alle = zef_alle_shots();
        for (const Shot& s : alle)
            if (s.name == f.shot) shot = &s;
        ASSERT_NE(nullptr, shot) << f.shot;
        Lauf mit = spielen(*shot, f.screen, true), ohne = spielen(*shot, f.screen, false);
        EXPECT_TRUE(mit.notiz) << f.shot;
        EXPECT_FALSE(ohne.notiz) << f.shot;
        bool falsch = false;
        for (const std::string& a : mit.aufgaben) falsch = falsch || a.find(" x ") != std::string::npos;
        EXPECT_TRUE(falsch) << f.shot << ": a miss reached the history";
        // one cue per answer; a wall's bricks, checked at once, share theirs
        EXPECT_GE(mit.falsch_klaenge, 1) << f.shot;
        EXPECT_LE(mit.richtig_klaenge + mit.falsch_klaenge, static_cast<int>(mit.aufgaben.size())) << f.shot;
        EXPECT_EQ(mit.stand, ohne.stand) << f.shot;
        EXPECT_EQ(mit.aufgaben, ohne.aufgaben) << f.shot;
    }
    gzef_aufgaben_hook = nullptr;
    zef_spieler_vergessen();
}

}
