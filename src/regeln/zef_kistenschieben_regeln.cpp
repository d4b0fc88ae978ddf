/*
 * Rules and a solver for the boxes game. zef_kisten_lage and stufe_waehlen turn the amulet counter
 * into a box count and a wall layout, bauen draws the room, and bewegen, zuruecksetzen and
 * auswerten carry a game to its result. The solver works on linear cells (x + y * w) and searches
 * pushes best-first. zef_kisten_loesung turns those pushes into figure steps by replaying them on
 * a copy. zef_kisten_bauen redraws until the solver finds a way out, so stufe_waehlen must run
 * before it.
 */
#include "zef_kistenschieben_regeln.h"

#include "zef_zufall.h"

#include <algorithm>
#include <queue>
#include <string>
#include <unordered_set>

KistenLage zef_kisten_lage(int stufe)
{
    // Negative levels count as 0, and every level above 7 takes the last row.
    switch (std::max(0, stufe)) {
    case 0: return {0, 0, 0, 11, 11};
    case 1: return {1, 0, 4 + 2 * zef_zufall(2), 11, 11};
    case 2: return {2, 4, 4, 13, 11};
    case 3: return {2, 4, 5, 15, 13};
    case 4: return {3, 4, 4, 17, 13};
    case 5: return {3, 3, 3 + zef_zufall(3), 15, 13};
    case 6: return {4, 4, 3, 19, 13};
    case 7: return {4, 3, 3 + zef_zufall(2), 17, 13};
    default: return {5, 3, 3, 19, 13};
    }
}

void KistenPuzzle::stufe_waehlen(int a)
{
    // Boxes and layout use different steps of the counter. 12 amulets give min(9, 12 / 5 + 4) = 6
    // boxes and layout row 12 / 6 = 2. From 25 amulets on, the count stays at 9, below KAusgang.
    n = std::min(9, a / 5 + 4);
    KistenLage t = zef_kisten_lage(a / 6);
    waende = t.waende;
    abstand = t.abstand;
    erste_spalte = t.erste_spalte;
    w = t.w;
    h = t.h;
}

void KistenPuzzle::bauen()
{
    // Every cell is rewritten, so an earlier room leaves nothing behind. The exit sits in the
    // right wall at row 5.
    f.resize(w, h);
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) f(x, y) = (x == 0 || y == 0 || x == w - 1 || y == h - 1) ? KWand : KBoden;
    spieler = {1, 1};
    f(1, 1) = KSpieler;
    f(w - 1, 5) = KAusgang;
    for (int m = 0; m < waende; ++m) {
        // Each inner wall fills a whole column and is then opened for two cells. g is an odd row,
        // and its neighbour is taken towards the middle: with h = 11, g = 9 opens rows 9 and 8,
        // and g = 3 opens rows 3 and 4.
        int c = m * abstand + erste_spalte;
        for (int y = 1; y <= h - 2; ++y) f(c, y) = KWand;
        int g = 2 * zef_zufall(h / 2) + 1;
        f(c, g) = KBoden;
        f(c, g < h / 2 ? g + 1 : g - 1) = KBoden;
    }
    // Boxes start only where both coordinates are even, so no two starts touch and none is the
    // figure's (1, 1).
    std::vector<KistenPos> kandidaten;
    for (int x = 1; x <= w - 2; ++x)
        for (int y = 1; y <= h - 2; ++y)
            if (x % 2 == 0 && y % 2 == 0 && f(x, y) == KBoden) kandidaten.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
    starts.clear();
    int anzahl = static_cast<int>(kandidaten.size());
    // A partial shuffle swaps each box's cell in from the remaining candidates and writes box k +
    // 1 as its number into the grid. With fewer candidates than n, n shrinks to the boxes placed.
    for (int k = 0; k < n && k < anzahl; ++k) {
        int j = k + zef_zufall(anzahl - k);
        std::swap(kandidaten[k], kandidaten[j]);
        f(kandidaten[k].x, kandidaten[k].y) = k + 1;
        starts.push_back(kandidaten[k]);
    }
    n = static_cast<int>(starts.size());
    naechste = 1;
    start_zeit = end_zeit = 0;
    rueckstellungen = 0;
    amulett = draussen = false;
    erg = ZefErgebnis();
}

