// World map model: walking, revealing, loot and its draw order,
// door and key, broken objects, the snake and the end gate.

#include "gfw_error.h"
#include "gfw_random.h"
#include "gfw_settings.h"
#include "zef_karte.h"
#include "zef_spieler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

// Translates one character of a hand-made world into the map's tile code. The digits '1' to '7'
// are laid as consecutive codes from MonsterBurg on, so '3' becomes MonsterBurg + 2, which the
// walking test expects to report as MonsterWall. An unknown character records a non-fatal failure
// and is laid as Wand, so the rest of the world still loads.
int code_von(char c)
{
    switch (c) {
    case '#': return Wand;
    case '.': return Boden;
    case ',': return Gelaende;
    case ';': return Gelaende1;
    case '@': return SpielerFeld;
    case 'D': return Tuer;
    case 'T': return TorZu;
    case 'O': return TorAuf;
    case 'P': return TuerWeg;
    case 'G': return Gegraben;
    case 'M': return Denkmal;
    case 'C': return Truhe;
    case 'c': return TruheRechts;
    case 'K': return TruheKaputt;
    case 'k': return TruheRechtsKaputt;
    case 'S': return SchlangeSchlaeft;
    case 'W': return SchlangeWach;
    case 's': return SchlangeKoerper;
    case 'A': return Sack;
    case 'a': return SackKaputt;
    case 'F': return Fass;
    case 'f': return FassKaputt;
    case '$': return Beute;
    default:
        if (c >= '1' && c <= '7') return MonsterBurg + (c - '1');
        ADD_FAILURE() << "unknown map character " << c;
        return Wand;
    }
}

// Lays a hand-made world (14 lines of 25 characters) into the map; '@' becomes pos.
void aus_text(WeltKarte& k, const char* const zeilen[AnzahlZeilen])
{
    // Every one of the 25 x 14 tiles is overwritten, so nothing of an earlier world survives.
    // ASSERT_EQ inside this void helper returns only from the helper: after a row of wrong length
    // the later rows stay as they were, and the test goes on already failed. The '@' tile is laid
    // as SpielerFeld and also becomes pos; with two '@' the last one found, row by row, wins.
    for (int j = 0; j < AnzahlZeilen; ++j) {
        ASSERT_EQ(static_cast<size_t>(AnzahlSpalten), strlen(zeilen[j])) << "row " << j;
        for (int i = 0; i < AnzahlSpalten; ++i) {
            k.setze_inhalt(i, j, code_von(zeilen[j][i]));
            if (zeilen[j][i] == '@') k.pos = KartenPos(i, j);
        }
    }
}

// A small world: two rooms, the door at (4, 2), the snake at (18, 1).
const char* const kleine_welt[AnzahlZeilen] = {
    "#########################",
    "#@.1#.....2.......Ss....#",
    "#.1.D.............ss....#",
    "#...#...................#",
    "#.C.#...A....F..........#",
    "#...#...................#",
    "#...#...................#",
    "#...#...................#",
    "#...#...................#",
    "#...#...................#",
    "#...#...................#",
    "#...#...................#",
    "#..;#...................#",
    "#########################",
};

// rand(n) of a plain reference MT19937, for the expected draws.
int ref_rand(std::mt19937& r, int n) { return static_cast<int>(r() / 4294967295.0 * n); }

// The first seed from 1 on whose reference draws satisfy the wish.
uint32_t seed_mit(const std::function<bool(std::mt19937&)>& wunsch)
{
    // Each candidate seed gets a fresh reference generator, so a wish may test several draws in
    // order, as the fraction monster's rand(6) followed by rand(5) does. If no seed below 100000
    // fits, the failure is recorded and 0 is returned.
    for (uint32_t s = 1; s < 100000; ++s) {
        std::mt19937 r(s);
        if (wunsch(r)) return s;
    }
    ADD_FAILURE() << "no seed found";
    return 0;
}

// Whether the game's generator has made exactly `n` draws since it was seeded with `seed`.
bool genau_gezogen(uint32_t seed, int n)
{
    // Skips n reference outputs and compares the next one with the game generator's next draw.
    // That comparison itself takes a draw from the game generator, so it can be asked only once
    // per seeding; the tests call it after the code under test and reseed before asking again.
    std::mt19937 r(seed);
    for (int k = 0; k < n; ++k) r();
    return r() == ggfw_random.next();
}

// Counts calls of the quest-start hook; SetUp zeroes it and installs quest_start_zaehlen as the
// hook, so a test can see how many scrolls started a quest.
int gequestet = 0;
void quest_start_zaehlen() { ++gequestet; }

// Each test gets a fresh map laid from kleine_welt, a fresh current player named "Testkind", an
// empty player list and a temporary folder for saved players. The global state that the map code
// reads or writes (settings root, quest hook, player list, last tile code, generator) is set here,
// and TearDown restores or clears it.
class WeltKarteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // From here on a failed assertion throws std::logic_error, which the tests on a laid path
        // and on out-of-range tiles catch.
        gfw_assert_throws(true);
        // mkdtemp rewrites the XXXXXX of this writable buffer in place and creates the folder.
        char vorlage[] = "/tmp/zef_karte_XXXXXX";
        ordner = mkdtemp(vorlage);
        alter_ordner = ggfw_settings.all_users_root;
        ggfw_settings.all_users_root = ordner + "/";   // spieler_speichern writes here
        gzef_aktueller_spieler = Spieler();
        // gespeichert() looks the stored player up under this very name, so the two must stay
        // equal.
        gzef_aktueller_spieler.name = "Testkind";
        gzef_alle_spieler.clear();
        // The loot rule reads this code of the last tile fought over; zeroing it keeps one test's
        // value from leaking into the next.
        gzef_letzter_kachelinhalt = 0;
        gequestet = 0;
        alter_haken = gzef_quest_starten;
        gzef_quest_starten = &quest_start_zaehlen;
        // Seeding before the reset fixes the start row the reset draws; aus_text then overwrites
        // the whole world, but the generator has already moved on by that one draw.
        ggfw_random.seed_mt(1u);
        karte.zuruecksetzen();
        aus_text(karte, kleine_welt);
    }
    // Undoes SetUp: the hook and the settings root go back first, the stored players are dropped,
    // the temporary folder is removed through the shell with a non-zero exit reported, and
    // assertions stop throwing last.
    void TearDown() override
    {
        gzef_quest_starten = alter_haken;
        ggfw_settings.all_users_root = alter_ordner;
        gzef_alle_spieler.clear();
        std::string cmd = "rm -rf '" + ordner + "'";
        if (system(cmd.c_str()) != 0) ADD_FAILURE() << cmd;
        gfw_assert_throws(false);
    }

    // Puts loot of the given code on an empty floor tile, as the loot rule leaves it.
    void beute_legen(const KartenPos& p, int code)
    {
        // Both halves are needed: the tile must read Beute for walking to pick anything up, and
        // the entry in karte.beute carries the code. push_back puts the new entry behind any older
        // one on the same tile, and that order decides which one is taken first.
        karte.setze_inhalt(p, Beute);
        karte.beute.push_back(BeuteEintrag{p, code});
    }
    // at() throws if no player has been stored under this name, so a missing save fails the test
    // instead of reading zeros.
    const Spieler& gespeichert() { return gzef_alle_spieler.at("Testkind"); }

    WeltKarte karte;
    std::string ordner, alter_ordner;
    // The quest hook found before SetUp, put back in TearDown.
    void (*alter_haken)() = nullptr;
};

}  // namespace

