#include "zef_kartengenerator.h"

#include "gfw_error.h"
#include "zef_spieler.h"

#include <algorithm>
#include <deque>
#include <iterator>

namespace {

constexpr int ErsteSpalte = 1;                  // inside: columns 1..23
constexpr int LetzteSpalte = AnzahlSpalten - 2;
constexpr int ErsteZeile = 1;                   // inside: rows 1..12
constexpr int LetzteZeile = AnzahlZeilen - 2;

bool unberuehrt(int kain) { return kain == Gelaende || kain == Gelaende1; }

// Spreads the marks (1) of `drin`, one entry per tile, to the inside tiles whose
// content passes `offen`; entries of 2 are blocked. Answers the number of marked tiles.
template <class Offen>
int fluten(const WeltKarte& karte, std::vector<char>& drin, Offen offen)
{
    std::vector<int> stapel;
    int anzahl = 0;
    for (int n = 0; n < static_cast<int>(drin.size()); ++n) {
        if (drin[n] == 1) {
            stapel.push_back(n);
            ++anzahl;
        }
    }
    while (!stapel.empty()) {
        const int n = stapel.back();
        stapel.pop_back();
        const int i = n % AnzahlSpalten, j = n / AnzahlSpalten;
        const int nb[4] = {n - 1, n + 1, n - AnzahlSpalten, n + AnzahlSpalten};
        const bool gueltig[4] = {i > ErsteSpalte, i < LetzteSpalte, j > ErsteZeile, j < LetzteZeile};
        for (int r = 0; r < 4; ++r) {
            if (!gueltig[r] || drin[nb[r]] != 0) continue;
            if (!offen(karte.inhalt(nb[r] % AnzahlSpalten, nb[r] / AnzahlSpalten))) continue;
            drin[nb[r]] = 1;
            stapel.push_back(nb[r]);
            ++anzahl;
        }
    }
    return anzahl;
}

}  // namespace

// ---------------------------------------------------------------- KachelMenge

bool KachelMenge::einfuegen(const KartenPos& p)
{
    auto it = std::lower_bound(kacheln.begin(), kacheln.end(), p);
    if (it != kacheln.end() && *it == p) return false;
    kacheln.insert(it, p);
    return true;
}

bool KachelMenge::enthaelt(const KartenPos& p) const
{
    return std::binary_search(kacheln.begin(), kacheln.end(), p);
}

// ---------------------------------------------------------------- tiles

KartenGenerator::KartenGenerator(WeltKarte& k) : karte(k), verteilung(6), tuer(0, 0), laeufer(0, 0) {}

int KartenGenerator::kain(int i, int j) const
{
    if (!(0 <= i && i < AnzahlSpalten)) gfw_assert_fail(__FILE__, __LINE__, "0 <= i && i < AnzahlSpalten");
    if (!(0 <= j && j < AnzahlZeilen)) gfw_assert_fail(__FILE__, __LINE__, "0 <= j && j < AnzahlZeilen");
    return karte.inhalt(i, j);
}

int KartenGenerator::kain(const KartenPos& p) const
{
    const int pos_i = p.i, pos_j = p.j;
    if (!(0 <= pos_i && pos_i < AnzahlSpalten)) gfw_assert_fail(__FILE__, __LINE__, "0 <= pos_i && pos_i < AnzahlSpalten");
    if (!(0 <= pos_j && pos_j < AnzahlZeilen)) gfw_assert_fail(__FILE__, __LINE__, "0 <= pos_j && pos_j < AnzahlZeilen");
    return karte.inhalt(p);
}

void KartenGenerator::setze(int i, int j, int code)
{
    if (!(0 <= i && i < AnzahlSpalten)) gfw_assert_fail(__FILE__, __LINE__, "0 <= i && i < AnzahlSpalten");
    if (!(0 <= j && j < AnzahlZeilen)) gfw_assert_fail(__FILE__, __LINE__, "0 <= j && j < AnzahlZeilen");
    karte.setze_inhalt(i, j, code);
}

void KartenGenerator::setze(const KartenPos& p, int code)
{
    const int pos_i = p.i, pos_j = p.j;
    if (!(0 <= pos_i && pos_i < AnzahlSpalten)) gfw_assert_fail(__FILE__, __LINE__, "0 <= pos_i && pos_i < AnzahlSpalten");
    if (!(0 <= pos_j && pos_j < AnzahlZeilen)) gfw_assert_fail(__FILE__, __LINE__, "0 <= pos_j && pos_j < AnzahlZeilen");
    karte.setze_inhalt(p, code);
}

