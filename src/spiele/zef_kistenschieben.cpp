#include "zef_kistenschieben.h"

#include "gfw_display.h"
#include "gfw_error.h"
#include "gfw_settings.h"
#include "gui/gfw_graphics.h"
#include "zef_karte.h"
#include "zef_spieler.h"
#include "zef_texte.h"

#include <guichan/font.hpp>
#include <guichan/graphics.hpp>
#include <guichan/key.hpp>

#include <algorithm>
#include <queue>
#include <string>
#include <unordered_set>

namespace {

struct Lage {
    int waende, abstand, erste, w, h;
};
}

void KistenPuzzle::stufe_waehlen(int a)
{
    n = std::min(9, a / 5 + 4);
    int l = std::max(0, a / 6);
    Lage t;
    switch (l) {
    case 0: t = {0, 0, 0, 11, 11}; break;
    case 1: t = {1, 0, 4 + 2 * zef_zufall(2), 11, 11}; break;
    case 2: t = {2, 4, 4, 13, 11}; break;
    case 3: t = {2, 4, 5, 15, 13}; break;
    case 4: t = {3, 4, 4, 17, 13}; break;
    case 5: t = {3, 3, 3 + zef_zufall(3), 15, 13}; break;
    case 6: t = {4, 4, 3, 19, 13}; break;
    case 7: t = {4, 3, 3 + zef_zufall(2), 17, 13}; break;
    default: t = {5, 3, 3, 19, 13}; break;
    }
    waende = t.waende;
    abstand = t.abstand;
    erste_spalte = t.erste;
    w = t.w;
    h = t.h;
}

void KistenPuzzle::bauen()
{
    f.resize(w, h);
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) f(x, y) = (x == 0 || y == 0 || x == w - 1 || y == h - 1) ? KWand : KBoden;
    spieler = {1, 1};
    f(1, 1) = KSpieler;
    f(w - 1, 5) = KAusgang;
    for (int m = 0; m < waende; ++m) {
        int c = m * abstand + erste_spalte;
        for (int y = 1; y <= h - 2; ++y) f(c, y) = KWand;
        int g = 2 * zef_zufall(h / 2) + 1;
        f(c, g) = KBoden;
        f(c, g < h / 2 ? g + 1 : g - 1) = KBoden;
    }
    std::vector<KistenPos> kandidaten;
    for (int x = 1; x <= w - 2; ++x)
        for (int y = 1; y <= h - 2; ++y)
            if (x % 2 == 0 && y % 2 == 0 && f(x, y) == KBoden) kandidaten.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
    starts.clear();
    int anzahl = static_cast<int>(kandidaten.size());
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
}

bool KistenPuzzle::bewegen(int dx, int dy, long jetzt)
{
    if (start_zeit == 0) start_zeit = jetzt;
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
    if (c == KAusgang) {
        if (naechste > n) draussen = true;
        return false;
    }
    if (c > n) return false;
    int bx = px + dx, by = py + dy;
    int b = f(bx, by);
    if (b == KBoden) {
        f(bx, by) = c;
        schritt();
        return true;
    }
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
    ++rueckstellungen;
    f(spieler.x, spieler.y) = KBoden;
    spieler = {1, 1};
    for (int x = 1; x < w - 1; ++x)
        for (int y = 1; y < h - 1; ++y)
            if (f(x, y) >= 1 && f(x, y) <= 9) f(x, y) = KBoden;
    for (int k = naechste; k <= n; ++k) f(starts[k - 1].x, starts[k - 1].y) = k;
    // a box back on its start may stand where the figure is put
    if (f(1, 1) == KBoden) f(1, 1) = KSpieler;
}

int KistenPuzzle::zeit_pro_kiste(long jetzt) const
{
    if (start_zeit == 0) return 0;
    if (!geloest()) return static_cast<int>((jetzt - start_zeit) / naechste / 100);
    return static_cast<int>((end_zeit - start_zeit) / n / 100);
}

void KistenPuzzle::auswerten(int& amulette, int& schnitt)
{
    int d = zeit_pro_kiste(end_zeit);
    int chance = 50;
    if (schnitt == 0) {
        schnitt = d;
    } else if (d < schnitt) {
        chance = 80;
        schnitt = d;
    } else {
        chance = 2 * schnitt < d ? 0 : static_cast<int>((2.0 * schnitt - d) / (2.0 * schnitt) * 100);
        schnitt = static_cast<int>(schnitt * 0.75 + d * 0.25);
    }
    if (rueckstellungen != 0) return;
    if (zef_zufall(100) <= chance) {
        amulett = true;
        ++amulette;
    }
    if (chance > 70 || d < 50) {
        amulett = true;
        ++amulette;
    }
    if (amulette < 20 && zef_zufall(2) == 0) {
        amulett = true;
        ++amulette;
    }
}

