// The jewel game's screen on the headless display: the gold it takes when it starts,
// swaps with the mouse and with the keys, the bomb and star icons, the hourglass, the
// five-minute end with its dialog and a record only when beaten, and a whole seeded
// game played by a script.
#include "gfw_dialog.h"
#include "gfw_platform.h"
#include "gfw_random.h"
#include "zef_juwel.h"
#include "zef_screens.h"
#include "zef_test_basis.h"
#include "zef_texte.h"

#include <gtest/gtest.h>
#include <guichan/key.hpp>

#include <string>

namespace {

class JuwelTest : public ZefScreenTest {
protected:
    void SetUp() override
    {
        ZefScreenTest::SetUp();
        spieler_anlegen("Ben");
        zef_regeln_bekannt();
        gzef_aktueller_spieler.gold = 12;
        spieler_speichern();
    }
    // The inventory is the calling screen, as in the game.
    JuwelMenue* oeffnen(uint32_t seed = 21)
    {
        ggfw_menu_handler.callMenu(ZEF_INVENTAR);
        h->frames(2);
        ggfw_random.seed_mt(seed);
        ggfw_menu_handler.callMenu(ZEF_JUWEL);
        h->frames(2);
        return instanz<JuwelMenue>(ZEF_JUWEL);
    }
    // The cursor walks to a cell with the arrow keys; Space selects there.
    void cursorNach(JuwelMenue* m, JuwelPos p)
    {
        JuwelGameWidget& b = m->brett();
        while (b.cursorSpalte() != p.spalte) taste(b.cursorSpalte() < p.spalte ? gcn::Key::RIGHT : gcn::Key::LEFT);
        while (b.cursorZeile() != p.zeile) taste(b.cursorZeile() < p.zeile ? gcn::Key::DOWN : gcn::Key::UP);
    }
    void klickAuf(JuwelMenue* m, JuwelPos p)
    {
        int x = 0, y = 0;
        m->brett().getAbsolutePosition(x, y);
        h->click(x + m->brett().zelleX(p.spalte) + 15, y + m->brett().zelleY(p.zeile) + 15);
        h->frames(1);
    }
    // Frames on the driven clock until the board is the child's again.
    void warten(JuwelMenue* m)
    {
        for (int n = 0; n < 400 && m->spiel().klickGesperrt(); ++n) {
            gfw_clock_advance_ms(100);
            h->frames(1);
        }
        ASSERT_FALSE(m->spiel().klickGesperrt());
    }
    // Plays a whole game on the driven clock like a slow child: every four seconds the
    // first swap the board offers is made with the keys, and a full bomb goes off where
    // the cursor is; cascades run in steps of 400 ms.
    int spielDurch(JuwelMenue* m)
    {
        JuwelSpiel& s = m->spiel();
        int zuege = 0;
        while (h->loop->dialogCount() == 0) {
            JuwelPos a, b;
            if (s.klickGesperrt()) {
                gfw_clock_advance_ms(400);
            } else if (s.bombeVoll()) {
                h->key('b');
                h->key(gcn::Key::ENTER);
            } else if (s.zugSuchen(a, b)) {
                m->brett().cursorSetzen(a.spalte, a.zeile);
                h->key(' ');
                h->key(b.spalte > a.spalte ? gcn::Key::RIGHT : gcn::Key::DOWN);
                h->key(' ');
                ++zuege;
                gfw_clock_advance_ms(4000);
            }
            h->frames(1);
        }
        return zuege;
    }
    GfwDialog* dialog() const { return dynamic_cast<GfwDialog*>(ggfw_game_loop->topDialog()); }
};

TEST_F(JuwelTest, TheStartTakesFiveGoldOnceAndShowsTheBoard)
{
    gzef_aktueller_spieler.juwel_rekord = 1400;
    JuwelMenue* m = oeffnen();
    ASSERT_NE(nullptr, m);
    EXPECT_TRUE(m->bezahlt());
    EXPECT_EQ(7, gzef_aktueller_spieler.gold);
    EXPECT_EQ(7, zef_gespeichert("Ben").gold) << "stored at once";
    m->getTopWidget();   // a second activation takes nothing more
    EXPECT_EQ(7, gzef_aktueller_spieler.gold);

    EXPECT_EQ(" 5:00", m->zeitLabel().getCaption());
    EXPECT_EQ(std::to_string(m->spiel().glasAnzahl()), m->glasLabel().getCaption());
    EXPECT_EQ("Record: 1400", m->rekordLabel().getCaption());
    EXPECT_EQ(35, m->spiel().schwelle()) << "the threshold follows the record";
    EXPECT_FALSE(m->sanduhr().isVisible());
    gfw_clock_advance_ms(61000);
    h->frames(1);
    EXPECT_EQ(" 3:59", m->zeitLabel().getCaption());
}

TEST_F(JuwelTest, KeysSwapAndArmAndTheHourglassShowsTheCascade)
{
    JuwelMenue* m = oeffnen();
    JuwelSpiel& s = m->spiel();
    JuwelPos a, b;
    ASSERT_TRUE(s.zugSuchen(a, b));
    cursorNach(m, a);
    taste(' ');
    EXPECT_TRUE(s.zelle(a.spalte, a.zeile).markiert) << "Space selects, no potion here";
    cursorNach(m, b);
    taste(' ');
    EXPECT_TRUE(s.kaskadeLaeuft());
    EXPECT_TRUE(m->sanduhr().isVisible());
    taste(gcn::Key::ENTER);
    EXPECT_EQ(0, s.auswahl_anzahl) << "keys during a cascade do nothing";
    warten(m);
    EXPECT_FALSE(m->sanduhr().isVisible());
    EXPECT_GT(s.punkteGanz(), 0);
    EXPECT_EQ(std::to_string(s.punkteGanz()), m->punkteLabel().getCaption());

    // b arms a full bomb: its icon shines until it is dropped with Enter
    EXPECT_FALSE(m->bombeAktivGezeigt());
    taste('b');
    EXPECT_EQ(JuwelSprengZustand::Ruht, s.bombe) << "an empty bomb does not arm";
    s.bomben_ladung = s.schwelle();
    h->frames(1);
    EXPECT_TRUE(m->bombeAktivGezeigt());
    EXPECT_FALSE(m->bombenLabel().isVisible());
    taste('b');
    EXPECT_EQ(JuwelSprengZustand::Scharf, s.bombe);
    EXPECT_TRUE(m->bombeAktivGezeigt());
    cursorNach(m, JuwelPos{4, 4});
    taste(gcn::Key::ENTER);
    EXPECT_EQ(JuwelKnall, s.zelle(3, 3).art);
    EXPECT_EQ(JuwelKnall, s.zelle(5, 5).art);
    EXPECT_TRUE(m->sanduhr().isVisible()) << "the explosion is no time for clicks";
    warten(m);
    EXPECT_FALSE(m->bombeAktivGezeigt());
    EXPECT_EQ(std::to_string(s.bomben_ladung) + " / " + std::to_string(s.schwelle()), m->bombenLabel().getCaption());

    // s arms the star at half the threshold
    s.stern_ladung = s.schwelle() / 2;
    h->frames(1);
    EXPECT_TRUE(m->sternAktivGezeigt());
    taste('S');
    EXPECT_EQ(JuwelSprengZustand::Scharf, s.stern);
}

TEST_F(JuwelTest, TheMouseSwapsAndArmsTheIconsAndEnterStaysWithTheBoard)
{
    JuwelMenue* m = oeffnen();
    JuwelSpiel& s = m->spiel();
    JuwelPos a, b;
    ASSERT_TRUE(s.zugSuchen(a, b));
    klickAuf(m, a);
    EXPECT_TRUE(s.zelle(a.spalte, a.zeile).markiert);
    klickAuf(m, b);
    EXPECT_TRUE(s.kaskadeLaeuft());
    warten(m);

    s.stern_ladung = 100;
    h->frames(1);
    zef_klick_auf(*h, m->sternIcon());
    h->frames(1);
    EXPECT_EQ(JuwelSprengZustand::Scharf, s.stern);
    EXPECT_EQ(0, s.stern_ladung);
    klickAuf(m, JuwelPos{7, 7});
    EXPECT_EQ(JuwelKnall, s.zelle(7, 7).art);
    warten(m);

    // the rules button opens its dialog; closed, Enter selects on the board again
    zef_klick_auf(*h, m->regelnKnopf());
    h->frames(2);
    ASSERT_EQ(1u, h->loop->dialogCount());
    EXPECT_EQ(zef_text(TXT_INV_JUWEL_REGELN_TITEL), dialog()->getWindow().getCaption());
    taste(gcn::Key::ENTER, 2);
    ASSERT_EQ(0u, h->loop->dialogCount());
    JuwelGameWidget& brett = m->brett();
    JuwelPos c{brett.cursorSpalte(), brett.cursorZeile()};
    if (s.zelle(c.spalte, c.zeile).glas) {
        c = JuwelPos{0, 0};
        while (s.zelle(c.spalte, c.zeile).glas) ++c.spalte;
        cursorNach(m, c);
    }
    taste(gcn::Key::ENTER);
    EXPECT_TRUE(s.zelle(c.spalte, c.zeile).markiert) << "the button did not keep Enter";
}

TEST_F(JuwelTest, FiveMinutesEndWithTheDialogAndTheRecordOnlyWhenBeaten)
{
    gzef_aktueller_spieler.juwel_rekord = 2;
    JuwelMenue* m = oeffnen();
    JuwelSpiel& s = m->spiel();
    JuwelPos a, b;
    ASSERT_TRUE(s.zugSuchen(a, b));
    klickAuf(m, a);
    klickAuf(m, b);
    // the end comes in the middle of the cascade
    gfw_clock_advance_ms(JuwelSpiel::Spielzeit * 1000L);
    h->frames(1);
    ASSERT_EQ(1u, h->loop->dialogCount());
    int punkte = s.punkteGanz();
    ASSERT_GT(punkte, 2);
    EXPECT_EQ(zef_text(TXT_JUWEL_ENDE_TITEL), dialog()->getWindow().getCaption());
    EXPECT_NE(std::string::npos, dialog()->getText().find(std::to_string(punkte) + " points"));
    EXPECT_NE(std::string::npos, dialog()->getText().find("New record!"));
    // the words stand below the result board: the cheering gnome stays in sight
    const gcn::Widget& tafel = m->ergebnisTafel();
    ASSERT_TRUE(tafel.isVisible());
    EXPECT_GE(dialog()->getWindow().getY(), tafel.getY() + tafel.getHeight());
    EXPECT_LE(dialog()->getWindow().getY() + dialog()->getWindow().getHeight(), 600);
    EXPECT_EQ(punkte, gzef_aktueller_spieler.juwel_rekord);
    EXPECT_EQ(punkte, zef_gespeichert("Ben").juwel_rekord);
    EXPECT_EQ(" 0:00", m->zeitLabel().getCaption());
    taste(gcn::Key::ENTER, 3);
    EXPECT_EQ(ZEF_INVENTAR, screen()) << "closing the dialog returns";

    // a score below the record leaves it, and the message says nothing of a record
    gzef_aktueller_spieler.juwel_rekord = 50000;
    spieler_speichern();
    m = oeffnen();
    gfw_clock_advance_ms(JuwelSpiel::Spielzeit * 1000L);
    h->frames(1);
    ASSERT_EQ(1u, h->loop->dialogCount());
    EXPECT_EQ(std::string::npos, dialog()->getText().find("New record!"));
    EXPECT_EQ(50000, zef_gespeichert("Ben").juwel_rekord);
    EXPECT_EQ(2, gzef_aktueller_spieler.gold) << "two games, ten gold";
}

TEST_F(JuwelTest, GivingUpEarlyKeepsTheGoldPaidAndABeatenRecord)
{
    JuwelMenue* m = oeffnen();
    m->spiel().punkte = 900;
    taste(gcn::Key::ESCAPE, 2);
    taste(gcn::Key::ENTER, 2);   // the question starts on No
    ASSERT_EQ(ZEF_JUWEL, screen());
    ASSERT_FALSE(m->istErgebnis());
    taste(gcn::Key::ESCAPE, 2);
    taste('y', 2);
    EXPECT_TRUE(m->ergebnisTafel().isVisible()) << "the board shows as at the end of the time";
    EXPECT_EQ(900, zef_gespeichert("Ben").juwel_rekord);
    EXPECT_EQ(7, zef_gespeichert("Ben").gold);
    taste(gcn::Key::ENTER, 2);
    EXPECT_EQ(ZEF_INVENTAR, screen());
}

TEST_F(JuwelTest, WithoutTheGoldTheBoardOnlyShowsAndNothingIsTaken)
{
    gzef_aktueller_spieler.gold = 4;
    JuwelMenue* m = oeffnen();
    EXPECT_FALSE(m->bezahlt());
    gfw_clock_advance_ms(10000);
    h->frames(2);
    EXPECT_EQ(" 5:00", m->zeitLabel().getCaption()) << "the clock stands";
    taste(' ');
    klickAuf(m, JuwelPos{3, 3});
    EXPECT_EQ(0, m->spiel().auswahl_anzahl);
    taste(gcn::Key::ESCAPE, 2);
    EXPECT_EQ(ZEF_INVENTAR, screen());
    EXPECT_EQ(4, gzef_aktueller_spieler.gold);
}

TEST_F(JuwelTest, ASeededGamePlayedByAScriptRunsItsFiveMinutesAndRepeats)
{
    JuwelMenue* m = oeffnen(99);
    int zuege = spielDurch(m);
    EXPECT_GT(zuege, 40);
    int punkte = m->spiel().punkteGanz();
    EXPECT_GT(punkte, 4 * zuege) << "each swap took at least three items";
    EXPECT_EQ(punkte, gzef_aktueller_spieler.juwel_rekord);
    taste(gcn::Key::ENTER, 3);
    ASSERT_EQ(ZEF_INVENTAR, screen());

    // the same seed and the same record give the same game
    gzef_aktueller_spieler.juwel_rekord = 0;
    m = oeffnen(99);
    EXPECT_EQ(zuege, spielDurch(m));
    EXPECT_EQ(punkte, m->spiel().punkteGanz());
}

}