// ---------------------------------------------------------------- new world

TEST_F(WeltKarteTest, ResetPreparesAnEmptyWorldWithOneDraw)
{
    // Every piece of state is made non-default first, so each expectation below shows that the
    // reset cleared it rather than found it already clear.
    karte.ziel = KartenPos(5, 5);
    karte.kaputt = KartenPos(3, 3);
    karte.schluessel = true;
    karte.beute_rest = 2;
    karte.quest_vergeben = true;
    karte.beute.push_back(BeuteEintrag{KartenPos(2, 2), BeuteGold});
    karte.kachelinhalt(6, 6).zaehler = 4;
    karte.kachelinhalt(6, 6).stufe = 2;

    ggfw_random.seed_mt(77u);
    karte.zuruecksetzen();
    std::mt19937 ref(77u);
    // The reset's single draw picks the start row: rand(12) + 1 gives rows 1 to 12, the inner rows
    // of the 14. The start column is always 1.
    const int zeile = ref_rand(ref, 12) + 1;
    EXPECT_TRUE(genau_gezogen(77u, 1));

    EXPECT_EQ(KartenPos(1, zeile), karte.pos);
    EXPECT_EQ(KartenPos(0, 0), karte.ziel);
    EXPECT_EQ(KartenPos::keine(), karte.kaputt);
    EXPECT_FALSE(karte.hat_schluessel());
    EXPECT_TRUE(karte.beute.empty());
    EXPECT_EQ(-1, karte.beute_rest);
    EXPECT_TRUE(karte.quest_vergeben);   // kept for the whole program run
    for (int j = 0; j < AnzahlZeilen; ++j) {
        for (int i = 0; i < AnzahlSpalten; ++i) {
            // Only the outer ring and the 3 x 3 block around the start are visible; with a start
            // row of 5 that block is columns 0 to 2, rows 4 to 6.
            const bool rand = i == 0 || j == 0 || i == AnzahlSpalten - 1 || j == AnzahlZeilen - 1;
            const bool nah = abs(i - 1) <= 1 && abs(j - zeile) <= 1;
            if (rand) {
                EXPECT_EQ(Wand, karte.inhalt(i, j));   // the ring keeps its walls
            } else {
                EXPECT_EQ(Gegraben, karte.inhalt(i, j));
            }
            EXPECT_EQ(rand || nah, karte.ist_sichtbar(i, j)) << i << "," << j;
            EXPECT_EQ(0, karte.kachelinhalt(i, j).zaehler);
            EXPECT_EQ(-1, karte.kachelinhalt(i, j).stufe);
        }
    }
}

// ---------------------------------------------------------------- walking

TEST_F(WeltKarteTest, WalkingAgainstThingsReportsThemAndStays)
{
    // Each case lays a tile right of the player and names the code that walking onto it must
    // report. Terrain, dug ground and broken objects report Boden yet still block; both chest
    // halves report Truhe and every snake tile reports SchlangeSchlaeft.
    struct Fall {
        char was;
        int gemeldet;
    };
    const Fall faelle[] = {
        {'#', Wand},      {',', Boden},     {';', Boden},     {'K', Boden},       {'k', Boden},
        {'a', Boden},     {'f', Boden},     {'G', Boden},     {'T', TorZu},       {'O', TorAuf},
        {'D', Tuer},      {'M', Denkmal},   {'1', MonsterBurg}, {'2', MonsterLab}, {'3', MonsterWall},
        {'4', MonsterPilz}, {'5', MonsterClock}, {'6', MonsterClock2}, {'7', MonsterBruch},
        {'C', Truhe},     {'c', Truhe},     {'S', SchlangeSchlaeft}, {'W', SchlangeSchlaeft},
        {'s', SchlangeSchlaeft}, {'A', Sack}, {'F', Fass},
    };
    // The world's '@' at (1, 1) is cleared, since the player is moved to (2, 3) by hand and the
    // old mark would otherwise remain.
    karte.setze_inhalt(1, 1, Boden);
    karte.pos = KartenPos(2, 3);
    karte.setze_inhalt(karte.pos, SpielerFeld);
    for (const Fall& f : faelle) {
        const int code = code_von(f.was);
        karte.setze_inhalt(3, 3, code);
        // ziel is reset each round, so the check below proves that gehe sets ziel to the tile it
        // tried even when the player stays.
        karte.ziel = KartenPos(0, 0);
        EXPECT_EQ(f.gemeldet, karte.gehe(RichtungRechts)) << f.was;
        EXPECT_EQ(KartenPos(2, 3), karte.pos) << f.was;
        EXPECT_EQ(KartenPos(3, 3), karte.ziel) << f.was;
        EXPECT_EQ(code, karte.inhalt(3, 3)) << f.was;
        EXPECT_EQ(SpielerFeld, karte.inhalt(2, 3)) << f.was;
    }
    // the outer wall on the left
    karte.pos = KartenPos(1, 3);
    EXPECT_EQ(Wand, karte.gehe(RichtungLinks));
    EXPECT_EQ(KartenPos(0, 3), karte.ziel);
    EXPECT_EQ(KartenPos(1, 3), karte.pos);
}