int KartenGenerator::zufallskachel(int k) const
{
    if (!(b_kacheln.size() > 0)) gfw_assert_fail(__FILE__, __LINE__, "b_kacheln.size()>0");
    const int zufkachel = k;
    if (!(zufkachel >= 0)) gfw_assert_fail(__FILE__, __LINE__, "zufkachel>=0");
    return zufkachel % b_kacheln.size();
}

int KartenGenerator::monster_im_raum(int r) const
{
    return (r == 0 || r == 1) ? monster_anzahl[r] : 0;
}

// ---------------------------------------------------------------- whole world

void KartenGenerator::generieren()
{
    b_kacheln.leeren();
    tuer = KartenPos(0, 0);
    laeufer = KartenPos(0, 0);
    tuer_verbunden = false;
    raum = 0;
    denkmal_gesetzt = false;
    monster_anzahl[0] = monster_anzahl[1] = 0;
    notloesungen_ = 0;

    verteilung_berechnen();

    for (int i = 0; i < AnzahlSpalten; ++i) {
        setze(i, 0, Wand);
        setze(i, AnzahlZeilen - 1, Wand);
    }
    for (int j = ErsteZeile; j <= LetzteZeile; ++j) {
        setze(0, j, Wand);
        setze(AnzahlSpalten - 1, j, Wand);
    }

    for (int i = ErsteSpalte; i <= LetzteSpalte; ++i)
        for (int j = ErsteZeile; j <= LetzteZeile; ++j) setze(i, j, zef_zufall(10) < 5 ? Gelaende : Gelaende1);

    const int gesamt = innen_zaehlen();
    const int w = zef_zufall(8) + 8;

    b_kacheln.leeren();
    karte.pos.i = 1;
    setze(karte.pos, SpielerFeld);
    laeufer = karte.pos;
    b_kacheln.einfuegen(karte.pos);

    const int wand = trennwand_bauen(w);
    const int raum1 = innen_zaehlen();
    raum_bauen(raum1);

    b_kacheln.leeren();
    laeufer = KartenPos(tuer.i + 1, tuer.j);
    setze(laeufer, Gegraben);
    b_kacheln.einfuegen(laeufer);
    raum_bauen(gesamt - raum1 - wand);
}

int KartenGenerator::innen_zaehlen() const
{
    int anzahl = 0;
    for (int j = ErsteZeile; j <= LetzteZeile; ++j)
        for (int i = ErsteSpalte; i <= LetzteSpalte && kain(i, j) != Wand; ++i) ++anzahl;
    return anzahl;
}

// ---------------------------------------------------------------- dividing wall

int KartenGenerator::trennwand_bauen(int w)
{
    int k = zef_zufall(11) + 1;
    int d = 0;
    int anzahl = 0;
    for (int j = ErsteZeile; j <= LetzteZeile; ++j) {
        --k;
        if (k == 0) {
            setze(w, j, Tuer);
            tuer = KartenPos(w, j);
            ++anzahl;
            ++j;   // the next row at once, with the unchanged d
            if (j <= LetzteZeile) wandzeile(w, j, d, anzahl);
        } else {
            d = zef_zufall(10);
            wandzeile(w, j, d, anzahl);
        }
    }
    return anzahl;
}

void KartenGenerator::wandzeile(int& w, int j, int& d, int& anzahl)
{
    if (d < 6) {
        setze(w, j, Wand);
        ++anzahl;
        return;
    }
    const int c = zef_zufall(10);
    d = c;
    setze(w, j, Wand);
    const int neu = c < 5 ? w - 1 : w + 1;
    if (neu < WandSpalteMin || neu > WandSpalteMax) {
        ++anzahl;   // the wall stays in its column: one tile
        return;
    }
    w = neu;
    setze(w, j, Wand);
    anzahl += 2;
}

int KartenGenerator::erste_wand(int j) const
{
    int i = ErsteSpalte;
    while (i < AnzahlSpalten - 1 && kain(i, j) != Wand && kain(i, j) != Tuer) ++i;
    return i;
}

bool KartenGenerator::links_der_wand(int i, int j) const { return i < erste_wand(j); }

// ---------------------------------------------------------------- a room