bool KistenPuzzle::bewegen(Richtung r, long jetzt)
{
    // A start_zeit of 0 means not started, so the clock starts at the first step tried, even one
    // that moves nothing.
    if (start_zeit == 0) start_zeit = jetzt;
    const int dx = richtung_dx(r), dy = richtung_dy(r);
    int px = spieler.x + dx, py = spieler.y + dy;
    int c = f(px, py);
    auto schritt = [&]() {
        f(spieler.x, spieler.y) = KBoden;
        spieler = {static_cast<int16_t>(px), static_cast<int16_t>(py)};
        f(px, py) = KSpieler;
    };
    if (c == KBoden) {
        schritt();
        return true;
    }
    // The figure never stands on the exit. Stepping into it only marks the game as left once every
    // box is out, and the answer is still false.
    if (c == KAusgang) {
        if (naechste > n) draussen = true;
        return false;
    }
    // Values above n are walls and the figure. Otherwise c is a box, to be pushed into the cell
    // behind it.
    if (c > n) return false;
    int bx = px + dx, by = py + dy;
    int b = f(bx, by);
    if (b == KBoden) {
        f(bx, by) = c;
        schritt();
        return true;
    }
    // A box leaves only in counting order. It vanishes and the figure takes its cell.
    if (b == KAusgang && c == naechste) {
        schritt();
        ++naechste;
        if (naechste > n) end_zeit = jetzt;
        return true;
    }
    return false;
}

void KistenPuzzle::zuruecksetzen()
{
    // auswerten grants no amulet after any reset and reports the count as potions used.
    ++rueckstellungen;
    f(spieler.x, spieler.y) = KBoden;
    spieler = {1, 1};
    for (int x = 1; x < w - 1; ++x)
        for (int y = 1; y < h - 1; ++y)
            if (f(x, y) >= 1 && f(x, y) <= 9) f(x, y) = KBoden;
    // Boxes already out stay out: only numbers from naechste on go back to their drawn starts.
    for (int k = naechste; k <= n; ++k) f(starts[k - 1].x, starts[k - 1].y) = k;
    // a box back on its start may stand where the figure is put
    if (f(1, 1) == KBoden) f(1, 1) = KSpieler;
}

int KistenPuzzle::zeit_pro_kiste(long jetzt) const
{
    if (start_zeit == 0) return 0;
    // While playing, the milliseconds are divided by naechste (boxes out plus one): 12000 ms with
    // two boxes out gives 12000 / 3 / 100 = 40 tenths.
    if (!geloest()) return static_cast<int>((jetzt - start_zeit) / naechste / 100);
    return static_cast<int>((end_zeit - start_zeit) / n / 100);
}

void KistenPuzzle::auswerten(int amulette, int schnitt)
{
    // A slower time than the average blends in a quarter, and its chance falls linearly to 0 at
    // twice the average. For example, average 40 and d = 60 give chance (80 - 60) / 80 * 100 = 25
    // and a new average of 30 + 15 = 45.
    int d = zeit_pro_kiste(end_zeit);
    int chance = 50;
    int neu = schnitt;
    if (schnitt == 0) {
        neu = d;
    } else if (d < schnitt) {
        chance = 80;
        neu = d;
    } else {
        chance = 2 * schnitt < d ? 0 : static_cast<int>((2.0 * schnitt - d) / (2.0 * schnitt) * 100);
        neu = static_cast<int>(schnitt * 0.75 + d * 0.25);
    }
    int gewonnen = 0;
    // At most three amulets, and only for a game without reset: one by chance, one for a chance
    // above 70 or d under 50 tenths, one by a coin.
    if (rueckstellungen == 0) {
        if (zef_zufall(100) <= chance) ++gewonnen;
        if (chance > 70 || d < 50) ++gewonnen;
        // the counter as it stands after the first two
        if (amulette + gewonnen < 20 && zef_zufall(2) == 0) ++gewonnen;
    }
    amulett = gewonnen > 0;

    erg = ZefErgebnis();
    erg.gewonnen = true;
    erg.mit_erfahrung = false;
    erg.zaehler = ZAEHLER_AMULETTE;
    erg.zaehler_delta = gewonnen;
    // an amulet is no piece of equipment the map would announce
    erg.erstes_stueck_melden = false;
    if (neu != schnitt) {
        erg.rekord = REKORD_KISTEN_SCHNITT;
        erg.rekord_wert = neu;
    }
    erg.heiltraenke_benutzt = rueckstellungen;
}

