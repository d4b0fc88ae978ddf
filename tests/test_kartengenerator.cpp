// World generator: golden worlds, the monster distribution and a
// property test over many seeds. The property test's seed count can be raised with
// the environment variable ZEF_KARTE_SEEDS (default 10000).

#include "gfw_error.h"
#include "gfw_random.h"
#include "gfw_settings.h"
#include "zef_karte.h"
#include "zef_kartengenerator.h"
#include "zef_spieler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// One character per tile code, for golden worlds and failure messages.
char zeichen(int kain)
{
    switch (kain) {
    case Gegraben: return 'G';
    case SpielerFeld: return '@';
    case Tuer: return 'D';
    case TorZu: return 'T';
    case TorAuf: return 'O';
    case TuerWeg: return 'P';
    case Boden: return '.';
    case Wand: return '#';
    case Gelaende: return ',';
    case Gelaende1: return ';';
    case Denkmal: return 'M';
    case Truhe: return 'C';
    case TruheKaputt: return 'K';
    case TruheRechts: return 'c';
    case TruheRechtsKaputt: return 'k';
    case SchlangeSchlaeft: return 'S';
    case SchlangeWach: return 'W';
    case SchlangeKoerper: return 's';
    case Sack: return 'A';
    case SackKaputt: return 'a';
    case Fass: return 'F';
    case FassKaputt: return 'f';
    case Beute: return '$';
    default:
        // Any code in the inclusive monster range becomes a digit counted from '1', so MonsterBurg
        // gives '1' and the code after it gives '2'; every code not listed prints '?', which makes
        // a golden comparison fail visibly.
        if (kain >= MonsterBurg && kain <= MonsterBruch) return static_cast<char>('1' + (kain - MonsterBurg));
        return '?';
    }
}

// Writes the map row by row, with j as the line and i as the position in it, and ends each row
// with a newline, so the result compares directly with the golden strings below.
std::string als_text(const WeltKarte& k)
{
    std::string s;
    for (int j = 0; j < AnzahlZeilen; ++j) {
        for (int i = 0; i < AnzahlSpalten; ++i) s += zeichen(k.inhalt(i, j));
        s += '\n';
    }
    return s;
}

// Both ends of the range count as monsters, matching the digit mapping in zeichen.
bool ist_monster(int k) { return k >= MonsterBurg && k <= MonsterBruch; }
bool ist_objekt(int k) { return k == Sack || k == Fass; }
bool ist_truhe(int k) { return k == Truhe || k == TruheRechts; }
bool ist_schlange(int k) { return k == SchlangeSchlaeft || k == SchlangeWach || k == SchlangeKoerper; }

// Holds what the generator reports about one world; index 0 of monster is the room the player
// starts in and index 1 the other room, the same order pruefen uses for its own count;
// notloesungen is the generator's count of mends.
struct Welt {
    int monster[2] = {0, 0};
    int notloesungen = 0;
};

// Seeds the shared random generator before resetting the map, so the world depends only on the
// seed and the global player and hall of fame data, not on earlier draws; the counts are read from
// the generator after generieren has run.
Welt erzeugen(uint32_t seed, WeltKarte& karte = gzef_karte)
{
    ggfw_random.seed_mt(seed);
    karte.zuruecksetzen();
    KartenGenerator g(karte);
    g.generieren();
    Welt w;
    w.monster[0] = g.monster_im_raum(0);
    w.monster[1] = g.monster_im_raum(1);
    w.notloesungen = g.notloesungen();
    return w;
}

Spieler neuer_spieler()
{
    Spieler s;
    s.name = "Testkind";
    return s;
}

