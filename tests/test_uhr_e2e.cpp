// A player with gloves meets the clock monster on the map and, with more gloves in a
// later world, the clock maze monster; each game is won with the keys alone by reading
// the question from the game, and each monster turns into loot.
#include "gfw_random.h"
#include "zef_uhr.h"
#include "zef_uhrturm.h"
#include "zef_karte.h"
#include "zef_screens.h"
#include "zef_test_basis.h"
#include "zef_uhr_spieler.h"
#include "zef_welt_laeufer.h"

#include <gtest/gtest.h>
#include <guichan/key.hpp>

namespace {

class UhrE2E : public ZefScreenTest {
protected:
    void ausruesten(int andere, int handschuhe)
    {
        Spieler& s = gzef_aktueller_spieler;
        s.ruestung = s.helm = s.schuhe = s.schwert = andere;
        s.handschuhe = handschuhe;
        spieler_speichern();
    }
    // A new world from the adventure screen, seed after seed, until one of the monsters can be reached.
    KartenPos welt_mit(int monster)
    {
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            ggfw_menu_handler.callMenu(ZEF_HAUPTMENUE);
            h->frames(2);
            ggfw_random.seed_mt(seed);
            gzef_karte.zuruecksetzen();
            ggfw_menu_handler.callMenu(ZEF_START);
            h->frames(2);
            KartenPos p = zef_finde(gzef_karte, [monster](int k, int i, int j) {
                return k == monster && !zef_weg_zu(gzef_karte, KartenPos(i, j)).empty();
            });
            if (p != KartenPos::keine()) return p;
        }
        return KartenPos::keine();
    }
    void hingehen(const KartenPos& p)
    {
        for (int k : zef_weg_zu(gzef_karte, p)) taste(k);
        h->frames(2);
    }
};

TEST_F(UhrE2E, APlayerWithGlovesWinsTheClockAndLaterTheClockMaze)
{
    spieler_anlegen("Uli");
    ausruesten(20, 8);
    KartenPos p = welt_mit(MonsterClock);
    ASSERT_NE(KartenPos::keine(), p) << "a clock monster on the map";
    EXPECT_EQ(ZEF_START, screen());
    hingehen(p);
    ASSERT_EQ(ZEF_UHR, screen());
    auto* uhr = instanz<ClockMenue>(ZEF_UHR);
    taste(gcn::Key::ENTER, 2);   // the rules
    for (int n = 0; n < 5 && !uhr->istErgebnis(); ++n) zef_uhr_antworten(*h, uhr, true);
    ASSERT_TRUE(uhr->istGewonnen());
    taste(gcn::Key::ENTER, 3);
    ASSERT_EQ(ZEF_START, screen());
    EXPECT_EQ(Beute, gzef_karte.inhalt(p)) << "the monster turned into loot";
    int handschuhe = gzef_aktueller_spieler.handschuhe;
    EXPECT_GT(handschuhe, 8);

    // many games later: more gloves than 15 bring the clock maze instead
    ausruesten(30, 16);
    p = welt_mit(MonsterClock2);
    ASSERT_NE(KartenPos::keine(), p) << "a clock maze monster on the map";
    EXPECT_EQ(KartenPos::keine(), zef_finde(gzef_karte, [](int k, int, int) { return k == MonsterClock; }));
    hingehen(p);
    ASSERT_EQ(ZEF_UHRTURM, screen());
    auto* turm = instanz<Clock2Menue>(ZEF_UHRTURM);
    taste(gcn::Key::ENTER, 2);   // met for the first time: its rules
    zef_turm_waende(*h, turm, 9);
    ASSERT_TRUE(turm->istGewonnen());
    taste(gcn::Key::ENTER, 3);
    ASSERT_EQ(ZEF_START, screen());
    EXPECT_EQ(Beute, gzef_karte.inhalt(p));
    EXPECT_GT(gzef_alle_spieler["Uli"].handschuhe, 16) << "stored with the new gloves";
}

}