void KartenGenerator::raum_bauen(int a)
{
    if (raum == 0) truhe_setzen();
    else schlange_setzen();

    const int b = zef_zufall(a / 3);
    const int e = b + a / 2;
    graben(e);

    if (raum == 0) {
        for (int y = ErsteZeile; y <= LetzteZeile; ++y)
            for (int x = ErsteSpalte; x <= LetzteSpalte; ++x)
                if (kain(x, y) == Truhe) weg_legen(KartenPos(x - 1, y));
    } else {
        schlange_verbinden();
    }
    tuer_verbinden();
    abgeschnittenes_anbinden();

    monster_setzen(e);
    saecke_setzen(e);
    if (!denkmal_gesetzt) denkmal_setzen();
    fertigstellen();
}

void KartenGenerator::truhe_setzen()
{
    // Mended: besides walls the place also refuses the door and tiles right of the
    // dividing wall (a far-left wall could otherwise take the door or wall the chest in).
    for (int versuch = 0; versuch < MaxPlatzVersuche; ++versuch) {
        const int y = zef_zufall(11) + 1;
        const int x = zef_zufall(2) + 3;
        if (links_der_wand(x + 1, y)) {
            setze(x, y, Truhe);
            setze(x + 1, y, TruheRechts);
            return;
        }
    }
    // Row 1 always has its wall in column 7 or further right, so this finds a place.
    ++notloesungen_;
    gfw_debug(1, 4, "Karte: Truhe per Notloesung");
    for (int y = 1; y <= 11; ++y) {
        for (int x = 3; x <= 4; ++x) {
            if (links_der_wand(x + 1, y)) {
                setze(x, y, Truhe);
                setze(x + 1, y, TruheRechts);
                return;
            }
        }
    }
}

bool KartenGenerator::schlangen_platz_ok(int x, int y) const
{
    // Mended: the unmended rules put the snake down without a look. A place is refused
    // (1) when one of its four tiles is not undug: the snake would sit on the dividing
    //     wall, the door or the right room's first tile (the door would open into it);
    // (2) when the snake would cut the right room in two (a wall far to the right and
    //     the snake together fill the room's width), so nothing lies beyond a sleeping
    //     snake that wakes last.
    // Neither holds unless the dividing wall comes near the snake.
    for (int j = y; j <= y + 1; ++j)
        for (int i = x; i <= x + 1; ++i)
            if (!unberuehrt(kain(i, j))) return false;

    auto raum_offen = [](int k) { return k != Wand && k != Tuer; };
    const int start = (tuer.i + 1) + tuer.j * AnzahlSpalten;
    std::vector<char> mit(AnzahlSpalten * AnzahlZeilen, 0);
    mit[start] = 1;
    const int alle = fluten(karte, mit, raum_offen);
    std::vector<char> ohne(AnzahlSpalten * AnzahlZeilen, 0);
    for (int j = y; j <= y + 1; ++j)
        for (int i = x; i <= x + 1; ++i) ohne[i + j * AnzahlSpalten] = 2;
    ohne[start] = 1;
    const int ohne_sie = fluten(karte, ohne, raum_offen);
    return ohne_sie == alle - 4;
}

void KartenGenerator::schlange_setzen()
{
    int x = 0, y = 0;
    bool gefunden = false;
    for (int versuch = 0; versuch < MaxPlatzVersuche && !gefunden; ++versuch) {
        y = zef_zufall(11) + 1;
        const int r = zef_zufall(10);
        x = r < 5 ? 22 : 21;
        gefunden = schlangen_platz_ok(x, y);
    }
    if (!gefunden) {
        ++notloesungen_;
        gfw_debug(1, 4, "Karte: Schlange per Notloesung");
        for (int yy = 1; yy <= 11 && !gefunden; ++yy) {
            for (int xx = 22; xx >= 21 && !gefunden; --xx) {
                if (schlangen_platz_ok(xx, yy)) {
                    x = xx;
                    y = yy;
                    gefunden = true;
                }
            }
        }
        if (!gefunden) return;   // cannot happen: rows 1 and 2 keep the wall left of column 18
    }
    setze(x, y, SchlangeSchlaeft);
    setze(x + 1, y, SchlangeKoerper);
    setze(x, y + 1, SchlangeKoerper);
    setze(x + 1, y + 1, SchlangeKoerper);
}

// ---------------------------------------------------------------- digging

