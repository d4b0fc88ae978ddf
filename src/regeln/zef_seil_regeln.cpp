/*
 * Runs the rope game on a grid of SeilZelle, whose pieces map each entry side to an exit side.
 * bauen lays the start, scissors and nails by the player's count. It builds again, up to 100
 * times, until loesbar's depth-first SeilSuche finds a way of the target length through every
 * nail, and gebaut keeps that board. While the child lays queued pieces with legen, schritt first
 * counts down. It then moves the rope head in alternating Durchgang and Schritt steps, coloring
 * sides and fixing each cell it enters, until it halts. punkte and ergebnis score the length, and
 * zef_seil_loesung replays the search on gebaut to draw a way.
 */
#include "zef_seil_regeln.h"

#include "gfw_error.h"
#include "zef_texte.h"
#include "zef_zufall.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#define SEIL_ASSERT(bedingung, text) ((bedingung) ? (void)0 : gfw_assert_fail("src/zef_seil", __LINE__, text))

namespace {

// Counts how many of the four side bits a pair has. Every real pair must have exactly two.
int seitenZahl(int paar)
{
    int n = 0;
    for (int s : {SeiteUnten, SeiteOben, SeiteRechts, SeiteLinks}) n += (paar & s) ? 1 : 0;
    return n;
}

// The pairs of opened sides of each piece; the start and the scissors have none.
const int kachel_paare[9][2] = {
    {SeiteLinks | SeiteRechts, 0},
    {SeiteOben | SeiteUnten, 0},
    {SeiteLinks | SeiteRechts, SeiteOben | SeiteUnten},
    {SeiteLinks | SeiteUnten, 0},
    {SeiteRechts | SeiteUnten, 0},
    {SeiteLinks | SeiteOben, 0},
    {SeiteRechts | SeiteOben, 0},
    {0, 0},
    {0, 0},
};

}

// Answers the side the rope leaves by when it enters at seite, or 0 when the piece has no way on
// from there.
int SeilZelle::ausgang(int seite) const
{
    switch (seite) {
    case SeiteLinks: return ausgang_li;
    case SeiteRechts: return ausgang_re;
    case SeiteOben: return ausgang_ob;
    case SeiteUnten: return ausgang_un;
    default: gfw_assert_fail("src/zef_seil", __LINE__, "false");
    }
}

int SeilZelle::farbe(int seite) const
{
    switch (seite) {
    case SeiteLinks: return farbe_li_;
    case SeiteRechts: return farbe_re_;
    case SeiteOben: return farbe_ob_;
    case SeiteUnten: return farbe_un_;
    default: gfw_assert_fail("src/zef_seil", __LINE__, "false");
    }
}

// Each side may be colored only once, as the rope passes it.
void SeilZelle::markieren(int seite, int f)
{
    switch (seite) {
    case SeiteLinks:
        SEIL_ASSERT(farbe_li_ == NoFarbe, "farbe_li_==NoFarbe");
        farbe_li_ = f;
        break;
    case SeiteRechts:
        SEIL_ASSERT(farbe_re_ == NoFarbe, "farbe_re_==NoFarbe");
        farbe_re_ = f;
        break;
    case SeiteOben:
        SEIL_ASSERT(farbe_ob_ == NoFarbe, "farbe_ob_==NoFarbe");
        farbe_ob_ = f;
        break;
    case SeiteUnten:
        SEIL_ASSERT(farbe_un_ == NoFarbe, "farbe_un_==NoFarbe");
        farbe_un_ = f;
        break;
    default: gfw_assert_fail("src/zef_seil", __LINE__, "false");
    }
}

