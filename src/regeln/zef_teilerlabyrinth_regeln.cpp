/*
 * Builds and plays the divisor labyrinth. LabModell draws a divisor from a class, marks the
 * border, walks a random one-cell-wide path from an opening in the top row down to the chest,
 * walling off each side branch, then numbers path tiles with multiples and all other inside tiles
 * with non-multiples. LabSpiel::starten calls these in a fixed order so the sequence of random
 * draws stays the same; bewegen moves the figure, counts wrong tiles and calls auswerten at the
 * chest, and schritt ends a lost game one frame later. The free functions turn a step into history
 * and explanation text.
 */
#include "zef_teilerlabyrinth_regeln.h"

#include "gfw_error.h"
#include "zef_loesung.h"
#include "zef_texte.h"
#include "zef_zufall.h"

#include <algorithm>

LabModell::LabModell() : zelle(Spalten, Zeilen) {}

int LabModell::klasse_von(int a)
{
    if (a <= 0) return 0;
    if (a <= 2) return 1;
    if (a <= 5) return 2;
    if (a <= 9) return 3;
    return 4;
}

const std::vector<int>& LabModell::teiler_der_klasse(int k)
{
    static const std::vector<int> liste[5] = {
        {2, 5, 10}, {3, 4, 9, 20}, {6, 7, 8}, {11, 12, 15, 16}, {13, 14, 17, 18, 19}};
    // Out-of-range classes are clamped, so -3 gives class 0's list and 9 gives class 4's.
    return liste[std::max(0, std::min(4, k))];
}

void LabModell::teiler_waehlen(int helm, int tempo, int stufe)
{
    int a = 0;
    if (stufe < 0) {
        if (helm > 4) {
            int s = helm + tempo;
            // The sum of helmet and tempo picks the range of a. For example, helm 10 and tempo 20
            // give 30, so n is 6 and a falls in class 2 or lower.
            int n = s <= 21 ? 3 : s <= 34 ? 6 : s <= 47 ? 10 : 15;
            a = zef_zufall(n);
        }
    } else {
        zef_zufall(2);   // drawn and not used, so a retry keeps the order of draws
        static const int nach_stufe[5] = {0, 2, 4, 7, 11};
        // Example: stufe 3 gives a 7, class 3, and a divisor from {11, 12, 15, 16}.
        a = stufe >= 1 && stufe <= 4 ? nach_stufe[stufe] : 0;
    }
    klasse = klasse_von(a);
    const std::vector<int>& l = teiler_der_klasse(klasse);
    teiler = l[zef_zufall(static_cast<int>(l.size()))];
}

void LabModell::rand_setzen()
{
    for (int i = 0; i < Spalten; ++i)
        for (int j = 0; j < Zeilen; ++j)
            if (i == 0 || j == 0 || i == Spalten - 1 || j == Zeilen - 1) zelle(i, j).zustand = LabRand;
}

void LabModell::innen_leeren()
{
    for (int i = 1; i <= 17; ++i)
        for (int j = 1; j <= 11; ++j) zelle(i, j) = LabZelle();
}

bool LabModell::schritt()
{
    LabZelle& hier = zelle(x, y);
    // The walk starts on the border at row 0. That opening cell becomes path and the walk drops
    // into row 1.
    if (hier.zustand == LabRand) {
        hier.zustand = LabWeg;
        ++y;
        return true;
    }
    const int di[4] = {-1, 0, 1, 0}, dj[4] = {0, -1, 0, 1};
    bool frei[4] = {x - 1 >= 1, y - 1 >= 1, x + 1 <= 17, y + 1 <= 11};
    int anzahl = 0;
    for (int r = 0; r < 4; ++r) {
        // Only untouched inside neighbours count. Blocked tiles and the path itself are not free,
        // which keeps the path one tile wide.
        frei[r] = frei[r] && zelle(x + di[r], y + dj[r]).zustand == LabFrei;
        anzahl += frei[r];
    }
    if (anzahl == 0) {
        // A dead end is accepted as the chest once the path is at most 15 short of the goal.
        // Otherwise the inside is wiped and the caller picks a new opening.
        if (weglaenge >= ziel - 15) {
            fertig = true;
            return true;
        }
        innen_leeren();
        weglaenge = 0;
        return false;
    }
    int d = zef_zufall(anzahl);
    int nx = x, ny = y;
    for (int r = 0, k = 0; r < 4; ++r) {
        if (!frei[r]) continue;
        if (k++ == d) {
            nx = x + di[r];
            ny = y + dj[r];
        } else {
            // Every neighbour not taken is walled off, so the path can never later run beside
            // itself.
            zelle(x + di[r], y + dj[r]).zustand = LabGesperrt;
        }
    }
    x = nx;
    y = ny;
    return true;
}

