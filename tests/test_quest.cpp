// The quests: the step table, starting a quest, delivering steps, the cauldron,
// and the quest screen with its giver, deliver flow, rows, cauldron and medals.
#include "gfw_dialog.h"
#include "gfw_error.h"
#include "gfw_random.h"
#include "gfw_settings.h"
#include "gfw_strings.h"
#include "zef_karte.h"
#include "zef_quest.h"
#include "zef_screens.h"
#include "zef_test_basis.h"
#include "zef_texte.h"

#include <gtest/gtest.h>
#include <guichan/key.hpp>

#include <random>
#include <set>
#include <tuple>

namespace {

// Every field that a quest action may touch, to compare before and after.
auto quest_stand(const Spieler& s)
{
    // A tuple lets one == compare all nine fields before and after an action.
    return std::make_tuple(s.laufende_quests, s.erledigte_quests, s.quest_gegenstaende, s.traenen, s.zauberpilze,
                           s.knochen, s.felle, s.sprungfedern, s.eier);
}

void alle_zutaten(Spieler& s, int n)
{
    // zutat_von gives a reference to the count of each kind, so every count is set to n.
    for (int art = 0; art < ZutatArten; ++art) zutat_von(s, art) = n;
}

// The same draw the rules make: rand(n) of the reference generator.
int referenz_zug(uint32_t seed, int n)
{
    // The same seed gives the same first output the game's generator draws.
    std::mt19937 r(seed);
    int k = static_cast<int>(r() / 4294967295.0 * n);
    // An output of 4294967295 would scale to n itself, so it is held at n - 1.
    return k >= n ? n - 1 : k;
}

class QuestRegeln : public ::testing::Test {
protected:
    // Assertions throw for the length of the test. A new temporary folder becomes the saved
    // players' root; the template must be a writable array because mkdtemp fills in the X's. The
    // current player Quentin starts empty, and no quest is marked as just finished.
    void SetUp() override
    {
        gfw_assert_throws(true);
        char vorlage[] = "/tmp/zef_quest_XXXXXX";
        ordner = mkdtemp(vorlage);
        alter_ordner = ggfw_settings.all_users_root;
        ggfw_settings.all_users_root = ordner + "/";
        gzef_alle_spieler.clear();
        gzef_aktueller_spieler = Spieler();
        gzef_aktueller_spieler.name = "Quentin";
        gzef_quest_daten.gerade_beendet = -1;
    }
    // The old root comes back before the folder and everything saved in it is removed; a failing
    // removal fails the test.
    void TearDown() override
    {
        ggfw_settings.all_users_root = alter_ordner;
        gzef_alle_spieler.clear();
        gzef_aktueller_spieler = Spieler();
        gfw_assert_throws(false);
        std::string cmd = "rm -rf '" + ordner + "'";
        if (system(cmd.c_str()) != 0) ADD_FAILURE() << cmd;
    }
    // References to the globals, so the tests change the live player and quest data directly.
    Spieler& s = gzef_aktueller_spieler;
    QuestDaten& d = gzef_quest_daten;
    std::string ordner, alter_ordner;
};

TEST_F(QuestRegeln, StepTableHasTheQuestsStepsAndGivers)
{
    // Steps per quest 0 to 6: quest 5 has four, and the others three.
    const int schritte[7] = {3, 3, 3, 3, 3, 4, 3};
    for (int q = 0; q < 7; ++q) {
        EXPECT_EQ(schritte[q], d.schritt_anzahl(q)) << q;
        for (int b = 0; b < schritte[q]; ++b) {
            EXPECT_EQ(b, d.schritte(q, b).nummer);
            EXPECT_EQ(q, d.schritte(q, b).geber);
            EXPECT_GT(d.schritte(q, b).gegenstand, 0);
        }
        // Table rows past a quest's last step hold -1 as their number.
        for (int b = schritte[q]; b < QuestDaten::max_schritte; ++b) EXPECT_EQ(-1, d.schritte(q, b).nummer);
        // step 0 asks only for the object, except for quest 3, which also wants two eggs
        int summe = 0;
        for (int art = 0; art < ZutatArten; ++art) summe += zutat_bedarf(d.schritte(q, 0), art);
        EXPECT_EQ(q == 3 ? 2 : 0, summe) << q;
    }
    EXPECT_EQ(2, d.schritte(3, 0).eier);
    const QuestSchritt& s52 = d.schritte(5, 2);
    EXPECT_EQ(std::make_tuple(3, 3, 0, 0, 4, 0),
              std::make_tuple(s52.traenen, s52.zauberpilze, s52.felle, s52.knochen, s52.eier, s52.sprungfedern));
    const QuestSchritt& s01 = d.schritte(0, 1);
    EXPECT_EQ(std::make_tuple(1, 1, 0, 3, 1, 0),
              std::make_tuple(s01.traenen, s01.zauberpilze, s01.felle, s01.knochen, s01.eier, s01.sprungfedern));
}

TEST_F(QuestRegeln, OpenAndCompletedCountOnlyTheSevenQuestBits)
{
    // 0x05 sets bits 0 and 2, quests 0 and 2; bit 7 is above quest 6.
    s.erledigte_quests = 0x80 | 0x05;   // bit 7 is no quest
    EXPECT_EQ(2, d.quests_erledigt());
    EXPECT_FALSE(d.quest_offen(0));
    EXPECT_TRUE(d.quest_offen(1));
    EXPECT_FALSE(d.quest_offen(2));
    EXPECT_FALSE(d.quest_offen(7));
}

TEST_F(QuestRegeln, StartPicksTheKthOpenQuestSkippingCompletedOnes)
{
    // Masks with 0 to 5 quests done, so k runs over open lists of 7 down to 2.
    const int masken[] = {0, 0x01, 0x12, 0x2a, 0x3e, 0x55};
    for (int maske : masken) {
        for (uint32_t seed : {1u, 7u, 99u, 2026u, 123456u}) {
            s.laufende_quests = -1;
            s.erledigte_quests = maske;
            std::vector<int> offen;
            for (int q = 0; q < 7; ++q)
                if (!(maske & (1 << q))) offen.push_back(q);
            ggfw_random.seed_mt(seed);
            d.quest_starten();
            const int erwartet = offen[static_cast<size_t>(referenz_zug(seed, static_cast<int>(offen.size())))];
            // laufende_quests holds quest times 10 plus step: quest 3 at step 0 is 30, and 52 is
            // quest 5 at step 2.
            EXPECT_EQ(erwartet * 10, s.laufende_quests) << "mask " << maske << " seed " << seed;
            // exactly one draw
            std::mt19937 r(seed);
            r();
            EXPECT_EQ(r(), ggfw_random.next());
        }
    }
    // the start is stored
    EXPECT_EQ(s.laufende_quests, gzef_alle_spieler["Quentin"].laufende_quests);
}

TEST_F(QuestRegeln, SixCompletedAlwaysStartsTheLastOne)
{
    for (int rest = 0; rest < 7; ++rest) {
        for (uint32_t seed = 1; seed < 40; ++seed) {
            s.laufende_quests = -1;
            // Only the bit for rest is clear, so the single open quest is drawn whatever the seed.
            s.erledigte_quests = 0x7f & ~(1 << rest);
            ggfw_random.seed_mt(seed);
            d.quest_starten();
            ASSERT_EQ(rest * 10, s.laufende_quests) << "seed " << seed;
        }
    }
}

TEST_F(QuestRegeln, StartKeepsARunningQuestAndDoesNothingWhenAllAreDone)
{
    // a scroll while a quest runs must not throw its progress away
    s.laufende_quests = 52;
    s.quest_gegenstaende = 1;
    ggfw_random.seed_mt(5);
    d.quest_starten();
    EXPECT_EQ(52, s.laufende_quests);
    EXPECT_EQ(1, s.quest_gegenstaende);

    s.laufende_quests = -1;
    // 0x7f marks all seven quests done.
    s.erledigte_quests = 0x7f;
    ggfw_random.seed_mt(5);
    d.quest_starten();
    EXPECT_EQ(-1, s.laufende_quests);
    std::mt19937 r(5);
    EXPECT_EQ(r(), ggfw_random.next()) << "no draw when nothing is left";
}

TEST_F(QuestRegeln, PickingUpAScrollStartsAQuest)
{
    // The map is walled in except for the player at 5,5 and a scroll loot at 6,5; one step right
    // picks it up.
    zef_quest_anmelden();
    gzef_karte.zuruecksetzen();
    for (int i = 0; i < AnzahlSpalten; ++i)
        for (int j = 0; j < AnzahlZeilen; ++j) gzef_karte.setze_inhalt(i, j, Wand);
    gzef_karte.pos = KartenPos(5, 5);
    gzef_karte.setze_inhalt(5, 5, SpielerFeld);
    gzef_karte.setze_inhalt(6, 5, Beute);
    gzef_karte.beute.push_back({KartenPos(6, 5), BeuteQuestRolle});
    // Only quest 4 is open, so the start is 40 whatever the draw.
    s.erledigte_quests = 0x7f & ~(1 << 4);
    gzef_karte.gehe(RichtungRechts);
    EXPECT_EQ(40, s.laufende_quests);
    EXPECT_EQ(40, gzef_alle_spieler["Quentin"].laufende_quests);
}

TEST_F(QuestRegeln, DeliveringNeedsTheObjectAndEveryIngredient)
{
    // One egg is one short.
    s.laufende_quests = 30;   // quest 3, step 0: the object and two eggs
    s.quest_gegenstaende = 1;
    s.eier = 1;
    auto vorher = quest_stand(s);
    EXPECT_FALSE(d.schritt_abgeben());
    EXPECT_EQ(vorher, quest_stand(s));

    s.eier = 2;
    s.quest_gegenstaende = 0;
    vorher = quest_stand(s);
    EXPECT_FALSE(d.schritt_abgeben()) << "no object";
    EXPECT_EQ(vorher, quest_stand(s));

    s.quest_gegenstaende = 1;
    s.traenen = 3;
    EXPECT_TRUE(d.schritt_abgeben());
    // Delivering moves to the next step and uses up the eggs and the object.
    EXPECT_EQ(31, s.laufende_quests);
    EXPECT_EQ(0, s.eier);
    EXPECT_EQ(0, s.quest_gegenstaende);
    EXPECT_EQ(3, s.traenen) << "what the step does not ask for stays";
    // -1 means no quest has just been finished.
    EXPECT_EQ(-1, d.gerade_beendet_holen());
    EXPECT_EQ(31, gzef_alle_spieler["Quentin"].laufende_quests);

    // step 1 of quest 3: one fur short
    s.quest_gegenstaende = 1;
    s.felle = 3;
    s.sprungfedern = 4;
    vorher = quest_stand(s);
    EXPECT_FALSE(d.schritt_abgeben());
    EXPECT_EQ(vorher, quest_stand(s));
}

TEST_F(QuestRegeln, QuestFiveHasFourStepsAndItsLastCompletesIt)
{
    // Quest 5 at step 2, with ten of every ingredient.
    s.laufende_quests = 52;
    s.quest_gegenstaende = 1;
    alle_zutaten(s, 10);
    EXPECT_TRUE(d.schritt_abgeben());
    EXPECT_EQ(53, s.laufende_quests);
    EXPECT_EQ(-1, d.gerade_beendet_holen());
    // Step 2 takes 3 tears, 3 magic mushrooms and 4 eggs: 10 - 3 = 7 and 10 - 4 = 6.
    EXPECT_EQ(std::make_tuple(7, 7, 6), std::make_tuple(s.traenen, s.zauberpilze, s.eier));

    s.quest_gegenstaende = 1;
    EXPECT_TRUE(d.schritt_abgeben());
    EXPECT_EQ(-1, s.laufende_quests);
    EXPECT_EQ(1 << 5, s.erledigte_quests);
    // Step 3 then takes 4 tears, 2 magic mushrooms and 2 eggs: 7 - 4 = 3, 7 - 2 = 5, 6 - 2 = 4.
    EXPECT_EQ(std::make_tuple(3, 5, 4), std::make_tuple(s.traenen, s.zauberpilze, s.eier));
    EXPECT_EQ(5, d.gerade_beendet_holen());
    EXPECT_EQ(-1, d.gerade_beendet_holen()) << "read once";
    EXPECT_EQ(1 << 5, gzef_alle_spieler["Quentin"].erledigte_quests);

    // every other quest ends after its third step
    for (int q : {0, 1, 2, 3, 4, 6}) {
        // Step 2 is the last one of these quests, so one delivery completes each.
        s.laufende_quests = q * 10 + 2;
        s.quest_gegenstaende = 1;
        alle_zutaten(s, 10);
        EXPECT_TRUE(d.schritt_abgeben());
        EXPECT_EQ(-1, s.laufende_quests);
        EXPECT_EQ(q, d.gerade_beendet_holen());
    }
    // With quest 5 done before, all seven bits are set.
    EXPECT_EQ(0x7f, s.erledigte_quests);
}

TEST_F(QuestRegeln, NothingToDeliverWithoutAValidRunningQuest)
{
    alle_zutaten(s, 9);
    s.quest_gegenstaende = 1;
    // -1 is no quest; 35 and 4 are steps past the table; 70 and -20 are quests outside 0 to 6.
    for (int lq : {-1, 35, 70, 4, -20}) {
        s.laufende_quests = lq;
        auto vorher = quest_stand(s);
        EXPECT_FALSE(d.schritt_abgeben()) << lq;
        EXPECT_EQ(vorher, quest_stand(s));
    }
}

TEST(QuestKesselRegeln, ChoicesAreTheKindsNotPutIn)
{
    Spieler s;
    alle_zutaten(s, 0);
    s.traenen = 4;
    QuestKessel k;
    for (int n = 0; n < 4; ++n) {
        EXPECT_TRUE(k.auswahl().empty()) << "no choice before the fourth entry";
        EXPECT_TRUE(k.hineinlegen(s, ZutatTraene));
    }
    EXPECT_EQ(0, s.traenen);
    // After four tears, the offer is every other kind in kind order.
    EXPECT_EQ((std::vector<int>{ZutatZauberpilz, ZutatKnochen, ZutatFell, ZutatSprungfeder, ZutatEi}), k.auswahl());

    QuestKessel bunt;
    alle_zutaten(s, 1);
    for (int art : {ZutatEi, ZutatTraene, ZutatFell, ZutatKnochen}) EXPECT_TRUE(bunt.hineinlegen(s, art));
    EXPECT_EQ((std::vector<int>{ZutatZauberpilz, ZutatSprungfeder}), bunt.auswahl());

    QuestKessel drei;
    alle_zutaten(s, 2);
    // Two furs, an egg and bones leave tears, magic mushrooms and springs on offer.
    for (int art : {ZutatFell, ZutatFell, ZutatEi, ZutatKnochen}) EXPECT_TRUE(drei.hineinlegen(s, art));
    EXPECT_EQ((std::vector<int>{ZutatTraene, ZutatZauberpilz, ZutatSprungfeder}), drei.auswahl());
}

TEST(QuestKesselRegeln, BrewingGivesOneOfAnOfferedKindAndUsesTheFourUp)
{
    Spieler s;
    alle_zutaten(s, 0);
    s.knochen = 6;
    QuestKessel k;
    EXPECT_FALSE(k.hineinlegen(s, ZutatEi)) << "none to put in";
    // Four bones go in, 6 - 4 = 2.
    for (int n = 0; n < 4; ++n) k.hineinlegen(s, ZutatKnochen);
    EXPECT_FALSE(k.hineinlegen(s, ZutatKnochen)) << "a fifth entry would be lost";
    EXPECT_EQ(2, s.knochen);
    EXPECT_FALSE(k.waehlen(s, ZutatKnochen)) << "the kind put in is not offered";
    EXPECT_TRUE(k.waehlen(s, ZutatSprungfeder));
    EXPECT_EQ(1, s.sprungfedern);
    EXPECT_EQ(2, s.knochen);
    // A chosen brew uses up the four entries.
    EXPECT_EQ(0, k.anzahl());
    EXPECT_FALSE(k.waehlen(s, ZutatSprungfeder)) << "an empty cauldron offers nothing";
}

TEST(QuestKesselRegeln, GivingBackReturnsEachEntry)
{
    Spieler s;
    alle_zutaten(s, 1);
    QuestKessel k;
    k.hineinlegen(s, ZutatTraene);
    k.hineinlegen(s, ZutatEi);
    // Each call gives back one entry until the cauldron is empty.
    EXPECT_TRUE(k.einen_zurueckgeben(s));
    EXPECT_TRUE(k.einen_zurueckgeben(s));
    EXPECT_FALSE(k.einen_zurueckgeben(s));
    EXPECT_EQ(1, s.traenen);
    EXPECT_EQ(1, s.eier);
}

TEST(QuestTexte, EveryStepHasATitleAndAMessageInEveryLanguage)
{
    for (const char* sprache : {"en", "de", "fr"}) {
        std::map<int, std::string> da = zef_sprachtabelle(sprache);
        for (int q = 0; q < 7; ++q) {
            // The text ids are base + 10 * quest + step, as for quest numbers in laufende_quests.
            EXPECT_FALSE(da[TXT_QUEST_NAME + 10 * q].empty()) << sprache << " " << q;
            for (int b = 0; b < gzef_quest_daten.schritt_anzahl(q); ++b) {
                EXPECT_FALSE(da[TXT_QUEST_SCHRITT_TITEL + 10 * q + b].empty()) << sprache << " " << q << "," << b;
                EXPECT_FALSE(da[TXT_QUEST_NACHRICHT + 10 * q + b].empty()) << sprache << " " << q << "," << b;
            }
        }
    }
}

// --- the screen ---

class QuestScreen : public ZefScreenTest {
protected:
    void SetUp() override
    {
        ZefScreenTest::SetUp();
        spieler_anlegen("Quentin");
        gzef_quest_daten.gerade_beendet = -1;
    }
    QuestMenue* oeffnen()
    {
        // Two frames let the screen open and build before it is read.
        ggfw_menu_handler.callMenu(ZEF_QUEST);
        h->frames(2);
        EXPECT_EQ(ZEF_QUEST, screen());
        return instanz<QuestMenue>(ZEF_QUEST);
    }
    // A click in the middle of a widget, as a child's mouse would do it.
    void klick(gcn::Widget& w)
    {
        // The absolute position of the widget is used because it sits inside containers; one frame
        // afterwards lets the click take effect.
        int x = 0, y = 0;
        w.getAbsolutePosition(x, y);
        h->click(x + w.getWidth() / 2, y + w.getHeight() / 2);
        h->frames(1);
    }
    void hinein(QuestMenue* m, int art, int mal = 1)
    {
        for (int n = 0; n < mal; ++n) klick(m->hineinKnopf(art));
    }
    Spieler& s = gzef_aktueller_spieler;
};

TEST_F(QuestScreen, AdventureScreenOpensItOnlyWhileAQuestRuns)
{
    gzef_karte.zuruecksetzen();
    ggfw_menu_handler.callMenu(ZEF_START);
    h->frames(2);
    auto* start = instanz<StartMenue>(ZEF_START);
    ASSERT_NE(nullptr, start);
    // Without a running quest the button is off, and the q key does nothing.
    EXPECT_FALSE(start->questKnopf().isEnabled());
    taste('q', 2);
    EXPECT_EQ(ZEF_START, screen());

    s.laufende_quests = 10;
    // One frame is needed for the screen to see the new quest and enable the button.
    h->frames(1);
    EXPECT_TRUE(start->questKnopf().isEnabled());
    taste('q', 2);
    EXPECT_EQ(ZEF_QUEST, screen());
    taste(gcn::Key::ESCAPE, 2);
    EXPECT_EQ(ZEF_START, screen());
    // Leaving destroys the instance, so each opening starts anew.
    EXPECT_EQ(nullptr, ggfw_menu_handler.instance(ZEF_QUEST)) << "made fresh for every visit";
}

TEST_F(QuestScreen, WithoutAQuestOnlyIngredientsAndMedalsShow)
{
    // 0x41 sets bits 0 and 6: the medals for quests 0 and 6.
    s.erledigte_quests = 0x41;
    s.knochen = 2;
    QuestMenue* m = oeffnen();
    ASSERT_NE(nullptr, m);
    EXPECT_FALSE(m->geberKnopf().isVisible());
    EXPECT_FALSE(m->abgebenKnopf().isVisible());
    EXPECT_FALSE(m->statusSichtbar());
    EXPECT_FALSE(m->gegenstandSichtbar());
    // Only kinds with a count above 0 get a row, here the bones.
    for (int art = 0; art < ZutatArten; ++art) EXPECT_EQ(art == ZutatKnochen, m->zeileSichtbar(art)) << art;
    for (int q = 0; q < 7; ++q) EXPECT_EQ(q == 0 || q == 6, m->ordenSichtbar(q)) << q;
}

TEST_F(QuestScreen, GiverTellsTheStepAndHidesTheStatus)
{
    // 41 is quest 4 at step 1, so the title is the step title for 41.
    s.laufende_quests = 41;
    QuestMenue* m = oeffnen();
    EXPECT_TRUE(m->geberKnopf().isVisible());
    klick(m->geberKnopf());
    ASSERT_EQ(1u, ggfw_game_loop->dialogCount());
    auto* d = dynamic_cast<GfwDialog*>(ggfw_game_loop->topDialog());
    ASSERT_NE(nullptr, d);
    EXPECT_EQ(zef_text(TXT_QUEST_SCHRITT_TITEL + 41), d->getWindow().getCaption());
    EXPECT_NE(std::string::npos, d->getText().find("glasses"));
    taste(gcn::Key::ENTER, 2);
    EXPECT_EQ(0u, ggfw_game_loop->dialogCount());
}

TEST_F(QuestScreen, KeysAloneTellTheStoryAndReachTheCauldron)
{
    s.laufende_quests = 41;
    s.traenen = 1;
    QuestMenue* m = oeffnen();
    EXPECT_TRUE(m->geberKnopf().isFocused()) << "the giver waits for Enter";
    taste(gcn::Key::ENTER, 2);
    ASSERT_EQ(1u, ggfw_game_loop->dialogCount());
    taste(gcn::Key::ENTER, 2);
    EXPECT_EQ(0u, ggfw_game_loop->dialogCount());
    // the arrows walk to the tear's put-in button; Enter puts one in
    for (int n = 0; n < 12 && !m->hineinKnopf(ZutatTraene).isFocused(); ++n) taste(n < 6 ? gcn::Key::RIGHT : gcn::Key::DOWN);
    ASSERT_TRUE(m->hineinKnopf(ZutatTraene).isFocused());
    taste(gcn::Key::ENTER, 2);
    EXPECT_EQ(0, s.traenen);
}

TEST_F(QuestScreen, NotEnoughShowsTheDialogAndChangesNothing)
{
    // Quest 3 at step 0 with one egg of the two it needs; the player is stored first so the saved
    // copy can be compared.
    s.laufende_quests = 30;
    s.quest_gegenstaende = 1;
    s.eier = 1;
    spieler_speichern();
    QuestMenue* m = oeffnen();
    auto vorher = quest_stand(s);
    klick(m->abgebenKnopf());
    ASSERT_EQ(1u, ggfw_game_loop->dialogCount());
    auto* d = dynamic_cast<GfwDialog*>(ggfw_game_loop->topDialog());
    ASSERT_NE(nullptr, d);
    EXPECT_EQ(vorher, quest_stand(s));
    EXPECT_EQ(vorher, quest_stand(gzef_alle_spieler["Quentin"]));
    EXPECT_FALSE(m->statusSichtbar());
    EXPECT_TRUE(m->gegenstandSichtbar());
}

TEST_F(QuestScreen, DeliveringAStepAndThenTheLastOne)
{
    s.laufende_quests = 52;
    s.quest_gegenstaende = 1;
    // Enough for both last steps of quest 5: step 2 takes 3 tears, 3 magic mushrooms and 4 eggs,
    // and step 3 takes 4, 2 and 2.
    s.traenen = 8;
    s.zauberpilze = 5;
    s.eier = 6;
    QuestMenue* m = oeffnen();
    EXPECT_TRUE(m->gegenstandSichtbar());
    klick(m->abgebenKnopf());
    EXPECT_EQ(0u, ggfw_game_loop->dialogCount());
    EXPECT_EQ(53, s.laufende_quests);
    EXPECT_TRUE(m->statusSichtbar());
    EXPECT_EQ(TXT_QUEST_SCHRITT_FERTIG, m->statusText());
    EXPECT_FALSE(m->gegenstandSichtbar()) << "the object was handed over";
    EXPECT_TRUE(m->geberKnopf().isVisible());

    klick(m->geberKnopf());
    EXPECT_FALSE(m->statusSichtbar()) << "the giver's story covers the status";
    taste(gcn::Key::ENTER, 2);

    s.quest_gegenstaende = 1;   // found in a barrel meanwhile
    h->frames(1);
    EXPECT_FALSE(m->ordenSichtbar(5));
    // getTopWidget refreshes the object display; before it the newly found object was not shown.
    m->getTopWidget();   // what the framework calls when the screen is on top again
    EXPECT_TRUE(m->gegenstandSichtbar());
    klick(m->abgebenKnopf());
    EXPECT_EQ(-1, s.laufende_quests);
    EXPECT_EQ(1 << 5, s.erledigte_quests);
    EXPECT_EQ(TXT_QUEST_FERTIG, m->statusText());
    EXPECT_TRUE(m->statusSichtbar());
    EXPECT_TRUE(m->ordenSichtbar(5));
    EXPECT_FALSE(m->geberKnopf().isVisible());
    EXPECT_FALSE(m->abgebenKnopf().isVisible());
    // The tears are 8 - 3 - 4 = 1, and both the magic mushrooms and the eggs end at 0.
    EXPECT_EQ(std::make_tuple(1, 0, 0), std::make_tuple(s.traenen, s.zauberpilze, s.eier));
    EXPECT_FALSE(m->zeileSichtbar(ZutatEi));
    EXPECT_TRUE(m->zeileSichtbar(ZutatTraene));
    EXPECT_EQ(-1, gzef_quest_daten.gerade_beendet);
}

TEST_F(QuestScreen, FourTearsOfferFiveChoicesAndBrewOne)
{
    // Five tears: four for the cauldron and one left over.
    s.traenen = 5;
    QuestMenue* m = oeffnen();
    for (int n = 0; n < 3; ++n) {
        hinein(m, ZutatTraene);
        EXPECT_TRUE(m->sternSichtbar(n));
        EXPECT_TRUE(m->platzSichtbar(n));
        EXPECT_FALSE(m->glaskugelZeigt());
    }
    EXPECT_EQ(2, gzef_alle_spieler["Quentin"].traenen) << "stored after each entry";
    hinein(m, ZutatTraene);
    EXPECT_EQ(1, s.traenen);
    EXPECT_TRUE(m->glaskugelZeigt());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(m->platzSichtbar(i));
    // The choices are the five kinds other than tears, in kind order.
    const int erwartet[5] = {ZutatZauberpilz, ZutatKnochen, ZutatFell, ZutatSprungfeder, ZutatEi};
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(m->wahlKnopf(i).isVisible());
        EXPECT_EQ(erwartet[i], m->wahlArt(i));
    }
    // while the ball offers its choice nothing more goes in
    hinein(m, ZutatTraene);
    EXPECT_EQ(1, s.traenen);
    EXPECT_EQ(4, m->kessel().anzahl());

