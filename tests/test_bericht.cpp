// The parents' report: its figures on a hand-built history, each at its boundaries;
// the way in by keys past the grown-ups' sum; the pages; the export and where it goes.
#include "gfw_gameloop.h"
#include "gfw_platform.h"
#include "gfw_random.h"
#include "gfw_settings.h"
#include "zef_bericht_daten.h"
#include "zef_bericht_export.h"
#include "zef_bericht_menue.h"
#include "zef_screens.h"
#include "zef_test_basis.h"

#include <guichan/key.hpp>

#include <cstdlib>
#include <filesystem>

namespace {

// Fixed present for every report in this file; entries are placed whole days (TAG seconds) before
// it.
const int64_t T = 1765040400;
const int64_t TAG = 86400;

struct Historie {
    ZefHistorie h;
    // Each task lies tage_her days back plus one second per entry already recorded, so tasks on
    // the same day keep distinct times in insertion order.
    Historie& aufgabe(int tage_her, ZefFertigkeit f, const std::string& a, bool richtig, long ms = 3000)
    {
        ZefEintrag e;
        e.zeit = T - tage_her * TAG + static_cast<int64_t>(h.eintraege.size());
        e.spiel = "wall";
        e.aufgabe = {f, a, "?", richtig, ms};
        h.eintraege.push_back(e);
        return *this;
    }
    Historie& spiel(int tage_her, const char* key, bool gewonnen, int sekunden)
    {
        ZefEintrag e;
        e.art = ZefEintrag::Art::Spielende;
        // Game ends get no such offset, only the whole days.
        e.zeit = T - tage_her * TAG;
        e.spiel = key;
        e.gewonnen = gewonnen;
        e.sekunden = sekunden;
        h.eintraege.push_back(e);
        return *this;
    }
    // Builds the report with T as the present moment.
    ZefBericht bericht() const { return ZefBericht::bauen(h, T); }
};

using F = ZefFertigkeit;

TEST(BerichtDaten, PerSkillTheWeekTheShareTheMedianAndEightWeeksOfTrend)
{
    Historie x;
    // Multiplication: five tries, three right (60 %); the sorted times 500, 1000, 2000, 3000, 4000
    // give the median 2000.
    x.aufgabe(0, F::Multiplikation, "2×3", true, 1000).aufgabe(6, F::Multiplikation, "2×4", false, 3000);
    x.aufgabe(7, F::Multiplikation, "2×5", true, 2000).aufgabe(55, F::Multiplikation, "2×6", true, 4000);
    x.aufgabe(56, F::Multiplikation, "2×7", false, 500);
    x.aufgabe(1, F::Division, "8:2", true, 4000).aufgabe(2, F::Division, "8:4", true, 1000);
    // A day already folded into a daily sum: ten additions, five right, 30 days back, which lands
    // in trend week 3 (30 / 7 = 4 weeks back, 7 − 4).
    ZefTag alt;
    alt.tag = zef_tag(T) - 30;
    alt.fertigkeit = F::Addition;
    alt.anzahl = 10;
    alt.richtig = 5;
    x.h.tage.push_back(alt);
    const ZefBericht b = x.bericht();

    const ZefFertigkeitZeile& mal = b.fertigkeiten[static_cast<int>(F::Multiplikation)];
    EXPECT_EQ(2, mal.woche);   // today and six days ago, not seven
    EXPECT_EQ(5, mal.gesamt);
    EXPECT_EQ(60, mal.prozent());
    EXPECT_EQ(2000, mal.median_ms);
    // oldest week first: 55 days ago is week 7, 56 is past the chart
    EXPECT_EQ((std::array<int, 8>{100, -1, -1, -1, -1, -1, 100, 50}), mal.trend);
    EXPECT_EQ(1000, b.fertigkeiten[static_cast<int>(F::Division)].median_ms);   // the lower of two middles
    const ZefFertigkeitZeile& plus = b.fertigkeiten[static_cast<int>(F::Addition)];
    EXPECT_EQ(10, plus.gesamt);
    EXPECT_EQ(-1, plus.median_ms);   // folded days keep no times
    EXPECT_EQ(50, plus.trend[3]);
    EXPECT_EQ(-1, b.fertigkeiten[static_cast<int>(F::Brueche)].prozent());
    // 17 = five multiplications, two divisions and the ten folded additions.
    EXPECT_EQ(17, b.aufgaben());
}

TEST(BerichtDaten, TheTenFactsMissedMostLatelyWithTheirLastFiveTries)
{
    Historie x;
    // 7×8: two misses in three tries; 9×9 below misses three of six and so ranks first.
    x.aufgabe(3, F::Multiplikation, "7×8", true).aufgabe(2, F::Multiplikation, "7×8", false);
    x.aufgabe(1, F::Multiplikation, "7×8", false);
    x.aufgabe(28, F::Multiplikation, "6×9", false).aufgabe(27, F::Multiplikation, "6×9", false);
    // i = 0 to 5 give right, wrong, right, …; the last five tries start at i = 1.
    for (int i = 0; i < 6; ++i) x.aufgabe(10, F::Multiplikation, "9×9", i % 2 == 0);
    // Twelve additions missed once each, 20 down to 9 days ago, so 11+9 is the newest; eight
    // places remain after 9×9 and 7×8, so the list ends at 4+9.
    for (int i = 0; i < 12; ++i) x.aufgabe(20 - i, F::Addition, std::to_string(i) + "+9", false);
    // Logic tasks stay out of the missed list even when missed.
    x.aufgabe(0, F::Logik, "code", false).aufgabe(0, F::Logik, "code", false);
    x.aufgabe(0, F::Addition, "1+1", true);
    const ZefBericht b = x.bericht();

    ASSERT_EQ(10u, b.verpasst.size());
    EXPECT_EQ("9×9", b.verpasst[0].aufgabe);
    EXPECT_EQ((std::vector<bool>{false, true, false, true, false}), b.verpasst[0].versuche);
    EXPECT_EQ("7×8", b.verpasst[1].aufgabe);
    EXPECT_EQ((std::vector<bool>{true, false, false}), b.verpasst[1].versuche);
    // one miss each, the newest first; 6×9 missed 28 days ago is no longer lately, or it would stand here
    EXPECT_EQ("11+9", b.verpasst[2].aufgabe);
    EXPECT_EQ("4+9", b.verpasst[9].aufgabe);
    for (const ZefVerpasst& v : b.verpasst) EXPECT_NE("code", v.aufgabe);
}

TEST(BerichtDaten, SkillsLeftAloneMinutesPerDayAndGames)
{
    Historie x;
    // Clock reading practised 13 days ago stays off the neglected list; time calculation, 14 days
    // ago, is on it.
    x.aufgabe(13, F::UhrLesen, "3:15", true).aufgabe(14, F::Zeitrechnen, "3:15+10", true);
    // Game lengths of 89, 90, 20 and 0 s today and one to three days back fill the minute bars 29
    // down to 26.
    x.spiel(0, "burg", true, 89).spiel(1, "burg", false, 90).spiel(2, "wall", true, 20).spiel(3, "wall", true, 0);
    x.spiel(29, "burg", true, 600).spiel(30, "burg", true, 6000);
    ZefEintrag welt;
    welt.art = ZefEintrag::Art::WeltFrei;
    welt.zeit = T;
    x.h.eintraege.push_back(welt);
    const ZefBericht b = x.bericht();

    EXPECT_EQ(std::vector<ZefFertigkeit>{F::Zeitrechnen}, b.vernachlaessigt);
    EXPECT_EQ(1, b.minuten[29]);   // 89 s
    EXPECT_EQ(2, b.minuten[28]);   // 90 s
    EXPECT_EQ(1, b.minuten[27]);   // 20 s count as a minute
    EXPECT_EQ(0, b.minuten[26]);
    EXPECT_EQ(10, b.minuten[0]);   // 29 days ago is the first bar, 30 days ago is off the chart
    ASSERT_EQ(2u, b.spiele.size());
    EXPECT_EQ("burg", b.spiele[0].spiel);
    // Four burg games, the one 30 days back included although it is off the minute chart, three of
    // them won.
    EXPECT_EQ(4, b.spiele[0].gespielt);
    EXPECT_EQ(3, b.spiele[0].gewonnen);
    EXPECT_EQ(2, b.spiele[1].gewonnen);
    EXPECT_EQ(1, b.welten());
}

class BerichtScreen : public ZefScreenTest {
protected:
    void SetUp() override
    {
        ZefScreenTest::SetUp();
        // Each test starts on an empty history so the report shows only what the test writes.
        zef_historie_vergessen();
        spieler_anlegen("Tilda");
        ggfw_menu_handler.callMenu(ZEF_SPIELERMENUE);
        h->frames(2);
    }
    // Null when no dialog is open or the top one is not the adults' question.
    ZefErwachsenenDialog* frage() { return dynamic_cast<ZefErwachsenenDialog*>(h->loop->topDialog()); }
    // Types the number's digits, then Enter followed by two frames for the answer to be handled.
    void tippen(int zahl)
    {
        for (char c : std::to_string(zahl)) taste(c);
        taste(gcn::Key::ENTER, 2);
    }
    BerichtMenue* bericht() { return instanz<BerichtMenue>(ZEF_BERICHT); }
};

TEST_F(BerichtScreen, KeysAloneReachTheReportPastTheSumItsPagesTheExportAndBack)
{
    // Copy of the generator, to show at the end that asking the sums drew nothing from it.
    const GfwRandom vorher = ggfw_random;
    // 'r' on the player menu opens the adults' sum before the report.
    taste('r', 2);
    ZefErwachsenenDialog* d = frage();
    ASSERT_NE(nullptr, d);
    const int a = d->summand(0), b = d->summand(1);
    EXPECT_GE((a % 10) + (b % 10), 10);   // the ones carry
    // One more than the sum, wrong on purpose.
    tippen(a + b + 1);
    ASSERT_EQ(d, frage());   // wrong: the same dialog asks another sum
    EXPECT_NE(a + b, d->summand(0) + d->summand(1));
    tippen(d->summand(0) + d->summand(1));
    EXPECT_EQ(ZEF_BERICHT, screen());
    EXPECT_EQ(nullptr, frage());

    // Number keys and page-down switch pages; this sequence must end on the practice page.
    for (int k : {int{'3'}, int{gcn::Key::PAGE_DOWN}, int{gcn::Key::PAGE_DOWN}, int{'2'}}) taste(k);
    EXPECT_EQ(BerichtMenue::UEBEN, bericht()->seite());
    // Sends the export into the test's user folder instead of the documents folder.
    bericht()->exportOrdner(h->user_dir);
    // the arrows walk from the page buttons to the export, Enter saves
    for (int n = 0; n < 8 && !bericht()->knopf("export").isFocused(); ++n) taste(gcn::Key::RIGHT);
    for (int n = 0; n < 8 && !bericht()->knopf("export").isFocused(); ++n) taste(gcn::Key::DOWN);
    taste(gcn::Key::ENTER, 2);
    ASSERT_TRUE(bericht()->letzterExport().ok);
    EXPECT_TRUE(gfw_is_file(bericht()->letzterExport().html));
    taste(gcn::Key::ESCAPE, 2);   // closes the message
    // The second Escape leaves the report for the player menu.
    taste(gcn::Key::ESCAPE, 2);
    EXPECT_EQ(ZEF_SPIELERMENUE, screen());
    // asking never moved the game's generator
    GfwRandom danach = ggfw_random, erwartet = vorher;
    // Equal next draws from both copies mean the generator state was not advanced.
    EXPECT_EQ(erwartet.next(), danach.next());
}

TEST_F(BerichtScreen, ADamagedHistoryShowsTheRestAndSaysHowManyLinesWereLeftOut)
{
    // One valid task line is written through the history file, then two broken lines are appended
    // by hand.
    ZefHistorienDatei datei(zef_historie_ordner(), "Tilda");
    ASSERT_TRUE(datei.anhaengen([] {
        ZefEintrag e;
        e.zeit = gfw_time_s();
        e.spiel = "wall";
        e.aufgabe = {F::Multiplikation, "7×8", "54", false, 4000};
        return e;
    }()));
    ASSERT_TRUE(gfw_append_file(datei.pfad(), "A\tkaputt\nS\t1\t;\n"));
    ggfw_menu_handler.callMenu(ZEF_BERICHT);
    h->frames(2);
    // Only the valid line counts, and the hint names the two lines left out.
    EXPECT_EQ(1, bericht()->bericht().aufgaben());
    EXPECT_NE(std::string::npos, bericht()->hinweis().find("2 ")) << bericht()->hinweis();
}

TEST(BerichtExport, TheDocumentsFolderAsXdgUserDirNamesItElseHome)
{
    const std::string ordner = zef_temp_dir("dokumente");
    const char* alt_home = std::getenv("HOME");
    const std::string home_alt = alt_home ? alt_home : "";
    // HOME and the config folder point into a temporary folder, so only the user-dirs.dirs written
    // here is read.
    setenv("HOME", (ordner + "heim").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (ordner + "conf").c_str(), 1);
    gfw_make_dirs(ordner + "conf/");
    gfw_make_dirs(ordner + "heim/");
    struct Fall {
        std::string zeile, ordner;
    } faelle[] = {
        {"", ordner + "heim/"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", ordner + "heim/Dokumente/"},
        {"# XDG_DOCUMENTS_DIR=\"$HOME/nicht\"\nXDG_DOCUMENTS_DIR=\"" + ordner + "frei\"\n", ordner + "frei/"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/\"\n", ordner + "heim/"},
        {"XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n", ordner + "heim/"},
    };
    // Each case rewrites user-dirs.dirs: no entry, a $HOME path, a commented line before an
    // absolute one, a bare $HOME/ and only a different key; the named folder must also exist
    // afterwards.
    for (const Fall& f : faelle) {
        gfw_write_file_atomic(ordner + "conf/user-dirs.dirs", f.zeile);
        EXPECT_EQ(f.ordner, zef_dokumente_ordner()) << f.zeile;
        EXPECT_TRUE(gfw_is_dir(f.ordner)) << f.zeile;
    }
    // Restores HOME, drops the config override and removes the temporary tree.
    setenv("HOME", home_alt.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    std::filesystem::remove_all(ordner);
}

TEST(BerichtExport, TheTableKeepsATaskThatLooksLikeAFormulaAsText)
{
    // Started with "en", the language the ",yes," check below expects.
    ZefHeadless h(ZEF_RUN_DIR, "en", false);
    ZefHistorie x;
    // Cells starting with =, +, @, or − followed by a non-digit look like formulas to a
    // spreadsheet; "-3" is a plain number.
    for (const char* a : {"=1+1", "-3", "-x", "+4", "@a", "3,5", "say \"hi\""}) {
        ZefEintrag e;
        e.zeit = T;
        e.spiel = "burg";
        e.aufgabe = {F::Addition, a, a, true, 1250};
        x.eintraege.push_back(e);
    }
    const std::string csv = zef_bericht_csv(x);
    // A quote mark goes before formula-like cells, "-3" stays as it is, and cells with a comma or
    // a quote are wrapped in double quotes with inner quotes doubled.
    for (const char* feld : {",'=1+1,", ",-3,", ",'-x,", ",'+4,", ",'@a,", ",\"3,5\",", ",\"say \"\"hi\"\"\","})
        EXPECT_NE(std::string::npos, csv.find(feld)) << feld << "\n" << csv;
    // A right answer of 1250 ms appears as yes and 1.2.
    EXPECT_NE(std::string::npos, csv.find(",yes,1.2")) << csv;
}

}   // namespace