TEST_F(WeltKarteTest, WalkingOntoFloorMovesAndReveals)
{
    // A fresh reset and world, after which the inner tiles are hidden, so every tile seen below
    // was revealed by walking.
    ggfw_random.seed_mt(3u);
    karte.zuruecksetzen();
    aus_text(karte, kleine_welt);
    for (int j = 1; j < AnzahlZeilen - 1; ++j)
        for (int i = 1; i < AnzahlSpalten - 1; ++i) karte.kachelinhalt(i, j).sichtbar = false;

    // Moving reveals the 3 x 3 block around the new tile: at (1, 2) that is columns 0 to 2, rows 1
    // to 3, which leaves (3, 2) and (1, 4) hidden.
    EXPECT_EQ(Boden, karte.gehe(RichtungUnten));   // (1, 1) -> (1, 2)
    EXPECT_EQ(KartenPos(1, 2), karte.pos);
    EXPECT_EQ(Boden, karte.inhalt(1, 1));
    EXPECT_EQ(SpielerFeld, karte.inhalt(1, 2));
    for (int j = 1; j <= 3; ++j)
        for (int i = 0; i <= 2; ++i) EXPECT_TRUE(karte.ist_sichtbar(i, j)) << i << "," << j;
    EXPECT_FALSE(karte.ist_sichtbar(3, 2));
    EXPECT_FALSE(karte.ist_sichtbar(1, 4));

    // At (2, 3) the block is columns 1 to 3, rows 2 to 4, so (3, 2) and (3, 4) are revealed while
    // (4, 3) and (2, 5) stay hidden.
    EXPECT_EQ(Boden, karte.gehe(RichtungUnten));   // (1, 3)
    EXPECT_EQ(Boden, karte.gehe(RichtungRechts));  // (2, 3)
    EXPECT_EQ(KartenPos(2, 3), karte.pos);
    EXPECT_TRUE(karte.ist_sichtbar(3, 2));
    EXPECT_TRUE(karte.ist_sichtbar(3, 4));
    EXPECT_FALSE(karte.ist_sichtbar(4, 3));
    EXPECT_FALSE(karte.ist_sichtbar(2, 5));
    EXPECT_EQ(MonsterBurg, karte.gehe(RichtungOben));   // the castle monster at (2, 2)
    EXPECT_EQ(KartenPos(2, 3), karte.pos);
    EXPECT_EQ(Boden, karte.gehe(7));   // not a direction: nothing happens
    EXPECT_EQ(KartenPos(2, 3), karte.pos);
}

TEST_F(WeltKarteTest, WalkingOntoALaidPathIsAProgrammingError)
{
    // (2, 1) is the tile right of the start, so the next step targets the laid path.
    karte.setze_inhalt(2, 1, TuerWeg);
    try {
        karte.gehe(RichtungRechts);
        FAIL() << "no assertion";
    } catch (const std::logic_error& e) {
        // The assertion's text names the failing check, so the test also proves which check threw.
        EXPECT_NE(nullptr, strstr(e.what(), "kachelinhalt[gehe].kain != TuerWeg")) << e.what();
    }
}

TEST_F(WeltKarteTest, ReportedCodesFollowTheTable)
{
    // Builds the expected report for each code 0 to 31: a listed set of codes reports itself, 18
    // and 20 both report 18, 22 to 24 report 22, and every other code reports Boden.
    for (int k = 0; k <= 31; ++k) {
        int erwartet = Boden;
        if (k == 2 || k == 3 || k == 4 || k == 7 || k == 10 || (k >= 11 && k <= 17) || k == 25 || k == 27) erwartet = k;
        if (k == 18 || k == 20) erwartet = 18;
        if (k >= 22 && k <= 24) erwartet = 22;
        EXPECT_EQ(erwartet, WeltKarte::gemeldeter_inhalt(k)) << k;
    }
}

// ---------------------------------------------------------------- picking up loot

TEST_F(WeltKarteTest, EveryKindOfLootChangesThePlayerAndIsStored)
{
    // A loot code paired with the Spieler counter it must raise by one.
    struct Fall {
        int code;
        std::function<int(const Spieler&)> feld;
    };
    const Fall faelle[] = {
        {BeuteVerzoegertrank, [](const Spieler& s) { return s.verzoegertraenke; }},
        {BeuteHeiltrank, [](const Spieler& s) { return s.heiltraenke; }},
        {BeuteQuestObjekt, [](const Spieler& s) { return s.quest_gegenstaende; }},
        {BeuteFell, [](const Spieler& s) { return s.felle; }},
        {BeuteTraene, [](const Spieler& s) { return s.traenen; }},
        {BeuteKnochen, [](const Spieler& s) { return s.knochen; }},
        {BeuteZauberpilz, [](const Spieler& s) { return s.zauberpilze; }},
        {BeuteEi, [](const Spieler& s) { return s.eier; }},
        {BeuteSprungfeder, [](const Spieler& s) { return s.sprungfedern; }},
        {BeuteGold, [](const Spieler& s) { return s.gold; }},
    };
    for (const Fall& f : faelle) {
        // Each round starts from (1, 5) with part of the row below hidden, so the pick-up also
        // shows the reveal of (2, 7) around (1, 6).
        karte.pos = KartenPos(1, 5);
        karte.setze_inhalt(karte.pos, SpielerFeld);
        for (int i = 1; i <= 3; ++i) karte.kachelinhalt(i, 6).sichtbar = false;
        beute_legen(KartenPos(1, 6), f.code);
        const int vorher = f.feld(gzef_aktueller_spieler);
        // beute_rest is compared with its value before the step, since it keeps falling from round
        // to round.
        const int rest = karte.beute_rest;
        EXPECT_EQ(f.code, karte.beute_an(KartenPos(1, 6)));
        EXPECT_EQ(Boden, karte.gehe(RichtungUnten)) << f.code;
        EXPECT_EQ(KartenPos(1, 6), karte.pos);
        EXPECT_EQ(SpielerFeld, karte.inhalt(1, 6));
        EXPECT_TRUE(karte.ist_sichtbar(2, 7));
        EXPECT_EQ(vorher + 1, f.feld(gzef_aktueller_spieler)) << f.code;
        // The pick-up also saves the player: the stored copy must show the same rise.
        EXPECT_EQ(vorher + 1, f.feld(gespeichert())) << "stored, code " << f.code;
        EXPECT_EQ(rest - 1, karte.beute_rest);
        EXPECT_TRUE(karte.beute.empty());
        EXPECT_EQ(BeuteKeine, karte.beute_an(KartenPos(1, 6)));
        // Removes the player's mark, so the next round starts with only one SpielerFeld.
        karte.setze_inhalt(karte.pos, Boden);
    }
    // None of these ten codes hands over the key or starts a quest.
    EXPECT_FALSE(karte.hat_schluessel());
    EXPECT_EQ(0, gequestet);
}