class KartenGeneratorTest : public ::testing::Test {
protected:
    // Each test starts with a fresh player, an empty hall of fame and a blank monument; mkdtemp
    // fills in the template in place, and its result is copied into ordner before vorlage goes out
    // of scope.
    void SetUp() override
    {
        gfw_assert_throws(true);
        char vorlage[] = "/tmp/zef_karte_XXXXXX";
        ordner = mkdtemp(vorlage);
        alter_ordner = ggfw_settings.all_users_root;
        ggfw_settings.all_users_root = ordner + "/";   // the hall of fame file is read from here
        gzef_aktueller_spieler = neuer_spieler();
        gzef_unsterbliche.clear();
        gzef_denkmal = Unsterblicher();
    }
    // Undoes SetUp: the old settings root comes back first, then the directory is removed through
    // the shell; a non-zero exit only adds a failure and does not stop the remaining teardown.
    void TearDown() override
    {
        ggfw_settings.all_users_root = alter_ordner;
        gzef_unsterbliche.clear();
        std::string cmd = "rm -rf '" + ordner + "'";
        if (system(cmd.c_str()) != 0) ADD_FAILURE() << cmd;
        gfw_assert_throws(false);
    }
    std::string ordner, alter_ordner;
};

// ---------------------------------------------------------------- properties