namespace {
// Search weights: the estimate counts three times a push made; a box in the road costs
// three pushes; pushing a box off the road is tried late.
const int ZW = 3, STRAFE = 3, ABSEITS = 100;

// One searched position: boxes (cell + 1, 0 when out), the figure's normalised cell, and
// how it was reached.
struct Knoten {
    std::string lage;
    int vorher;
    int kiste, richtung;
    int tiefe;
};

struct Loeser {
    const KistenPuzzle& p;
    int w, h, n, ausgang = -1;
    std::vector<char> wand;
    std::vector<int> weite;   // pushes a lone box needs from a cell to leave; -1 = never
    int d[4];

    explicit Loeser(const KistenPuzzle& q) : p(q), w(q.w), h(q.h), n(q.n), wand(q.w * q.h, 0), d{1, -1, q.w, -q.w}
    {
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y) {
                int c = p.feld(x, y);
                if (c == KWand) wand[x + y * w] = 1;
                if (c == KAusgang) ausgang = x + y * w;
            }
        // pull a box back from the exit: a box at i can be pushed to j = i + d
        // when the figure may stand at i - d
        weite.assign(w * h, -1);
        if (ausgang < 0) return;
        std::vector<int> offen{ausgang};
        weite[ausgang] = 0;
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
        for (int k = naechste; k < n; ++k) belegt[static_cast<unsigned char>(lage[k]) - 1] = 1;
        std::vector<int> kosten(w * h, 1 << 20), naeher(w * h, -1);
        using E = std::pair<int, int>;
        std::priority_queue<E, std::vector<E>, std::greater<E>> offen;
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
                if (naeher[i] >= 0) (*weg)[2 * i - naeher[i]] = 1;
            }
        }
        return (n - naechste + 1) * 1000 + kosten[ziel];
    }

    // Pushes (box cell, direction) from the start to all boxes out; empty when none found.
    std::vector<std::pair<int, int>> suchen(long grenze) const
    {
        std::vector<std::pair<int, int>> weg;
        if (ausgang < 0) return weg;
        std::string lage(n + 1, '\0');
        int spieler = -1;
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y) {
                int c = p.feld(x, y);
                if (c >= 1 && c <= n) lage[c - 1] = static_cast<char>(x + y * w + 1);
                if (c == KSpieler) spieler = x + y * w;
            }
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
        offen.push({schaetzung(lage, p.naechste), 0});
        std::vector<char> belegt, im_weg;
        while (!offen.empty() && static_cast<long>(knoten.size()) < grenze) {
            int nr = -offen.top().second;
            offen.pop();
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
                    setze_spieler(neu, erreichbar(neu, b, frei2));
                    if (!gesehen.insert(neu).second) continue;
                    int nn = naechste;
                    while (nn <= n && !neu[nn - 1]) ++nn;
                    int tiefe = knoten[nr].tiefe + 1;
                    knoten.push_back({neu, nr, b, r, tiefe});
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
    if (p.geloest()) return true;
    return !Loeser(p).suchen(max_zustaende).empty();
}

std::vector<int> zef_kisten_loesung(const KistenPuzzle& p, long max_zustaende)
{
    std::vector<int> schritte;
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
        if (von[ziel] == -2) return {};
        std::vector<int> gang;
        for (int i = ziel; i != start; i -= l.d[von[i]]) gang.push_back(von[i]);
        std::reverse(gang.begin(), gang.end());
        gang.push_back(r);
        for (int g : gang) {
            static const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
            q.bewegen(dx[g], dy[g], 1);
            schritte.push_back(g);
        }
    }
    return schritte;
}

bool zef_kisten_bauen(KistenPuzzle& p)
{
    // boxes may start stacked in a narrow lane in the wrong order: such rooms are drawn again
    for (int versuch = 0; versuch < 40; ++versuch) {
        p.bauen();
        if (zef_kisten_loesbar(p, 3000)) return true;
    }
    return false;
}

KistenWidget::KistenWidget(KistenPuzzle& p, BITMAP* const b[13]) : puzzle(p), bilder(b)
{
    groesse = bilder[KBoden] ? bilder[KBoden]->w : 40;
    setSize(puzzle.w * groesse, puzzle.h * groesse);
}

void KistenWidget::draw(gcn::Graphics* graphics)
{
    auto* g = dynamic_cast<gcn::AlphaGraphics*>(graphics);
    if (!g) return;
    const int t = groesse;
    for (int x = 0; x < puzzle.w; ++x)
        for (int y = 0; y < puzzle.h; ++y) g->drawBitmapAlpha(bilder[KBoden], x * t, y * t);
    gcn::Font* font = getFont();
    graphics->setFont(font);
    graphics->setColor(gcn::Color(0, 0, 0));
    for (int x = 0; x < puzzle.w; ++x) {
        for (int y = 0; y < puzzle.h; ++y) {
            int c = puzzle.feld(x, y);
            if (c == KBoden) continue;
            if (c == KSpieler) {
                // the figure stands a little higher, its feet in the cell
                g->drawBitmapAlpha(bilder[KSpieler], x * t + (t - bilder[KSpieler]->w) / 2, y * t + t - bilder[KSpieler]->h - 2);
                continue;
            }
            g->drawBitmapAlpha(bilder[c], x * t, y * t);
            std::string zahl;
            if (c >= 1 && c <= 9) zahl = std::to_string(c);
            if (c == KAusgang && !puzzle.geloest()) zahl = std::to_string(puzzle.naechste);
            if (!zahl.empty())
                graphics->drawText(zahl, x * t + (t - font->getWidth(zahl)) / 2, y * t + (t - font->getHeight()) / 2);
        }
    }
}