TEST_F(WeltKarteTest, AScrollStartsAQuestAndTheKeyGoesToTheMap)
{
    // The scroll lies right of the start and the key below it.
    beute_legen(KartenPos(2, 1), BeuteQuestRolle);
    beute_legen(KartenPos(1, 2), BeuteSchluessel);
    EXPECT_EQ(Boden, karte.gehe(RichtungRechts));
    EXPECT_EQ(1, gequestet);
    EXPECT_FALSE(karte.hat_schluessel());
    // Back to (1, 1), which walking has left as floor.
    karte.gehe(RichtungLinks);
    EXPECT_EQ(Boden, karte.gehe(RichtungUnten));
    EXPECT_TRUE(karte.hat_schluessel());
    EXPECT_EQ(1, gequestet);
    karte.schluessel_abgeben();
    EXPECT_FALSE(karte.hat_schluessel());

    // Without the quest module a scroll is only taken away.
    gzef_quest_starten = nullptr;
    // With the hook set to null, the scroll is still removed from the list and nothing is called.
    beute_legen(KartenPos(1, 3), BeuteQuestRolle);
    EXPECT_EQ(Boden, karte.gehe(RichtungUnten));
    EXPECT_TRUE(karte.beute.empty());
}

TEST_F(WeltKarteTest, OnlyTheFirstEntryOfATileIsPickedUp)
{
    // Two entries on one tile: the gold was laid first and is the one taken.
    beute_legen(KartenPos(2, 1), BeuteGold);
    karte.beute.push_back(BeuteEintrag{KartenPos(2, 1), BeuteHeiltrank});
    karte.beute.push_back(BeuteEintrag{KartenPos(9, 9), 11});   // not a loot code
    karte.gehe(RichtungRechts);
    EXPECT_EQ(1, gzef_aktueller_spieler.gold);
    EXPECT_EQ(0, gzef_aktueller_spieler.heiltraenke);
    // The potion and the stray entry at (9, 9) stay, and the potion has moved to the front.
    ASSERT_EQ(2u, karte.beute.size());
    EXPECT_EQ(BeuteHeiltrank, karte.beute[0].code);

    const Spieler vorher = gzef_aktueller_spieler;
    // The stray entry's tile is made loot, so walking there meets a code outside the loot table.
    karte.setze_inhalt(9, 9, Beute);
    karte.pos = KartenPos(8, 9);
    // The player does move onto the tile, but no counter changes.
    karte.gehe(RichtungRechts);   // a code outside the table picks up nothing
    EXPECT_EQ(vorher.gold, gzef_aktueller_spieler.gold);
    EXPECT_EQ(KartenPos(9, 9), karte.pos);
}

// ---------------------------------------------------------------- the loot rule

TEST_F(WeltKarteTest, WithoutAQuestMonstersDropGoldOrPotionsOnOneDraw)
{
    // Without a running quest the rule draws once, rand(3): 0 gives gold, 1 the healing potion, 2
    // the delay potion.
    gzef_letzter_kachelinhalt = MonsterLab;
    const int erwartet[3] = {BeuteGold, BeuteHeiltrank, BeuteVerzoegertrank};
    for (int r = 0; r < 3; ++r) {
        // The seed is chosen so that the reference's first rand(3) gives r.
        const uint32_t seed = seed_mit([r](std::mt19937& g) { return ref_rand(g, 3) == r; });
        ggfw_random.seed_mt(seed);
        karte.beute.clear();
        karte.beute_fallen_lassen(KartenPos(3, 1));
        EXPECT_TRUE(genau_gezogen(seed, 1)) << r;
        ASSERT_EQ(1u, karte.beute.size());
        EXPECT_EQ(erwartet[r], karte.beute[0].code) << r;
        EXPECT_EQ(KartenPos(3, 1), karte.beute[0].pos);
        // The dropped piece is listed at the given tile, and the tile turns to Beute.
        EXPECT_EQ(Beute, karte.inhalt(3, 1));
    }
}

TEST_F(WeltKarteTest, WhileAQuestRunsMonstersDropTheirIngredient)
{
    // A running quest switches the rule to a single rand(6) draw.
    gzef_aktueller_spieler.laufende_quests = 21;
    struct Fall {
        int monster;
        int zutat;
    };
    const Fall faelle[] = {
        {MonsterBurg, BeuteKnochen}, {MonsterLab, BeuteFell},        {MonsterWall, BeuteTraene},
        {MonsterPilz, BeuteZauberpilz}, {MonsterClock, BeuteSprungfeder}, {MonsterClock2, BeuteSprungfeder},
        {SchlangeSchlaeft, BeuteEi}, {SchlangeWach, BeuteEi},         {SchlangeKoerper, BeuteEi},
        {Denkmal, BeuteGold},
    };
    // What each r of rand(6) drops: 0 to 2 as without a quest, 4 gold, and -1 marks r = 3 and r =
    // 5, which drop the monster's own ingredient; for the monument that ingredient is gold.
    const int nach_r[6] = {BeuteGold, BeuteHeiltrank, BeuteVerzoegertrank, -1, BeuteGold, -1};
    for (const Fall& f : faelle) {
        for (int r = 0; r < 6; ++r) {
            const uint32_t seed = seed_mit([r](std::mt19937& g) { return ref_rand(g, 6) == r; });
            ggfw_random.seed_mt(seed);
            gzef_letzter_kachelinhalt = f.monster;
            karte.beute.clear();
            karte.beute_fallen_lassen(KartenPos(6, 6));
            EXPECT_TRUE(genau_gezogen(seed, 1));
            ASSERT_EQ(1u, karte.beute.size());
            EXPECT_EQ(nach_r[r] < 0 ? f.zutat : nach_r[r], karte.beute[0].code) << f.monster << " r=" << r;
            // The rule leaves the code of the last tile unchanged for these kinds.
            EXPECT_EQ(f.monster, gzef_letzter_kachelinhalt);
        }
    }
}