// Checks one finished world; returns the faults found, empty when it is sound.
std::string pruefen(const WeltKarte& k, const Welt& w, bool mit_ruhmeshalle)
{
    // Faults collect as text separated by "; ", so a sound world returns the empty string.
    std::ostringstream f;
    auto at = [&](int i, int j) { return k.inhalt(i, j); };

    // The outer ring must be wall all round; the top and bottom rows are checked per column, the
    // left and right columns per row.
    for (int i = 0; i < AnzahlSpalten; ++i)
        if (at(i, 0) != Wand || at(i, AnzahlZeilen - 1) != Wand) f << "ring open in column " << i << "; ";
    for (int j = 0; j < AnzahlZeilen; ++j)
        if (at(0, j) != Wand || at(AnzahlSpalten - 1, j) != Wand) f << "ring open in row " << j << "; ";

    // Counts each unique tile kind; the positions keep the last occurrence, which is only used
    // once the counts below confirm that exactly one exists.
    int tueren = 0, truhen = 0, koepfe = 0, koerper = 0, spieler = 0, denkmaeler = 0;
    KartenPos tuer, truhe, kopf;
    for (int j = 0; j < AnzahlZeilen; ++j) {
        for (int i = 0; i < AnzahlSpalten; ++i) {
            const int c = at(i, j);
            switch (c) {
            case Tuer: ++tueren; tuer = KartenPos(i, j); break;
            case Truhe:
                ++truhen;
                truhe = KartenPos(i, j);
                // The right half must lie directly right of the left half; the bound test keeps
                // the lookup inside the map before at is called.
                if (i + 1 >= AnzahlSpalten || at(i + 1, j) != TruheRechts) f << "chest without right half; ";
                break;
            case TruheRechts:
                if (at(i - 1, j) != Truhe) f << "right chest half alone; ";
                break;
            case SchlangeSchlaeft: ++koepfe; kopf = KartenPos(i, j); break;
            case SchlangeKoerper: ++koerper; break;
            case SpielerFeld:
                ++spieler;
                // The map's stored player position must be the tile that shows the player.
                if (!(k.pos == KartenPos(i, j))) f << "player tile is not pos; ";
                break;
            case Denkmal: ++denkmaeler; break;
            case Boden: case Wand: case Gelaende: case Gelaende1: case Sack: case Fass: break;
            default:
                // Any other non-monster code, for example a broken chest, an awake snake or loot,
                // is reported with its position, since a freshly generated world must not contain
                // it.
                if (!ist_monster(c)) f << "unexpected code " << c << " at " << i << "," << j << "; ";
            }
        }
    }
    if (tueren != 1) f << tueren << " doors; ";
    if (truhen != 1) f << truhen << " chests; ";
    // A snake is exactly one sleeping head and three body tiles.
    if (koepfe != 1 || koerper != 3) f << "snake has " << koepfe << " heads and " << koerper << " body tiles; ";
    // Besides a single player tile, the player must start in column 1.
    if (spieler != 1 || k.pos.i != 1) f << "player tiles " << spieler << ", column " << k.pos.i << "; ";
    // with a hall of fame the monument is always chosen, so it must stand on the map
    if (mit_ruhmeshalle ? denkmaeler != 1 : denkmaeler > 0) f << denkmaeler << " monuments; ";
    // Stops early because the checks after this use tuer, truhe and kopf, which are only
    // meaningful when each piece exists exactly once.
    if (!f.str().empty()) return f.str();

    // The left half may stand in column 3 or 4, so the two halves stay within columns 3 to 5; with
    // truhe.i = 5 the right half would land in column 6 and fail.
    if (truhe.i < 3 || truhe.i + 1 > 5) f << "chest in columns " << truhe.i << ".." << truhe.i + 1 << "; ";
    if (kopf.i < 21 || kopf.i > 22 || kopf.j < 1 || kopf.j > 11) f << "snake at " << kopf.i << "," << kopf.j << "; ";
    // The head is the top-left tile of a 2 x 2 block whose other three tiles are body tiles.
    if (at(kopf.i + 1, kopf.j) != SchlangeKoerper || at(kopf.i, kopf.j + 1) != SchlangeKoerper ||
        at(kopf.i + 1, kopf.j + 1) != SchlangeKoerper)
        f << "snake not 2 x 2; ";

    // Rooms: the left room is what the player reaches without passing wall or door.
    const int N = AnzahlSpalten * AnzahlZeilen;
    // Stack-based fill: every cell already marked in drin is a seed, and a neighbour is added when
    // durch accepts its code; cells are marked before they are pushed, so each enters the stack
    // once, and seeds are never tested against durch.
    auto flut = [&](std::vector<char>& drin, auto durch) {
        std::vector<int> stapel;
        for (int n = 0; n < N; ++n)
            if (drin[n]) stapel.push_back(n);
        while (!stapel.empty()) {
            const int n = stapel.back();
            stapel.pop_back();
            // Cells are numbered n = i + j * AnzahlSpalten, the same numbering idx uses.
            const int i = n % AnzahlSpalten, j = n / AnzahlSpalten;
            const int nb[4][2] = {{i - 1, j}, {i + 1, j}, {i, j - 1}, {i, j + 1}};
            for (const auto& q : nb) {
                // Neighbours outside the map are skipped, so a fill never indexes beyond drin.
                if (q[0] < 0 || q[0] >= AnzahlSpalten || q[1] < 0 || q[1] >= AnzahlZeilen) continue;
                const int m = q[0] + q[1] * AnzahlSpalten;
                if (!drin[m] && durch(at(q[0], q[1]))) {
                    drin[m] = 1;
                    stapel.push_back(m);
                }
            }
        }
    };
    auto idx = [](const KartenPos& p) { return p.i + p.j * AnzahlSpalten; };
    // The left room is everything the player start reaches without crossing wall or door,
    // including undug ground, monsters and objects; it defines room 0 for every count below.
    std::vector<char> links(N, 0);
    links[idx(k.pos)] = 1;
    flut(links, [](int c) { return c != Wand && c != Tuer; });
    // If the snake head lies in the left room, the dividing wall has a gap.
    if (links[idx(kopf)]) f << "the wall does not divide the rooms; ";
    if (!links[idx(truhe)]) f << "chest not in the left room; ";
    // The door must connect horizontally: its left neighbour lies in the left room, its right
    // neighbour outside it and not on a wall.
    const KartenPos tuer_links(tuer.i - 1, tuer.j), tuer_rechts(tuer.i + 1, tuer.j);
    if (!links[idx(tuer_links)]) f << "door does not open from the left room; ";
    if (links[idx(tuer_rechts)] || at(tuer_rechts.i, tuer_rechts.j) == Wand) f << "door leads nowhere; ";
    if (!f.str().empty()) return f.str();

    // Every cell outside the left room counts as room 1, but only monsters and sacks or barrels
    // are counted there.
    int monster[2] = {0, 0}, objekte[2] = {0, 0};
    for (int n = 0; n < N; ++n) {
        const int c = at(n % AnzahlSpalten, n / AnzahlSpalten);
        const int r = links[n] ? 0 : 1;
        if (ist_monster(c)) ++monster[r];
        if (ist_objekt(c)) ++objekte[r];
    }
    for (int r = 0; r < 2; ++r) {
        // Per room, the map's monster count must equal the generator's own count, be at least 3,
        // and sacks plus barrels must number between 1 and 4.
        if (monster[r] != w.monster[r]) f << "room " << r << " holds " << monster[r] << " monsters, generator says " << w.monster[r] << "; ";
        if (monster[r] < 3) f << "room " << r << " has " << monster[r] << " monsters; ";
        if (objekte[r] < 1 || objekte[r] > 4) f << "room " << r << " has " << objekte[r] << " sacks and barrels; ";
    }

    // Reachability: the child walks over floor and beats or opens whatever stands in
    // the way (monsters, sacks, barrels, the chest). First the left room without the
    // door, then through the door; the sleeping snake and the monument block.
    auto gehbar = [](int c) { return c == Boden || c == SpielerFeld || ist_monster(c) || ist_objekt(c) || ist_truhe(c); };
    std::vector<char> a(N, 0);
    a[idx(k.pos)] = 1;
    flut(a, gehbar);
    if (!a[idx(tuer_links)]) f << "door not reachable; ";
    // b starts as a copy of a and seeds the door tile too; since flut expands from every marked
    // cell, the fill continues from the door into the right room.
    std::vector<char> b = a;
    b[idx(tuer)] = 1;
    flut(b, [&](int c) { return gehbar(c) || c == Tuer; });
    bool schlange_erreicht = false;
    for (int n = 0; n < N; ++n) {
        const int i = n % AnzahlSpalten, j = n / AnzahlSpalten;
        const int c = at(i, j);
        // Each monster, object and chest must be reached by the fill of its own room: a for the
        // left room, b for the right.
        if (ist_monster(c) || ist_objekt(c) || ist_truhe(c)) {
            if (links[n] && !a[n]) f << "left room: " << zeichen(c) << " at " << i << "," << j << " unreachable; ";
            if (!links[n] && !b[n]) f << "right room: " << zeichen(c) << " at " << i << "," << j << " unreachable; ";
        }
        // The snake itself is not walkable, so it counts as reached when any of its four tiles has
        // a neighbour in b; the earlier head position check keeps these neighbours inside the map.
        if (ist_schlange(c)) {
            const int nb[4][2] = {{i - 1, j}, {i + 1, j}, {i, j - 1}, {i, j + 1}};
            for (const auto& q : nb)
                if (b[q[0] + q[1] * AnzahlSpalten]) schlange_erreicht = true;
        }
    }
    if (!schlange_erreicht) f << "snake unreachable; ";
    return f.str();
}

}  // namespace