namespace {
// The order in which the search tries the directions; it decides which way is found
// first and so which rooms are drawn again.
const Richtung reihenfolge[4] = {RichtungRechts, RichtungLinks, RichtungUnten, RichtungOben};

// Search weights: the estimate counts three times a push made; a box in the road costs
// three pushes; pushing a box off the road is tried late.
const int ZW = 3, STRAFE = 3, ABSEITS = 100;

// One searched position: boxes (cell + 1, 0 when out), the figure's normalised cell, and
// how it was reached.
struct Knoten {
    // The key of a position, compared by the seen set: n bytes for the boxes, then one for the
    // figure.
    std::string lage;
    // The parent's index in the node list, -1 for the start. kiste and richtung give the push that
    // led here, as a box cell and an index into reihenfolge.
    int vorher;
    int kiste, richtung;
    int tiefe;
};

struct Loeser {
    const KistenPuzzle& p;
    int w, h, n, ausgang = -1;
    std::vector<char> wand;
    std::vector<int> weite;   // pushes a lone box needs from a cell to leave; -1 = never
    // Linear offsets in reihenfolge's order. Every r below indexes this table.
    int d[4];

    explicit Loeser(const KistenPuzzle& q) : p(q), w(q.w), h(q.h), n(q.n), wand(q.w * q.h, 0)
    {
        for (int r = 0; r < 4; ++r) d[r] = richtung_dx(reihenfolge[r]) + w * richtung_dy(reihenfolge[r]);
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y) {
                int c = p.feld(x, y);
                if (c == KWand) wand[x + y * w] = 1;
                if (c == KAusgang) ausgang = x + y * w;
            }
        // pull a box back from the exit: a box at i can be pushed to j = i + d
        // when the figure may stand at i - d
        weite.assign(w * h, -1);
        // Without an exit, every cell stays -1 and suchen gives up at once.
        if (ausgang < 0) return;
        std::vector<int> offen{ausgang};
        weite[ausgang] = 0;
        // Breadth-first from the exit, so weite holds the fewest pushes. The figure's cell may not
        // be the exit. Cells left at -1, corners among them, are dead for a box.
        for (size_t k = 0; k < offen.size(); ++k) {
            int j = offen[k];
            for (int r = 0; r < 4; ++r) {
                int i = j - d[r], hinter = i - d[r];
                if (!drin(i) || !drin(hinter) || wand[i] || wand[hinter] || hinter == ausgang || weite[i] >= 0) continue;
                weite[i] = weite[j] + 1;
                offen.push_back(i);
            }
        }
    }

    bool drin(int i) const { return i >= 0 && i < w * h; }

    // The figure's reachable cells; answers the smallest, the figure's normalised place.
    int erreichbar(const std::string& lage, int von, std::vector<char>& frei) const
    {
        // A depth-first fill over cells free of wall, box and exit. Taking the smallest cell
        // reached makes positions with the figure anywhere in the same area one node.
        std::vector<char> belegt(w * h, 0);
        for (int k = 0; k < n; ++k)
            if (lage[k]) belegt[static_cast<unsigned char>(lage[k]) - 1] = 1;
        frei.assign(w * h, 0);
        std::vector<int> offen{von};
        frei[von] = 1;
        int kleinste = von;
        while (!offen.empty()) {
            int i = offen.back();
            offen.pop_back();
            kleinste = std::min(kleinste, i);
            for (int r = 0; r < 4; ++r) {
                int j = i + d[r];
                if (!drin(j) || wand[j] || belegt[j] || j == ausgang || frei[j]) continue;
                frei[j] = 1;
                offen.push_back(j);
            }
        }
        return kleinste;
    }