void SeilZelle::leeren()
{
    // Only a cell that is not fixed and carries no color may be emptied; legen checks fest before
    // calling this.
    SEIL_ASSERT(!fest, "!fest");
    SEIL_ASSERT(farbe_li_ == NoFarbe, "farbe_li_==NoFarbe");
    SEIL_ASSERT(farbe_re_ == NoFarbe, "farbe_re_==NoFarbe");
    SEIL_ASSERT(farbe_ob_ == NoFarbe, "farbe_ob_==NoFarbe");
    SEIL_ASSERT(farbe_un_ == NoFarbe, "farbe_un_==NoFarbe");
    *this = SeilZelle();
}

void SeilZelle::kachelSetzen(int k)
{
    if (k < 0 || k > KachelSchere) gfw_assert_fail("src/zef_seil", __LINE__, "false");
    kachel = k;
    ausgang_li = ausgang_re = ausgang_ob = ausgang_un = 0;
    // Each side of a pair leads to the other: the pair left and bottom sets ausgang_li to bottom
    // and ausgang_un to left. The crossing sets both of its pairs, and the start and the scissors
    // set none.
    for (int paar : kachel_paare[k]) {
        if (!paar) continue;
        SEIL_ASSERT(seitenZahl(paar) == 2, "v==vRe || count==2");
        for (int s : {SeiteUnten, SeiteOben, SeiteRechts, SeiteLinks}) {
            if (!(paar & s)) continue;
            int anderer = paar & ~s;
            switch (s) {
            case SeiteLinks: ausgang_li = anderer; break;
            case SeiteRechts: ausgang_re = anderer; break;
            case SeiteOben: ausgang_ob = anderer; break;
            default: ausgang_un = anderer; break;
            }
        }
    }
}

SeilSpiel::SeilSpiel() : feld(Spalten, Zeilen) {}

// Stufe 0 asks for 5 cells, 50 for 15, and anything from 125 for the cap of 30.
int SeilSpiel::ziel(int armreifen) { return std::min(30, armreifen / 5 + 5); }

Richtung zef_seite_richtung(int seite)
{
    switch (seite) {
    case SeiteLinks: return RichtungLinks;
    case SeiteRechts: return RichtungRechts;
    case SeiteOben: return RichtungOben;
    case SeiteUnten: return RichtungUnten;
    default: gfw_assert_fail("src/zef_seil", __LINE__, "false");
    }
}

int zef_richtung_seite(Richtung r)
{
    switch (r) {
    case RichtungLinks: return SeiteLinks;
    case RichtungRechts: return SeiteRechts;
    case RichtungOben: return SeiteOben;
    default: return SeiteUnten;
    }
}

// Through the direction numbering, 3 - r swaps top with bottom and right with left.
int SeilSpiel::gegenseite(int seite) { return zef_richtung_seite(richtung_gegen(zef_seite_richtung(seite))); }

bool SeilSpiel::hatFestenNachbarn(int x, int y) const
{
    for (int s : {SeiteLinks, SeiteOben, SeiteRechts, SeiteUnten}) {
        int nx = x + dx(s), ny = y + dy(s);
        if (imFeld(nx, ny) && feld(nx, ny).fest) return true;
    }
    return false;
}

void SeilSpiel::schereSetzen()
{
    int x, y;
    do {
        x = zef_zufall(Spalten);
        y = zef_zufall(Zeilen);
    } while ((x == StartX + 1 && y == StartY) || feld(x, y).fest);
    feld(x, y).kachelSetzen(KachelSchere);
    feld(x, y).fest = true;
}

void SeilSpiel::nagelSetzen()
{
    ++naegel;
    int x, y;
    // at most 16 of the 36 inner cells are ever excluded, so this ends
    do {
        x = 1 + zef_zufall(6);
        y = 1 + zef_zufall(6);
    } while ((x == StartX + 1 && y == StartY) || feld(x, y).fest || hatFestenNachbarn(x, y));
    SeilZelle& z = feld(x, y);
    // The nail's piece is fixed: the rope must follow it, and the child cannot replace it.
    z.kachelSetzen(zef_zufall(6));
    z.fest = true;
    z.nagel = true;
}