// ---------------------------------------------------------------- golden worlds

// Key: # wall, . floor, , and ; the two kinds of undug ground, @ player, D door,
// C c chest (left, right half), S s snake (top-left, body), A sack, F barrel,
// M monument, 1..7 monsters 11..17 (castle, labyrinth, wall, mushroom, clock, clock
// maze, fraction). Made once by this code and checked against the rules by hand; the
// player row, the undug ground left over, the wall column and the door row were also
// checked against a separate plain MT19937.

TEST_F(KartenGeneratorTest, GoldenWorldOfANewPlayer)
{
    // Default player with no equipment and an empty hall of fame, so pruefen is called without the
    // monument rule.
    const Welt w = erzeugen(20240611u);
    const char* erwartet =
        "#########################\n"
        "#......;,,#..;;.........#\n"
        "#......,;;#..,.2,....Ss.#\n"
        "#.......,;#....,,.,..ss.#\n"
        "#.......,;#.,.,;,,,,....#\n"
        "#........;#...,;;;,;;;;.#\n"
        "#..Cc.....#;;.A;;;,;;,;.#\n"
        "#@......,.#;....,,;,,;,,#\n"
        "#A.A.2.1..#;,.......,;;,#\n"
        "#..F..2...##,;,2....,;,;#\n"
        "#.....2....D..,......,;;#\n"
        "#.........,##.......1,;;#\n"
        "#........;,##;,,.....,,;#\n"
        "#########################\n";
    EXPECT_EQ(erwartet, als_text(gzef_karte));
    // Column 1 and row 7 match the '@' in the eighth line of the expected map.
    EXPECT_EQ(KartenPos(1, 7), gzef_karte.pos);
    EXPECT_EQ(4, w.monster[0]);
    EXPECT_EQ(3, w.monster[1]);
    EXPECT_EQ(0, w.notloesungen);
    EXPECT_EQ("", pruefen(gzef_karte, w, false));
    EXPECT_EQ("", gzef_denkmal.name);   // an empty hall of fame leaves the monument entry alone
}