void LabModell::weg_erzeugen(int helm)
{
    // Example: helm 5 gives a goal of 20; helm 15 gives 40, capped at 35.
    ziel = std::min(35, 2 * helm + 10);
    fertig = false;
    weglaenge = 0;
    start_spalte = x = zef_zufall(16) + 1;
    y = 0;
    int fehlversuche = 0;
    // When schritt finishes, x and y are unchanged, so the chest cell is also counted in weglaenge
    // before it is overwritten as LabTruhe below.
    while (weglaenge <= ziel && !fertig) {
        if (schritt()) {
            zelle(x, y).zustand = LabWeg;
            zelle(x, y).zahl = 1;
            ++weglaenge;
        } else {
            // a dead end too early: start again from another opening
            if (++fehlversuche > MaxFehlversuche) ziel = 15;
            start_spalte = x = zef_zufall(16) + 1;
            y = 0;
        }
    }
    zelle(x, y).zustand = LabTruhe;
    truhe_x = x;
    truhe_y = y;
    gfw_debug(1, 4, "truhe %2d %2d", x, y);
}

void LabModell::nummerieren(int helm)
{
    // a very low helmet counter would leave no number to draw; 90 always has some
    int bereich = std::max(90, 5 * helm + 90);
    for (int i = 1; i <= 17; ++i) {
        for (int j = 1; j <= 11; ++j) {
            LabZelle& z = zelle(i, j);
            if (z.zustand == LabWeg) {
                // Path tiles get 2 to 10 times the divisor if zef_zufall(9) yields 0 to 8. For
                // divisor 7, that is 14 to 70.
                z.zahl = (2 + zef_zufall(9)) * teiler;
            } else {
                do {
                    z.zahl = zef_zufall(bereich);
                } while (z.zahl % teiler == 0);
            }
        }
    }
}

void LabSpiel::starten(int h, int tempo, int stufe, long t)
{
    gfw_debug(1, 4, "start neues labyrinth");
    helm = h;
    start_zeit = t;
    lab.teiler_waehlen(helm, tempo, stufe);
    phase = LabPhase::Spielt;
    lab.rand_setzen();
    lab.weg_erzeugen(helm);
    fx = tritt_x = lab.start_spalte;
    fy = tritt_y = 0;
    gfw_debug(1, 4, "versuch mit wegl=%d", lab.weglaenge);
    lab.nummerieren(helm);
    fehler = 0;
    traenke = 0;
    zeit_pro_feld = 0;
    rote.clear();
    gegangen.clear();
    erg = ZefErgebnis();
}

LabTritt LabSpiel::bewegen(Richtung r, long t)
{
    if (phase == LabPhase::Verloren || phase == LabPhase::Ergebnis) return LabTritt::Keiner;
    // the figure stays inside the border; sideways only once it is below the opening
    bool geht = (r == RichtungUnten && fy <= 10) || (r == RichtungOben && fy >= 2) ||
                (r == RichtungLinks && fx >= 2 && fy > 0) || (r == RichtungRechts && fx <= 16 && fy > 0);
    if (!geht) return LabTritt::Keiner;
    fx += richtung_dx(r);
    fy += richtung_dy(r);
    tritt_x = fx;
    tritt_y = fy;
    const LabZelle& z = lab.zelle(fx, fy);
    gfw_debug(1, 4, "Kachelzustand %d", z.zustand);
    switch (z.zustand) {
    case LabTruhe:
        auswerten(t);
        return LabTritt::Truhe;
    case LabWeg:
        gegangen.insert({fx, fy});
        return LabTritt::Weg;
    case LabFrei:
        return LabTritt::Frei;
    // Only tiles that are neither path, free nor chest get here. Only blocked ones are kept as red
    // for heilen.
    default:
        phase = LabPhase::NachFehler;
        if (z.zustand == LabGesperrt) rote.insert({fx, fy});
        ++fehler;
        // With MaxFehler 2, the third wrong tile loses.
        if (fehler > MaxFehler) {
            phase = LabPhase::Verloren;
            erg = ZefErgebnis();
            // a lost labyrinth brings nothing but may break the helmet
            erg.mit_erfahrung = false;
            erg.zaehler = AUSR_HELM;
            if (helm >= 1 && zef_zufall(10) >= 4) erg.zaehler_delta = -1;
            return LabTritt::Verloren;
        }
        fx = lab.start_spalte;
        fy = 0;
        return LabTritt::Fehler;
    }
}