TEST_F(WeltKarteTest, AFractionMonsterDropsAnotherKindsIngredientOnASecondDraw)
{
    // laufende_quests = 0 still leads to the rand(6) draw here, as the expected ingredients show.
    gzef_aktueller_spieler.laufende_quests = 0;
    const int art[5] = {MonsterBurg, MonsterLab, MonsterWall, MonsterPilz, MonsterClock2};
    const int zutat[5] = {BeuteKnochen, BeuteFell, BeuteTraene, BeuteZauberpilz, BeuteSprungfeder};
    for (int r : {3, 5}) {
        for (int c = 0; c < 5; ++c) {
            // The wish checks two successive reference draws: rand(6) giving r, then rand(5)
            // giving c, the index into art and zutat.
            const uint32_t seed = seed_mit([r, c](std::mt19937& g) { return ref_rand(g, 6) == r && ref_rand(g, 5) == c; });
            ggfw_random.seed_mt(seed);
            gzef_letzter_kachelinhalt = MonsterBruch;
            karte.beute.clear();
            karte.beute_fallen_lassen(KartenPos(6, 6));
            // For r = 3 or 5 the fraction monster takes a second draw, rand(5), to pick one of
            // five kinds, and that kind's ingredient drops.
            EXPECT_TRUE(genau_gezogen(seed, 2));
            EXPECT_EQ(zutat[c], karte.beute[0].code) << "r=" << r << " c=" << c;
            EXPECT_EQ(art[c], gzef_letzter_kachelinhalt);   // keeps the other kind afterwards
        }
    }
    // r = 1: no second draw, and the code stays
    const uint32_t seed = seed_mit([](std::mt19937& g) { return ref_rand(g, 6) == 1; });
    // With r = 1 the first draw already decides, so no second draw follows and the last tile stays
    // MonsterBruch.
    ggfw_random.seed_mt(seed);
    gzef_letzter_kachelinhalt = MonsterBruch;
    karte.beute_fallen_lassen(KartenPos(6, 6));
    EXPECT_TRUE(genau_gezogen(seed, 1));
    EXPECT_EQ(MonsterBruch, gzef_letzter_kachelinhalt);
}

TEST_F(WeltKarteTest, SacksAndBarrelsDropTheQuestObjectOnlyWhileItIsMissing)
{
    // The seeds are found once and reused for both objects, each reseeding the generator before
    // its drop.
    const uint32_t seed3 = seed_mit([](std::mt19937& g) { return ref_rand(g, 6) == 3; });
    const uint32_t seed5 = seed_mit([](std::mt19937& g) { return ref_rand(g, 6) == 5; });
    for (int objekt : {Sack, Fass}) {
        gzef_letzter_kachelinhalt = objekt;
        gzef_aktueller_spieler.laufende_quests = 10;
        gzef_aktueller_spieler.quest_gegenstaende = 0;
        ggfw_random.seed_mt(seed3);
        karte.beute.clear();
        // With a quest running and the object still missing, r = 3 drops the quest object.
        karte.beute_fallen_lassen(KartenPos(6, 6));
        EXPECT_EQ(BeuteQuestObjekt, karte.beute[0].code);
        gzef_aktueller_spieler.quest_gegenstaende = 1;
        ggfw_random.seed_mt(seed5);
        // With the object held, r = 5 drops gold; the entry is appended behind the first.
        karte.beute_fallen_lassen(KartenPos(6, 7));
        EXPECT_EQ(BeuteGold, karte.beute[1].code);
        // no quest: never r = 3 (one draw of rand(3)), so gold or potions
        gzef_aktueller_spieler.laufende_quests = -1;
        gzef_aktueller_spieler.quest_gegenstaende = 0;
        // Thirty seeds, one drop each; every drop must be gold or a potion and take exactly one
        // draw.
        for (uint32_t s = 1; s <= 30; ++s) {
            ggfw_random.seed_mt(s);
            karte.beute_fallen_lassen(KartenPos(6, 8));
            const int code = karte.beute.back().code;
            EXPECT_TRUE(code == BeuteGold || code == BeuteHeiltrank || code == BeuteVerzoegertrank) << code;
            EXPECT_TRUE(genau_gezogen(s, 1));
        }
    }
}

TEST_F(WeltKarteTest, AChestDropsAScrollOnceAndGoldThenWithoutAQuest)
{
    // The first chest of the program run: scroll on the first half, gold on the second.
    karte.setze_inhalt(6, 5, Truhe);
    karte.setze_inhalt(7, 5, TruheRechts);
    // Which half ziel names decides which half gets the first piece.
    karte.ziel = KartenPos(6, 5);
    gzef_letzter_kachelinhalt = Truhe;
    ggfw_random.seed_mt(9u);
    // One piece per half: the half hit first gets the scroll, since no scroll has been given yet,
    // and the other half gets gold.
    karte.sieg_beute();
    EXPECT_TRUE(genau_gezogen(9u, 2));   // rand(3) per piece, then r = 3 without a further draw
    ASSERT_EQ(2u, karte.beute.size());
    EXPECT_EQ(KartenPos(6, 5), karte.beute[0].pos);
    EXPECT_EQ(BeuteQuestRolle, karte.beute[0].code);
    EXPECT_EQ(KartenPos(7, 5), karte.beute[1].pos);
    EXPECT_EQ(BeuteGold, karte.beute[1].code);
    // The flag now set keeps later chests from giving a scroll.
    EXPECT_TRUE(karte.quest_vergeben);
    EXPECT_EQ(Beute, karte.inhalt(6, 5));
    EXPECT_EQ(Beute, karte.inhalt(7, 5));

    // Afterwards two gold pieces; hit from the right half the left half comes second.
    karte.beute.clear();
    // The chest is laid again without reseeding, so these draws continue from the first part.
    karte.setze_inhalt(6, 5, Truhe);
    karte.setze_inhalt(7, 5, TruheRechts);
    karte.ziel = KartenPos(7, 5);
    gzef_letzter_kachelinhalt = Truhe;   // walking reports 18 for both halves
    karte.sieg_beute();
    ASSERT_EQ(2u, karte.beute.size());
    // Hit from the right half, that half's piece comes first in the list.
    EXPECT_EQ(KartenPos(7, 5), karte.beute[0].pos);
    EXPECT_EQ(KartenPos(6, 5), karte.beute[1].pos);
    EXPECT_EQ(BeuteGold, karte.beute[0].code);
    EXPECT_EQ(BeuteGold, karte.beute[1].code);
}