TEST_F(KartenGeneratorTest, GoldenWorldWithEquipmentAndMonument)
{
    // The equipment changes the monster distribution and bruch_aktiv adds the fraction category;
    // two hall of fame entries make a monument be chosen and placed.
    Spieler& s = gzef_aktueller_spieler;
    s.helm = 20;
    s.handschuhe = 16;   // clock maze monsters instead of clock monsters
    s.schwert = 5;
    s.bruch_aktiv = true;
    gzef_unsterbliche["Berta"] = Unsterblicher{"Berta", 12, 1700000000, 5, ""};
    gzef_unsterbliche["Anton"] = Unsterblicher{"Anton", 9, 1600000000, 127, ""};
    const Welt w = erzeugen(4711u);
    const char* erwartet =
        "#########################\n"
        "#...........3##,.,;;,;;;#\n"
        "#@..........A#,...,,;,;,#\n"
        "#......A;..7.##..;..,...#\n"
        "#...,.;......##....,..Ss#\n"
        "#..Cc.,......#..4..;..ss#\n"
        "#...4........#....,;4...#\n"
        "#..,......,,##........;7#\n"
        "#,,,.4....,;##..........#\n"
        "#,,,.......;,#.F..6.....#\n"
        "#,,M.;.......#.........;#\n"
        "#;,;.;.......D.........;#\n"
        "#,,;F;.......#,...4....,#\n"
        "#########################\n";
    EXPECT_EQ(erwartet, als_text(gzef_karte));
    EXPECT_EQ(4, w.monster[0]);
    EXPECT_EQ(5, w.monster[1]);
    // With both entries present the generator chose Berta, whose level 12 is copied into the
    // monument entry.
    EXPECT_EQ("Berta", gzef_denkmal.name);
    EXPECT_EQ(12, gzef_denkmal.level);
    EXPECT_EQ("", pruefen(gzef_karte, w, true));
}

TEST_F(KartenGeneratorTest, SameSeedAndDataGiveTheSameWorld)
{
    // Two separate maps show that seeding inside erzeugen makes the world independent of draws
    // made between runs, and that a neighbouring seed gives a different world.
    WeltKarte a, b;
    erzeugen(99u, a);
    const std::string erste = als_text(a);
    ggfw_random.seed_mt(12345u);   // anything in between
    gfw_random_int(7);
    erzeugen(99u, b);
    EXPECT_EQ(erste, als_text(b));
    EXPECT_EQ(a.pos, b.pos);
    erzeugen(100u, b);
    EXPECT_NE(erste, als_text(b));
}

