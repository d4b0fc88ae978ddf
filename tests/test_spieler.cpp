// The player record and its two files: format, read rules, level-up, and that
// no store ever loses profiles.
#include "gfw_error.h"
#include "gfw_ini.h"
#include "gfw_platform.h"
#include "gfw_settings.h"
#include "zef_killlauf.h"
#include "zef_spieler.h"
#include "zef_test_basis.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Writes the text as bytes with no newline conversion; the result is not checked.
void schreiben(const std::string& pfad, const std::string& text)
{
    std::ofstream(pfad, std::ios::binary) << text;
}

// Reads the whole file into a string through gfw_read_file, ignoring the return value of the read.
std::string lesen(const std::string& pfad)
{
    std::string s;
    gfw_read_file(pfad, s);
    return s;
}

// Searches every console line for the given part. SetUp clears the console, so only lines from the
// running test count.
bool log_hat(const std::string& teil)
{
    for (const auto& z : ggfw_console)
        if (z.text.find(teil) != std::string::npos) return true;
    return false;
}

// Counts entries whose names contain ".tmp"; a folder that cannot be opened counts 0.
int temp_dateien(const std::string& ordner)
{
    int n = 0;
    if (DIR* d = opendir(ordner.c_str())) {
        while (dirent* e = readdir(d))
            if (std::string(e->d_name).find(".tmp") != std::string::npos) ++n;
        closedir(d);
    }
    return n;
}

// Empties every in-memory player global and the file state dropped by
// zef_spieler_dateien_vergessen, but leaves the files on disk. The next call then acts as in a
// fresh process.
void alles_vergessen()
{
    gzef_alle_spieler.clear();
    gzef_unsterbliche.clear();
    gzef_aktueller_spieler = Spieler();
    gzef_zweiter_spieler = Spieler();
    gzef_zweiter_spieler_wahl = false;
    gzef_denkmal = Unsterblicher();
    zef_spieler_dateien_vergessen();
}

// Compares the listed fields one by one with EXPECT_EQ, so every mismatch is reported, not just
// the first.
void erwarte_gleich(const Spieler& a, const Spieler& b)
{
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.level, b.level);
    EXPECT_EQ(a.gold, b.gold);
    EXPECT_EQ(a.erfahrungs_punkte, b.erfahrungs_punkte);
    EXPECT_EQ(a.heiltraenke, b.heiltraenke);
    EXPECT_EQ(a.verzoegertraenke, b.verzoegertraenke);
    EXPECT_EQ(a.ruestung, b.ruestung);
    EXPECT_EQ(a.helm, b.helm);
    EXPECT_EQ(a.schwert, b.schwert);
    EXPECT_EQ(a.reserve_j, b.reserve_j);
    EXPECT_EQ(a.schuhe, b.schuhe);
    EXPECT_EQ(a.handschuhe, b.handschuhe);
    EXPECT_EQ(a.beinschienen, b.beinschienen);
    EXPECT_EQ(a.bruch_aktiv, b.bruch_aktiv);
    EXPECT_EQ(a.ringe, b.ringe);
    EXPECT_EQ(a.amulette, b.amulette);
    EXPECT_EQ(a.armreifen, b.armreifen);
    EXPECT_EQ(a.seil_rekord, b.seil_rekord);
    EXPECT_EQ(a.reserve_p, b.reserve_p);
    EXPECT_EQ(a.schlangen_rekord, b.schlangen_rekord);
    EXPECT_EQ(a.juwel_rekord, b.juwel_rekord);
    EXPECT_EQ(a.kisten_schnitt, b.kisten_schnitt);
    EXPECT_EQ(a.befriedet_am, b.befriedet_am);
    EXPECT_EQ(a.alles_gold, b.alles_gold);
    EXPECT_EQ(a.laufende_quests, b.laufende_quests);
    EXPECT_EQ(a.erledigte_quests, b.erledigte_quests);
    EXPECT_EQ(a.welten_befriedet, b.welten_befriedet);
    EXPECT_EQ(a.bubble_rekord, b.bubble_rekord);
    EXPECT_EQ(a.traenen, b.traenen);
    EXPECT_EQ(a.zauberpilze, b.zauberpilze);
    EXPECT_EQ(a.knochen, b.knochen);
    EXPECT_EQ(a.felle, b.felle);
    EXPECT_EQ(a.eier, b.eier);
    EXPECT_EQ(a.sprungfedern, b.sprungfedern);
    EXPECT_EQ(a.quest_gegenstaende, b.quest_gegenstaende);
    EXPECT_EQ(a.tempo, b.tempo);
}

class SpielerDatei : public ::testing::Test {
protected:
    // Each test gets its own folder from mkdtemp, and both settings roots point into it, so the
    // player file, the hall of fame and the user ini all live there. The clock is fixed at
    // 1700000000 so that stored dates can be compared.
    void SetUp() override
    {
        char buf[] = "/tmp/zef_spieler_XXXXXX";
        // mkdtemp fills in the XXXXXX in place, which is why the template is a writable array.
        ASSERT_NE(nullptr, mkdtemp(buf));
        ordner = std::string(buf) + "/";
        gfw_config::reset();
        ggfw_settings.all_users_root = ordner;
        ggfw_settings.user_root = ordner + "user/";
        ggfw_settings.user_ini_name = "user.ini";
        gfw_assert_throws(true);
        gfw_time_set_s(1700000000);
        ggfw_console.clear();
        alles_vergessen();
    }
    void TearDown() override
    {
        // Memory is cleared before the folder goes, so nothing loaded here reaches the next test.
        alles_vergessen();
        gfw_time_set_s(-1);
        gfw_config::reset();
        std::filesystem::remove_all(ordner);
    }
    std::string datei() const { return ordner + "zef_spieler.ini"; }
    std::string ruhmeshalle() const { return ordner + "zef_unsterblich.ini"; }
    // Reads the user ini fresh from disk. "<fehlt>" marks a missing key, so an empty string means
    // the name was written empty.
    std::string aktueller_name() const
    {
        GfwIniFile user;
        user.load(ggfw_settings.user_ini_path());
        return user.get_string("aktuell", "spieler", "<fehlt>");
    }
    // As if the program started again: memory empty, the files as they are.
    void neustart() { alles_vergessen(); }

    std::string ordner;
};

// ---- format and read rules ----