void SeilSpiel::brettBauen(int a)
{
    for (int x = 0; x < Spalten; ++x)
        for (int y = 0; y < Zeilen; ++y) feld(x, y) = SeilZelle();
    naegel = 0;
    SeilZelle& start = feld(StartX, StartY);
    start.kachelSetzen(KachelAnfang);
    start.fest = true;
    // Scissors come before nails, so the nails' neighbour test sees them. a = 35 gives two
    // scissors and one nail.
    if (a > 30) schereSetzen();
    if (a > 10) schereSetzen();
    if (a > 20) nagelSetzen();
    if (a > 40) nagelSetzen();
}

void SeilSpiel::bauen(int a)
{
    stufe = a;
    ziel_laenge = ziel(a);
    trank_benutzt = false;
    seil_uhr = 0;
    countdown = Countdown;
    seil_laenge = 0;
    lauf = SeilLauf::Countdown;
    lege = SeilLegen::Nichts;
    kopf_x = StartX;
    kopf_y = StartY;
    richtung = 0;
    ersetzt = 0;
    weg.clear();

    brettBauen(a);
    // scissors and nails can wall a nail in or shut the way out of the start; such a
    // board is built again with the next draws, so every board the child sees can be won
    for (int versuch = 0; versuch < 100 && !loesbar(ziel_laenge); ++versuch) brettBauen(a);
    // gebaut keeps the board before any laid piece, for zef_seil_loesung.
    gebaut = feld;
    // This is the queue of coming pieces: legen takes the front and draws a new last one.
    for (int& k : schlange) k = zef_zufall(Kachelarten);
}

void SeilSpiel::starten(long jetzt) { seil_uhr = jetzt; }

bool SeilSpiel::legenErlaubt() const
{
    // Laying stops once the rope runs fast or the game is over.
    return !vorbei() && lege != SeilLegen::Schnell && lege != SeilLegen::Vorbei;
}

bool SeilSpiel::legen(int x, int y)
{
    if (!legenErlaubt() || !imFeld(x, y)) return false;
    SeilZelle& z = feld(x, y);
    // Fixed cells include every cell the rope has entered, so a colored cell is never emptied.
    if (z.fest) return false;
    // Each replaced piece counts against the points.
    if (z.kachel != KachelLeer) ++ersetzt;
    z.leeren();
    z.kachelSetzen(schlange[0]);
    lege = SeilLegen::Gelegt;
    schlange[0] = schlange[1];
    schlange[1] = schlange[2];
    schlange[2] = zef_zufall(Kachelarten);
    return true;
}

int SeilSpiel::pfadLaenge() const
{
    // every piece joins its sides in pairs and the start has no pair, so the path cannot close
    int x = StartX, y = StartY, aus = SeiteRechts, n = 0;
    for (;;) {
        x += dx(aus);
        y += dy(aus);
        if (!imFeld(x, y)) break;
        // Entering through the side opposite the last exit, the piece gives the next exit.
        aus = feld(x, y).ausgang(gegenseite(aus));
        if (!aus) break;
        ++n;
    }
    return n;
}

int SeilSpiel::takt() const
{
    if (lege == SeilLegen::Schnell || lege == SeilLegen::Vorbei) return TaktSchnell;
    // The rope moves slowly while a countdown is left, at normal speed after it, and fast once the
    // child asks for it or laying has ended.
    return countdown > 0 ? TaktLangsam : TaktNormal;
}

int SeilSpiel::restSekunden(long jetzt) const
{
    if (lauf != SeilLauf::Countdown) return 0;
    // With a countdown of 20 and 7.5 seconds gone, the elapsed time truncates to 7, so 13 seconds
    // remain.
    return std::max(0, countdown - static_cast<int>((jetzt - seil_uhr) / 1000));
}

void SeilSpiel::schnell() { lege = SeilLegen::Schnell; }