    // Button 3 is the spring, per the order above.
    klick(m->wahlKnopf(3));
    EXPECT_EQ(1, s.sprungfedern);
    EXPECT_EQ(1, s.traenen);
    EXPECT_EQ(0, m->kessel().anzahl());
    EXPECT_FALSE(m->glaskugelZeigt());
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(m->wahlKnopf(i).isVisible());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(m->sternSichtbar(i));
    EXPECT_TRUE(m->zeileSichtbar(ZutatSprungfeder));
    EXPECT_EQ(1, gzef_alle_spieler["Quentin"].sprungfedern);
}

TEST_F(QuestScreen, FourKindsOfferTwoChoices)
{
    alle_zutaten(s, 1);
    QuestMenue* m = oeffnen();
    // The four kinds put in leave two on offer.
    for (int art : {ZutatTraene, ZutatKnochen, ZutatFell, ZutatEi}) hinein(m, art);
    EXPECT_TRUE(m->wahlKnopf(0).isVisible());
    EXPECT_TRUE(m->wahlKnopf(1).isVisible());
    EXPECT_FALSE(m->wahlKnopf(2).isVisible());
    EXPECT_EQ(ZutatZauberpilz, m->wahlArt(0));
    EXPECT_EQ(ZutatSprungfeder, m->wahlArt(1));
    // a row whose count fell to 0 is hidden
    EXPECT_FALSE(m->zeileSichtbar(ZutatTraene));
    EXPECT_TRUE(m->zeileSichtbar(ZutatZauberpilz));
}