TEST_F(SpielerDatei, NewProfileSurvivesTheRoundTripAndIsCurrentAfterRestart)
{
    // A new profile is stored and made current at once.
    spieler_anlegen("Anna");
    Spieler neu;
    neu.name = "Anna";
    erwarte_gleich(neu, gzef_aktueller_spieler);
    EXPECT_EQ("Anna", aktueller_name());

    // neustart drops memory only. aktuellen_spieler_laden then finds the name in the user ini and
    // the profile in the player file.
    neustart();
    aktuellen_spieler_laden();
    erwarte_gleich(neu, gzef_aktueller_spieler);
    // New profiles start at level 1, with -1 running quests and tempo 10.
    EXPECT_EQ(1, gzef_aktueller_spieler.level);
    EXPECT_EQ(-1, gzef_aktueller_spieler.laufende_quests);
    EXPECT_EQ(10, gzef_aktueller_spieler.tempo);
    spieler_laden();
    ASSERT_EQ(1u, gzef_alle_spieler.size());
    erwarte_gleich(neu, gzef_alle_spieler["Anna"]);
}

TEST_F(SpielerDatei, EveryFieldUnderItsKeyInFileOrder)
{
    // Each numeric field gets its own value, counting up from 2 in array order, so the expected
    // text shows which key each field landed under. The null slot stands for befriedet_am.
    Spieler s;
    s.name = "Kim";
    int* zahlen[] = {&s.level, &s.gold, &s.erfahrungs_punkte, &s.heiltraenke, &s.verzoegertraenke,
                     &s.reserve_j, &s.beinschienen, &s.ringe, &s.amulette, &s.armreifen, &s.seil_rekord,
                     &s.reserve_p, &s.schlangen_rekord, &s.juwel_rekord, &s.kisten_schnitt, nullptr,
                     &s.erledigte_quests, &s.welten_befriedet, &s.bubble_rekord, &s.traenen, &s.zauberpilze,
                     &s.knochen, &s.felle, &s.eier, &s.sprungfedern, &s.quest_gegenstaende, &s.tempo};
    int wert = 2;
    for (int* z : zahlen) {
        if (z) *z = wert;
        else s.befriedet_am = wert;   // 64 bits wide, in the same place of the file
        ++wert;
    }
    s.ruestung = 30;
    s.helm = 31;
    s.schwert = 32;
    s.schuhe = 33;
    s.handschuhe = 34;
    s.laufende_quests = 53;
    s.bruch_aktiv = true;
    // This overwrites the 4 from the loop, so 4 appears nowhere in the file. Points are written
    // with six decimals.
    s.erfahrungs_punkte = 150;
    gzef_aktueller_spieler = s;
    // Storing recomputes alles_gold: the five main pieces at 30 to 34 set it, and it is written as
    // t = 1.
    spieler_speichern();
    EXPECT_TRUE(gzef_aktueller_spieler.alles_gold);

    // Read from the numbers: o holds befriedet_am (17) between z and p, q3 holds felle (24) ahead
    // of q4 with knochen (23), q7 holds sprungfedern (26) ahead of q6 with quest_gegenstaende
    // (27), and b1 is tempo (28).
    EXPECT_EQ("[Kim]\n"
              "b = 2\nc = 3\nd = 150.000000\ne = 5\nf = 6\ng = 30\nh = 31\ni = 32\nj = 7\nk = 33\nl = 34\n"
              "la = 8\nlb = 1\nm = 9\nn = 10\ny = 11\nz = 12\no = 17\np = 13\nq = 14\nr = 15\ns = 16\n"
              "t = 1\nu = 53\nv = 18\nw = 19\nx = 20\nq1 = 21\nq2 = 22\nq3 = 24\nq4 = 23\nq5 = 25\n"
              "q7 = 26\nq6 = 27\nb1 = 28\n",
              lesen(datei()));

    // The reread profile carries the flag the store set, so the copy compared against it must
    // carry it too.
    s.alles_gold = true;
    neustart();
    spieler_laden();
    erwarte_gleich(s, gzef_alle_spieler["Kim"]);
}

TEST_F(SpielerDatei, MissingKeysTakeTheReadDefaultsAndSectionsWithoutLevelOrPointsAreSkipped)
{
    // The read defaults differ from a new profile's: Hand has no u and no b1, so its running
    // quests and its tempo read 0.
    schreiben(datei(),
              "[Hand]\nb = 3\nd = 150.9\nlb = 7\nc = 09\n"
              "[OhneB]\nd = 10\n"
              "[OhneD]\nb = 2\n"
              "[NegativB]\nb = -1\nd = 10\n"
              "[NegativD]\nb = 1\nd = -2\n"
              "[KnappNull]\nb = 1\nd = -0.5\n");
    // Only Hand and KnappNull are kept. A section needs both b and d, and a negative b or a d of
    // -2 drops it, while KnappNull's d of -0.5 is kept and reads 0.
    spieler_laden();
    // The size is checked before any operator[], because operator[] inserts missing names.
    EXPECT_EQ(2u, gzef_alle_spieler.size());
    const Spieler& h = gzef_alle_spieler["Hand"];
    EXPECT_EQ(3, h.level);
    // 150.9 is cut to 150, c = 09 reads 9, and lb = 7 reads as true.
    EXPECT_EQ(150, h.erfahrungs_punkte);
    EXPECT_EQ(0, h.laufende_quests);   // quest 0, step 0
    EXPECT_EQ(0, h.tempo);
    EXPECT_EQ(9, h.gold);
    EXPECT_TRUE(h.bruch_aktiv);
    EXPECT_FALSE(h.alles_gold);
    EXPECT_EQ(0, gzef_alle_spieler["KnappNull"].erfahrungs_punkte);
}

TEST_F(SpielerDatei, NamesAreExactBytesInByteOrder)
{
    // Sections come out in plain byte order. Each uppercase first letter sorts before a lowercase
    // one, and the two J names are ordered by the first byte where they differ.
    const char* namen[] = {"anna", "Anna", "Anna Maria", "J\xc3\xbcrgen", "J\xc3\xa4rgen", "Zo\xc3\xab", "zed"};
    for (const char* n : namen) spieler_anlegen(n);
    GfwIniFile ini;
    ASSERT_TRUE(ini.load(datei()));
    EXPECT_EQ(std::vector<std::string>({"Anna", "Anna Maria", "J\xc3\xa4rgen", "J\xc3\xbcrgen", "Zo\xc3\xab",
                                        "anna", "zed"}),
              ini.sections());
    neustart();
    spieler_laden();
    EXPECT_EQ(7u, gzef_alle_spieler.size());
    EXPECT_EQ(1u, gzef_alle_spieler.count("Anna Maria"));

    // the current name goes through the user ini unchanged
    gzef_aktueller_spieler = gzef_alle_spieler["J\xc3\xbcrgen"];
    // The name written to the user ini comes back byte for byte.
    aktuellen_namen_speichern();
    gzef_aktueller_spieler = Spieler();
    aktuellen_spieler_laden();
    EXPECT_EQ("J\xc3\xbcrgen", gzef_aktueller_spieler.name);
}