bool SeilSpiel::trank()
{
    if (trank_benutzt || vorbei()) return false;
    trank_benutzt = true;
    // The potion lengthens the countdown, once per board.
    countdown += TrankSekunden;
    return true;
}

void SeilSpiel::schritt(long jetzt)
{
    long t = jetzt - seil_uhr;
    // A halted rope shows as Halt for one call before it becomes Fertig.
    if (lauf == SeilLauf::Halt) lauf = SeilLauf::Fertig;
    int delta = takt();
    gfw_debug(1, 4, "delta %d", delta);
    gfw_debug(1, 4, "seilzustand %d", static_cast<int>(lege));

    // Once the countdown's whole seconds are used up, the rope starts and its clock restarts.
    if (t / 1000 >= countdown && lauf == SeilLauf::Countdown) {
        countdown = 0;
        lauf = SeilLauf::Durchgang;
        seil_uhr = jetzt;
    } else if (t >= delta && lauf == SeilLauf::Durchgang) {
        // Advancing the clock by delta instead of setting it to jetzt keeps the cadence: a late
        // frame is made up by the next one.
        seil_uhr += delta;
        SeilZelle& z = feld(kopf_x, kopf_y);
        // von is the side by which the head entered its cell. It is 0 in the start cell, which
        // always leaves to the right.
        int von = richtung ? gegenseite(richtung) : 0;
        if (richtung == 0) {
            z.markieren(SeiteRechts, FarbeGruen);
            richtung = SeiteRechts;
        } else {
            int aus = z.ausgang(von);
            if (aus == 0) {
                lauf = SeilLauf::Halt;
                return;
            }
            z.markieren(aus, FarbeGruen);
            richtung = aus;
        }
        // weg records each cell the rope leaves, with its entry and exit side.
        weg.push_back({kopf_x, kopf_y, von, richtung});
        // Passing a nail takes it off the count of nails still to pass.
        if (z.nagel) {
            z.nagel = false;
            z.war_nagel = true;
            --naegel;
        }
        lauf = SeilLauf::Schritt;
    } else if (t >= delta && lauf == SeilLauf::Schritt) {
        seil_uhr += delta;
        int nx = kopf_x + dx(richtung), ny = kopf_y + dy(richtung);
        if (!imFeld(nx, ny)) {
            lauf = SeilLauf::Halt;
            return;
        }
        int ein = gegenseite(richtung);
        SeilZelle& n = feld(nx, ny);
        // The entry side turns red when the piece there has no way on from it, and the rope halts.
        // A green entry adds one to the length.
        int f = n.ausgang(ein) != 0 ? FarbeGruen : FarbeRot;
        n.markieren(ein, f);
        kopf_x = static_cast<short>(nx);
        kopf_y = static_cast<short>(ny);
        if (f == FarbeGruen) {
            lauf = SeilLauf::Durchgang;
            ++seil_laenge;
        } else {
            lauf = SeilLauf::Halt;
        }
        // An entered cell becomes fixed, so legen can no longer replace it.
        n.fest = true;
    }
}

int SeilSpiel::punkte(int armreifen) const
{
    int erlaubt = std::min(15, (armreifen / 10) * 5);
    // truncates toward zero: fewer replacements than allowed can give one point more
    int abzug = (ersetzt - erlaubt) / 10;
    return seil_laenge - abzug;
}

ZefErgebnis SeilSpiel::ergebnis(int rekord) const
{
    ZefErgebnis e;
    e.gewonnen = gewonnen(ziel_laenge);
    e.mit_erfahrung = false;
    int p = punkte(stufe);
    // a bracelet is kept even when the rope lost or set no record
    if (p > BonusPunkte) {
        e.zaehler = ZAEHLER_ARMREIFEN;
        e.zaehler_delta = 1;
        e.erstes_stueck_melden = false;
    }
    // The record holds the points, not the rope's length.
    if (rekord < p) {
        e.rekord = REKORD_SEIL;
        e.rekord_wert = p;
    }
    return e;
}

