// The practice history: one safe file per name, what it reads back from damaged,
// foreign, future and huge files, folding old records without losing a count, and the
// game's side: who it records for, how long a game ran, deleting and retiring.
#include "gfw_platform.h"
#include "gfw_settings.h"
#include "zef_bericht_daten.h"
#include "zef_bericht_muster.h"
#include "zef_historie_daten.h"
#include "zef_test_basis.h"

#include <filesystem>
#include <set>

namespace {

// A fixed now, passed to reading and folding, so the results never depend on the clock.
const int64_t T = 1765040400;

// Builds a task record for the game "wall"; the given answer is "56" when right and "54" when not,
// taking 3000 ms unless told otherwise.
ZefEintrag aufgabe(int64_t zeit, ZefFertigkeit f, const std::string& a, bool richtig, long ms = 3000)
{
    ZefEintrag e;
    e.zeit = zeit;
    e.spiel = "wall";
    e.aufgabe = {f, a, richtig ? "56" : "54", richtig, ms};
    return e;
}

std::string lesen(const std::string& pfad)
{
    std::string text;
    gfw_read_file(pfad, text);
    return text;
}

// The names include pairs that differ only in case, names shaped like the escaped form of others,
// path parts, script letters, and long names that differ only past the kept length.
TEST(HistorieDatei, EveryNameHasAFileOfItsOwnThatAnyFolderTakes)
{
    std::string lang;
    // lang.substr(2) drops one two-byte ü, so it differs from lang by a single letter.
    for (int i = 0; i < 40; ++i) lang += "ü";   // 240 letters written out, past the 180 kept
    const std::vector<std::string> namen = {
        "Anna",  "anna", "Anna Lena", "Anna_Lena", "Anna_20Lena", "Jürgen",   "J_c3_bcrgen",  "../..",       ".", "a/b",
        "Zoé-1", "漢字", "a~b",       lang,        lang + "y",    "y" + lang, lang.substr(2), lang.substr(4)};
    std::set<std::string> dateien;
    for (const std::string& n : namen) {
        const std::string d = zef_historie_dateiname(n);
        // A false second from insert means two names got the same file.
        EXPECT_TRUE(dateien.insert(d).second) << n << " shares " << d;
        EXPECT_LE(d.size(), 200u) << n;
        // Everything before the four-character ending may use only letters, digits, underscore,
        // hyphen and tilde.
        EXPECT_EQ(std::string::npos,
                  d.substr(0, d.size() - 4)
                      .find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-~"))
            << d;
    }
}

TEST(HistorieLesen, ReadsBackWhatItWroteAndCountsEveryLineItCannotUse)
{
    ZefHistorie h;
    h.name = "Léa\tMüller";
    h.eintraege.push_back(aufgabe(T - 100, ZefFertigkeit::Multiplikation, "7×8", false));
    // A backslash and a newline in an answer must survive the round trip.
    h.eintraege.back().aufgabe.antwort = "5\\4\n";
    ZefEintrag ende;
    ende.art = ZefEintrag::Art::Spielende;
    ende.zeit = T - 50;
    ende.spiel = "burg";
    ende.gewonnen = true;
    ende.punkte = -3;
    ende.sekunden = 95;
    h.eintraege.push_back(ende);
    ZefEintrag welt;
    welt.art = ZefEintrag::Art::WeltFrei;
    welt.zeit = T;
    welt.welten = 4;
    h.eintraege.push_back(welt);
    ZefTag tag;
    // A day record 400 days before the day of T.
    tag.tag = zef_tag(T) - 400;
    tag.fertigkeit = ZefFertigkeit::Zeitrechnen;
    tag.anzahl = 9;
    tag.richtig = 9;
    tag.summe = 27000;
    h.tage.push_back(tag);
    const std::string text = h.alsText();
    // The text written and read back again gives the same text.
    EXPECT_EQ(text, ZefHistorie::lesen(text, h.name, T).alsText());

    // each line after the good ones: how it is counted
    const std::string morgen = std::to_string(T + 86400), zu_spaet = std::to_string(T + 86401);
    // Each case is a line appended after the good text, with the broken and future counts it
    // should add. A line without the closing semicolon is broken; so are a negative time, one over
    // 86400000 ms, an unknown skill, a mark other than r, a game over 86400 seconds, a day that
    // does not exist, more right than asked and an unknown kind. A task dated exactly 86400 s
    // ahead is accepted, one second later counts as future, as does a far-future day.
    struct Fall {
        std::string zeile;
        int kaputt, zukunft;
    } faelle[] = {
        {"A\t100\tburg\taddition\t1+1\t2\tr\t500", 1, 0},   // cut short by a kill: no end mark
        {"A\t100\tburg\taddition\t1+1\t2\tr\t500\t;", 0, 0},
        {"A\t100\tburg\taddition\t1+1\t2\tr\t-5\t;", 1, 0},
        {"A\t100\tburg\taddition\t1+1\t2\tr\t86400001\t;", 1, 0},
        {"A\t100\tburg\tzauberei\t1+1\t2\tr\t5\t;", 1, 0},
        {"A\t100\tburg\taddition\t1+1\t2\tja\t5\t;", 1, 0},
        {"A\t" + morgen + "\tburg\taddition\t1+1\t2\tr\t5\t;", 0, 0},
        {"A\t" + zu_spaet + "\tburg\taddition\t1+1\t2\tr\t5\t;", 0, 1},
        {"S\t100\tburg\tg\t10\t86401\t;", 1, 0},
        {"TA\t2025-02-28\taddition\t3\t3\t900\t;", 0, 0},
        {"TA\t2025-02-29\taddition\t3\t1\t900\t;", 1, 0},
        {"TA\t2025-02-28\taddition\t3\t4\t900\t;", 1, 0},
        {"TA\t2099-01-01\taddition\t3\t1\t900\t;", 0, 1},
        {"TW\t2025-02-28\t0\t;", 1, 0},
        {"X\t100\t;", 1, 0},
        {"\xff\xfe\x01", 1, 0},
    };
    for (const Fall& f : faelle) {
        ZefHistorie r = ZefHistorie::lesen(text + f.zeile + "\n", h.name, T);
        EXPECT_EQ(f.kaputt, r.bilanz.kaputt) << f.zeile;
        EXPECT_EQ(f.zukunft, r.bilanz.zukunft) << f.zeile;
        // Three entries stay; a fourth appears only when an accepted task line was added.
        EXPECT_EQ(3u + (f.kaputt + f.zukunft == 0 && f.zeile[0] == 'A'), r.eintraege.size()) << f.zeile;
    }
    // the file of another name: nothing of it counts for this child, all of it is counted
    ZefHistorie fremd = ZefHistorie::lesen(text, "Tilda", T);
    EXPECT_TRUE(fremd.eintraege.empty() && fremd.tage.empty());
    EXPECT_EQ(4, fremd.bilanz.fremd);
}

TEST(HistorieLesen, FoldingKeepsTheNewestRecordsAndEveryCount)
{
    ZefHistorie h = zef_muster_historie("Tilda", T, 3000);
    const ZefBericht vorher = ZefBericht::bauen(h, T);
    // Bounds: all entries, one fewer, 500 and none.
    for (size_t grenze : {h.eintraege.size(), h.eintraege.size() - 1, size_t{500}, size_t{0}}) {
        ZefHistorie v = h;
        v.verdichten(grenze);
        // Folding keeps min(bound, size) entries, the newest last.
        EXPECT_EQ(std::min(grenze, h.eintraege.size()), v.eintraege.size());
        EXPECT_EQ(h.eintraege.back().zeit, v.eintraege.empty() ? h.eintraege.back().zeit : v.eintraege.back().zeit);
        // and again through the file
        const ZefBericht nachher = ZefBericht::bauen(ZefHistorie::lesen(v.alsText(), "Tilda", T), T);
        // The report agrees before and after, so folded entries live on in day records without
        // losing a count.
        for (int i = 0; i < ZEF_FERTIGKEITEN; ++i) {
            EXPECT_EQ(vorher.fertigkeiten[i].gesamt, nachher.fertigkeiten[i].gesamt) << grenze;
            EXPECT_EQ(vorher.fertigkeiten[i].richtig, nachher.fertigkeiten[i].richtig) << grenze;
            EXPECT_EQ(vorher.fertigkeiten[i].trend, nachher.fertigkeiten[i].trend) << grenze;
        }
        EXPECT_EQ(vorher.minuten, nachher.minuten) << grenze;
        EXPECT_EQ(vorher.welten_tage, nachher.welten_tage) << grenze;
        ASSERT_EQ(vorher.spiele.size(), nachher.spiele.size());
        for (size_t i = 0; i < vorher.spiele.size(); ++i) {
            EXPECT_EQ(vorher.spiele[i].gespielt, nachher.spiele[i].gespielt);
            EXPECT_EQ(vorher.spiele[i].gewonnen, nachher.spiele[i].gewonnen);
        }
    }
}

class HistorieOrdner : public ::testing::Test {
protected:
    // Each test gets a temporary folder, removed afterwards.
    void SetUp() override { ordner = zef_temp_dir("historie"); }
    void TearDown() override { std::filesystem::remove_all(ordner); }
    std::string ordner;
};

TEST_F(HistorieOrdner, AnAppendAfterACutShortLineStartsALineOfItsOwn)
{
    ZefHistorienDatei d(ordner, "Tilda");
    // A header followed by a task line cut off mid-record with no newline.
    ASSERT_TRUE(gfw_write_file_atomic(d.pfad(), zef_historie_kopf("Tilda") + "A\t100\tburg\taddition\t1+"));
    // The append must start a line of its own, so the cut line stays one broken line and the new
    // one reads.
    ASSERT_TRUE(d.anhaengen(aufgabe(T, ZefFertigkeit::Addition, "3+4", true)));
    ZefHistorie h = d.laden(T);
    EXPECT_EQ(1, h.bilanz.kaputt);
    ASSERT_EQ(1u, h.eintraege.size());
    EXPECT_EQ("3+4", h.eintraege[0].aufgabe.aufgabe);
}

TEST_F(HistorieOrdner, AFileOfAnotherNameIsMovedAsideBeforeTheFirstAppend)
{
    ZefHistorienDatei d(ordner, "Tilda");
    const std::string fremd =
        zef_historie_kopf("Tilde") + zef_eintrag_zeile(aufgabe(T, ZefFertigkeit::Addition, "1+1", true));
    ASSERT_TRUE(gfw_write_file_atomic(d.pfad(), fremd));
    // The header names another child, so its one entry counts as foreign.
    EXPECT_EQ(1, d.laden(T).bilanz.fremd);
    ASSERT_TRUE(d.anhaengen(aufgabe(T, ZefFertigkeit::Addition, "3+4", true)));
    // Before the first append the file is moved unchanged to its path plus ".fremd".
    EXPECT_EQ(fremd, lesen(d.pfad() + ".fremd"));
    ZefHistorie h = d.laden(T);
    // The new file holds only this child's entry and nothing to count.
    EXPECT_EQ(0, h.bilanz.summe());
    EXPECT_EQ(1u, h.eintraege.size());
}

TEST_F(HistorieOrdner, AHugeFileIsReadFromItsEndAndCountsTheRest)
{
    ZefHistorienDatei d(ordner, "Tilda");
    std::string text = zef_historie_kopf("Tilda");
    for (int i = 0; i < 1000; ++i)
        text += zef_eintrag_zeile(aufgabe(T - 1000 + i, ZefFertigkeit::Addition, std::to_string(i), true));
    ASSERT_TRUE(gfw_write_file_atomic(d.pfad(), text));
    // Read limits in bytes: the whole file, one byte short, and 10000.
    for (size_t max : {text.size(), text.size() - 1, size_t{10000}}) {
        ZefHistorie h = d.laden(T, max);
        // Each of the 1000 lines is either loaded or counted as too old.
        EXPECT_EQ(1000u, h.eintraege.size() + static_cast<size_t>(h.bilanz.zu_alt)) << max;
        EXPECT_EQ(0, h.bilanz.fremd + h.bilanz.kaputt) << max;
        // Reading from the end keeps the newest task.
        EXPECT_EQ("999", h.eintraege.back().aufgabe.aufgabe) << max;
    }
    // With the whole file in reach nothing is dropped.
    EXPECT_EQ(0, d.laden(T, text.size()).bilanz.zu_alt);
}

TEST_F(HistorieOrdner, TheFileIsFoldedOnceItHoldsATenthMoreThanTheBound)
{
    // With bound 10 a tenth more is 11 entries; i % 2 alternates right and wrong answers.
    ZefHistorienDatei d(ordner, "Tilda", 10);
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(d.anhaengen(aufgabe(T - 100 + i, ZefFertigkeit::Addition, std::to_string(i), i % 2)));
        ASSERT_TRUE(d.verdichtenWennNoetig(T));
        ZefHistorie h = d.laden(T);
        // 11 lines stay as they are; the 12th folds the two oldest
        EXPECT_EQ(i < 11 ? i + 1u : 10u, h.eintraege.size()) << i;
        EXPECT_EQ(i < 11 ? 0u : 1u, h.tage.size()) << i;
    }
}

TEST_F(HistorieOrdner, DeletingRemovesTheFileAndItsCopiesAndNothingElse)
{
    // The copies are the name with ".txt" and anything starting with that plus a dot; a longer
    // name, a shorter one and an escaped name with a space are other people's files.
    for (const char* n : {"Anna.txt", "Anna.txt.bak", "Anna.txt.fremd2", "Anna2.txt", "Ann.txt", "Anna_20Lena.txt"})
        ASSERT_TRUE(gfw_write_file_atomic(ordner + n, "x"));
    EXPECT_TRUE(ZefHistorienDatei(ordner, "Anna").loeschen());
    std::set<std::string> rest;
    for (const auto& e : std::filesystem::directory_iterator(ordner)) rest.insert(e.path().filename().string());
    EXPECT_EQ((std::set<std::string>{"Anna2.txt", "Ann.txt", "Anna_20Lena.txt"}), rest);
}

// The game's side: the current player's file, filled by the answer event.
class HistorieSpiel : public ZefScreenTest {
protected:
    void SetUp() override
    {
        ZefScreenTest::SetUp();
        zef_historie_vergessen();
    }
    ZefHistorie geladen(const std::string& name) { return zef_historie_laden(name); }
};

TEST_F(HistorieSpiel, RecordsForTheCurrentPlayerAndTimesAGameFromItsFirstTask)
{
    zef_historie_aufgabe("burg", {ZefFertigkeit::Addition, "3+4", "7", true, 2000});
    // With no current player nothing is written, not even the folder.
    EXPECT_FALSE(gfw_exists(zef_historie_ordner()));   // nobody chosen: nothing written
    spieler_anlegen("Tilda");
    gfw_clock_set_ms(100000);
    // The clock is set by hand, so the game's time is exact.
    zef_historie_aufgabe("burg", {ZefFertigkeit::Addition, "3+4", "7", true, 2000});
    gfw_clock_set_ms(160999);
    zef_historie_aufgabe("burg", {ZefFertigkeit::Subtraktion, "9-4", "4", false, 5000});
    zef_historie_spielende("burg", true, 30);
    zef_historie_spielende("wall", false, 0);   // a game without a task: its time is not known
    zef_historie_welt_frei(3);
    ZefHistorie h = geladen("Tilda");
    // Five entries: the first task had no player, leaving two tasks, two game ends and one world.
    ASSERT_EQ(5u, h.eintraege.size());
    // 62 fits a game timed from 98000 ms, the first answer at 100000 less its 2000 ms, to 160999
    // ms, with the seconds cut down.
    EXPECT_EQ(62, h.eintraege[2].sekunden);
    EXPECT_TRUE(h.eintraege[2].gewonnen);
    EXPECT_EQ(0, h.eintraege[3].sekunden);
    EXPECT_EQ(3, h.eintraege[4].welten);
    // Entry times are in seconds of gfw_time_s.
    EXPECT_EQ(gfw_time_s(), h.eintraege[0].zeit);
}

TEST_F(HistorieSpiel, DeletingAPlayerDeletesItsHistoryRetiringKeepsItANewNamesakeStartsAfresh)
{
    for (const char* n : {"Ida", "Kai"}) {
        spieler_anlegen(n);
        zef_historie_aufgabe("wall", {ZefFertigkeit::Multiplikation, "7×8", "56", true, 900});
    }
    const std::string ida = ZefHistorienDatei(zef_historie_ordner(), "Ida").pfad();
    const std::string kai = ZefHistorienDatei(zef_historie_ordner(), "Kai").pfad();
    unsterblich_machen();   // Kai retires
    EXPECT_TRUE(gfw_exists(kai));
    gzef_aktueller_spieler = gzef_alle_spieler["Ida"];
    spieler_loeschen();
    // Deleting the current player removes its history file.
    EXPECT_FALSE(gfw_exists(ida));
    // a history left by an earlier Kai (a hall of fame lost by hand) is not the new Kai's
    gzef_unsterbliche.clear();
    spieler_anlegen("Kai");
    // Once the retired list is cleared, a new Kai moves the old file to its path plus ".alt" and
    // starts with no entries.
    EXPECT_FALSE(gfw_exists(kai));
    EXPECT_TRUE(gfw_exists(kai + ".alt"));
    EXPECT_EQ(0u, geladen("Kai").eintraege.size());
}

}   // namespace
