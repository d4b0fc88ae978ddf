// A whole world played like a child would: a new profile from the main menu, every
// monster beaten by reading its task and typing the answer, key, door, snake, loot
// and the end gate, and back on the main menu with the world counted in the file.
#include "gfw_dialog.h"
#include "gfw_ini.h"
#include "gfw_platform.h"
#include "gfw_random.h"
#include "gfw_settings.h"
#include "zef_burg.h"
#include "zef_codeknack.h"
#include "zef_kistenschieben.h"
#include "zef_headless.h"
#include "zef_test_basis.h"
#include "zef_karte.h"
#include "zef_schlange.h"
#include "zef_screens.h"
#include "zef_spieler.h"
#include "zef_spieler_menue.h"
#include "zef_start.h"
#include "zef_teilerlabyrinth.h"
#include "zef_welt_laeufer.h"

#include <gtest/gtest.h>
#include <guichan/key.hpp>

#include <set>
#include <string>

namespace {

// Fixture that plays each mini-game through key presses, reading the right answers out of the
// running game's own state, so that every game on the world map ends won.
class WeltE2E : public ZefScreenTest {
protected:
    void dialoge_schliessen()
    {
        // At most five Enter presses, so a dialog that does not close on Enter cannot stall the
        // test; the loop stops as soon as no dialog is left.
        for (int n = 0; n < 5 && ggfw_game_loop->dialogCount() > 0; ++n) taste(gcn::Key::ENTER);
    }

    // Plays a castle to the end: whenever the castle waits for an answer, it types the current
    // task's result and presses Enter, then advances one frame.
    void burg_spielen()
    {
        auto* b = dynamic_cast<BurgMenue*>(ggfw_menu_handler.instance(ZEF_BURG));
        ASSERT_NE(nullptr, b);
        dialoge_schliessen();
        // The bound is 40 * 300 = 12000 frames; if the castle has not reached its result by then,
        // the won check below fails instead of looping forever.
        for (int f = 0; f < 40 * 300 && !b->istErgebnis(); ++f) {
            if (b->getPhase() == BurgPhase::Wartet) {
                // The answer comes from the task object itself, so every typed answer is right and
                // the castle must end won.
                b->antwortFeld().setText(std::to_string(b->aktuelleAufgabe().ergebnis()));
                taste(gcn::Key::ENTER, 0);
            }
            h->frame();
        }
        ASSERT_TRUE(b->istGewonnen());
        taste(gcn::Key::ENTER, 2);
    }
    // Walks the labyrinth along the key sequence that zef_lab_weg computes from the labyrinth's
    // model.
    void lab_spielen()
    {
        auto* l = dynamic_cast<LabMenue*>(ggfw_menu_handler.instance(ZEF_LABYRINTH));
        ASSERT_NE(nullptr, l);
        dialoge_schliessen();   // a new player reads the rules first
        for (int k : zef_lab_weg(l->modell())) taste(k, 20);
        ASSERT_TRUE(l->istGewonnen());
        taste(gcn::Key::ENTER, 2);
    }
    // Presses Enter until the done button becomes enabled, presses that button, then types the
    // chain's value as the answer.
    void schlange_spielen()
    {
        auto* s = dynamic_cast<SchlaMenue*>(ggfw_menu_handler.instance(ZEF_SCHLANGE));
        ASSERT_NE(nullptr, s);
        dialoge_schliessen();
        while (!s->fertigKnopf().isEnabled()) taste(gcn::Key::ENTER, 10);
        s->fertigKnopf().pressIfEnabled();
        h->frames(2);
        s->antwortFeld().setText(std::to_string(s->kette().wert));
        taste(gcn::Key::ENTER);
        ASSERT_TRUE(s->istGewonnen());
        taste(gcn::Key::ENTER, 2);
    }