TEST_F(SpielerDatei, LoadingInsertsOnlyAbsentNames)
{
    // Anna, already in memory with 5 gold, must keep it, and the hall's Alt keeps level 1. Only
    // absent names are read from the files.
    schreiben(datei(), "[Anna]\nb = 4\nc = 9\nd = 0\n[Ben]\nb = 2\nd = 0\n");
    // In the hall, u1 is the level, u2 the date and u3 the quests. Neu without u3 reads 0 quests,
    // and Kaputt, which has no u1, is not read at all.
    schreiben(ruhmeshalle(), "[Alt]\nu1 = 7\nu2 = 100\nu3 = 3\n[Neu]\nu1 = 2\nu2 = 5\n[Kaputt]\nu2 = 5\n");
    gzef_alle_spieler["Anna"].name = "Anna";
    gzef_alle_spieler["Anna"].gold = 5;
    gzef_unsterbliche["Alt"] = Unsterblicher{"Alt", 1, 1, 1, ""};
    spieler_laden();
    unsterbliche_laden();
    EXPECT_EQ(5, gzef_alle_spieler["Anna"].gold);
    EXPECT_EQ(2, gzef_alle_spieler["Ben"].level);
    EXPECT_EQ(1, gzef_unsterbliche["Alt"].level);
    EXPECT_EQ(2, gzef_unsterbliche["Neu"].level);
    EXPECT_EQ(0, gzef_unsterbliche["Neu"].quests);
    EXPECT_EQ(0u, gzef_unsterbliche.count("Kaputt"));
}

TEST_F(SpielerDatei, CurrentNameKeepsTheRestOfTheUserIniAndAnUnknownNameChoosesNobody)
{
    gfw_make_dirs(ggfw_settings.user_root);
    // The user ini also holds a debug section, which must survive when the current name is stored.
    schreiben(ggfw_settings.user_ini_path(), "[gfwk_debug]\ndebug_enable = 1\n[aktuell]\nspieler = Geist\n");
    schreiben(datei(), "[OhneD]\nb = 3\n");
    gzef_aktueller_spieler.name = "Wer";
    // Geist has no profile, so nobody is chosen: the name is emptied and the level reads 1.
    aktuellen_spieler_laden();
    EXPECT_EQ("", gzef_aktueller_spieler.name);
    EXPECT_EQ(1, gzef_aktueller_spieler.level);

    gzef_aktueller_spieler.name = "OhneD";
    aktuellen_namen_speichern();
    gzef_aktueller_spieler = Spieler();
    aktuellen_spieler_laden();   // a section without points is no profile
    EXPECT_EQ("", gzef_aktueller_spieler.name);
    GfwIniFile user;
    user.load(ggfw_settings.user_ini_path());
    // The debug key is still there after aktuellen_namen_speichern rewrote the user ini.
    EXPECT_EQ(1, user.get_int("gfwk_debug", "debug_enable", 0));
}

TEST_F(SpielerDatei, HandEditedValuesAreBroughtIntoRange)
{
    // Edit reads as follows. b 99999999999 becomes 1000000 and h -99999999 becomes -1000000. d
    // 5000 becomes 999, and the negative c, e, q, s and b1 become 0. u 99 becomes -1 and n = abc
    // reads 0. g -1, o -7, j -9 and v 200 stay as written.
    schreiben(datei(),
              "[Edit]\nb = 99999999999\nc = -5\nd = 5000\ne = -1\ng = -1\nh = -99999999\nq = -3\n"
              "s = -20\nb1 = -3\nu = 99\nn = abc\no = -7\nj = -9\nv = 200\n"
              "[Quest53]\nb = 1\nd = 0\nu = 53\n"
              "[Quest54]\nb = 1\nd = 0\nu = 54\n"
              "[QuestMinus]\nb = 1\nd = 0\nu = -7\n"
              "[Null]\nb = 0\nd = inf\n");
    // Five sections are kept. Running quest 53 is kept while 54 and -7 become -1, level 0 is kept,
    // and d = inf reads 999.
    spieler_laden();
    ASSERT_EQ(5u, gzef_alle_spieler.size());
    const Spieler& s = gzef_alle_spieler["Edit"];
    EXPECT_EQ(1000000, s.level);
    EXPECT_EQ(0, s.gold);
    EXPECT_EQ(999, s.erfahrungs_punkte);
    EXPECT_EQ(0, s.heiltraenke);
    EXPECT_EQ(-1, s.ruestung);          // the castle game itself may leave it there
    EXPECT_EQ(-1000000, s.helm);
    EXPECT_EQ(0, s.schlangen_rekord);
    EXPECT_EQ(0, s.kisten_schnitt);
    EXPECT_EQ(0, s.tempo);
    EXPECT_EQ(-1, s.laufende_quests);
    EXPECT_EQ(0, s.amulette);
    EXPECT_EQ(-7, s.befriedet_am);
    EXPECT_EQ(-9, s.reserve_j);
    EXPECT_EQ(200, s.erledigte_quests);
    EXPECT_EQ(53, gzef_alle_spieler["Quest53"].laufende_quests);
    EXPECT_EQ(-1, gzef_alle_spieler["Quest54"].laufende_quests);
    EXPECT_EQ(-1, gzef_alle_spieler["QuestMinus"].laufende_quests);
    EXPECT_EQ(0, gzef_alle_spieler["Null"].level);
    EXPECT_EQ(999, gzef_alle_spieler["Null"].erfahrungs_punkte);
    EXPECT_TRUE(log_hat("player Edit: values out of range were corrected"));

    // the clamped profile plays on: level-up steps down from 999 without tripping the check
    gzef_aktueller_spieler = gzef_alle_spieler["Null"];
    // Each level-up here costs 300 points: 999 becomes 699, then 399, then 99, and the fourth call
    // finds too few.
    EXPECT_TRUE(level_aufstieg());
    EXPECT_TRUE(level_aufstieg());
    EXPECT_TRUE(level_aufstieg());
    EXPECT_FALSE(level_aufstieg());
    EXPECT_EQ(3, gzef_aktueller_spieler.level);
    EXPECT_EQ(99, gzef_aktueller_spieler.erfahrungs_punkte);
}