// Seeds whose world the unmended rules break, with the mended rules sound.
TEST_F(KartenGeneratorTest, MendedWorldsAreSound)
{
    struct Fall {
        uint32_t seed;
        const char* was;
        bool notloesung;
    };
    // Each case names what the rules once did on that seed; notloesung states whether the mended
    // rules are expected to report at least one mend.
    const Fall faelle[] = {
        {767u, "the unmended rules put the chest on the door tile (column 5): no door", false},
        {943u, "the unmended rules put the chest right of a far-left wall, walled in", false},
        {137u, "the unmended rules put the snake on a wall tile", false},
        {4279u, "the unmended rules put the snake on a wall tile", false},
        {18160u, "the unmended rules put the snake on the right room's first tile", false},
        {80903u, "the snake's ring is cut off by the wall: it gets a way", true},
        {427661u, "the snake's path can never reach dug ground by going left, up and down", true},
    };
    for (const Fall& f : faelle) {
        const Welt w = erzeugen(f.seed);
        // On failure the seed, the case text and the full map are printed, so the faulty world can
        // be inspected directly.
        EXPECT_EQ("", pruefen(gzef_karte, w, false)) << "seed " << f.seed << " (" << f.was << ")\n" << als_text(gzef_karte);
        EXPECT_EQ(f.notloesung, w.notloesungen > 0) << "seed " << f.seed;
    }
}

TEST_F(KartenGeneratorTest, AChosenMonumentAlwaysStandsBesideTheCave)
{
    // the monument search may draw the right room's first tile, right of the door, which
    // the walker of the right room digs first; that tile is not a place for it
    std::mt19937 daten(2024);
    int fehler = 0;
    for (uint32_t seed = 0; seed < 10000; ++seed) {
        Spieler sp = neuer_spieler();
        for (int k = 0; k < 6; ++k) sp.ausruestung_ref(k) = static_cast<int>(daten() % 20);
        gzef_aktueller_spieler = sp;
        gzef_unsterbliche.clear();
        const int n = 1 + static_cast<int>(daten() % 3);
        for (int q = 0; q < n; ++q) gzef_unsterbliche["Held" + std::to_string(q)] = Unsterblicher{"Held" + std::to_string(q), 5, 1000, 3, ""};
        gzef_denkmal = Unsterblicher();
        const Welt w = erzeugen(seed);
        std::string f = pruefen(gzef_karte, w, true);
        if (gzef_denkmal.name.empty()) f += "no monument chosen; ";
        for (int j = 1; j < AnzahlZeilen - 1; ++j) {
            for (int i = 1; i < AnzahlSpalten - 1; ++i) {
                if (gzef_karte.inhalt(i, j) != Denkmal) continue;
                bool daneben = false;
                // A monument counts as beside the cave when at least one of its four neighbours is
                // neither wall nor one of the two undug ground kinds.
                for (int nb : {gzef_karte.inhalt(i - 1, j), gzef_karte.inhalt(i + 1, j), gzef_karte.inhalt(i, j - 1),
                               gzef_karte.inhalt(i, j + 1)})
                    daneben = daneben || (nb != Wand && nb != Gelaende && nb != Gelaende1);
                if (!daneben) f += "monument walled in; ";
            }
        }
        // Every failing seed is counted, but only the first three print their map, which keeps the
        // output short.
        if (!f.empty() && ++fehler <= 3) ADD_FAILURE() << "seed " << seed << ": " << f << "\n" << als_text(gzef_karte);
    }
    EXPECT_EQ(0, fehler);
}

TEST_F(KartenGeneratorTest, ThePathGuardIsLoggedOnceNotStepByStep)
{
    // a world whose snake path never meets dug ground by going left, up and down
    const GfwAppSettings alt = ggfw_settings;
    ggfw_settings.debug_level = 2;
    ggfw_settings.debug_ltype = 4;
    ggfw_console.clear();
    const Welt w = erzeugen(427661u);
    ggfw_settings = alt;
    size_t waechter = 0;
    // Console lines containing "Schritte" are counted; exactly one is expected, and the total line
    // count must stay below 20000, which a per-step log would exceed.
    for (const auto& z : ggfw_console)
        if (z.text.find("Schritte") != std::string::npos) ++waechter;
    const size_t zeilen = ggfw_console.size();
    ggfw_console.clear();
    EXPECT_GT(w.notloesungen, 0);
    EXPECT_LT(zeilen, 20000u);
    EXPECT_EQ(1u, waechter);
}