TEST_F(QuestScreen, LeavingOrEmptyingGivesTheEntriesBack)
{
    s.felle = 1;
    s.eier = 3;
    QuestMenue* m = oeffnen();
    // The fur and an egg go into the cauldron, then emptying gives both back.
    hinein(m, ZutatFell);
    hinein(m, ZutatEi);
    EXPECT_EQ(0, s.felle);
    klick(m->leerenKnopf());
    EXPECT_EQ(std::make_tuple(1, 3), std::make_tuple(s.felle, s.eier));
    EXPECT_FALSE(m->platzSichtbar(0));
    EXPECT_FALSE(m->sternSichtbar(0));
    EXPECT_EQ(ZEF_QUEST, screen());

    // four entries waiting for a choice come back too
    s.eier = 4;
    // Four eggs fill the cauldron and bring up the ball's offer.
    hinein(m, ZutatEi, 4);
    EXPECT_TRUE(m->glaskugelZeigt());
    klick(m->leerenKnopf());
    EXPECT_EQ(4, s.eier);
    EXPECT_FALSE(m->glaskugelZeigt());
    EXPECT_FALSE(m->wahlKnopf(0).isVisible());

    hinein(m, ZutatFell);
    hinein(m, ZutatEi);
    // Leaving with the back button gives the entries back and stores the player.
    klick(m->zurueckKnopf());
    h->frames(1);
    EXPECT_NE(ZEF_QUEST, screen());
    EXPECT_EQ(std::make_tuple(1, 4), std::make_tuple(s.felle, s.eier));
    EXPECT_EQ(std::make_tuple(1, 4), std::make_tuple(gzef_alle_spieler["Quentin"].felle, gzef_alle_spieler["Quentin"].eier));
}

TEST_F(QuestScreen, EscapeAlsoGivesTheCauldronBack)
{
    s.zauberpilze = 2;
    QuestMenue* m = oeffnen();
    // Both magic mushrooms go in, and leaving with Escape must give them back.
    hinein(m, ZutatZauberpilz, 2);
    EXPECT_EQ(0, s.zauberpilze);
    taste(gcn::Key::ESCAPE, 2);
    EXPECT_NE(ZEF_QUEST, screen());
    EXPECT_EQ(2, s.zauberpilze);
    EXPECT_EQ(2, gzef_alle_spieler["Quentin"].zauberpilze);
}

}  // namespace