TEST_F(WeltKarteTest, NoScrollOnceAllSevenQuestsAreDoneOrWhileOneRuns)
{
    gzef_letzter_kachelinhalt = TruheRechts;
    // The low seven bits set means all seven quests are done: the chest half drops gold and the
    // flag stays down.
    gzef_aktueller_spieler.erledigte_quests = 0x7f;
    karte.beute_fallen_lassen(KartenPos(6, 5));
    EXPECT_EQ(BeuteGold, karte.beute.back().code);
    EXPECT_FALSE(karte.quest_vergeben);

    gzef_aktueller_spieler.erledigte_quests = 0x3f;
    // Six done but one running: r = 5 gives gold, and again no scroll is given.
    gzef_aktueller_spieler.laufende_quests = 60;
    const uint32_t seed = seed_mit([](std::mt19937& g) { return ref_rand(g, 6) == 5; });
    ggfw_random.seed_mt(seed);
    karte.beute_fallen_lassen(KartenPos(6, 6));
    EXPECT_EQ(BeuteGold, karte.beute.back().code);
    EXPECT_FALSE(karte.quest_vergeben);
}

TEST_F(WeltKarteTest, AWonMonsterLeavesOnePieceWhereItStood)
{
    karte.ziel = KartenPos(3, 1);
    gzef_letzter_kachelinhalt = MonsterBurg;
    karte.sieg_beute();
    ASSERT_EQ(1u, karte.beute.size());
    EXPECT_EQ(KartenPos(3, 1), karte.beute[0].pos);
    EXPECT_EQ(Beute, karte.inhalt(3, 1));
    // The piece's code depends on the generator as SetUp left it, so only its presence is checked.
    EXPECT_NE(BeuteKeine, karte.beute_an(KartenPos(3, 1)));
}

// ---------------------------------------------------------------- broken objects and the door

TEST_F(WeltKarteTest, ALostChestBreaksAndIsClearedAway)
{
    karte.setze_inhalt(6, 5, Truhe);
    karte.setze_inhalt(7, 5, TruheRechts);
    karte.ziel = KartenPos(7, 5);   // the right half
    // Losing breaks both halves whichever one was hit, and kaputt holds the left half.
    karte.objekt_nach_spiel();
    EXPECT_EQ(TruheKaputt, karte.inhalt(6, 5));
    EXPECT_EQ(TruheRechtsKaputt, karte.inhalt(7, 5));
    EXPECT_EQ(KartenPos(6, 5), karte.kaputt);
    karte.pos = KartenPos(8, 5);
    karte.setze_inhalt(karte.pos, SpielerFeld);
    // From (8, 5) the step left meets the broken right half: it reports Boden and blocks.
    EXPECT_EQ(Boden, karte.gehe(RichtungLinks));   // a broken object reports nothing
    EXPECT_EQ(KartenPos(8, 5), karte.pos);

    karte.ziel = KartenPos(2, 1);   // clearing does not look at ziel
    // The second call turns what kaputt names back into floor and empties kaputt.
    karte.objekt_nach_spiel();
    EXPECT_EQ(Boden, karte.inhalt(6, 5));
    EXPECT_EQ(Boden, karte.inhalt(7, 5));
    EXPECT_EQ(KartenPos::keine(), karte.kaputt);

    karte.setze_inhalt(6, 5, Truhe);
    karte.setze_inhalt(7, 5, TruheRechts);
    karte.ziel = KartenPos(6, 5);   // the left half
    karte.objekt_nach_spiel();
    EXPECT_EQ(TruheKaputt, karte.inhalt(6, 5));
    EXPECT_EQ(TruheRechtsKaputt, karte.inhalt(7, 5));
    EXPECT_EQ(KartenPos(6, 5), karte.kaputt);
}

TEST_F(WeltKarteTest, SacksAndBarrelsBreakOthersDoNot)
{
    // (8, 4) is the sack of kleine_welt; (13, 4) below is the barrel.
    karte.ziel = KartenPos(8, 4);   // sack
    karte.objekt_nach_spiel();
    EXPECT_EQ(SackKaputt, karte.inhalt(8, 4));
    EXPECT_EQ(KartenPos(8, 4), karte.kaputt);
    // A second call clears the broken sack.
    karte.objekt_nach_spiel();
    EXPECT_EQ(Boden, karte.inhalt(8, 4));
    EXPECT_EQ(KartenPos::keine(), karte.kaputt);

    karte.ziel = KartenPos(13, 4);   // barrel
    karte.objekt_nach_spiel();
    EXPECT_EQ(FassKaputt, karte.inhalt(13, 4));
    karte.objekt_nach_spiel();
    EXPECT_EQ(Boden, karte.inhalt(13, 4));

    karte.ziel = KartenPos(3, 1);   // a monster stays as it is
    karte.objekt_nach_spiel();
    EXPECT_EQ(MonsterBurg, karte.inhalt(3, 1));
    EXPECT_EQ(KartenPos::keine(), karte.kaputt);
}