KistenMenue::KistenMenue() : ZefMiniSpiel("src/zef_kistenschieben")
{
    static const char* const pfade[13] = {"data/kisten/boden.png",  "data/kisten/kiste1.png", "data/kisten/kiste2.png",
                                          "data/kisten/kiste3.png", "data/kisten/kiste4.png", "data/kisten/kiste5.png",
                                          "data/kisten/kiste6.png", "data/kisten/kiste7.png", "data/kisten/kiste8.png",
                                          "data/kisten/kiste9.png", "data/kisten/ziel.png",   "data/kisten/wand.png",
                                          "data/minime.png"};
    for (int i = 0; i < 13; ++i) bilder[i] = bitmap(pfade[i], pfade[i]);

    const Spieler& s = gzef_aktueller_spieler;
    p.stufe_waehlen(s.amulette);
    if (!zef_kisten_bauen(p)) gfw_debug(1, 4, "boxes: no way out found, puzzle kept");
    gzef_spiel_ergebnis = 0;

    feld = new KistenWidget(p, bilder);
    feld->setFont(ggfw_display->getMiddleFont());
    add(feld, (getWidth() - feld->getWidth()) / 2, std::max(0, (550 - feld->getHeight()) / 2));

    const int y = 550;
    knopfBauen(verlassen, TXT_ZURUECK_SPIEL);
    add(&verlassen, 20, y);
    knopfBauen(regeln, TXT_REGELN);
    add(&regeln, 700, y);
    int x = 20 + verlassen.getWidth() + 20;
    zeit.setCaption("00000");
    zeit.adjustSize();
    zeit.setCaption("0");
    zeit.setVisible(ggfw_settings.debug_level > 1);
    add(&zeit, x, y + 5);
    x += zeit.getWidth() + 20;
    trank_zahl.setCaption("000");
    trank_zahl.adjustSize();
    trank_zahl.setCaption(std::to_string(s.heiltraenke));
    add(&trank_zahl, x, y + 5);
    x += trank_zahl.getWidth();
    zef_bild_knopf(trank_knopf, bild("data/heiltrank_space.png"), this);
    add(&trank_knopf, x, y - 8);
    x += trank_knopf.getWidth() + 20;
    gcn::Image* amulett_bild = bild("data/amulett_silber.png");
    amulett_icon.setImage(amulett_bild);
    amulett_icon.setSize(amulett_bild->getWidth(), amulett_bild->getHeight());
    amulett_icon.setVisible(false);
    add(&amulett_icon, x, y - 5);
    add(&figur_icon, x + amulett_bild->getWidth() + 10, y - 10);
    escape_knopf = &verlassen;
}

bool KistenMenue::bewegen(Richtung r)
{
    static const int dx[4] = {0, 1, -1, 0}, dy[4] = {-1, 0, 0, 1};
    bool vorher = p.geloest();
    p.bewegen(dx[r], dy[r], jetzt());
    if (!vorher && p.geloest() && !ausgewertet) {
        ausgewertet = true;
        gzef_spiel_ergebnis = 1;
        Spieler& s = gzef_aktueller_spieler;
        p.auswerten(s.amulette, s.kisten_schnitt);
        spieler_speichern();
    }
    return true;
}

bool KistenMenue::trank()
{
    Spieler& s = gzef_aktueller_spieler;
    if (s.heiltraenke <= 0) return true;
    p.zuruecksetzen();
    --s.heiltraenke;
    spieler_speichern();
    trank_zahl.setCaption(std::to_string(s.heiltraenke));
    return true;
}

void KistenMenue::action(const gcn::ActionEvent& event)
{
    gcn::Widget* q = event.getSource();
    if (q == &verlassen) {
        zurueck();
    } else if (q == &regeln) {
        {
        regelnSetzen(0, TXT_KISTEN_REGELN);
        regelnZeigen();
    }
    } else if (q == &trank_knopf) {
        trank();
    }
}

void KistenMenue::spielLogik(long t)
{
    if (p.draussen) {
        zurueck();
        return;
    }
    trank_knopf.setEnabled(gzef_aktueller_spieler.heiltraenke > 0);
    zeit.setCaption(std::to_string(p.zeit_pro_kiste(t)));
    amulett_icon.setVisible(p.amulett);
    // the figure cheers once every box is out
    figur_icon.setVisible(p.geloest());
}