void KartenGenerator::graben(int e)
{
    int groesste = b_kacheln.size();
    int ohne_wachstum = 0;
    while (true) {
        const int n = b_kacheln.size();
        if (n >= e) break;
        if (ohne_wachstum > 150 && e - n <= 10) break;
        if (ohne_wachstum >= 10001) break;
        if (!laeufer_schritt()) {
            // No undug tile next to the room at all: it cannot grow any more.
            if (!laeufer_neustart()) break;
            continue;
        }
        if (b_kacheln.size() > groesste) {
            groesste = b_kacheln.size();
            ohne_wachstum = 0;
        } else {
            ++ohne_wachstum;
        }
    }
}

bool KartenGenerator::laeufer_schritt()
{
    static const int di[4] = {0, 1, 0, -1};
    static const int dj[4] = {-1, 0, 1, 0};
    const int a = zef_zufall(4);
    for (int t = 0; t < 4; ++t) {
        const int r = (a + t) % 4;
        const int i = laeufer.i + di[r], j = laeufer.j + dj[r];
        if (i < 1 || i > AnzahlSpalten - 1 || j < 1 || j > AnzahlZeilen - 1) continue;
        const int k = kain(i, j);
        if (k == Wand || k == Tuer) continue;
        laeufer = KartenPos(i, j);
        if (unberuehrt(k)) {
            setze(laeufer, Gegraben);
            b_kacheln.einfuegen(laeufer);
        }
        return true;
    }
    return false;
}

bool KartenGenerator::laeufer_neustart()
{
    const int n = b_kacheln.size();
    const int k = zufallskachel(zef_zufall(n));
    for (int t = 0; t < n; ++t) {   // an endless search would do; n tries see every tile
        const KartenPos& p = b_kacheln.an((k + t) % n);
        const int nachbarn[4] = {kain(p.i - 1, p.j), kain(p.i + 1, p.j), kain(p.i, p.j - 1), kain(p.i, p.j + 1)};
        for (int nb : nachbarn) {
            if (unberuehrt(nb)) {
                laeufer = p;
                return true;
            }
        }
    }
    return false;
}

// ---------------------------------------------------------------- paths

void KartenGenerator::weg_legen(const KartenPos& start)
{
    gfw_debug(2, 4, "verbinde_weg: start [%d,%d]=%d", start.i, start.j, kain(start));
    if (!unberuehrt(kain(start))) return;
    setze(start, TuerWeg);
    b_kacheln.einfuegen(start);

    KartenPos akt = start;
    int wiederholung = 0;
    // A path that finds no dug ground would log millions of steps and stall the game:
    // its steps are logged up to a limit, and the guard says once that it runs.
    bool log = gfw_debug_passes(2, 4);
    for (int schritt = 0; schritt < MaxWegSchritte; ++schritt) {
        if (log && schritt == MaxGeloggteWegSchritte) {
            gfw_debug(2, 4, "verbinde_weg: nach %d Schritten kein Ziel, die weiteren Schritte ohne Log", schritt);
            log = false;
        }
        const KartenPos letzter = akt;
        if (log) gfw_debug(2, 4, "letzter= [%d,%d]=%d", letzter.i, letzter.j, kain(letzter));
        const int r = zef_zufall(5);
        KartenPos neu = akt;
        if (r == 0) neu.j = static_cast<int16_t>(neu.j - 1);
        else if (r == 2) neu.j = static_cast<int16_t>(neu.j + 1);
        else neu.i = static_cast<int16_t>(neu.i - 1);
        if (log) gfw_debug(2, 4, "neu= [%d,%d]", neu.i, neu.j);
        const int k = kain(neu);
        if (log) gfw_debug(2, 4, "neu= [%d,%d]=%d", neu.i, neu.j, k);
        if (unberuehrt(k) || k == TuerWeg) {
            setze(neu, TuerWeg);
            b_kacheln.einfuegen(neu);
            akt = neu;
        } else if (k == Wand) {
            ++wiederholung;
            if (log) gfw_debug(2, 4, "schleifenzaehler %d", wiederholung);
            if (wiederholung >= 7) {
                akt = start;
                wiederholung = 0;
            } else {
                akt = letzter;
            }
        } else {
            gfw_debug(2, 4, "fertig");
            return;
        }
    }
    // The walk found no dug ground in MaxWegSchritte steps (it only goes left, up and
    // down): lay the shortest way instead.
    ++notloesungen_;
    gfw_debug(1, 4, "Karte: Weg per Notloesung von [%d,%d]", start.i, start.j);
    weg_notloesung(start);
}