// ---------------------------------------------------------------- monster distribution

TEST_F(KartenGeneratorTest, NewPlayerMeetsCastleAndLabyrinthHalfAndHalf)
{
    // The distribution is cumulative over six categories, so a category's share is its entry minus
    // the previous one; for a new player that gives 50 for the first two categories and nothing
    // for the rest.
    KartenGenerator g;
    g.verteilung_berechnen();
    const int erwartet[6] = {50, 100, 100, 100, 100, 100};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(erwartet[k], g.verteilung_an(k)) << k;

    int burg = 0, lab = 0;
    // Over 200 seeds only castle and labyrinth monsters may appear; the ASSERT ends the test at
    // the first other monster code.
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        erzeugen(seed);
        for (int j = 0; j < AnzahlZeilen; ++j) {
            for (int i = 0; i < AnzahlSpalten; ++i) {
                const int c = gzef_karte.inhalt(i, j);
                if (c == MonsterBurg) ++burg;
                else if (c == MonsterLab) ++lab;
                else ASSERT_FALSE(ist_monster(c)) << c;
            }
        }
    }
    EXPECT_GT(burg, 0);
    EXPECT_GT(lab, 0);
    EXPECT_NEAR(0.5, static_cast<double>(burg) / (burg + lab), 0.05);
}

TEST_F(KartenGeneratorTest, DistributionWithAHelmetOf20)
{
    gzef_aktueller_spieler.helm = 20;
    KartenGenerator g;
    g.verteilung_berechnen();
    // The differences give the weights 24, 4, 24, 24, 24 and 0, so without fractions the last
    // category gets no share.
    const int ohne_bruch[6] = {24, 28, 52, 76, 100, 100};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(ohne_bruch[k], g.verteilung_an(k)) << k;

    // With fractions the weights are 24, 4, 24, 24, 24, 24 (sum 124): the factor
    // 100 / 124 is taken in floating point, each entry rounded, then summed up.
    gzef_aktueller_spieler.bruch_aktiv = true;
    g.verteilung_berechnen();
    // Traced: 24 * 100 / 124 is about 19.35, rounded to 19; the weight 4 gives 3.23, rounded to 3,
    // cumulative 22; the next 24 adds 19 for 41; the table ends at 100.
    const int mit_bruch[6] = {19, 22, 41, 60, 79, 100};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(mit_bruch[k], g.verteilung_an(k)) << k;
}

TEST_F(KartenGeneratorTest, SevenToTenPiecesBringNoMushroomMonsters)
{
    gzef_aktueller_spieler.ruestung = 8;   // sum 8, maximum 8
    KartenGenerator g;
    g.verteilung_berechnen();
    // The entries marked '-' have zero width (70 to 70, 100 to 100), so the mushroom and fraction
    // categories are never drawn, and the maps below must not contain them.
    const int erwartet[6] = {10, 40, 70, 70, 100, 100};   // weights 4, 12, 12, -, 12, -
    for (int k = 0; k < 6; ++k) EXPECT_EQ(erwartet[k], g.verteilung_an(k)) << k;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        erzeugen(seed);
        for (int j = 0; j < AnzahlZeilen; ++j)
            for (int i = 0; i < AnzahlSpalten; ++i) {
                ASSERT_NE(MonsterPilz, gzef_karte.inhalt(i, j)) << "seed " << seed;
                ASSERT_NE(MonsterBruch, gzef_karte.inhalt(i, j)) << "seed " << seed;
            }
    }
}