    // Cracks the code in two guesses, typing only fields of the input row that are still empty
    // (below 0). The first guess shifts each code value by one and the second types the code
    // itself; for a code value of 5, the first guess types '1' and the second '6'.
    void truhe_spielen()
    {
        auto* f = dynamic_cast<FassOeffnenMenue*>(ggfw_menu_handler.instance(ZEF_CODEKNACK));
        ASSERT_NE(nullptr, f);
        dialoge_schliessen();
        // a first guess, then the code itself: read from the game, typed as digits
        CodeKnack& k = f->spiel();
        for (int versuch = 0; versuch < 2; ++versuch) {
            for (int c = 0; c < 4; ++c)
                if (k.feld[k.eingabe_reihe()][c] < 0) taste('1' + (k.code[c] + 1 - versuch) % 6);
            taste(gcn::Key::ENTER, 2);
        }
        ASSERT_TRUE(f->istGewonnen());
        taste(gcn::Key::ENTER, 2);
    }
    // Pushes the boxes along the move list from zef_kisten_weg; an empty list would mean no
    // solution was found, so the test stops there.
    void kisten_spielen()
    {
        auto* k = dynamic_cast<KistenMenue*>(ggfw_menu_handler.instance(ZEF_KISTEN));
        ASSERT_NE(nullptr, k);
        dialoge_schliessen();
        std::vector<int> weg = zef_kisten_weg(k->puzzle());
        ASSERT_FALSE(weg.empty());
        for (int r : weg) taste(r);
        ASSERT_TRUE(k->puzzle().geloest());
        EXPECT_EQ(1, gzef_spiel_ergebnis);
        // the figure walks out through the door
        taste(gcn::Key::RIGHT, 3);
    }

    // Chest, barrel and sack are each opened once, as soon as the way is free.
    KartenPos objekt_waehlen()
    {
        // Checks chest, barrel and sack in that order and returns the first one not yet opened
        // whose cell exists and can be walked to.
        for (int kain : {Truhe, Fass, Sack}) {
            if (geoeffnet.count(kain)) continue;
            KartenPos p = zef_finde(gzef_karte, [kain](int k, int, int) { return k == kain; });
            if (p != KartenPos::keine() && !zef_weg_zu(gzef_karte, p).empty()) return p;
        }
        return KartenPos::keine();
    }
    // Kinds of object already opened on purpose; the main test fills it, and objekt_waehlen skips
    // kinds in it.
    std::set<int> geoeffnet;