bool KartenGenerator::weg_notloesung(const KartenPos& start)
{
    // Breadth-first over undug and path tiles to the nearest tile of the cave (floor,
    // dug ground, the player, an object or a monster); the undug tiles on the way become path.
    auto hoehle = [](int k) {
        return k == Gegraben || k == SpielerFeld || k == Boden || (k >= MonsterBurg && k <= TruheRechtsKaputt) ||
               (k >= Sack && k <= FassKaputt);
    };
    std::vector<int> herkunft(AnzahlSpalten * AnzahlZeilen, -2);
    std::deque<KartenPos> offen;
    herkunft[start.i + start.j * AnzahlSpalten] = -1;
    offen.push_back(start);
    static const int di[4] = {0, 1, 0, -1};
    static const int dj[4] = {-1, 0, 1, 0};
    while (!offen.empty()) {
        const KartenPos p = offen.front();
        offen.pop_front();
        for (int r = 0; r < 4; ++r) {
            const int i = p.i + di[r], j = p.j + dj[r];
            if (i < ErsteSpalte || i > LetzteSpalte || j < ErsteZeile || j > LetzteZeile) continue;
            const int k = kain(i, j);
            if (hoehle(k)) {
                for (int n = p.i + p.j * AnzahlSpalten; n >= 0; n = herkunft[n]) {
                    const KartenPos q(n % AnzahlSpalten, n / AnzahlSpalten);
                    setze(q, TuerWeg);
                    b_kacheln.einfuegen(q);
                }
                return true;
            }
            if ((unberuehrt(k) || k == TuerWeg) && herkunft[i + j * AnzahlSpalten] == -2) {
                herkunft[i + j * AnzahlSpalten] = p.i + p.j * AnzahlSpalten;
                offen.push_back(KartenPos(i, j));
            }
        }
    }
    return false;
}

void KartenGenerator::schlange_verbinden()
{
    for (int y = ErsteZeile; y <= LetzteZeile; ++y) {
        for (int x = ErsteSpalte; x <= LetzteSpalte; ++x) {
            if (kain(x, y) != SchlangeSchlaeft) continue;
            weg_legen(KartenPos(x - 1, y));
            auto ring = [this](int i, int j) {
                if (unberuehrt(kain(i, j))) {
                    setze(i, j, TuerWeg);
                    b_kacheln.einfuegen(KartenPos(i, j));
                }
            };
            for (int k = -1; k <= 2; ++k) {
                ring(x + k, y - 1);
                ring(x + k, y + 2);
            }
            for (int l = 0; l <= 1; ++l) {
                ring(x - 1, y + l);
                ring(x + 2, y + l);
            }
        }
    }
}

void KartenGenerator::tuer_verbinden()
{
    if (tuer_verbunden) return;
    // One scan; the search used to repeat until the door is found, which it always is
    // now that nothing can be placed on the door.
    for (int y = ErsteZeile; y <= LetzteZeile; ++y) {
        for (int x = ErsteSpalte; x < AnzahlSpalten && kain(x, y) != Wand; ++x) {
            if (kain(x, y) == Tuer) {
                laeufer = KartenPos(x - 1, y);
                weg_legen(laeufer);
                tuer_verbunden = true;
                return;
            }
        }
    }
    gfw_debug(1, 4, "Karte: keine Tuer gefunden");
    tuer_verbunden = true;
}