namespace {

// Depth-first search for a way of the rope. A cell can carry one piece, or a crossing
// that is passed once across and once up and down; a nail's piece is fixed.
class SeilSuche {
public:
    // Every nail on the board starts as open, one the way must still pass.
    SeilSuche(const SeilSpiel& spiel, int ziel) : s(spiel), ziel(ziel)
    {
        for (int x = 0; x < SeilSpiel::Spalten; ++x)
            for (int y = 0; y < SeilSpiel::Zeilen; ++y) offen += s.feld(x, y).nagel ? 1 : 0;
    }

    bool finden(std::vector<SeilZug>* weg)
    {
        // Restarts with another order of the ways: one fixed order can wander for ages
        // in a corner that only works as the end of the way.
        for (int versuch = 0; versuch < Versuche; ++versuch) {
            // knoten is never reset, so grenze gives each attempt 600 more nodes. The seed differs
            // by attempt, so each attempt tries the ways in another order.
            zufall = 2463534242u + 977u * static_cast<uint32_t>(versuch);
            grenze = knoten + KnotenJeVersuch;
            if (suche(SeilSpiel::StartX + 1, SeilSpiel::StartY, SeiteLinks, 0)) {
                if (weg) *weg = zuege;
                return true;
            }
        }
        return false;
    }

private:
    static constexpr int Versuche = 300;
    static constexpr long KnotenJeVersuch = 600;
    enum { Quer = 1, Hoch = 2, Kurve = 4 };

    // This is a xorshift generator seeded per attempt, so the search runs the same way on the same
    // board.
    uint32_t naechste()
    {
        zufall ^= zufall << 13;
        zufall ^= zufall >> 17;
        zufall ^= zufall << 5;
        return zufall;
    }
    static int kachelFuer(int ein, int aus)
    {
        switch (ein | aus) {
        case SeiteLinks | SeiteRechts: return KachelWaagrecht;
        case SeiteOben | SeiteUnten: return KachelSenkrecht;
        case SeiteLinks | SeiteUnten: return KachelLinksUnten;
        case SeiteRechts | SeiteUnten: return KachelRechtsUnten;
        case SeiteLinks | SeiteOben: return KachelLinksOben;
        default: return KachelRechtsOben;
        }
    }
    // Going straight through a cell is a horizontal or vertical pass; any other pair of sides is a
    // curve.
    static int art(int ein, int aus)
    {
        if (aus != SeilSpiel::gegenseite(ein)) return Kurve;
        return (ein & (SeiteLinks | SeiteRechts)) ? Quer : Hoch;
    }
    // Whether the rope could still pass (x, y) in some way.
    bool frei(int x, int y) const
    {
        if (!SeilSpiel::imFeld(x, y)) return false;
        const SeilZelle& c = s.feld(x, y);
        // The start and the scissors are never part of a way.
        if (c.kachel == KachelSchere || c.kachel == KachelAnfang) return false;
        int b = benutzt[x][y];
        // A nail's fixed piece other than a crossing carries one pass only.
        if (c.fest && c.kachel != KachelKreuzung) return b == 0;
        // Other cells take one curve, or up to one horizontal and one vertical pass.
        return b != (Quer | Hoch) && !(b & Kurve);
    }
    // Free cells reachable from (x, y), counted generously (an unused one as two, it might
    // become a crossing), so the pruning never cuts a real way; and whether every open
    // nail is among them.
    int erreichbar(int x, int y, bool& alle_naegel) const
    {
        bool gesehen[SeilSpiel::Spalten][SeilSpiel::Zeilen] = {};
        // The queue holds each cell at most once, since gesehen marks it when it is queued.
        int schlange_x[64], schlange_y[64], n = 0, zellen = 0, naegel = 0;
        if (frei(x, y)) {
            gesehen[x][y] = true;
            schlange_x[n] = x;
            schlange_y[n++] = y;
        }
        for (int k = 0; k < n; ++k) {
            int cx = schlange_x[k], cy = schlange_y[k];
            zellen += benutzt[cx][cy] ? 1 : 2;
            naegel += s.feld(cx, cy).nagel && !durch[cx][cy] ? 1 : 0;
            for (int seite : {SeiteLinks, SeiteRechts, SeiteOben, SeiteUnten}) {
                int nx = cx + SeilSpiel::dx(seite), ny = cy + SeilSpiel::dy(seite);
                if (frei(nx, ny) && !gesehen[nx][ny]) {
                    gesehen[nx][ny] = true;
                    schlange_x[n] = nx;
                    schlange_y[n++] = ny;
                }
            }
        }
        // Nails already passed are left out on both sides of this comparison.
        alle_naegel = naegel == offen;
        return zellen;
    }
    int nagelAbstand(int x, int y) const
    {
        // The result is 100 when no nail is open.
        int best = 100;
        for (int i = 0; i < SeilSpiel::Spalten; ++i)
            for (int j = 0; j < SeilSpiel::Zeilen; ++j)
                if (s.feld(i, j).nagel && !durch[i][j]) best = std::min(best, std::abs(i - x) + std::abs(j - y));
        return best;
    }
    int nachbarn(int x, int y) const
    {
        // 9 sorts blocked cells after any free one, which has at most 4 free neighbours.
        if (!frei(x, y)) return 9;
        int n = 0;
        for (int seite : {SeiteLinks, SeiteRechts, SeiteOben, SeiteUnten})
            n += frei(x + SeilSpiel::dx(seite), y + SeilSpiel::dy(seite)) ? 1 : 0;
        return n;
    }