TEST_F(SpielerDatei, DeleteAndSecondPlayer)
{
    spieler_anlegen("Anna");
    spieler_anlegen("Ben");
    // spieler_loeschen removes the current profile, Ben, from file and memory and writes an empty
    // current name.
    spieler_loeschen();
    EXPECT_EQ("", gzef_aktueller_spieler.name);
    EXPECT_EQ("", aktueller_name());
    GfwIniFile ini;
    ini.load(datei());
    EXPECT_EQ(std::vector<std::string>({"Anna"}), ini.sections());

    gzef_aktueller_spieler = gzef_alle_spieler["Anna"];
    aktuellen_namen_speichern();
    // With the second-player choice on, the new profile becomes gzef_zweiter_spieler and is
    // stored, while the current player and the user ini keep Anna.
    gzef_zweiter_spieler_wahl = true;
    spieler_anlegen("Cem");
    EXPECT_EQ("Cem", gzef_zweiter_spieler.name);
    EXPECT_EQ("Anna", gzef_aktueller_spieler.name);
    EXPECT_EQ("Anna", aktueller_name());
    ini.load(datei());
    EXPECT_TRUE(ini.has_section("Cem"));
}

// ---- level-up and equipment ----

TEST(SpielerRegeln, LevelUpEdges)
{
    // This is not a fixture test, so it turns on throwing checks itself. It works on the global
    // current player, which it resets at the end.
    gfw_assert_throws(true);
    Spieler& s = gzef_aktueller_spieler;
    s = Spieler();
    // Levels 1 to 3 each need 300 points and the rest carries over: 650 at level 2 gives level 3
    // with 350, which allows one more rise.
    s.erfahrungs_punkte = 299;
    EXPECT_FALSE(level_aufstieg());
    EXPECT_EQ(1, s.level);
    s.erfahrungs_punkte = 300;
    EXPECT_TRUE(level_aufstieg());
    EXPECT_EQ(2, s.level);
    EXPECT_EQ(0, s.erfahrungs_punkte);
    s.erfahrungs_punkte = 650;
    EXPECT_TRUE(level_aufstieg());
    EXPECT_EQ(3, s.level);
    EXPECT_EQ(350, s.erfahrungs_punkte);
    EXPECT_TRUE(level_aufstieg());
    EXPECT_EQ(4, s.level);
    EXPECT_EQ(50, s.erfahrungs_punkte);
    // 1000 is above the 999 that loading clamps to, and level_aufstieg throws a logic_error on it.
    s.erfahrungs_punkte = 1000;
    EXPECT_THROW(level_aufstieg(), std::logic_error);
    s = Spieler();
}

TEST(SpielerRegeln, EquipmentKindsSumAndMaximum)
{
    gfw_assert_throws(true);
    Spieler s;
    s.ruestung = 1;
    s.helm = 2;
    s.schuhe = 3;
    s.schwert = 4;
    s.handschuhe = 5;
    s.beinschienen = 6;
    // The index order, read from the values, is 0 ruestung, 1 helm, 2 schuhe, 3 schwert, 4
    // handschuhe and 5 beinschienen; indices outside 0..5 throw.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(k + 1, s.ausruestung(k));
    // ausruestung_ref writes through to the field itself.
    s.ausruestung_ref(3) = 40;
    EXPECT_EQ(40, s.schwert);
    EXPECT_EQ(1 + 2 + 3 + 40 + 5 + 6, s.ausruestung_summe());
    EXPECT_THROW(s.ausruestung(6), std::logic_error);
    EXPECT_THROW(s.ausruestung_ref(-1), std::logic_error);

    Spieler m;
    EXPECT_EQ(0, m.ausruestung_max());
    m.helm = 45;
    m.ruestung = 28;
    m.beinschienen = 12;
    // A helm of 45 gives 29, not 45. With the helm at 3, the ruestung's 28 is the maximum, and the
    // greaves' 12 lies below both.
    EXPECT_EQ(29, m.ausruestung_max());
    m.helm = 3;
    EXPECT_EQ(28, m.ausruestung_max());
}

TEST_F(SpielerDatei, AllGoldAtTheFifthMainPieceWhateverTheGreaves)
{
    // Greaves of 0 and of 99 give the same results, so they take no part in alles_gold.
    for (int beinschienen : {0, 99}) {
        spieler_anlegen("Gold" + std::to_string(beinschienen));
        Spieler& s = gzef_aktueller_spieler;
        s.beinschienen = beinschienen;
        s.ruestung = s.helm = s.schwert = s.schuhe = 30;
        // All five main pieces must reach 30. Gloves one short at 29 leave the flag off, and a
        // helm lowered to 29 clears it again on the next store.
        s.handschuhe = 29;
        spieler_speichern();
        EXPECT_FALSE(s.alles_gold);
        s.handschuhe = 30;
        spieler_speichern();
        EXPECT_TRUE(s.alles_gold);
        GfwIniFile ini;
        ini.load(datei());
        EXPECT_EQ("1", ini.get_string(s.name, "t", ""));
        s.helm = 29;
        spieler_speichern();
        EXPECT_FALSE(s.alles_gold);
    }
}

// ---- hall of fame ----