void KartenGenerator::abgeschnittenes_anbinden()
{
    // Mended: the walker digs through the sleeping snake, and a path that meets a wall
    // near it may end nowhere, so dug ground or the ring around the snake can be cut
    // off from the room's first tile with the only way through the snake, which wakes
    // last. Such parts get the shortest way over undug ground, laid as floor. It draws
    // nothing and leaves b_kacheln alone, so every later draw stays as it was; in a
    // world without cut-off parts nothing changes.
    const int N = AnzahlSpalten * AnzahlZeilen;
    const KartenPos erste = raum == 0 ? karte.pos : KartenPos(tuer.i + 1, tuer.j);
    auto begehbar = [](int k) {
        return k == Gegraben || k == TuerWeg || k == Boden || k == SpielerFeld || k == Truhe || k == TruheRechts;
    };
    static const int di[4] = {0, 1, 0, -1};
    static const int dj[4] = {-1, 0, 1, 0};
    for (int runde = 0; runde < N; ++runde) {
        std::vector<char> haupt(N, 0);
        haupt[erste.i + erste.j * AnzahlSpalten] = 1;
        fluten(karte, haupt, begehbar);

        std::vector<char> ziel(N, 0);
        bool abgeschnitten = false;
        for (const KartenPos& p : b_kacheln) {
            const int n = p.i + p.j * AnzahlSpalten;
            if (!haupt[n] && (kain(p) == Gegraben || kain(p) == TuerWeg)) ziel[n] = abgeschnitten = true;
        }
        if (!abgeschnitten) return;

        // Breadth-first from the connected part over undug ground to the nearest cut-off tile.
        std::vector<int> herkunft(N, -2);
        std::deque<int> offen;
        for (int n = 0; n < N; ++n) {
            if (haupt[n]) {
                herkunft[n] = -1;
                offen.push_back(n);
            }
        }
        int gefunden = -1;
        while (!offen.empty() && gefunden < 0) {
            const int n = offen.front();
            offen.pop_front();
            for (int r = 0; r < 4 && gefunden < 0; ++r) {
                const int i = n % AnzahlSpalten + di[r], j = n / AnzahlSpalten + dj[r];
                if (i < ErsteSpalte || i > LetzteSpalte || j < ErsteZeile || j > LetzteZeile) continue;
                const int m = i + j * AnzahlSpalten;
                if (herkunft[m] != -2) continue;
                if (ziel[m]) {
                    herkunft[m] = n;
                    gefunden = m;
                } else if (unberuehrt(kain(i, j))) {
                    herkunft[m] = n;
                    offen.push_back(m);
                }
            }
        }
        ++notloesungen_;
        if (gefunden < 0) {
            gfw_debug(1, 4, "Karte: abgeschnittener Teil in Raum %d bleibt", raum);
            return;
        }
        gfw_debug(1, 4, "Karte: abgeschnittener Teil in Raum %d angebunden", raum);
        for (int n = herkunft[gefunden]; n >= 0 && !haupt[n]; n = herkunft[n])
            setze(n % AnzahlSpalten, n / AnzahlSpalten, Boden);
    }
}

// ---------------------------------------------------------------- monsters, sacks, monument

int KartenGenerator::gegraben_ab(int v) const
{
    const int n = b_kacheln.size();
    const int k = zufallskachel(v);
    for (int t = 0; t < n; ++t) {   // an endless search would do
        const int idx = (k + t) % n;
        if (kain(b_kacheln.an(idx)) == Gegraben) return idx;
    }
    return -1;
}

void KartenGenerator::monster_setzen(int e)
{
    const Spieler& s = gzef_aktueller_spieler;
    const int codes[6] = {MonsterBurg, MonsterLab, MonsterWall, MonsterPilz,
                          s.handschuhe > 15 ? MonsterClock2 : MonsterClock, MonsterBruch};
    const int anzahl = zef_zufall(e / 20) + 3;
    monster_anzahl[raum] = anzahl;
    const int n = b_kacheln.size();
    for (int q = 0; q < anzahl; ++q) {
        const int v = zef_zufall(n - q);
        const int p = zef_zufall(100);
        int art = 0;
        while (art < 6 && !(p < verteilung[art])) ++art;
        if (art >= 6) {
            gfw_assert_fail(__FILE__, __LINE__, "false");
            art = 0;
        }
        const int idx = gegraben_ab(v);
        if (idx < 0) {
            // No dug tile left: the room keeps the monsters it has, and the count says so.
            ++notloesungen_;
            gfw_debug(1, 4, "Karte: nur %d Monster in Raum %d", q, raum);
            monster_anzahl[raum] = q;
            return;
        }
        setze(b_kacheln.an(idx), codes[art]);
    }
}

void KartenGenerator::saecke_setzen(int e)
{
    const int anzahl = std::min(zef_zufall(e / 25) + 1, 4);
    const int n = b_kacheln.size();
    for (int q = 0; q < anzahl; ++q) {
        const int v = zef_zufall(n - q);
        const int r = zef_zufall(2);
        const int idx = gegraben_ab(v);
        if (idx < 0) {
            ++notloesungen_;
            gfw_debug(1, 4, "Karte: nur %d Saecke in Raum %d", q, raum);
            return;
        }
        setze(b_kacheln.an(idx), r == 0 ? Sack : Fass);
    }
}