    // The rope is about to enter (x, y) at side ein with laenge cells behind it.
    bool suche(int x, int y, int ein, int laenge)
    {
        // The success test comes before frei, so the way may end anywhere, even off the board.
        if (offen == 0 && laenge >= ziel) return true;   // it may stop anywhere now
        if (++knoten > grenze || !frei(x, y)) return false;
        bool alle_naegel = false;
        // The generous count makes this cut sound: a branch is dropped only when it can no longer
        // reach the target length or some open nail.
        if (laenge + erreichbar(x, y, alle_naegel) < ziel || !alle_naegel) return false;
        const SeilZelle& c = s.feld(x, y);
        int ausgaenge[3], n = 0;
        // A fixed cell offers only its piece's exit, and a free cell all three other sides.
        if (c.fest) {
            if (c.ausgang(ein)) ausgaenge[n++] = c.ausgang(ein);
        } else {
            for (int aus : {SeiteLinks, SeiteRechts, SeiteOben, SeiteUnten})
                if (aus != ein) ausgaenge[n++] = aus;
        }
        int wert[3];
        for (int i = 0; i < n; ++i) {
            int nx = x + SeilSpiel::dx(ausgaenge[i]), ny = y + SeilSpiel::dy(ausgaenge[i]);
            // towards the nearest open nail; with all passed, along the walls first
            int w = offen ? nagelAbstand(nx, ny) : nachbarn(nx, ny);
            // A next cell two steps from the nearest open nail scores 16 to 23, or up to 79 on one
            // draw in three. So nearer cells usually, but not always, come first.
            wert[i] = w * 8 + static_cast<int>(naechste() % (offen && naechste() % 3 == 0 ? 64 : 8));
        }
        // Insertion sort by ascending score, moving each exit with its score.
        for (int i = 1; i < n; ++i)
            for (int j = i; j > 0 && wert[j] < wert[j - 1]; --j) {
                std::swap(wert[j], wert[j - 1]);
                std::swap(ausgaenge[j], ausgaenge[j - 1]);
            }
        for (int i = 0; i < n; ++i) {
            int aus = ausgaenge[i];
            int a = art(ein, aus);
            int vorher = benutzt[x][y];
            // A curve needs an unused cell. A straight pass is refused if its own kind or a curve
            // already used the cell.
            if (vorher & (a | Kurve) || (a == Kurve && vorher)) continue;
            bool nagel_neu = c.nagel && !durch[x][y];
            benutzt[x][y] |= a;
            if (nagel_neu) {
                durch[x][y] = true;
                --offen;
            }
            // A second straight pass across an earlier one records a crossing. Replayed in order,
            // it overwrites the piece recorded for the first pass.
            if (!c.fest) zuege.push_back({x, y, vorher ? static_cast<int>(KachelKreuzung) : kachelFuer(ein, aus)});
            if (suche(x + SeilSpiel::dx(aus), y + SeilSpiel::dy(aus), SeilSpiel::gegenseite(aus), laenge + 1)) return true;
            // Backtracking undoes the move, the used kinds and the nail, so a failed attempt
            // leaves the search clean for the next one.
            if (!c.fest) zuege.pop_back();
            benutzt[x][y] = vorher;
            if (nagel_neu) {
                durch[x][y] = false;
                ++offen;
            }
        }
        return false;
    }

