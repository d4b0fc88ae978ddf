/*
 * Runs one code game. erzeugen() draws the hidden code from a colour pool chosen by the ring
 * counter and clears the board. setzen() and aufdecken() fill the row being entered,
 * zustand_aktualisieren() marks it full, and pruefen() scores it with marks written into that same
 * row. Each row of feld holds four guess colours (-1 when empty) followed by four mark slots. Once
 * the state reaches Geloest, GeloestRing or Verloren, ergebnis() and zef_code_aufgabe() read the
 * finished board.
 */
#include "zef_codeknack_regeln.h"

#include "zef_texte.h"
#include "zef_zufall.h"

#include <algorithm>
#include <iterator>

std::vector<int> CodeKnack::pool(int ringe)
{
    // More rings give a pool with repeated colours, so the code may hold a colour more than once.
    if (ringe <= 19) return {0, 1, 2, 3, 4, 5};
    if (ringe <= 49) return {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
    // red comes four times: the last entry is red again
    return {0, 0, 0, 1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 0};
}

int CodeKnack::zeitBonus(int sekunden)
{
    if (sekunden > 100) return 0;
    int x = 100 - sekunden;
    // 97 s gives x 3 and bonus 1, 90 s gives 2, and 80 s or less gives 3.
    return x < 5 ? 1 : x < 20 ? 2 : 3;
}

void CodeKnack::erzeugen(int ringe, long start)
{
    std::vector<int> p = pool(ringe);
    int n = static_cast<int>(p.size());
    for (int i = 0; i < 4; ++i) {
        // This is a partial Fisher-Yates shuffle: position i takes an entry from i onward, so each
        // pool entry is used at most once and the first pool gives four different colours.
        int j = i + zef_zufall(n - i);
        std::swap(p[i], p[j]);
        code[i] = p[i];
    }
    for (auto& r : feld)
        for (int& x : r) x = -1;
    zustand = CodeZustand::Eingabe;
    reihe = -1;
    hinweis = -1;
    dauer = 0;
    trank_benutzt = false;
    ringe_start = ringe;
    // Below five rings the first peg is shown for free.
    if (ringe < 5) aufdecken(0);
    start_zeit = start;
    std::fill(std::begin(code_anzahl), std::end(code_anzahl), 0);
    // code_anzahl counts each colour in the code; pruefen() needs it for the white marks.
    for (int f : code) ++code_anzahl[f];
}

void CodeKnack::aufdecken(int p)
{
    hinweis = p;
    // Only rows not yet checked get the hint, so checked guesses stay as they were.
    for (int w = reihe + 1; w < Reihen; ++w) feld[w][p] = code[p];
}

bool CodeKnack::trank()
{
    if (trank_benutzt || vorbei()) return false;
    trank_benutzt = true;
    // The potion shows peg 0, or peg 1 when peg 0 is already shown. The reveal may complete the
    // row, hence the state update.
    aufdecken(hinweis < 0 ? 0 : 1);
    zustand_aktualisieren();
    return true;
}

bool CodeKnack::setzen(int c, int f)
{
    int w = eingabe_reihe();
    if (vorbei() || w >= Reihen || c < 0 || c > 3 || f < 0 || f >= Farben) return false;
    // Filled pegs, hint pegs among them, cannot be overwritten; leeren() frees the ones that are
    // not hints.
    if (feld[w][c] >= 0) return false;
    feld[w][c] = f;
    zustand_aktualisieren();
    return true;
}

int CodeKnack::naechste_freie() const
{
    int w = eingabe_reihe();
    if (w >= Reihen) return -1;
    for (int c = 0; c < 4; ++c)
        if (feld[w][c] < 0) return c;
    return -1;
}

void CodeKnack::zustand_aktualisieren()
{
    if (zustand != CodeZustand::Eingabe && zustand != CodeZustand::ReiheVoll) return;
    zustand = naechste_freie() < 0 && eingabe_reihe() < Reihen ? CodeZustand::ReiheVoll : CodeZustand::Eingabe;
}

void CodeKnack::leeren()
{
    int w = eingabe_reihe();
    if (w >= Reihen || vorbei()) return;
    // Columns 0 to hinweis hold revealed pegs and stay filled.
    for (int c = hinweis + 1; c < 4; ++c) feld[w][c] = -1;
    zustand = CodeZustand::Eingabe;
}

bool CodeKnack::pruefen(long jetzt)
{
    // Only a full row is checked, so all four guess colours lie in 0 to 5 and index rate_anzahl
    // within its bounds.
    if (zustand != CodeZustand::ReiheVoll) return false;
    zustand = CodeZustand::Eingabe;
    ++reihe;
    int* r = feld[reihe];
    int rate_anzahl[Farben] = {};
    for (int c = 0; c < 4; ++c) ++rate_anzahl[r[c]];
    int gleich = 0;
    // This sums the colours shared regardless of place. Code 1 2 3 3 and guess 3 2 1 1 share one
    // 1, one 2 and one 3, so 3; one of them (the 2) sits in place, which leaves 1 black and 2
    // white.
    for (int f = 0; f < Farben; ++f) gleich += std::min(code_anzahl[f], rate_anzahl[f]);
    int slot = 4, treffer = 0;
    for (int c = 0; c < 4; ++c) {
        if (r[c] == code[c]) {
            // Marks go into columns 4 to 7, blacks first; unused slots stay -1.
            r[slot++] = Schwarz;
            ++treffer;
        }
    }
    if (treffer == 4) {
        dauer = static_cast<int>((jetzt - start_zeit) / 1000);
        // the free first peg below five rings is no help bought with a potion
        bool ohne_trank = hinweis == -1 || (hinweis == 0 && ringe_start < 5);
        // A ring needs the code within five guesses (reihe 0 to 4) and no hint bought with the
        // potion.
        zustand = reihe < 5 && ohne_trank ? CodeZustand::GeloestRing : CodeZustand::Geloest;
        return true;
    }
    for (int k = 0; k < gleich - treffer; ++k) r[slot++] = Weiss;
    // reihe 8 is the ninth row, and a wrong guess there loses the game.
    if (reihe > 7) zustand = CodeZustand::Verloren;
    return true;
}

int CodeKnack::ringeGewonnen() const
{
    if (zustand != CodeZustand::GeloestRing) return 0;
    return dauer < 60 ? 2 : 1;
}

// Solved with the third guess (reihe 2) in 70 s: 12 - 2 + 3 = 13 points, or 10 with the potion.
int CodeKnack::punkte() const { return 12 - reihe + zeitBonus(dauer) - (trank_benutzt ? 3 : 0); }

ZefErgebnis CodeKnack::ergebnis() const
{
    ZefErgebnis e;
    e.gewonnen = gewonnen();
    // a lost code changes nothing in the player record
    e.mit_erfahrung = e.gewonnen;
    // A lost game keeps the defaults: no points and no counter change.
    if (!e.gewonnen) return e;
    e.punkte = punkte();
    e.zaehler = ZAEHLER_RINGE;
    e.zaehler_delta = ringeGewonnen();
    e.heiltraenke_benutzt = trank_benutzt ? 1 : 0;
    return e;
}

ZefAufgabe zef_code_aufgabe(const CodeKnack& k, long ms)
{
    ZefAufgabe a{ZefFertigkeit::Logik, "guess " + std::to_string(k.reihe + 1), "", k.gewonnen(), ms};
    // Before the first check there is no row to show, so antwort stays empty.
    if (k.reihe < 0 || k.reihe >= CodeKnack::Reihen) return a;
    const int* r = k.feld[k.reihe];
    int schwarz = 0, weiss = 0;
    // Colours 0 to 5 are written as keys 1 to 6.
    for (int c = 0; c < 4; ++c) a.antwort += std::to_string(r[c] + 1);
    for (int c = 4; c < 8; ++c) {
        schwarz += r[c] == CodeKnack::Schwarz;
        weiss += r[c] == CodeKnack::Weiss;
    }
    a.antwort += " " + std::to_string(schwarz) + "b" + std::to_string(weiss) + "w";
    return a;
}

ZefLoesung zef_code_loesung()
{
    ZefLoesung l;
    l.zeilen.push_back(zef_text(TXT_NOTIZ_CODE));
    return l;
}