TEST_F(WeltKarteTest, TheKeyOfTheLastMonsterOfTheFirstRoomOpensTheDoor)
{
    // Hides the interior, so the reveal that comes with the key can be checked tile by tile.
    for (int j = 1; j < AnzahlZeilen - 1; ++j)
        for (int i = 1; i < AnzahlSpalten - 1; ++i) karte.kachelinhalt(i, j).sichtbar = false;
    // The last monster of room 0 stood at (3, 1).
    karte.ziel = KartenPos(3, 1);
    // The key drops where the last monster stood, and room 0 is revealed.
    karte.schluessel_fallen_lassen();
    EXPECT_EQ(Beute, karte.inhalt(3, 1));
    EXPECT_EQ(BeuteSchluessel, karte.beute_an(KartenPos(3, 1)));
    // The loops start at 1; row 0 and column 0 belong to the ring, which the hiding above left
    // visible.
    for (int j = 1; j < AnzahlZeilen; ++j) {
        for (int i = 1; i < AnzahlSpalten; ++i) {
            // rows 1..12: up to and including the dividing wall (column 4); row 13 is all wall
            const bool erwartet = j == AnzahlZeilen - 1 || i <= 4 || i == AnzahlSpalten - 1;
            EXPECT_EQ(erwartet, karte.ist_sichtbar(i, j)) << i << "," << j;
        }
    }

    // Without the key the door is only reported.
    karte.setze_inhalt(1, 2, Boden);   // make way: (1, 1) -> (3, 2) -> door at (4, 2)
    karte.setze_inhalt(2, 2, Boden);
    EXPECT_EQ(Boden, karte.gehe(RichtungRechts));
    EXPECT_EQ(Boden, karte.gehe(RichtungRechts));   // picks the key up
    EXPECT_TRUE(karte.hat_schluessel());
    // Down to (3, 2), next to the door.
    EXPECT_EQ(Boden, karte.gehe(RichtungUnten));
    EXPECT_EQ(KartenPos(3, 2), karte.pos);
    // Even with the key held, stepping at the door only reports it and sets ziel; the door opens
    // through objekt_nach_spiel.
    EXPECT_EQ(Tuer, karte.gehe(RichtungRechts));
    EXPECT_EQ(KartenPos(4, 2), karte.ziel);

    // The adventure screen gives the key back and opens the door.
    karte.schluessel_abgeben();
    // With ziel on the door, the call turns it into floor and leaves kaputt empty.
    karte.objekt_nach_spiel();
    EXPECT_EQ(Boden, karte.inhalt(4, 2));
    EXPECT_EQ(KartenPos::keine(), karte.kaputt);
    EXPECT_EQ(Boden, karte.gehe(RichtungRechts));
    EXPECT_EQ(KartenPos(4, 2), karte.pos);
}

TEST_F(WeltKarteTest, OpeningTheDoorLeavesAWaitingBrokenObjectAlone)
{
    karte.ziel = KartenPos(8, 4);
    karte.objekt_nach_spiel();   // the sack breaks
    karte.ziel = KartenPos(4, 2);
    // The door is handled before anything broken: it opens while the broken sack and kaputt are
    // kept for a later call.
    karte.objekt_nach_spiel();   // the door opens first
    EXPECT_EQ(Boden, karte.inhalt(4, 2));
    EXPECT_EQ(SackKaputt, karte.inhalt(8, 4));
    EXPECT_EQ(KartenPos(8, 4), karte.kaputt);
}

// ---------------------------------------------------------------- the snake and the gate

TEST_F(WeltKarteTest, TheLastMonsterOfTheSecondRoomWakesTheSnake)
{
    for (int j = 1; j < AnzahlZeilen - 1; ++j)
        for (int i = 1; i < AnzahlSpalten - 1; ++i) karte.kachelinhalt(i, j).sichtbar = false;
    // The monster's loot is dropped before the snake wakes.
    karte.ziel = KartenPos(10, 1);   // the last monster of room 1
    gzef_letzter_kachelinhalt = MonsterLab;
    karte.sieg_beute();
    // Waking reveals the whole interior and turns the 2 x 2 snake into a waking head at the top
    // left and three body tiles.
    karte.schlange_wecken();
    for (int j = 1; j < AnzahlZeilen; ++j)
        for (int i = 1; i < AnzahlSpalten; ++i) EXPECT_TRUE(karte.ist_sichtbar(i, j)) << i << "," << j;
    EXPECT_EQ(SchlangeWach, karte.inhalt(18, 1));
    EXPECT_EQ(SchlangeKoerper, karte.inhalt(19, 1));
    EXPECT_EQ(SchlangeKoerper, karte.inhalt(18, 2));
    EXPECT_EQ(SchlangeKoerper, karte.inhalt(19, 2));
    karte.pos = KartenPos(17, 2);
    EXPECT_EQ(SchlangeSchlaeft, karte.gehe(RichtungRechts));   // every snake tile reports 22
}

TEST_F(WeltKarteTest, TheBeatenSnakeLeavesThreePiecesAndTheGate)
{
    // Each corner of the snake as ziel must give the same result.
    for (int ecke = 0; ecke < 4; ++ecke) {
        // Re-laying restores the sleeping snake and clears the gate and loot tiles of the round
        // before.
        aus_text(karte, kleine_welt);
        karte.beute.clear();
        karte.setze_inhalt(18, 1, SchlangeWach);
        // ecke % 2 moves one column and ecke / 2 one row: ecke 3 gives (19, 2).
        karte.ziel = KartenPos(18 + ecke % 2, 1 + ecke / 2);
        gzef_letzter_kachelinhalt = SchlangeSchlaeft;
        gzef_aktueller_spieler.laufende_quests = -1;
        ggfw_random.seed_mt(42u);
        karte.schlange_besiegt();
        // One draw per piece, three in all.
        EXPECT_TRUE(genau_gezogen(42u, 3)) << ecke;
        ASSERT_EQ(3u, karte.beute.size());
        // column by column: (18, 1), (18, 2), (19, 1); the gate on the bottom-right tile
        EXPECT_EQ(KartenPos(18, 1), karte.beute[0].pos);
        EXPECT_EQ(KartenPos(18, 2), karte.beute[1].pos);
        EXPECT_EQ(KartenPos(19, 1), karte.beute[2].pos);
        EXPECT_EQ(TorZu, karte.inhalt(19, 2));
        EXPECT_EQ(KartenPos(19, 2), karte.tor);
        // Three pieces lie, so three pick-ups remain before the gate opens.
        EXPECT_EQ(3, karte.beute_rest);
    }
    // While a quest runs the snake's ingredient is the egg.
    aus_text(karte, kleine_welt);
    karte.beute.clear();
    karte.ziel = KartenPos(19, 2);
    gzef_aktueller_spieler.laufende_quests = 10;
    // The three pieces' rand(6) draws come out 3, 5, 3, each of which drops the ingredient, the
    // egg for the snake.
    const uint32_t seed = seed_mit([](std::mt19937& g) {
        return ref_rand(g, 6) == 3 && ref_rand(g, 6) == 5 && ref_rand(g, 6) == 3;
    });
    ggfw_random.seed_mt(seed);
    karte.schlange_besiegt();
    for (const BeuteEintrag& e : karte.beute) EXPECT_EQ(BeuteEi, e.code);
}