TEST_F(SpielerDatei, RetiringAKnownNameKeepsTheOlderEntryButRemovesTheProfile)
{
    // The hall already holds Anna at level 9 with date 1000.
    schreiben(ruhmeshalle(), "[Anna]\nu1 = 9\nu2 = 1000\nu3 = 1\n[Ben]\nu1 = 4\nu2 = 2000\nu3 = 0\n");
    spieler_anlegen("Anna");
    spieler_anlegen("Cem");
    gzef_aktueller_spieler = gzef_alle_spieler["Anna"];
    gzef_aktueller_spieler.level = 12;
    unsterblich_machen();   // the hall of fame was never read in this run
    // Retiring clears the current player and the stored current name and removes the profile. The
    // older hall entry keeps level 9, while gzef_denkmal carries the retired level 12.
    EXPECT_EQ("", gzef_aktueller_spieler.name);
    EXPECT_EQ("", aktueller_name());
    EXPECT_EQ(0u, gzef_alle_spieler.count("Anna"));
    EXPECT_EQ(9, gzef_unsterbliche["Anna"].level);
    EXPECT_EQ(12, gzef_denkmal.level);

    gzef_aktueller_spieler = gzef_alle_spieler["Cem"];
    gzef_aktueller_spieler.level = 5;
    // 0x45 is stored as u3 = 69.
    gzef_aktueller_spieler.erledigte_quests = 0x45;
    unsterblich_machen();

    neustart();
    unsterbliche_laden();
    spieler_laden();
    EXPECT_TRUE(gzef_alle_spieler.empty());
    ASSERT_EQ(3u, gzef_unsterbliche.size());
    EXPECT_EQ(9, gzef_unsterbliche["Anna"].level);
    EXPECT_EQ(1000, gzef_unsterbliche["Anna"].datum);
    EXPECT_EQ(4, gzef_unsterbliche["Ben"].level);
    EXPECT_EQ(5, gzef_unsterbliche["Cem"].level);
    EXPECT_EQ(1700000000, gzef_unsterbliche["Cem"].datum);
    EXPECT_EQ(0x45, gzef_unsterbliche["Cem"].quests);
    // the new entry ends with the retirement's own record, the mark of the player file
    const std::string halle = lesen(ruhmeshalle());
    EXPECT_EQ("[Anna]\nu1 = 9\nu2 = 1000\nu3 = 1\n\n[Ben]\nu1 = 4\nu2 = 2000\nu3 = 0\n\n"
              "[Cem]\nu1 = 5\nu2 = 1700000000\nu3 = 69\nu4 = ",
              halle.substr(0, halle.size() - 17));
}

TEST_F(SpielerDatei, DatesAfter2038StayInTheHallOfFameAndTheProfile)
{
    const int64_t im_jahr_2100 = 4102444800LL;   // 1.1.2100
    // The value is above 2147483647, the top of a signed 32-bit int, so dates must be kept wider
    // than that in both files.
    gfw_time_set_s(im_jahr_2100);
    spieler_anlegen("Zukunft");
    spieler_anlegen("Spaeter");
    // befriedet_am goes five seconds past that, into the profile of Spaeter, which is current
    // after the second anlegen.
    gzef_aktueller_spieler.befriedet_am = im_jahr_2100 + 5;
    spieler_speichern();
    gzef_aktueller_spieler = gzef_alle_spieler["Zukunft"];
    unsterblich_machen();

    neustart();
    spieler_laden();
    unsterbliche_laden();
    ASSERT_EQ(1u, gzef_unsterbliche.count("Zukunft"));
    EXPECT_EQ(im_jahr_2100, gzef_unsterbliche["Zukunft"].datum);
    EXPECT_EQ(im_jahr_2100 + 5, gzef_alle_spieler["Spaeter"].befriedet_am);
    EXPECT_NE(std::string::npos, lesen(ruhmeshalle()).find("u2 = 4102444800\n"));

    // an entry that a 32-bit store wrapped below zero after 2038 is read as the date it was
    neustart();
    schreiben(ruhmeshalle(), "[Alt]\nu1 = 3\nu2 = -2147483000\nu3 = 0\n[Heute]\nu1 = 2\nu2 = 1700000000\n");
    unsterbliche_laden();
    ASSERT_EQ(2u, gzef_unsterbliche.size());
    // The stored -2147483000 plus 4294967296 gives 2147484296, the value read back. Heute, which
    // has no u3, is still read.
    EXPECT_EQ(2147484296LL, gzef_unsterbliche["Alt"].datum);
    EXPECT_EQ(1700000000LL, gzef_unsterbliche["Heute"].datum);
}

// ---- names ----

TEST(SpielerNamen, RefusedAndAcceptedNames)
{
    // The width is 10 per byte against a limit of 200, so 20 bytes pass and 21 are too long; a
    // null width function skips the check.
    auto breite = [](const std::string& s) { return static_cast<int>(s.size()) * 10; };
    EXPECT_EQ(ZEF_NAME_OK, zef_name_pruefen("Anna Maria", 200, breite));
    EXPECT_EQ(ZEF_NAME_OK, zef_name_pruefen("J\xc3\xbcrgen", 200, breite));
    EXPECT_EQ(ZEF_NAME_OK, zef_name_pruefen("Ren\xc3\xa9" "e", 200, breite));
    EXPECT_EQ(ZEF_NAME_OK, zef_name_pruefen("Zo\xc3\xab-#1", 200, breite));
    // '=' and ';' inside a name are allowed, and '#' is refused only at the start, as in "#1".
    EXPECT_EQ(ZEF_NAME_OK, zef_name_pruefen("a=b;c", 200, breite));
    EXPECT_EQ(ZEF_NAME_LEER, zef_name_pruefen("", 200, breite));
    // A bracket anywhere in the name is refused.
    EXPECT_EQ(ZEF_NAME_KLAMMER, zef_name_pruefen("[x]", 200, breite));
    EXPECT_EQ(ZEF_NAME_KLAMMER, zef_name_pruefen("An]na", 200, breite));
    EXPECT_EQ(ZEF_NAME_ZEILENUMBRUCH, zef_name_pruefen("An\nna", 200, breite));
    EXPECT_EQ(ZEF_NAME_ZEILENUMBRUCH, zef_name_pruefen("Anna\r", 200, breite));
    EXPECT_EQ(ZEF_NAME_ZEILENUMBRUCH, zef_name_pruefen("An\xe2\x80\xa8na", 200, breite));
    EXPECT_EQ(ZEF_NAME_STEUERZEICHEN, zef_name_pruefen("An\tna", 200, breite));
    EXPECT_EQ(ZEF_NAME_STEUERZEICHEN, zef_name_pruefen(std::string("An\0na", 5), 200, breite));
    EXPECT_EQ(ZEF_NAME_STEUERZEICHEN, zef_name_pruefen("An\x7fna", 200, breite));
    EXPECT_EQ(ZEF_NAME_STEUERZEICHEN, zef_name_pruefen("An\xc2\x9bna", 200, breite));
    EXPECT_EQ(ZEF_NAME_RAUTE, zef_name_pruefen("#1", 200, breite));
    // Leading and trailing blanks are refused, and a name of one blank counts as such too.
    EXPECT_EQ(ZEF_NAME_RAND_LEER, zef_name_pruefen(" Lea", 200, breite));
    EXPECT_EQ(ZEF_NAME_RAND_LEER, zef_name_pruefen("Lea ", 200, breite));
    EXPECT_EQ(ZEF_NAME_RAND_LEER, zef_name_pruefen("Lea\xc2\xa0", 200, breite));
    EXPECT_EQ(ZEF_NAME_RAND_LEER, zef_name_pruefen(" ", 200, breite));
    // Latin-1 bytes from a text field that did not convert, overlong and surrogate forms, cut sequences
    EXPECT_EQ(ZEF_NAME_KEIN_UTF8, zef_name_pruefen("J\xfcrgen", 200, breite));
    EXPECT_EQ(ZEF_NAME_KEIN_UTF8, zef_name_pruefen("\xc0\xaf", 200, breite));
    EXPECT_EQ(ZEF_NAME_KEIN_UTF8, zef_name_pruefen("\xed\xa0\x80", 200, breite));
    EXPECT_EQ(ZEF_NAME_KEIN_UTF8, zef_name_pruefen("Anna\xc3", 200, breite));
    EXPECT_EQ(ZEF_NAME_KEIN_UTF8, zef_name_pruefen("\xf4\x90\x80\x80", 200, breite));
    // past U+FFFF the keyboard types '^' instead: neither may stand in a name
    EXPECT_EQ(ZEF_NAME_OK, zef_name_pruefen("\xef\xbf\xbd", 200, breite));
    EXPECT_EQ(ZEF_NAME_ZEICHEN, zef_name_pruefen("\xf0\x90\x80\x80", 200, breite));
    EXPECT_EQ(ZEF_NAME_ZEICHEN, zef_name_pruefen("\xf0\x9f\x98\x80" "Emo", 200, breite));
    EXPECT_EQ(ZEF_NAME_ZEICHEN, zef_name_pruefen("^Emo", 200, breite));
    EXPECT_EQ(ZEF_NAME_OK, zef_name_pruefen("Zwanzig Zeichen Name", 200, breite));
    EXPECT_EQ(ZEF_NAME_ZU_LANG, zef_name_pruefen("Einundzwanzig Zeichen", 200, breite));
    EXPECT_EQ(ZEF_NAME_OK, zef_name_pruefen("Einundzwanzig Zeichen", 200, nullptr));
}