bool KartenGenerator::denkmal_platz_frei(int x, int y) const
{
    // Mended: while the left room is built the right room is undug, and the monument
    // could take the tile right of the door, where the right room's walker starts
    // digging, so it was dug away. That tile counts as taken.
    if (raum == 0 && x == tuer.i + 1 && y == tuer.j) return false;
    return unberuehrt(kain(x, y));
}

bool KartenGenerator::denkmal_platz_ok(int x, int y) const
{
    if (!denkmal_platz_frei(x, y)) return false;
    const int nachbarn[4] = {kain(x - 1, y), kain(x + 1, y), kain(x, y + 1), kain(x, y - 1)};
    for (int k : nachbarn)
        if (k != Wand && !unberuehrt(k)) return true;
    return false;
}

void KartenGenerator::denkmal_setzen()
{
    unsterbliche_laden();
    if (gzef_unsterbliche.empty()) return;
    const int k = zef_zufall(static_cast<int>(gzef_unsterbliche.size()));
    gzef_denkmal = std::next(gzef_unsterbliche.begin(), k)->second;

    for (int versuch = 0; versuch < MaxPlatzVersuche; ++versuch) {
        const int y = zef_zufall(12) + 1;
        const int x = zef_zufall(23) + 1;
        if (!denkmal_platz_frei(x, y)) continue;
        if (denkmal_platz_ok(x, y)) {
            setze(x, y, Denkmal);
            denkmal_gesetzt = true;
            return;
        }
        zef_zufall(4);   // drawn and not used, to keep the draw order
    }
    ++notloesungen_;
    gfw_debug(1, 4, "Karte: Denkmal per Notloesung");
    for (int y = ErsteZeile; y <= LetzteZeile; ++y) {
        for (int x = ErsteSpalte; x <= LetzteSpalte; ++x) {
            if (denkmal_platz_ok(x, y)) {
                setze(x, y, Denkmal);
                denkmal_gesetzt = true;
                return;
            }
        }
    }
}

void KartenGenerator::fertigstellen()
{
    ++raum;
    for (const KartenPos& p : b_kacheln)
        if (kain(p) == Gegraben || kain(p) == TuerWeg) setze(p, Boden);
}

// ---------------------------------------------------------------- monster distribution

void KartenGenerator::verteilung_berechnen()
{
    const Spieler& s = gzef_aktueller_spieler;
    gfw_debug(1, 4, "berechne Monsterverteilung:");
    for (int k = 0; k < 6; ++k) gfw_debug(1, 4, "Ausruestung Monster %d: %d", k, s.ausruestung(k));

    const int summe = s.ausruestung_summe();
    const int m = s.ausruestung_max();
    int gewicht[6];
    for (int k = 0; k < 6; ++k) gewicht[k] = s.ausruestung(k) < m ? m - s.ausruestung(k) + 4 : 4;

    bool dabei[6] = {false, false, false, false, false, false};
    if (summe <= 6) {
        dabei[0] = dabei[1] = true;
    } else if (summe > 10) {
        dabei[0] = dabei[1] = dabei[2] = dabei[3] = dabei[4] = true;
        dabei[5] = s.bruch_aktiv;
    } else {
        dabei[0] = dabei[1] = dabei[2] = dabei[4] = true;
        dabei[5] = s.bruch_aktiv;
    }
    for (int k = 0; k < 6; ++k) verteilung[k] = dabei[k] ? gewicht[k] : 0;

    gfw_debug(1, 4, "vor Normalisierung:");
    for (int k = 0; k < 6; ++k) gfw_debug(1, 4, "Monster %d: %d", k, verteilung[k]);

    double gesamt = 0.0;
    for (int k = 0; k < 6; ++k) gesamt += verteilung[k];
    const double faktor = 100.0 / gesamt;
    for (int k = 0; k < 6; ++k) verteilung[k] = static_cast<int>(verteilung[k] * faktor + 0.5);

    for (int k = 1; k < 6; ++k) verteilung[k] += verteilung[k - 1];
    gfw_debug(1, 4, "normalisiert:");
    for (int k = 0; k < 6; ++k) gfw_debug(1, 4, "Monster %d: %d", k, verteilung[k]);
    verteilung[5] = 100;
}