TEST_F(WeltKarteTest, ThreePickUpsOpenTheGateAndItEndsTheWorld)
{
    karte.setze_inhalt(18, 1, SchlangeWach);
    karte.ziel = KartenPos(18, 1);
    gzef_letzter_kachelinhalt = SchlangeSchlaeft;
    karte.schlange_besiegt();
    ASSERT_EQ(3u, karte.beute.size());
    // A fourth piece away from the snake: any pick-up counts toward the gate.
    beute_legen(KartenPos(20, 4), BeuteGold);   // any loot counts

    // Clears the world's player mark, since the player is placed by hand.
    karte.setze_inhalt(1, 1, Boden);
    karte.pos = KartenPos(17, 1);
    karte.setze_inhalt(karte.pos, SpielerFeld);
    EXPECT_EQ(Boden, karte.gehe(RichtungRechts));   // (18, 1)
    EXPECT_EQ(2, karte.beute_rest);
    EXPECT_EQ(TorZu, karte.inhalt(19, 2));
    EXPECT_EQ(Boden, karte.gehe(RichtungUnten));    // (18, 2)
    EXPECT_EQ(1, karte.beute_rest);
    EXPECT_EQ(TorZu, karte.gehe(RichtungRechts));   // the closed gate stays shut
    EXPECT_EQ(KartenPos(18, 2), karte.pos);
    karte.gehe(RichtungUnten);
    karte.gehe(RichtungRechts);
    karte.gehe(RichtungRechts);                      // (20, 3)
    EXPECT_EQ(Boden, karte.gehe(RichtungUnten));    // (20, 4): the third pick-up
    EXPECT_EQ(0, karte.beute_rest);
    // beute_rest reaching zero opens the gate.
    EXPECT_EQ(TorAuf, karte.inhalt(19, 2));
    EXPECT_EQ(1u, karte.beute.size());               // the snake's third piece still lies there
    karte.gehe(RichtungOben);
    karte.gehe(RichtungOben);                        // (20, 2)
    // The open gate reports TorAuf and still blocks.
    EXPECT_EQ(TorAuf, karte.gehe(RichtungLinks));
    EXPECT_EQ(KartenPos(20, 2), karte.pos);
    EXPECT_EQ(Boden, karte.gehe(RichtungOben));     // (20, 1)
    EXPECT_EQ(Boden, karte.gehe(RichtungLinks));    // (19, 1): the fourth pick-up
    // Counting goes on below zero, and the open gate stays open.
    EXPECT_EQ(-1, karte.beute_rest);
    EXPECT_EQ(TorAuf, karte.inhalt(19, 2));
}

TEST_F(WeltKarteTest, PickUpsBeforeTheSnakeNeverOpenAGate)
{
    // A gate position is set, but beute_rest still holds -1 from the reset; one pick-up takes it
    // to -2, never through zero, so the ring wall at (0, 0) stays.
    karte.tor = KartenPos(0, 0);
    beute_legen(KartenPos(2, 1), BeuteGold);
    karte.gehe(RichtungRechts);
    EXPECT_EQ(-2, karte.beute_rest);
    EXPECT_EQ(Wand, karte.inhalt(0, 0));
}

// ---------------------------------------------------------------- what mini-games keep on a tile

TEST_F(WeltKarteTest, CounterAndLevelAtTheTarget)
{
    karte.ziel = KartenPos(3, 1);
    EXPECT_EQ(0, karte.zaehler_am_ziel());
    EXPECT_EQ(-1, karte.stufe_am_ziel());
    // The counter adds up, 2 + 3 = 5, while the level takes the last value given, 4.
    karte.am_ziel_merken(2, 1);
    karte.am_ziel_merken(3, 4);
    EXPECT_EQ(5, karte.zaehler_am_ziel());
    EXPECT_EQ(4, karte.stufe_am_ziel());
    // Another tile keeps its own counter.
    karte.ziel = KartenPos(2, 2);
    EXPECT_EQ(0, karte.zaehler_am_ziel());
    // The reset clears what was kept on every tile.
    karte.zuruecksetzen();
    karte.ziel = KartenPos(3, 1);
    EXPECT_EQ(0, karte.zaehler_am_ziel());
    EXPECT_EQ(-1, karte.stufe_am_ziel());
}

TEST_F(WeltKarteTest, OutOfRangeTilesAreProgrammingErrors)
{
    // Column 25 and row 14 lie one past the last valid index, -1 one before the first.
    EXPECT_THROW(karte.inhalt(25, 0), std::logic_error);
    EXPECT_THROW(karte.setze_inhalt(KartenPos(0, 14), Boden), std::logic_error);
    EXPECT_THROW(karte.ist_sichtbar(-1, 3), std::logic_error);
}

TEST(KartenPos, OrderIsColumnThenRow)
{
    // The column decides first: column 1 sorts before column 2 whatever the row.
    EXPECT_TRUE(KartenPos(1, 9) < KartenPos(2, 0));
    EXPECT_TRUE(KartenPos(2, 0) < KartenPos(2, 1));
    EXPECT_FALSE(KartenPos(2, 1) < KartenPos(2, 1));
    EXPECT_EQ(KartenPos(-1, -1), KartenPos::keine());
    EXPECT_NE(KartenPos(1, 2), KartenPos(2, 1));
}

TEST(ZefZufall, NeverAnswersTheRangeItself)
{
    ggfw_random.seed_mt(5u);
    std::mt19937 ref(5u);
    // For n = 7 the game's draw follows the reference draw for draw.
    for (int k = 0; k < 1000; ++k) EXPECT_EQ(ref_rand(ref, 7), zef_zufall(7));
    // A range of 0 answers 0 but still uses up a draw, which the reference then skips.
    EXPECT_EQ(0, zef_zufall(0));
    ref();
    // a negative range truncates toward zero, as the clock maze needs: n + 1 .. 0
    std::set<int> gesehen;
    for (int k = 0; k < 1000; ++k) {
        // With n = -3, truncation toward zero gives -2, -1 or 0: a draw at 0.9 of the range gives
        // -2.7, cut to -2.
        int r = zef_zufall(-3);
        EXPECT_EQ(ref_rand(ref, -3) + 0, r);
        gesehen.insert(r);
    }
    EXPECT_EQ((std::set<int>{-2, -1, 0}), gesehen);
    // 1000 draws, the one for the empty range, then 1000 more.
    EXPECT_TRUE(genau_gezogen(5u, 2001));   // one draw each, also for an empty or negative range
}