TEST_F(SpielerDatei, EveryAcceptedNameComesBackFromTheFile)
{
    // Passing 0 and nullptr skips the width check, so only "x]", refused for its bracket, is left
    // out, giving four profiles.
    const char* namen[] = {"Anna Maria", "a=b", ";x", "x]", "Ren\xc3\xa9" "e"};
    for (const char* n : namen) {
        if (zef_name_pruefen(n, 0, nullptr) != ZEF_NAME_OK) continue;
        spieler_anlegen(n);
    }
    size_t angelegt = gzef_alle_spieler.size();
    EXPECT_EQ(4u, angelegt);
    neustart();
    spieler_laden();
    EXPECT_EQ(angelegt, gzef_alle_spieler.size());
    // A name starting with ';' comes back from the file as a profile.
    EXPECT_EQ(1u, gzef_alle_spieler.count(";x"));
}

// ---- nothing is lost ----

TEST_F(SpielerDatei, KilledDuringStoresTheFileAlwaysHoldsEveryProfile)
{
    // The 120 profiles are stored once, so the file holds them all before the kills begin.
    const int profile = 120;
    for (int i = 0; i < profile; ++i) {
        Spieler s;
        s.name = "Kind" + std::to_string(i);
        gzef_alle_spieler[s.name] = s;
    }
    gzef_aktueller_spieler = gzef_alle_spieler["Kind7"];
    spieler_speichern();

    // The average of 20 stores sets the range of the random kill delay.
    auto t0 = std::chrono::steady_clock::now();
    for (int n = 0; n < 20; ++n) spieler_speichern();
    long us_pro_speichern =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0).count() / 20;

    std::mt19937 zufall(4711);
    int mitten_im_schreiben = 0;
    const int versuche = 200;
    for (int v = 0; v < versuche; ++v) {
        pid_t kind = fork();
        ASSERT_GE(kind, 0);
        // The child stores again and again with a changing gold value until it is killed. _exit
        // skips atexit handlers and stdio flushing, so the child adds no gtest output of its own.
        if (kind == 0) {
            for (int n = 0; n < 100000; ++n) {
                gzef_aktueller_spieler.gold = n;
                spieler_speichern();
            }
            _exit(0);
        }
        // Delays run from 0 up to three stores plus 1000 µs, so the range is never zero even when
        // a store takes under a microsecond.
        usleep(zufall() % (3 * us_pro_speichern + 1000));
        kill(kind, SIGKILL);
        int status = 0;
        waitpid(kind, &status, 0);

        GfwIniFile ini;
        // After every kill the file must load with all 120 sections, each still holding b1, the
        // last key a store writes.
        ASSERT_TRUE(ini.load(datei()));
        std::vector<std::string> abschnitte = ini.sections();
        ASSERT_EQ(static_cast<size_t>(profile), abschnitte.size()) << "kill " << v;
        for (const std::string& a : abschnitte) ASSERT_TRUE(ini.has_key(a, "b1")) << a << " kill " << v;
        // A temp file left behind means the kill hit a write. It is removed so that the next round
        // counts afresh.
        if (temp_dateien(ordner) > 0) {
            ++mitten_im_schreiben;
            gfw_remove_stale_temp_files(ordner);
        }
    }
    std::printf("[          ] %d kills, %d of them during a write; one store of %d profiles takes %ld us\n",
                versuche, mitten_im_schreiben, profile, us_pro_speichern);
    EXPECT_GT(mitten_im_schreiben, 0);   // the kills did hit writes
    neustart();
    spieler_laden();
    EXPECT_EQ(static_cast<size_t>(profile), gzef_alle_spieler.size());
}

TEST_F(SpielerDatei, KilledWhileRetiringThePlayerIsInExactlyOneFile)
{
    // Runs zef_kill_lauf with 60, 50 and 815. The result counts kills, kills during a write, names
    // found in both files, history appends and losses, and ok() gives the verdict together with
    // the first error.
    ZefKillErgebnis e = zef_kill_lauf(60, 50, 815);
    std::printf("[          ] %d kills, %d during a write, %d left a name in both files; one store takes %ld us\n", e.kills,
                e.mitten_im_schreiben, e.doppelt, e.us_pro_speichern);
    std::printf("[          ] %d appends to the history, %d lost, %d lines cut short, %d kills in a fold\n", e.anhaengen,
                e.aufgaben_verloren, e.zerrissen, e.im_verdichten);
    EXPECT_TRUE(e.ok()) << e.erster_fehler;
    EXPECT_GT(e.anhaengen, 0);
    EXPECT_GT(e.mitten_im_schreiben, 0);   // the kills did hit writes
}