    // Pushes the next box still needs, counting every other box in its way or in the
    // figure's way as a few pushes more: that steers the search to clear the road.
    // weg, when given, gets the cells of that road (box and figure cells).
    int schaetzung(const std::string& lage, int naechste, std::vector<char>* weg = nullptr) const
    {
        std::vector<char> belegt(w * h, 0);
        // Only boxes after the next one are marked. Boxes leave in order, so all of these are
        // still inside and their bytes are nonzero.
        for (int k = naechste; k < n; ++k) belegt[static_cast<unsigned char>(lage[k]) - 1] = 1;
        std::vector<int> kosten(w * h, 1 << 20), naeher(w * h, -1);
        using E = std::pair<int, int>;
        std::priority_queue<E, std::vector<E>, std::greater<E>> offen;
        // Dijkstra runs backwards from the exit over the pushes weite allows and stops once the
        // next box's cell is settled. naeher[i] is the cell a box at i is pushed to.
        kosten[ausgang] = 0;
        offen.push({0, ausgang});
        const int ziel = static_cast<unsigned char>(lage[naechste - 1]) - 1;
        while (!offen.empty()) {
            auto [k, j] = offen.top();
            offen.pop();
            if (k > kosten[j]) continue;
            if (j == ziel) break;
            for (int r = 0; r < 4; ++r) {
                int i = j - d[r], hinter = i - d[r];
                if (!drin(i) || !drin(hinter) || weite[i] < 0 || wand[hinter] || hinter == ausgang) continue;
                // A push costs 1, plus 3 for each later box on the box's cell or on the figure's
                // cell behind it.
                int neu = k + 1 + STRAFE * (belegt[i] + belegt[hinter]);
                if (neu < kosten[i]) {
                    kosten[i] = neu;
                    naeher[i] = j;
                    offen.push({neu, i});
                }
            }
        }
        if (weg) {
            weg->assign(w * h, 0);
            for (int i = ziel; i >= 0 && i != ausgang; i = naeher[i]) {
                (*weg)[i] = 1;
                // 2 * i - naeher[i] is the figure's cell behind the box: i = 30 pushed to 31 marks
                // 29.
                if (naeher[i] >= 0) (*weg)[2 * i - naeher[i]] = 1;
            }
        }
        // Boxes still inside weigh 1000 each: with 4 boxes, the second next and a cost of 5, the
        // result is 3 * 1000 + 5 = 3005.
        return (n - naechste + 1) * 1000 + kosten[ziel];
    }

    // Pushes (box cell, direction) from the start to all boxes out; empty when none found.
    std::vector<std::pair<int, int>> suchen(long grenze) const
    {
        std::vector<std::pair<int, int>> weg;
        if (ausgang < 0) return weg;
        // Box bytes hold cell plus 1, so 0 can mean out.
        std::string lage(n + 1, '\0');
        int spieler = -1;
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y) {
                int c = p.feld(x, y);
                if (c >= 1 && c <= n) lage[c - 1] = static_cast<char>(x + y * w + 1);
                if (c == KSpieler) spieler = x + y * w;
            }
        // A box on a dead cell makes the room unsolvable at once.
        for (int k = 0; k < n; ++k)
            if (lage[k] && weite[static_cast<unsigned char>(lage[k]) - 1] < 0) return weg;
        std::vector<char> frei;
        // after the boxes, the figure's cell: grids have at most 19 x 13 cells, one byte each
        auto setze_spieler = [&](std::string& l, int s) { l[n] = static_cast<char>(s); };
        setze_spieler(lage, erreichbar(lage, spieler, frei));
        std::vector<Knoten> knoten{{lage, -1, 0, 0, 0}};
        std::unordered_set<std::string> gesehen{lage};
        using Eintrag = std::pair<int, int>;
        std::priority_queue<Eintrag, std::vector<Eintrag>, std::greater<Eintrag>> offen;
        // Entries are (priority, minus node index), so the min-heap takes the lowest priority and,
        // among equals, the newest node.
        offen.push({schaetzung(lage, p.naechste), 0});
        std::vector<char> belegt, im_weg;
        // Both the node limit and an empty queue end with an empty answer. A start already solved
        // also yields an empty path.
        while (!offen.empty() && static_cast<long>(knoten.size()) < grenze) {
            int nr = -offen.top().second;
            offen.pop();
            // A copy, because knoten.push_back below may move the stored strings.
            const std::string l = knoten[nr].lage;
            int naechste = p.naechste;
            while (naechste <= n && !l[naechste - 1]) ++naechste;
            if (naechste > n) {
                for (int i = nr; knoten[i].vorher >= 0; i = knoten[i].vorher) weg.push_back({knoten[i].kiste, knoten[i].richtung});
                std::reverse(weg.begin(), weg.end());
                return weg;
            }
            erreichbar(l, static_cast<unsigned char>(l[n]), frei);
            belegt.assign(w * h, 0);
            for (int k = 0; k < n; ++k)
                if (l[k]) belegt[static_cast<unsigned char>(l[k]) - 1] = 1;
            schaetzung(l, naechste, &im_weg);
            // Only the next box may go out through the exit. Any box moves only when the figure
            // can reach the cell behind it and the target cell is free and not dead.
            for (int k = naechste - 1; k < n; ++k) {
                if (!l[k]) continue;
                int b = static_cast<unsigned char>(l[k]) - 1;
                // besides the next box, only boxes on its road are worth a push
                const int abseits = k != naechste - 1 && !im_weg[b] ? ABSEITS : 0;
                for (int r = 0; r < 4; ++r) {
                    int von = b - d[r], nach = b + d[r];
                    if (!drin(von) || !drin(nach) || !frei[von]) continue;
                    std::string neu = l;
                    if (nach == ausgang) {
                        if (k + 1 != naechste) continue;
                        neu[k] = 0;
                    } else if (wand[nach] || belegt[nach] || weite[nach] < 0) {
                        continue;
                    } else {
                        neu[k] = static_cast<char>(nach + 1);
                    }
                    std::vector<char> frei2;
                    // After a push the figure stands on the box's old cell, and its area is
                    // refilled to normalise it before the seen check.
                    setze_spieler(neu, erreichbar(neu, b, frei2));
                    if (!gesehen.insert(neu).second) continue;
                    int nn = naechste;
                    while (nn <= n && !neu[nn - 1]) ++nn;
                    int tiefe = knoten[nr].tiefe + 1;
                    knoten.push_back({neu, nr, b, r, tiefe});
                    // The priority is the estimate times ZW, plus the pushes made, plus ABSEITS
                    // for an off-road box. A finished position gets estimate 0, so it is taken
                    // soon.
                    offen.push({(nn > n ? 0 : schaetzung(neu, nn)) * ZW + tiefe + abseits, -static_cast<int>(knoten.size()) + 1});
                }
            }
        }
        return weg;
    }
};
}

