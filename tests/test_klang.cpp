// Sound on the headless display's recorder: which moment plays which cue, the music of
// each kind of screen, the M key and its memory, and a game without a sound device.
#include "gfw_ini.h"
#include "gfw_random.h"
#include "gfw_settings.h"
#include "zef_bubble.h"
#include "zef_inventar.h"
#include "zef_juwel.h"
#include "zef_karte.h"
#include "zef_klang.h"
#include "zef_menu_main.h"
#include "zef_quest.h"
#include "zef_screens.h"
#include "zef_spieler_menue.h"
#include "zef_test_basis.h"

#include <guichan/key.hpp>

#include <cmath>
#include <fstream>
#include <functional>

namespace {

// The menu id under which SetUp registers the probe game.
const int PROBE = 90;

// A game that ends, drinks and counts down when the test says so.
class KlangProbe : public ZefMiniSpiel {
public:
    KlangProbe() : ZefMiniSpiel("tests/test_klang")
    {
        // The potion bar's last argument is a callback that always answers true.
        trankLeisteBauen(leiste, ZefTrankLeiste::Heiltrank, "data/heiltrank_space.png", 150, 540, [] { return true; });
    }
    // Every frame passes rest on as the remaining seconds, so a test sets rest and runs one frame
    // to reach the countdown.
    void spielLogik(long) override { restSekundenHoeren(rest); }
    void beenden(bool gewonnen, int punkte)
    {
        ZefErgebnis e;
        e.gewonnen = gewonnen;
        e.punkte = punkte;
        // The result ends the game at the current clock time, which the answer cue's delay is
        // measured against.
        spielBeenden(e, jetzt());
    }
    void antworten(bool richtig)
    {
        ZefAufgabe a;
        a.richtig = richtig;
        // Reporting an answer starts the answer cue that a following result waits for.
        aufgabeMelden(a);
    }
    ZefTrankLeiste leiste;
    int rest = 30;
};

class KlangTest : public ZefScreenTest {
protected:
    void SetUp() override
    {
        ZefScreenTest::SetUp();
        ggfw_menu_handler.registerMenu(
            PROBE, [](int) -> GfwSubMenuIfc* { return new KlangProbe; }, GFW_DELETE_NONE, false, false);
        spieler_anlegen("Mia");
        zef_regeln_bekannt();
        instanz<HauptMenue>(ZEF_HAUPTMENUE)->getTopWidget();   // with Mia chosen, Play is on
    }
    GfwSoundRecorder& r() { return h->display->soundRecorder(); }
    void zu(int id)
    {
        // Two frames let the new screen take over and start its music before a test checks
        // anything.
        ggfw_menu_handler.callMenu(id);
        h->frames(2);
    }
    KlangProbe* probe()
    {
        // Passing through the main menu first means each probe is a fresh instance reached the
        // same way.
        zu(ZEF_HAUPTMENUE);
        zu(PROBE);
        return instanz<KlangProbe>(PROBE);
    }
    // The tile right of the gnome becomes kain (with loot on it), and the gnome walks there.
    void rechts(int kain, int beute = BeuteKeine)
    {
        // The tile is set and the loot added before the key is sent, so the step lands on exactly
        // what the moment expects.
        if (screen() != ZEF_START) zu(ZEF_START);
        KartenPos p(gzef_karte.pos.i + 1, gzef_karte.pos.j);
        gzef_karte.setze_inhalt(p, kain);
        if (beute != BeuteKeine) gzef_karte.beute.push_back({p, beute});
        taste(gcn::Key::RIGHT);
    }
    Spieler& s = gzef_aktueller_spieler;
};

TEST_F(KlangTest, EveryMomentThatMattersPlaysItsCue)
{
    struct Moment {
        const char* was;
        std::function<void()> tun;
        int klang;
    };
    const Moment momente[] = {
        {"the focus moves", [&] { taste(gcn::Key::RIGHT); }, KlangFokus},
        {"a button", [&] { zef_klick_auf(*h, instanz<HauptMenue>(ZEF_HAUPTMENUE)->spielenKnopf()); }, KlangKnopf},
        {"a step", [&] { rechts(Boden); }, KlangSchritt},
        {"i in the world, as its button", [&] { taste('i'); }, KlangKnopf},
        {"a wall", [&] { rechts(Wand); }, KlangAnstossen},
        {"a door without the key", [&] { rechts(Tuer); }, KlangAnstossen},
        {"gold", [&] { rechts(Beute, BeuteGold); }, KlangGold},
        {"a potion found", [&] { rechts(Beute, BeuteHeiltrank); }, KlangFund},
        {"a sack opens", [&] { rechts(Sack); }, KlangOeffnen},
        {"its game lost, it breaks",
         [&] {
             while (h->loop->dialogCount() > 0) taste(gcn::Key::ENTER);
             ggfw_menu_handler.returnMenu();
             h->frames(2);
         },
         KlangKaputt},
        {"a freed world",
         [&] {
             gzef_welt_fertig = true;
             h->frames(1);
         },
         KlangFanfare},
        {"a game won", [&] { probe()->beenden(true, 10); }, KlangGewonnen},
        {"a game lost", [&] { probe()->beenden(false, 0); }, KlangVerloren},
        {"299 points",
         [&] {
             // 295 + 4 points make 299 and give the plain win cue; 295 + 5 reach 300 and give the
             // level cue instead.
             s.erfahrungs_punkte = 295;
             probe()->beenden(true, 4);
         },
         KlangGewonnen},
        {"a level up",
         [&] {
             s.erfahrungs_punkte = 295;
             probe()->beenden(true, 5);
         },
         KlangLevel},
        {"a potion drunk",
         [&] {
             s.heiltraenke = 1;
             probe();
             taste(' ');
         },
         KlangTrank},
        {"a countdown at 5",
         [&] {
             probe()->rest = 5;
             h->frames(1);
         },
         KlangTick},
        {"potions sold",
         [&] {
             s.heiltraenke = 2;
             zu(ZEF_INVENTAR);
             instanz<InventarMenue>(ZEF_INVENTAR)->knopf("heil_verkaufen").pressIfEnabled();
         },
         KlangGold},
        {"a quest done",
         [&] {
             // Enough of every item is set so that the quest can be handed in and its button is
             // on.
             s.laufende_quests = 53;
             s.quest_gegenstaende = 1;
             s.traenen = s.zauberpilze = s.eier = s.felle = s.knochen = s.sprungfedern = 9;
             zu(ZEF_QUEST);
             instanz<QuestMenue>(ZEF_QUEST)->abgebenKnopf().pressIfEnabled();
         },
         KlangQuest},
        {"jewels burst",
         [&] {
             s.gold = 20;
             zu(ZEF_INVENTAR);
             zu(ZEF_JUWEL);
             JuwelSpiel& j = instanz<JuwelMenue>(ZEF_JUWEL)->spiel();
             JuwelPos a, b;
             ASSERT_TRUE(j.zugSuchen(a, b));
             j.klick(a.spalte, a.zeile, gfw_clock_ms());
             j.klick(b.spalte, b.zeile, gfw_clock_ms());
             // The clock moves on 200 ms a frame, at most 20 times, until the burst's cue has
             // played.
             for (int n = 0; n < 20 && r().cues.back() != KlangJuwel; ++n) {
                 gfw_clock_advance_ms(200);
                 h->frames(1);
             }
         },
         KlangJuwel},
        {"bubbles burst",
         [&] {
             zu(ZEF_BUBBLE);
             auto* m = instanz<BubbleMenue>(ZEF_BUBBLE);
             m->linkerKnopf().pressIfEnabled();
             BubbleSpiel& b = m->erstesBrett().spiel;
             // Four cells of the bottom row get the same kind while the board is setting, so the
             // next frame finds something to burst.
             for (int i = 0; i < 4; ++i) b.zelle(BubbleSpiel::Zeilen - 1, i).art = 1;
             b.zustand = BubbleZustand::Setzt;
         },
         KlangBlase},
    };
    for (const Moment& m : momente) {
        SCOPED_TRACE(m.was);
        // The list is reset to a single -1 so back() always has a value, and a moment that plays
        // nothing fails the check.
        r().cues.assign(1, -1);
        m.tun();
        h->frames(1);
        EXPECT_EQ(m.klang, r().cues.back());
    }
    // The message calls front() only when the check fails, that is when the list is not empty.
    EXPECT_TRUE(r().unreadable.empty()) << r().unreadable.front();
}

TEST_F(KlangTest, TheResultWaitsForTheLastAnswersCue)
{
    // Zero ms and one below AntwortKlangMs after the answer hold the loss cue back; at exactly
    // AntwortKlangMs it plays at once.
    for (long spaeter : {0L, ZefMiniSpiel::AntwortKlangMs - 1, ZefMiniSpiel::AntwortKlangMs}) {
        KlangProbe* p = probe();
        p->antworten(true);
        gfw_clock_advance_ms(spaeter);
        r().cues.clear();
        p->beenden(false, 0);
        const bool gleich = spaeter >= ZefMiniSpiel::AntwortKlangMs;
        EXPECT_EQ(gleich, !r().cues.empty()) << spaeter;
        // Each case moves the clock on to AntwortKlangMs in total, and then exactly one loss cue
        // has played, not a second one.
        gfw_clock_advance_ms(ZefMiniSpiel::AntwortKlangMs - spaeter);
        h->frames(1);
        EXPECT_EQ(std::vector<int>{KlangVerloren}, r().cues) << spaeter;
        // Leaving the probe lets the next round open a new one.
        ggfw_menu_handler.returnMenu();
        h->frames(1);
    }
}

TEST_F(KlangTest, TheLastFiveSecondsOfACountdownTickOnceEach)
{
    KlangProbe* p = probe();
    // Each pair gives the remaining seconds and whether a tick is expected: 7 and 6 are silent, 5
    // ticks once and not again on the next frame, 4 and 1 tick, and 0 is silent.
    const std::pair<int, bool> schritte[] = {{7, false}, {6, false}, {5, true}, {5, false},
                                             {4, true},  {1, true},  {0, false}};
    for (auto [rest, tickt] : schritte) {
        r().cues.clear();
        p->rest = rest;
        h->frames(1);
        EXPECT_EQ(tickt, !r().cues.empty()) << rest;
    }
}

TEST_F(KlangTest, MenusAndTheWorldHaveTheirLoopsGamesNone)
{
    // Games play no music (-1); the inventory and the quest keep the world loop when reached from
    // the world, but the menu loop when reached from the player menu.
    const std::pair<int, int> wege[] = {{ZEF_HAUPTMENUE, MusikMenue},   {ZEF_START, MusikWelt},
                                        {ZEF_INVENTAR, MusikWelt},      {PROBE, -1},
                                        {ZEF_INVENTAR, MusikWelt},      {ZEF_QUEST, MusikWelt},
                                        {ZEF_SPIELERMENUE, MusikMenue}, {ZEF_INVENTAR, MusikMenue}};
    for (auto [id, musik] : wege) {
        zu(id);
        EXPECT_EQ(musik, r().music) << id;
    }
}

TEST_F(KlangTest, MSilencesEverythingAtOnceAndStaysSilentAfterARestart)
{
    EXPECT_TRUE(r().is_open);
    taste('m');
    EXPECT_FALSE(ggfw_sound.enabled());
    EXPECT_FALSE(r().is_open) << "the device goes, and the music with it";
    EXPECT_TRUE(ggfw_sound.speakerShown());
    GfwIniFile user;
    user.load(ggfw_settings.user_ini_path());
    // The choice lands in the user ini as on = 0, which is what a restart reads.
    EXPECT_EQ(0, user.get_int("sound", "on", 1));
    // After SpeakerMs the speaker icon goes, and the frame is redrawn without it.
    gfw_clock_advance_ms(GfwSound::SpeakerMs);
    h->frames(1);
    EXPECT_FALSE(ggfw_sound.speakerShown());
    EXPECT_TRUE(h->loop->lastDrew()) << "the frame without the speaker";
    r().cues.clear();
    zef_klick_auf(*h, instanz<HauptMenue>(ZEF_HAUPTMENUE)->spielenKnopf());
    h->frames(1);
    EXPECT_TRUE(r().cues.empty());

    zef_klang_starten();   // what a restart reads
    EXPECT_FALSE(ggfw_sound.enabled());
    EXPECT_FALSE(r().is_open);
    // Upper-case M also switches sound back on, and the cue that follows is heard.
    taste('M', 2);
    EXPECT_TRUE(ggfw_sound.enabled());
    EXPECT_EQ(KlangKnopf, r().cues.back()) << "on again, and heard";

    // a name being typed keeps its m
    zu(ZEF_SPIELERMENUE);
    auto* sm = instanz<SpielerMenue>(ZEF_SPIELERMENUE);
    sm->knopf("neu").pressIfEnabled();
    h->frames(2);
    // While the name field has the focus, m is typed into it and does not switch sound off.
    taste('m');
    EXPECT_EQ("m", sm->namensFeld().getText());
    EXPECT_TRUE(ggfw_sound.enabled());
}

TEST_F(KlangTest, HandEditedSettingsAreBroughtIntoRange)
{
    // Each case gives the ini values for on and both volumes, then the expected switch and
    // volumes: 7, x and an empty value all count as on, 11 clamps to 10, -1 to 0, and abc gives 8
    // for cues and 6 for music.
    const std::tuple<const char*, const char*, bool, int, int> faelle[] = {
        {"1", "10", true, 10, 10}, {"0", "0", false, 0, 0}, {"7", "11", true, 10, 10},
        {"x", "-1", true, 0, 0},   {"", "abc", true, 8, 6},
    };
    for (auto [an, lautstaerke, ist_an, cues, musik] : faelle) {
        // The temporary stream writes and closes at the end of the statement, before the settings
        // are read back.
        std::ofstream(ggfw_settings.user_ini_path())
            << "[sound]\non = " << an << "\ncue_volume = " << lautstaerke << "\nmusic_volume = " << lautstaerke << "\n";
        zef_klang_starten();
        EXPECT_EQ(ist_an, ggfw_sound.enabled()) << an;
        EXPECT_EQ(cues, ggfw_sound.cueVolume()) << lautstaerke;
        EXPECT_EQ(musik, ggfw_sound.musicVolume()) << lautstaerke;
    }
}

TEST_F(KlangTest, WithoutADeviceTheGamePlaysOnSilentlyAndLogsOneLine)
{
    // The recorder refuses to open, as a machine without a sound device would.
    r().fails = true;
    zef_klang_starten();
    // Two m presses and Enter, each with the second argument 2, must still work the menu with no
    // device.
    for (int k : {int('m'), int('m'), int(gcn::Key::ENTER)}) taste(k, 2);
    EXPECT_NE(ZEF_HAUPTMENUE, screen()) << "the keys still work";
    EXPECT_EQ(0u, h->loop->dialogCount()) << "nothing is shown to the child";
    EXPECT_FALSE(ggfw_sound.deviceOpen());
    EXPECT_TRUE(r().cues.empty());
    std::string log;
    gfw_read_file(ggfw_settings.log_file_path, log);
    size_t zeilen = 0;
    // Each search starts one past the last hit, so every "sound:" is counted once.
    for (size_t at = log.find("sound:"); at != std::string::npos; at = log.find("sound:", at + 1)) ++zeilen;
    EXPECT_EQ(1u, zeilen) << log;
}

// Seconds and peak (in dBFS) of a rendered 16-bit mono WAV file.
std::pair<double, double> laenge_und_spitze(const std::string& pfad)
{
    std::string d;
    EXPECT_TRUE(gfw_read_file(pfad, d)) << pfad;
    // The 44-byte header is skipped; a shorter file gives length and peak 0.
    if (d.size() < 44) return {0, 0};
    auto u32 = [&d](size_t at) {
        return uint32_t(uint8_t(d[at])) | uint32_t(uint8_t(d[at + 1])) << 8 | uint32_t(uint8_t(d[at + 2])) << 16 |
            uint32_t(uint8_t(d[at + 3])) << 24;
    };
    // The peak starts at 1 so the logarithm never sees 0.
    int spitze = 1;
    for (size_t at = 44; at + 1 < d.size(); at += 2)
        spitze = std::max(spitze, std::abs(int(int16_t(uint8_t(d[at]) | uint8_t(d[at + 1]) << 8))));
    // Seconds are data bytes over two over the sample rate at offset 24, so 88200 bytes at 22050
    // Hz give 2 s; a peak of 16384 gives about −6 dBFS.
    return {double(d.size() - 44) / 2 / u32(24), 20 * std::log10(spitze / 32768.0)};
}

// Peaks as played at the default volumes: the music stays 12 dB under the softest cue.
TEST(KlangDateien, CuesAreShortAndSoftLoopsLongAndFarUnderThem)
{
    GfwSound standard;
    // The volume is applied as a gain of 20 log10(volume / 10): 10 leaves the peak as it is, 5
    // lowers it by about 6 dB.
    auto gespielt = [](double spitze, int volumen) { return spitze + 20 * std::log10(volumen / 10.0); };
    double leisester_hinweis = 0, lauteste_musik = -200;
    for (int k = 0; k < KlangAnzahl; ++k) {
        auto [sekunden, spitze] = laenge_und_spitze(std::string(ZEF_RUN_DIR) + "/" + zef_klang_datei(k));
        bool musik = k == MusikMenue || k == MusikWelt;
        // Music loops last 30 to 120 seconds, cues 0.05 to 1.5, and every file peaks at −6 dBFS or
        // lower.
        EXPECT_GE(sekunden, musik ? 30.0 : 0.05) << zef_klang_datei(k);
        EXPECT_LE(sekunden, musik ? 120.0 : 1.5) << zef_klang_datei(k);
        EXPECT_LE(spitze, -6.0) << zef_klang_datei(k);
        if (musik) lauteste_musik = std::max(lauteste_musik, gespielt(spitze, standard.musicVolume()));
        else leisester_hinweis = std::min(leisester_hinweis, gespielt(spitze, standard.cueVolume()));
    }
    // The loudest loop, as played, stays at least 12 dB under the softest cue.
    EXPECT_LE(lauteste_musik, leisester_hinweis - 12.0);
}

}   // namespace
