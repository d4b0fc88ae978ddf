/*
 * SchlangenKette grows a chain of operations on a running value wert. Small values are multiplied,
 * larger ones are divided only when a tested divisor exists, subtracted only by a smaller number,
 * or added. SchlangenSpiel drives it through the phases Rechnet, Antwortet and Geprueft. weiter
 * adds segments until fragen opens the answer, and pruefen compares the answer with wert and
 * builds the result. zef_schlange_aufgabe and zef_schlange_loesung turn the chain into a history
 * entry and a worked solution.
 */
#include "zef_schlange_regeln.h"

#include "zef_loesung.h"
#include "zef_zufall.h"

#include <algorithm>
#include <cstdio>

void SchlangenKette::starten(int level)
{
    anzahl = 0;
    // The range of the first number grows by 5 per level.
    wert = zef_zufall(5 * level + 15) + 1;
    zeichen[0] = 0;
    operand[0] = wert;
    anzahl = 1;
}

int SchlangenKette::teiler_suchen()
{
    // one candidate, 2 to 9; weiter tries up to twenty of them
    return zef_zufall(8) + 2;
}

std::string SchlangenKette::text(int i, const char* mal, const char* geteilt) const
{
    char s[48];
    if (i == 0) {
        snprintf(s, sizeof s, "%d", operand[0]);
    } else {
        const char z[2] = {zeichen[i], 0};
        const char* zeichen_text = zeichen[i] == '*' ? mal : zeichen[i] == ':' ? geteilt : z;
        snprintf(s, sizeof s, "%s %d", zeichen_text, operand[i]);
    }
    return s;
}

// Level 0 keeps 10 segments readable, level 10 keeps 5, and any level from 14 keeps 3.
int SchlangenKette::gedaechtnis(int level) { return std::max(3, 10 - level / 2); }

bool SchlangenKette::weiter(int level)
{
    if (anzahl >= MaxSegmente) return false;
    auto suche = [this]() {
        for (int n = 0; n < 20; ++n) {
            int a = teiler_suchen();
            if (wert % a == 0) return a;
        }
        return 1;
    };
    char z = 0;
    int op = 0;
    // Values up to 10 are always multiplied, so the chain soon leaves the small range.
    if (wert <= 10) {
        z = '*';
        op = zef_zufall(9) + 2;
        wert *= op;
    } else {
        int r = zef_zufall(100);
        if (r < 25 && wert < 80) {
            // The first search only checks that some divisor exists. The second draws its own,
            // which divides wert as well, since suche returns only a tested divisor or 1.
            if (suche() != 1) {
                z = ':';
                op = suche();
                wert /= op;
            }
        }
        if (!z) {
            int n = zef_zufall(5 * level + 15) + 1;
            // Subtracting only when n < wert keeps the value positive. A draw below 25 whose
            // division failed falls through to subtraction here.
            if (r < 70 && n < wert) {
                z = '-';
                wert -= n;
            } else {
                z = '+';
                wert += n;
            }
            op = n;
        }
    }
    zeichen[anzahl] = z;
    operand[anzahl] = op;
    ++anzahl;
    return true;
}

ZefAufgabe zef_schlange_aufgabe(const SchlangenKette& k, int antwort, bool richtig, long ms)
{
    // the chain's skill is the kind of step it has most of
    int anzahl[4] = {0, 0, 0, 0};
    const char ops[4] = {'+', '-', '*', ':'};
    std::string form = std::to_string(k.operand[0]);
    for (int i = 1; i < k.anzahl; ++i) {
        form += zef_kurzzeichen(k.zeichen[i]) + std::to_string(k.operand[i]);
        for (int o = 0; o < 4; ++o) anzahl[o] += ops[o] == k.zeichen[i];
    }
    // max_element takes the first largest count, so ties go in the order + - × :. A chain of one
    // number counts as addition.
    int meist = static_cast<int>(std::max_element(anzahl, anzahl + 4) - anzahl);
    return {zef_fertigkeit(ops[meist]), form, antwort < 0 ? "" : std::to_string(antwort), richtig, ms};
}

ZefLoesung zef_schlange_loesung(const SchlangenKette& k)
{
    ZefLoesung l;
    int wert = k.operand[0];
    // With 6 segments erste is 3, so steps 3 to 5 are listed and the first of them starts with an
    // ellipsis. The running value still goes through every step, and a picture from a later step
    // replaces an earlier one.
    const int erste = std::max(1, k.anzahl - 3);
    if (k.anzahl <= 1) l.zeilen.push_back(std::to_string(wert));
    for (int i = 1; i < k.anzahl; ++i) {
        ZefLoesung schritt = zef_loesung_rechnung(wert, k.zeichen[i], k.operand[i]);
        wert = zef_rechnen(wert, k.zeichen[i], k.operand[i]);
        if (i < erste) continue;
        // the steps before stand for the ones the child kept in mind
        l.zeilen.push_back((i == erste && erste > 1 ? "… " : "") + schritt.zeilen[0]);
        if (schritt.bild != ZefLoesung::Bild::Keins) {
            l.bild = schritt.bild;
            l.a = schritt.a;
            l.b = schritt.b;
        }
    }
    return l;
}

void SchlangenSpiel::starten(int l, int d, int r, long t)
{
    level = l;
    schwierigkeit = d;
    rekord = r;
    start_zeit = t;
    pruef_zeit = 0;
    fertig_frei = false;
    richtig = false;
    neuer_rekord = false;
    erg = ZefErgebnis();
    k.starten(level);
    phase = SchlangenPhase::Rechnet;
}

bool SchlangenSpiel::weiter()
{
    if (phase != SchlangenPhase::Rechnet) return false;
    if (!k.weiter(level)) {
        fragen();
        return false;
    }
    // With schwierigkeit 8 the ready button comes after the third segment. It never waits past the
    // fifth.
    if (k.anzahl > schwierigkeit / 4 || k.anzahl > 4) fertig_frei = true;
    return true;
}

void SchlangenSpiel::fragen()
{
    if (phase == SchlangenPhase::Rechnet) phase = SchlangenPhase::Antwortet;
}

// With gedaechtnis 10 and 12 segments, segments 0 and 1 show as stars.
bool SchlangenSpiel::vergessen(int i) const { return i + SchlangenKette::gedaechtnis(level) < k.anzahl; }

void SchlangenSpiel::pruefen(int antwort, long t)
{
    if (phase != SchlangenPhase::Antwortet) return;
    pruef_zeit = t;
    phase = SchlangenPhase::Geprueft;
    richtig = antwort == k.wert;
    ZefErgebnis e;
    if (!richtig) {
        // a wrong answer brings nothing and changes nothing
        e.mit_erfahrung = false;
        erg = e;
        return;
    }
    e.gewonnen = true;
    // a is an integer quotient. 10 segments answered after 30 seconds give (20 - 30) / 10 = -1,
    // tempo up and 9 points. 5 segments after 100 seconds give -18, tempo down and -13 points.
    int a = static_cast<int>((2 * k.anzahl - (pruef_zeit - start_zeit) / 1000) / k.anzahl);
    e.tempo.hoch = a > -5;
    e.tempo.runter = a < -15;
    // slow answers give negative points; they lower the experience, never below 0
    e.punkte = a + k.anzahl;
    e.negative_punkte = true;
    neuer_rekord = k.anzahl > rekord;
    if (neuer_rekord) {
        e.rekord = REKORD_SCHLANGE;
        e.rekord_wert = k.anzahl;
    }
    e.welt_befriedet = true;
    e.speichern_vor_level = true;
    erg = e;
}