    const SeilSpiel& s;
    int ziel;
    int offen = 0;
    long knoten = 0, grenze = 0;
    uint32_t zufall = 1;
    int benutzt[SeilSpiel::Spalten][SeilSpiel::Zeilen] = {};
    bool durch[SeilSpiel::Spalten][SeilSpiel::Zeilen] = {};
    std::vector<SeilZug> zuege;
};

}

bool SeilSpiel::loesbar(int ziel_laenge, std::vector<SeilZug>* weg_out) const
{
    SeilSuche suche(*this, ziel_laenge);
    return suche.finden(weg_out);
}

ZefAufgabe zef_seil_aufgabe(const SeilSpiel& s, bool gewonnen, long ms)
{
    // The history entry holds the target length and the length the rope reached.
    return {ZefFertigkeit::Logik, "rope " + std::to_string(s.ziel_laenge), std::to_string(s.seil_laenge), gewonnen, ms};
}

ZefLoesung zef_seil_loesung(const SeilSpiel& s)
{
    ZefLoesung l;
    // The copy is reset to the built board, so the way ignores what the child laid.
    SeilSpiel q = s;
    q.feld = s.gebaut;
    std::vector<SeilZug> zuege;
    // If no way is found, the solution stays empty: no lines and no picture.
    if (!q.loesbar(q.ziel_laenge, &zuege)) return l;
    for (const SeilZug& z : zuege) q.feld(z.x, z.y).kachelSetzen(z.kachel);
    // the rope from the start through the laid pieces, as it would run
    l.weg.push_back({SeilSpiel::StartX, SeilSpiel::StartY});
    int x = SeilSpiel::StartX + 1, y = SeilSpiel::StartY, ein = SeiteLinks;
    // A crossing is passed twice, so the walk takes twice the cell count as its bound.
    for (int n = 0; n < 2 * SeilSpiel::Spalten * SeilSpiel::Zeilen && SeilSpiel::imFeld(x, y); ++n) {
        // A cell with a negative piece number is taken to have no way on.
        int aus = q.feld(x, y).kachel >= 0 ? q.feld(x, y).ausgang(ein) : 0;
        if (!aus) break;
        l.weg.push_back({x, y});
        x += SeilSpiel::dx(aus);
        y += SeilSpiel::dy(aus);
        ein = SeilSpiel::gegenseite(aus);
    }
    l.zeilen.push_back(zef_text(TXT_NOTIZ_SEIL));
    l.bild = ZefLoesung::Bild::Weg;
    // a and b give the picture the board's size.
    l.a = SeilSpiel::Spalten;
    l.b = SeilSpiel::Zeilen;
    return l;
}