TEST_F(SpielerDatei, ARetiredProfileLeftInThePlayerFileIsDroppedOnlyByTheRetirementsOwnRecord)
{
    // the retirement's store of the player file fails, as after a kill between the two
    // stores; the fixed clock dates it years before the file, which no date rule survives
    std::string profile = "[Ida]\nb = 7\nd = 0\n[Jan]\nb = 3\nd = 0\n";
    // Twenty more profiles, named "Kind 0" to "Kind 19", enlarge the player file.
    for (int i = 0; i < 20; ++i) profile += "[Kind " + std::to_string(i) + "]\nb = 1\nd = 0\n";
    schreiben(datei(), profile);
    spieler_laden();
    gzef_aktueller_spieler = gzef_alle_spieler["Ida"];
    {
        ZefVollePlatte voll(300);   // the hall of fame fits, the player file does not
        unsterblich_machen();
    }
    // The player file is unchanged, so Ida is still in it after the retirement.
    EXPECT_EQ(profile, lesen(datei()));
    // a hand-made entry of the same name and level, dated in the future, has no record
    schreiben(ruhmeshalle(), lesen(ruhmeshalle()) + "[Jan]\nu1 = 3\nu2 = 99999999999\nu3 = 0\n");
    neustart();
    spieler_laden();
    // On reload, Ida is dropped because of her own hall record and is logged as retired. Jan,
    // whose hall entry was written by hand, stays.
    EXPECT_EQ(0u, gzef_alle_spieler.count("Ida"));
    EXPECT_EQ(1u, gzef_alle_spieler.count("Jan"));
    EXPECT_TRUE(log_hat("player Ida retired"));

    // the store that leaves her out keeps the file it replaces
    gzef_aktueller_spieler = gzef_alle_spieler["Jan"];
    // Storing without Ida drops a profile that was in the file, so the old text is kept as .bak.
    spieler_speichern();
    EXPECT_EQ(profile, lesen(datei() + ".bak"));
    neustart();
    spieler_laden();
    // Jan plus the twenty Kind profiles make 21.
    EXPECT_EQ(21u, gzef_alle_spieler.size());
}

TEST_F(SpielerDatei, AStoreKeepsKeysItDoesNotKnowInTheirPlaces)
{
    std::string kopf;
    // Ten thousand keys before the first section must survive a store in place.
    for (int i = 0; i < 10000; ++i) kopf += "k" + std::to_string(i) + " = " + std::to_string(i) + "\n";
    schreiben(datei(), kopf + "[Anna]\nneu = 1\nb = 2\nzz = x y\nd = 10\n[Ben]\nb = 1\nd = 0\n");
    spieler_laden();
    gzef_aktueller_spieler = gzef_alle_spieler["Ben"];
    spieler_speichern();
    const std::string text = lesen(datei());
    // Known keys missing from Anna, such as c and e, are filled in at their places, and the
    // unknown keys neu and zz stay where they stood. A blank line follows the head, and d is
    // rewritten with six decimals.
    EXPECT_EQ(0u, text.find(kopf + "\n[Anna]\nneu = 1\nb = 2\nzz = x y\nc = 0\nd = 10.000000\ne = 0\n"));
    EXPECT_FALSE(gfw_exists(datei() + ".bak"));   // nothing was dropped

    // what a store cannot keep, a comment, goes into the copy
    neustart();
    // A store cannot keep a comment line, so the whole old text goes to .bak.
    schreiben(datei(), "# Anna's\n" + text);
    spieler_laden();
    gzef_aktueller_spieler = gzef_alle_spieler["Ben"];
    spieler_speichern();
    EXPECT_EQ("# Anna's\n" + text, lesen(datei() + ".bak"));
}

TEST_F(SpielerDatei, ARetirementWhoseHallOfFameCannotBeStoredKeepsTheProfile)
{
    spieler_anlegen("Anna");
    mkdir(ruhmeshalle().c_str(), 0755);   // a folder where the hall of fame should be written
    // The hall cannot be written, so the retirement leaves the profile, the current player and the
    // hall untouched.
    unsterblich_machen();
    EXPECT_EQ("Anna", gzef_aktueller_spieler.name);
    EXPECT_EQ(1u, gzef_alle_spieler.count("Anna"));
    EXPECT_EQ(0u, gzef_unsterbliche.count("Anna"));
    neustart();
    spieler_laden();
    EXPECT_EQ(1u, gzef_alle_spieler.count("Anna"));
}

TEST_F(SpielerDatei, AFailedWriteKeepsTheOldFileAndTheProfilesInMemory)
{
    spieler_anlegen("Anna");
    spieler_anlegen("Ben");
    std::string vorher = lesen(datei());
    // The file before this store is checked to stay under 4096 bytes; the hundred extra profiles
    // make the next store larger.
    ASSERT_LT(vorher.size(), 4096u);
    for (int i = 0; i < 100; ++i) {
        Spieler s;
        s.name = "Neu" + std::to_string(i);
        gzef_alle_spieler[s.name] = s;
    }
    gzef_aktueller_spieler.gold = 77;

    // a file size limit makes the write itself fail, as a full disk would
    {
        ZefVollePlatte voll;
        spieler_speichern();
    }

    // The failed store leaves the old file byte for byte, with no temp file and a log line, and
    // zef_spieler_datei_aktuell turns false.
    EXPECT_EQ(vorher, lesen(datei()));
    EXPECT_EQ(0, temp_dateien(ordner));
    EXPECT_TRUE(log_hat("was not stored"));
    EXPECT_FALSE(zef_spieler_datei_aktuell());

    // the inventory reloads the current player: it must not fall back to the older file
    aktuellen_spieler_laden();
    EXPECT_EQ("Ben", gzef_aktueller_spieler.name);
    EXPECT_EQ(77, gzef_aktueller_spieler.gold);

    // The next store, without the limit, writes everything: 2 + 100 = 102 profiles, with Ben's
    // gold.
    spieler_speichern();
    EXPECT_TRUE(zef_spieler_datei_aktuell());
    neustart();
    spieler_laden();
    EXPECT_EQ(102u, gzef_alle_spieler.size());
    EXPECT_EQ(77, gzef_alle_spieler["Ben"].gold);
}