TEST_F(KartenGeneratorTest, ClockMonstersBecomeClockMazeMonstersAbove15Gloves)
{
    gzef_aktueller_spieler.handschuhe = 15;
    gzef_aktueller_spieler.ruestung = 15;
    // Counts one code over seeds 1 to 100; erzeugen reads the global player each time, so changing
    // the gloves between calls changes the result.
    auto zaehlen = [](int code) {
        int n = 0;
        for (uint32_t seed = 1; seed <= 100; ++seed) {
            erzeugen(seed);
            for (int j = 0; j < AnzahlZeilen; ++j)
                for (int i = 0; i < AnzahlSpalten; ++i) n += gzef_karte.inhalt(i, j) == code;
        }
        return n;
    };
    EXPECT_GT(zaehlen(MonsterClock), 0);
    EXPECT_EQ(0, zaehlen(MonsterClock2));
    // Raising the gloves from 15 to 16 must replace every clock monster with a clock maze monster.
    gzef_aktueller_spieler.handschuhe = 16;
    EXPECT_EQ(0, zaehlen(MonsterClock));
    EXPECT_GT(zaehlen(MonsterClock2), 0);
}

TEST_F(KartenGeneratorTest, TheWorldGoesIntoTheGlobalMapByDefault)
{
    // The generator is constructed without a map here, and the checks read gzef_karte, so the
    // world must land in the global map; asking for room 2 must give 0.
    ggfw_random.seed_mt(5u);
    gzef_karte.zuruecksetzen();
    KartenGenerator g;
    g.generieren();
    EXPECT_EQ(SpielerFeld, gzef_karte.inhalt(gzef_karte.pos));
    EXPECT_GE(g.monster_im_raum(0), 3);
    EXPECT_GE(g.monster_im_raum(1), 3);
    EXPECT_EQ(0, g.monster_im_raum(2));
}

// ---------------------------------------------------------------- property test

TEST_F(KartenGeneratorTest, EveryWorldIsSoundAndConnected)
{
    // An environment value replaces the default count; atoi turns text that is not a number into
    // 0, which runs no worlds.
    int seeds = 10000;
    if (const char* e = getenv("ZEF_KARTE_SEEDS")) seeds = atoi(e);
    std::mt19937 daten(99);   // the player data, apart from the world's generator
    int fehler = 0, notloesungen = 0;
    for (int s = 0; s < seeds; ++s) {
        Spieler sp = neuer_spieler();
        // The level picks the bound for every slot: 1 keeps all slots at 0, then 3, 12 and 40
        // allow values up to 2, 11 and 39.
        const int stufe = static_cast<int>(daten() % 4);   // new, little, some, much equipment
        for (int k = 0; k < 6; ++k) {
            const int grenze = stufe == 0 ? 1 : stufe == 1 ? 3 : stufe == 2 ? 12 : 40;
            sp.ausruestung_ref(k) = static_cast<int>(daten() % grenze);
        }
        sp.bruch_aktiv = daten() % 2 == 0;
        gzef_aktueller_spieler = sp;
        gzef_unsterbliche.clear();
        gzef_denkmal = Unsterblicher();
        // About a third of the worlds get a hall of fame; without one, pruefen forbids a monument
        // and the monument entry must stay empty.
        const bool halle = daten() % 3 == 0;
        if (halle) {
            const int n = 1 + static_cast<int>(daten() % 3);
            for (int q = 0; q < n; ++q) gzef_unsterbliche["Held" + std::to_string(q)] = Unsterblicher{"Held" + std::to_string(q), 5, 1000, 3, ""};
        }
        const Welt w = erzeugen(static_cast<uint32_t>(s));
        notloesungen += w.notloesungen;
        const std::string f = pruefen(gzef_karte, w, halle);
        // All failures are counted but only the first five print their map.
        if (!f.empty() && ++fehler <= 5) ADD_FAILURE() << "seed " << s << ": " << f << "\n" << als_text(gzef_karte);
        if (!halle) {
            EXPECT_EQ("", gzef_denkmal.name) << "seed " << s;
        }
    }
    EXPECT_EQ(0, fehler);
    // The total number of mends is recorded as a test property and printed for information only;
    // it never fails the test.
    RecordProperty("fallbacks", notloesungen);
    if (notloesungen) printf("[ info ] %d mends (cut-off parts joined, paths laid by the shortest way) in %d worlds\n", notloesungen, seeds);
}