    // The next thing to walk to, in the order a child would.
    KartenPos ziel_waehlen()
    {
        // Treats every map content from MonsterBurg to MonsterBruch as a monster, which relies on
        // those values lying next to each other.
        auto monster = [](int k, int, int) { return k >= MonsterBurg && k <= MonsterBruch; };
        auto erreichbar = [](const KartenPos& p) {
            return p != KartenPos::keine() && !zef_weg_zu(gzef_karte, p).empty();
        };
        // Scans column by column and returns the first reachable monster, so monsters always come
        // before anything else.
        for (int i = 0; i < AnzahlSpalten; ++i)
            for (int j = 0; j < AnzahlZeilen; ++j)
                if (monster(gzef_karte.inhalt(i, j), i, j) && erreichbar(KartenPos(i, j))) return KartenPos(i, j);
        auto finde = [&](int kain) {
            KartenPos p = zef_finde(gzef_karte, [kain](int k, int, int) { return k == kain; });
            return erreichbar(p) ? p : KartenPos::keine();
        };
        KartenPos p;
        // After the monsters: loot first, then the door once the key is held, then the awake
        // snake, then the open gate.
        if ((p = finde(Beute)) != KartenPos::keine()) return p;
        if (gzef_karte.hat_schluessel() && (p = finde(Tuer)) != KartenPos::keine()) return p;
        if ((p = finde(SchlangeWach)) != KartenPos::keine()) return p;
        if ((p = finde(TorAuf)) != KartenPos::keine()) return p;
        // something in the way: open a sack or barrel and leave it; it breaks and is cleared
        for (int kain : {Sack, Fass, Truhe})
            if ((p = finde(kain)) != KartenPos::keine()) return p;
        // Nothing reachable is left; the main test treats this as a failure of the round.
        return KartenPos::keine();
    }

};

// Creates the profile "Emil", then plays one seeded world round by round until the main menu
// returns, and checks that the player file counts the world.
TEST_F(WeltE2E, ANewPlayerPacifiesAWholeWorld)
{
    // a new profile, typed in
    taste(gcn::Key::ENTER, 2);
    ASSERT_EQ(ZEF_SPIELERMENUE, screen());
    auto* sm = dynamic_cast<SpielerMenue*>(ggfw_menu_handler.instance(ZEF_SPIELERMENUE));
    sm->knopf("neu").pressIfEnabled();
    h->frames(2);
    for (char c : std::string("Emil")) taste(c);
    taste(gcn::Key::ENTER, 2);
    // The typed name must have become the current player before Escape leads back to the main
    // menu.
    ASSERT_EQ("Emil", gzef_aktueller_spieler.name);
    taste(gcn::Key::ESCAPE, 2);
    ASSERT_EQ(ZEF_HAUPTMENUE, screen());

    // A fixed seed makes the generated world, and so every path and game, the same on each run.
    ggfw_random.seed_mt(424242);
    taste(gcn::Key::ENTER, 2);   // play
    ASSERT_EQ(ZEF_START, screen());
    int spiele = 0, objekte = 0;
    // At most 300 rounds; each round walks to one target and handles the screen that opens there.
    for (int runde = 0; runde < 300 && screen() != ZEF_HAUPTMENUE; ++runde) {
        dialoge_schliessen();
        KartenPos z = objekt_waehlen();
        bool eigens = z != KartenPos::keine();
        // Falls back to the general target order only when no chest, barrel or sack is still
        // waiting to be opened on purpose.
        if (!eigens) z = ziel_waehlen();
        ASSERT_NE(KartenPos::keine(), z) << "nowhere to go in round " << runde;
        // The content is read before walking, because reaching and playing the object changes what
        // the cell holds.
        int kain = gzef_karte.inhalt(z);
        for (int k : zef_weg_zu(gzef_karte, z)) taste(k);
        h->frames(2);
        switch (screen()) {
        case ZEF_BURG: burg_spielen(); ++spiele; break;
        case ZEF_LABYRINTH: lab_spielen(); ++spiele; break;
        case ZEF_SCHLANGE: schlange_spielen(); ++spiele; break;
        case ZEF_START: case ZEF_HAUPTMENUE: break;
        case ZEF_CODEKNACK:
            // A chest met only because it stood in the way is given up rather than played.
            if (!eigens) goto verlassen;
            truhe_spielen();
            geoeffnet.insert(kain);
            ASSERT_EQ(ZEF_START, screen());
            EXPECT_NE(Truhe, gzef_karte.inhalt(z)) << "a won chest is open";
            EXPECT_NE(TruheKaputt, gzef_karte.inhalt(z)) << "a won chest is not broken";
            ++spiele;
            break;
        case ZEF_KISTEN:
            if (!eigens) goto verlassen;
            kisten_spielen();
            geoeffnet.insert(kain);
            ASSERT_EQ(ZEF_START, screen());
            EXPECT_NE(Fass, gzef_karte.inhalt(z));
            EXPECT_NE(FassKaputt, gzef_karte.inhalt(z)) << "a won barrel is not broken";
            ++spiele;
            break;
        case ZEF_SEIL:
            if (!eigens) goto verlassen;
            // given up: the sack breaks, and after a while it is cleared away
            dialoge_schliessen();
            taste(gcn::Key::ESCAPE, 2);
            // A single Escape only asks; the sack breaks only after the 'y' that follows.
            ASSERT_EQ(ZEF_SEIL, screen()) << "one key breaks no sack";
            taste('y', 2);
            geoeffnet.insert(kain);
            ASSERT_EQ(ZEF_START, screen());
            EXPECT_EQ(SackKaputt, gzef_karte.inhalt(z));
            // Moving the clock six seconds on gives the broken sack time to be cleared, which the
            // next frames carry out.
            gfw_time_set_s(gfw_time_s() + 6);
            h->frames(2);
            EXPECT_EQ(Boden, gzef_karte.inhalt(z)) << "the broken sack is cleared";
            break;
        default:
        // Reached for unknown screens and for objects in the way: the object is given up with
        // Escape and Enter, and the clock is moved on so the broken object is cleared.
        verlassen:
            // a sack or barrel in the way: leave it, it breaks
            ASSERT_TRUE(kain == Sack || kain == Fass || kain == Truhe) << "screen " << screen();
            dialoge_schliessen();
            taste(gcn::Key::ESCAPE, 2);
            taste(gcn::Key::ENTER, 2);   // yes, give up
            gfw_time_set_s(gfw_time_s() + 6);
            h->frames(2);
            ++objekte;
            break;
        }
        // An ASSERT inside a helper returns only from that helper, so the round loop has to stop
        // here itself.
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(ZEF_HAUPTMENUE, screen());
    EXPECT_GE(spiele, 9) << "three monsters a room, the snake, the chest and a barrel at least";
    EXPECT_EQ(3u, geoeffnet.size()) << "chest, barrel and sack opened";
    GfwIniFile datei;
    ASSERT_TRUE(datei.load(ggfw_settings.all_users_root + "zef_spieler.ini"));
    // Keys "w" and "o" in the player's section hold the number of freed worlds and the time of
    // freeing.
    EXPECT_EQ(1, datei.get_int("Emil", "w", 0)) << "welten_befriedet";
    EXPECT_GE(datei.get_int("Emil", "o", 0), 1765000000) << "befriedet_am";
    RecordProperty("games", spiele);
    RecordProperty("objects_left", objekte);
}

}