bool zef_kisten_loesbar(const KistenPuzzle& p, long max_zustaende)
{
    // suchen returns no pushes for a room already solved, so that case is answered here.
    if (p.geloest()) return true;
    return !Loeser(p).suchen(max_zustaende).empty();
}

std::vector<Richtung> zef_kisten_loesung(const KistenPuzzle& p, long max_zustaende)
{
    std::vector<Richtung> schritte;
    if (p.geloest()) return schritte;
    Loeser l(p);
    std::vector<std::pair<int, int>> stoesse = l.suchen(max_zustaende);
    KistenPuzzle q = p;
    const int w = p.w;
    for (const auto& [kiste, r] : stoesse) {
        // walk to the cell behind the box, then push
        int ziel = kiste - l.d[r];
        std::vector<int> von(w * p.h, -2);
        int start = q.spieler.x + q.spieler.y * w;
        std::vector<int> offen{start};
        von[start] = -1;
        for (size_t k = 0; k < offen.size() && von[ziel] == -2; ++k) {
            int i = offen[k];
            for (int rr = 0; rr < 4; ++rr) {
                int j = i + l.d[rr];
                if (j < 0 || j >= w * p.h || von[j] != -2 || q.feld(j % w, j / w) != KBoden) continue;
                von[j] = rr;
                offen.push_back(j);
            }
        }
        // If any push cell is unreachable, the whole answer is empty.
        if (von[ziel] == -2) return {};
        std::vector<int> gang;
        // Backtracks by the stored directions. When the figure already stands at ziel, only the
        // push is added.
        for (int i = ziel; i != start; i -= l.d[von[i]]) gang.push_back(von[i]);
        std::reverse(gang.begin(), gang.end());
        gang.push_back(r);
        for (int g : gang) {
            // Replaying on q keeps the next walk correct. The time 1 only keeps q's start_zeit
            // nonzero.
            q.bewegen(reihenfolge[g], 1);
            schritte.push_back(reihenfolge[g]);
        }
    }
    return schritte;
}

bool zef_kisten_bauen(KistenPuzzle& p)
{
    // boxes may start stacked in a narrow lane in the wrong order: such rooms are drawn again
    for (int versuch = 0; versuch < 40; ++versuch) {
        // Each try draws a fresh room and gives the solver 3000 nodes. After 40 failures, p keeps
        // the last room drawn.
        p.bauen();
        if (zef_kisten_loesbar(p, 3000)) return true;
    }
    return false;
}


ZefAufgabe zef_kisten_aufgabe(const KistenPuzzle& p, bool geloest, long ms)
{
    // Four boxes pushed out give "boxes 4" and "out".
    return {ZefFertigkeit::Logik, "boxes " + std::to_string(p.n), geloest ? "out" : "given up", geloest, ms};
}