bool LabSpiel::heilen()
{
    if (rote.empty() || (phase != LabPhase::Spielt && phase != LabPhase::NachFehler)) return false;
    // The set is ordered by column, then row, so the leftmost red tile is taken back first.
    rote.erase(rote.begin());
    --fehler;
    ++traenke;
    return true;
}

bool LabSpiel::schritt(long)
{
    gfw_debug(1, 4, "spielzustand %d", static_cast<int>(phase));
    // Turning Verloren into Ergebnis one frame late lets the screen show the third wrong tile
    // before the game ends.
    if (phase != LabPhase::Verloren) return false;
    phase = LabPhase::Ergebnis;
    return true;
}

void LabSpiel::auswerten(long t)
{
    phase = LabPhase::Ergebnis;
    int k = lab.klasse;
    // Harder classes earn time. Class 4 becomes 8, and class 0 or 1 above 10 helmets becomes -1 or
    // 0. Each unit takes two seconds off.
    if (k > 3) k = 2 * k;
    else if (k <= 1 && helm > 10) k = k - 1;
    long vergangen = (t - start_zeit) / 1000;
    zeit_pro_feld = static_cast<double>(vergangen - 2 * k);
    double x = zeit_pro_feld / std::max(1, lab.weglaenge);
    ZefErgebnis e;
    e.gewonnen = true;
    e.tempo.hoch = x < 0.8;
    e.tempo.runter = x > 2.0;
    // Example: 30 s at class 2 leaves 26 s. Over 20 tiles that is 1.3 s per tile, so 15 / 1.3
    // gives 11 points, and one try leaves 9.
    int punkte = x > 0 ? static_cast<int>((15 - fehler) / x) : 0;
    punkte -= 2 * versuche;
    e.zaehler = AUSR_HELM;
    // A helmet is earned only by a run with no wrong tile and no potion.
    if (fehler == 0 && traenke == 0) {
        int r = zef_zufall(10);
        if (punkte > 17 || r > 6) {
            e.zaehler_delta = punkte >= 20 ? 2 : 1;
            gfw_debug(1, 4, "Helm gewonnen");
        }
    }
    e.punkte = std::max(0, punkte);
    e.speichern_vor_level = true;
    e.heiltraenke_benutzt = traenke;
    erg = e;
}

ZefAufgabe zef_lab_aufgabe(int zahl, int teiler, bool richtig, long ms)
{
    return {ZefFertigkeit::Teiler, zef_kurzform(zahl, ':', teiler), "stepped", richtig, ms};
}

ZefLoesung zef_lab_loesung(int zahl, int teiler, int passend)
{
    ZefLoesung l;
    if (teiler <= 0) return l;
    // n / teiler truncates, so 43 with divisor 2 reads "43 = 2 × 21" and the remainder is added
    // after it.
    auto zerlegt = [teiler](int n) { return std::to_string(n) + " = " + zef_term(teiler, '*', n / teiler); };
    int rest = zahl % teiler;
    if (rest) l.zeilen.push_back(zef_text_mit(TXT_NOTIZ_REST, (zerlegt(zahl) + " + " + std::to_string(rest)).c_str(), rest));
    else l.zeilen.push_back(zef_text_mit(TXT_NOTIZ_PASST, zerlegt(zahl).c_str()));
    if (passend > 0) l.zeilen.push_back(zef_text_mit(TXT_NOTIZ_PASST, zerlegt(passend).c_str()));
    return l;
}

int zef_lab_naechste_zahl(const LabSpiel& s, int x, int y)
{
    int zahl = 0, gefunden = 0;
    for (Richtung r : {RichtungOben, RichtungRechts, RichtungUnten, RichtungLinks}) {
        int nx = x + richtung_dx(r), ny = y + richtung_dy(r);
        // The chest is not LabWeg, so it never counts as the next number.
        if (!LabModell::innen(nx, ny) || s.modell().zelle(nx, ny).zustand != LabWeg || s.istGegangen(nx, ny)) continue;
        zahl = s.modell().zelle(nx, ny).zahl;
        ++gefunden;
    }
    return gefunden == 1 ? zahl : 0;
}