TEST_F(SpielerDatei, AnUnreadableFileIsNeverReplaced)
{
    // a folder where the file should be cannot be read, even by root
    mkdir(datei().c_str(), 0755);
    schreiben(datei() + "/inhalt", "x");
    // Reading fails, the profile map stays empty and the log says so.
    spieler_laden();
    EXPECT_TRUE(gzef_alle_spieler.empty());
    EXPECT_TRUE(log_hat("cannot read"));
    // anlegen still works in memory, but the store refuses to replace what it could not read, so
    // the folder and its content survive.
    spieler_anlegen("Anna");
    EXPECT_EQ("Anna", gzef_aktueller_spieler.name);
    EXPECT_EQ(1u, gzef_alle_spieler.count("Anna"));
    EXPECT_TRUE(log_hat("is not replaced"));
    EXPECT_TRUE(gfw_is_dir(datei()));
    EXPECT_EQ("x", lesen(datei() + "/inhalt"));
    EXPECT_FALSE(zef_spieler_datei_aktuell());
}

TEST_F(SpielerDatei, AFileThatReadsAsLessThanItHoldsIsCopiedBeforeTheFirstStore)
{
    // Only Anna and Ben read as profiles. A header missing its closing bracket, a section without
    // b and a line without '=' yield none, so the file reads as less than it holds.
    const std::string kaputt =
        "[Anna]\nb = 2\nd = 10\n[abgeschnitten\nb = 3\nd = 5\n[OhneLevel]\nd = 5\n"
        "Zeile ohne Gleichheitszeichen\n[Ben]\nb = 1\nd = 0\n";
    schreiben(datei(), kaputt);
    spieler_laden();
    EXPECT_EQ(2u, gzef_alle_spieler.size());
    EXPECT_FALSE(gfw_exists(datei() + ".bak"));   // reading alone changes nothing

    // The first store after such a read copies the old text to .bak before replacing it.
    spieler_anlegen("Cem");
    EXPECT_EQ(kaputt, lesen(datei() + ".bak"));
    EXPECT_TRUE(log_hat("kept a copy"));
    GfwIniFile ini;
    ini.load(datei());
    EXPECT_EQ(std::vector<std::string>({"Anna", "Ben", "Cem"}), ini.sections());
    // A second store in the same run makes no .bak2.
    spieler_speichern();
    EXPECT_FALSE(gfw_exists(datei() + ".bak2"));

    // next run: the file is sound now, so no copy
    neustart();
    spieler_laden();
    spieler_anlegen("Dora");
    EXPECT_FALSE(gfw_exists(datei() + ".bak2"));

    // damaged again in a later run: the first copy is not overwritten
    neustart();
    // When the file is damaged again, the first .bak stays and the new damaged text goes to .bak2.
    schreiben(datei(), kaputt + "[Eva]\nb = 1\n");
    spieler_laden();
    spieler_anlegen("Finn");
    EXPECT_EQ(kaputt, lesen(datei() + ".bak"));
    EXPECT_EQ(kaputt + "[Eva]\nb = 1\n", lesen(datei() + ".bak2"));
}

TEST_F(SpielerDatei, AByteOrderMarkNeedsNoCopyButARepeatedProfileDoes)
{
    // The leading byte order mark is read past without loss, so no copy is made.
    schreiben(datei(), "\xef\xbb\xbf[Anna]\nb = 2\nd = 10\n[Ben]\nb = 1\nd = 0\n");
    spieler_laden();
    EXPECT_EQ(2u, gzef_alle_spieler.size());
    spieler_anlegen("Cem");
    EXPECT_FALSE(gfw_exists(datei() + ".bak"));

    // the first of two sections of one name is the profile; the file is kept before it is replaced
    neustart();
    const std::string doppelt = "[Anna]\nb = 2\nd = 10\n[Ben]\nb = 1\nd = 0\n[Anna]\nb = 9\nd = 0\n";
    schreiben(datei(), doppelt);
    // Of the two [Anna] sections the first wins with level 2. The repeat is logged, and the file
    // is copied before the next store.
    spieler_laden();
    EXPECT_EQ(2, gzef_alle_spieler["Anna"].level);
    EXPECT_TRUE(log_hat("[Anna]"));
    spieler_anlegen("Cem");
    EXPECT_EQ(doppelt, lesen(datei() + ".bak"));
}

TEST_F(SpielerDatei, AStoreBeforeAnyLoadKeepsTheProfilesOfTheFile)
{
    // anlegen before any spieler_laden still keeps Alt from the file.
    schreiben(datei(), "[Alt]\nb = 5\nd = 0\n");
    spieler_anlegen("Neu");
    neustart();
    spieler_laden();
    EXPECT_EQ(2u, gzef_alle_spieler.size());
    EXPECT_EQ(5, gzef_alle_spieler["Alt"].level);

    // deleting before any load removes only the chosen profile
    neustart();
    // Deleting with no load first removes only Neu from the file.
    gzef_aktueller_spieler.name = "Neu";
    spieler_loeschen();
    neustart();
    spieler_laden();
    EXPECT_EQ(1u, gzef_alle_spieler.size());
    EXPECT_EQ(1u, gzef_alle_spieler.count("Alt"));
}

TEST_F(SpielerDatei, NothingIsStoredWhileNobodyIsChosen)
{
    spieler_anlegen("Anna");
    std::string vorher = lesen(datei());
    // An empty name means nobody is chosen, so both the store and the retirement do nothing and no
    // hall file appears.
    gzef_aktueller_spieler = Spieler();
    spieler_speichern();
    unsterblich_machen();
    EXPECT_EQ(vorher, lesen(datei()));
    EXPECT_EQ(1u, gzef_alle_spieler.size());
    EXPECT_FALSE(gfw_exists(ruhmeshalle()));
}

TEST_F(SpielerDatei, ASecondCopyOfTheGameIsRefused)
{
    int rohr[2];
    // The child waits on the pipe until the parent holds the instance, then answers with its exit
    // code: 0 if it got the instance, 1 if refused, 2 if the pipe read failed.
    ASSERT_EQ(0, pipe(rohr));
    pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        char c;
        if (read(rohr[0], &c, 1) != 1) _exit(2);
        _exit(zef_einzige_instanz() ? 0 : 1);
    }
    EXPECT_TRUE(zef_einzige_instanz());
    EXPECT_TRUE(zef_einzige_instanz());   // asking again does not lock itself out
    ASSERT_EQ(1, write(rohr[1], "x", 1));
    int status = 0;
    waitpid(kind, &status, 0);
    close(rohr[0]);
    close(rohr[1]);
    ASSERT_TRUE(WIFEXITED(status));
    // Exit code 1 means the second process was refused.
    EXPECT_EQ(1, WEXITSTATUS(status));
}

}
