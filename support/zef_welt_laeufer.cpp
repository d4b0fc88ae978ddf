/*
 * Turns a world map, a labyrinth model or a box puzzle into the cursor-key sequences the tests
 * feed to the game. All three share one direction table: index r gives a column step di, a row
 * step dj and the key tasten that makes that step, so a path found as direction indices becomes
 * keys directly. zef_weg_zu searches breadth-first and so returns a shortest way, while
 * zef_lab_weg walks the path cell by cell, taking the first open neighbour.
 */
#include "zef_welt_laeufer.h"

#include "zef_kistenschieben_regeln.h"
#include "zef_teilerlabyrinth.h"

#include <guichan/key.hpp>

#include <algorithm>
#include <queue>

namespace {
// Direction r: 0 is up (row −1), 1 right (column +1), 2 left (column −1), 3 down (row +1); r and 3
// − r are opposite.
const int di[4] = {0, 1, -1, 0};
const int dj[4] = {-1, 0, 0, 1};
const int tasten[4] = {gcn::Key::UP, gcn::Key::RIGHT, gcn::Key::LEFT, gcn::Key::DOWN};

bool begehbar(int kain) { return kain == Boden || kain == Beute || kain == SpielerFeld; }
}

std::vector<int> zef_weg_zu(const WeltKarte& karte, const KartenPos& ziel)
{
    std::vector<int> von(AnzahlSpalten * AnzahlZeilen, -1);
    std::queue<KartenPos> offen;
    auto index = [](int i, int j) { return i + j * AnzahlSpalten; };
    // von holds, per tile, the direction index that reached it; 4 marks the start so the walk back
    // stops there, and −1 means not yet seen.
    von[index(karte.pos.i, karte.pos.j)] = 4;
    offen.push(karte.pos);
    while (!offen.empty()) {
        KartenPos p = offen.front();
        offen.pop();
        for (int r = 0; r < 4; ++r) {
            int i = p.i + di[r], j = p.j + dj[r];
            if (i < 0 || j < 0 || i >= AnzahlSpalten || j >= AnzahlZeilen) continue;
            // The target is tested before walkability, so it may be a monster or any other
            // blocking tile, and the keys end with the bump into it; a target right next to the
            // start gives just {RIGHT}.
            if (KartenPos(i, j) == ziel) {
                std::vector<int> weg{tasten[r]};
                // Walks back through the recorded directions, pushing each one's key, then
                // reverses so the first step comes first.
                for (KartenPos q = p; von[index(q.i, q.j)] != 4;) {
                    int rr = von[index(q.i, q.j)];
                    weg.push_back(tasten[rr]);
                    q = KartenPos(q.i - di[rr], q.j - dj[rr]);
                }
                std::reverse(weg.begin(), weg.end());
                return weg;
            }
            if (von[index(i, j)] != -1 || !begehbar(karte.inhalt(i, j))) continue;
            von[index(i, j)] = r;
            offen.push(KartenPos(i, j));
        }
    }
    return {};
}

KartenPos zef_finde(const WeltKarte& karte, const std::function<bool(int, int, int)>& passt)
{
    for (int i = 0; i < AnzahlSpalten; ++i)
        for (int j = 0; j < AnzahlZeilen; ++j)
            if (passt(karte.inhalt(i, j), i, j)) return KartenPos(i, j);
    return KartenPos::keine();
}

std::vector<int> zef_lab_weg(const LabModell& m)
{
    std::vector<int> weg;
    // vx, vy is the cell the walk came from; it starts just outside the opening, and a step back
    // to it is skipped, so the walk never turns round.
    int x = m.start_spalte, y = 0, vx = x, vy = -1;
    // Stops at the chest, at a dead end with no next cell, or after 400 keys, so a path that loops
    // cannot run forever.
    while (m.zelle(x, y).zustand != LabTruhe && weg.size() < 400) {
        int r = 0;
        for (; r < 4; ++r) {
            int nx = x + di[r], ny = y + dj[r];
            // row 0 is the border; old openings there look like path but cannot be entered
            if (nx < 0 || ny < 1 || nx >= LabModell::Spalten || ny >= LabModell::Zeilen) continue;
            if (nx == vx && ny == vy) continue;
            int st = m.zelle(nx, ny).zustand;
            if (st == LabWeg || st == LabTruhe) break;
        }
        if (r == 4) break;
        vx = x;
        vy = y;
        x += di[r];
        y += dj[r];
        weg.push_back(tasten[r]);
    }
    return weg;
}

std::vector<int> zef_kisten_weg(const KistenPuzzle& p)
{
    std::vector<int> weg;
    // Each Richtung value indexes tasten, so its numbering must follow the direction order above.
    for (Richtung r : zef_kisten_loesung(p)) weg.push_back(tasten[r]);
    return weg;
}
