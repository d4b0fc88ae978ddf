/*
 * Runs the fraction game as a state machine driven by the caller's clock. erzeugen picks the mode
 * from greaves plus speed and fills the task table, and starten shows the first task. After that,
 * stueck, kuerzenDruecken and pruefen take the child's input, while schritt, called each frame,
 * starts the clock and ends messages. Tasks are asked from aufgabenzaehler downward through each
 * slot's index, and naechsteAufgabe calls auswerten once the counter falls below 1. The two free
 * functions at the end turn a task and an answer into the practice-history entry and the worked
 * solution.
 */
#include "zef_bruch_regeln.h"

#include "gfw_error.h"
#include "zef_loesung.h"
#include "zef_texte.h"
#include "zef_zufall.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {
// The fifteen fractions to read, and the fewest pieces that build each.
const int LESE_ZAEHLER[15] = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 1, 2, 1};
const int LESE_NENNER[15] = {8, 8, 8, 8, 8, 8, 8, 8, 4, 4, 4, 4, 2, 2, 1};
// Reading compares the pieces actually pressed against these minimums; every two extra clicks cost
// one point in auswerten.
const int LESE_KLICKS[15] = {1, 1, 2, 1, 2, 2, 3, 2, 1, 1, 2, 2, 1, 2, 2};
}

BruchModus BruchSpiel::modusFuer(int beinschienen, int tempo)
{
    // For example, 10 greaves plus speed 8 gives 18, which is past 17 but not past 24, so the
    // child adds.
    int s = beinschienen + tempo;
    if (s <= 17) return BruchModus::Lesen;
    if (s <= 24) return BruchModus::Addieren;
    return BruchModus::MalGeteilt;
}

void BruchSpiel::kuerzen(int& zaehler, int& nenner)
{
    // std::gcd(0, n) is n, so 0/8 becomes 0/1; a zero denominator is left alone instead.
    if (nenner == 0) return;
    // 6/8 has gcd 2 and becomes 3/4; 3/8 has gcd 1 and is unchanged.
    int g = std::gcd(zaehler, nenner);
    if (g > 1) {
        zaehler /= g;
        nenner /= g;
    }
}

void BruchSpiel::erzeugen(int beinschienen, int tempo)
{
    *this = BruchSpiel();
    // The object was reset just above, so counters, phase and message start fresh; the table gets
    // 30 slots, though at most 15 are filled.
    modus = modusFuer(beinschienen, tempo);
    aufgaben.resize(30);
    gfw_debug(1, 2, "BM::aufgaben_erstellen %d", static_cast<int>(modus));
    switch (modus) {
    case BruchModus::Lesen: lesenErstellen(); break;
    case BruchModus::Addieren: addierenErstellen(); break;
    case BruchModus::MalGeteilt: multiplizierenErstellen(); break;
    }
    // Multiplying has no piece bar, since the answer is typed as a whole fraction.
    leiste_sichtbar = modus != BruchModus::MalGeteilt;
}

void BruchSpiel::leseBrueche()
{
    for (int i = 0; i < 15; ++i) {
        BruchAufgabe& a = aufgaben[i];
        a.zaehler1 = LESE_ZAEHLER[i];
        a.nenner1 = LESE_NENNER[i];
        a.min_klicks = LESE_KLICKS[i];
        a.op = BruchKeine;
        a.index = i;
    }
    // naechsteAufgabe decrements before use, so slots 13 down to 1 are asked: thirteen tasks.
    aufgabenzaehler = 14;
}

void BruchSpiel::lesenErstellen()
{
    gfw_debug(1, 4, "BM::lese_achtel");
    leseBrueche();
    permutieren();
}

void BruchSpiel::addierenErstellen()
{
    gfw_debug(1, 4, "BM::rechne_achtel");
    for (int i = 0; i < 14; ++i) {
        BruchAufgabe& a = aufgaben[i];
        // s is the sum in eighths, split between the two addends; for s = 6 and zaehler1 = 4, the
        // second addend is 2/8. Reducing never changes s.
        int s = zef_zufall(6) + 2;
        a.zaehler1 = zef_zufall(s - 1) + 1;
        a.zaehler2 = s - a.zaehler1;
        a.nenner1 = a.nenner2 = 8;
        a.index = i;
        a.op = BruchPlus;
        // the first fraction is sometimes left unreduced, the second never
        while (a.zaehler1 % 2 == 0 && a.nenner1 % 2 == 0 && zef_zufall(10) > 4) {
            a.zaehler1 /= 2;
            a.nenner1 /= 2;
        }
        // With a denominator of 8, halving while both parts are even gives lowest terms: 2/8
        // always becomes 1/4.
        while (a.zaehler2 % 2 == 0 && a.nenner2 % 2 == 0) {
            a.zaehler2 /= 2;
            a.nenner2 /= 2;
        }
        gfw_debug(1, 4, "%d: %d/%d + %d/%d op=%d", i, a.zaehler1, a.nenner1, a.zaehler2, a.nenner2, a.op);
    }
    aufgabenzaehler = 14;
}

void BruchSpiel::multiplizierenErstellen()
{
    gfw_debug(1, 4, "BM::achtel_multiplizieren");
    leseBrueche();
    for (int i = 0; i < 15; ++i) {
        BruchAufgabe& a = aufgaben[i];
        // Only the operation and factor are new; the fraction and min_klicks come from the reading
        // table.
        a.op = zef_zufall(100) < 40 ? BruchGeteilt : BruchMal;
        a.faktor = zef_zufall(2) + 2;
        gfw_debug(1, 4, "%d: %d/%d op %d/%d op=%d faktor=%d", i, a.zaehler1, a.nenner1, a.zaehler2, a.nenner2, a.op,
                  a.faktor);
    }
    permutieren();
}

void BruchSpiel::permutieren()
{
    const int c = aufgabenzaehler;
    gfw_debug(1, 4, "BM::permutieren aufg.zaehler = %d", c);
    // every position trades with a later one; the last trade takes position c in
    for (int i = 0; i < c; ++i) {
        int j = i + 1 + zef_zufall(c - i - 1);
        // Only index fields trade places, so each slot keeps its own fraction while the order in
        // which they are asked is shuffled.
        std::swap(aufgaben[i].index, aufgaben[j].index);
    }
}

bool BruchSpiel::schritt(long t)
{
    if (phase == BruchPhase::Gebaut) {
        // the clock starts with play, not while the rules are read
        start_zeit = t;
        phase = BruchPhase::Wartet;
    }
    if (vorbei() || meldung == BruchMeldung::Keine) return false;
    // Integer seconds: a message set at 1000 ends at 4000 or later, so 3999 still shows it.
    if ((t - meldung_zeit) / 1000 < MeldungSekunden) return false;
    BruchMeldung m = meldung;
    meldung = BruchMeldung::Keine;
    // Only a wrong answer holds back the next task; here the bar, OK and pizza are given back and
    // the game moves on.
    if (m == BruchMeldung::Falsch) {
        leiste_sichtbar = modus != BruchModus::MalGeteilt;
        hinweis_sichtbar = false;
        ok_frei = true;
        gebaute_achtel = 0;
        phase = BruchPhase::Wartet;
        naechsteAufgabe(t);
        // True when that move passed the last task and the game was evaluated.
        return vorbei();
    }
    // the reduce messages leave the task that now shows
    if (phase == BruchPhase::NichtKuerzbar || phase == BruchPhase::BitteKuerzen) phase = BruchPhase::Wartet;
    return false;
}

void BruchSpiel::naechsteAufgabe(long t)
{
    if (vorbei()) return;
    if (modus == BruchModus::MalGeteilt) leiste_sichtbar = false;
    klicks = 0;
    --aufgabenzaehler;
    if (aufgaben[aufgabenzaehler].index >= 30) gfw_assert_fail(__FILE__, __LINE__, "b_aufgabe[aufgabenzaehler].index<30");
    gfw_debug(1, 4, "neue aufgabe %d", aufgabenzaehler);
    gfw_debug(1, 4, "richtig %d, falsch %d", richtige, falsche);
    // When the counter reaches 0, the game is evaluated instead of showing slot 0.
    if (aufgabenzaehler < 1) {
        auswerten(t);
        return;
    }
    ++aufgabe_nr;
    gebaute_achtel = 0;
    kuerzen_frei = modus == BruchModus::Addieren;
    kuerzen_offen = false;
    const BruchAufgabe& a = aufgabe();
    // Denominators are 2, 4 or 8, so the larger one fits both addends: 1/2 + 1/4 is shown over 4
    // and expects 6 eighths.
    gezeigter_nenner = modus == BruchModus::Addieren ? std::max(a.nenner1, a.nenner2) : a.nenner1;
    erwartete_achtel = modus == BruchModus::Addieren ? 8 / a.nenner1 * a.zaehler1 + 8 / a.nenner2 * a.zaehler2 : 0;
    gfw_debug(1, 4, "BM::berechne_achtel");
}

bool BruchSpiel::stueck(BruchStueck s)
{
    if (vorbei() || !leiste_sichtbar) return false;
    ok_frei = true;
    // A pizza that overflowed starts empty again on the next press.
    if (gebaute_achtel == Weg) gebaute_achtel = 0;
    if (s == BruchStueck::Leeren) {
        gebaute_achtel = 0;
        klicks = 0;
        return true;
    }
    int achtel = s == BruchStueck::Halb ? 4 : s == BruchStueck::Viertel ? 2 : 1;
    // 4 + 4 = 8 still fits; one more eighth gives 9, which marks the pizza as gone and resets the
    // clicks.
    if (gebaute_achtel + achtel > 8) {
        gebaute_achtel = Weg;
        klicks = 0;
        // in adding the pizza only helps to count; the typed sum can still be checked
        ok_frei = modus != BruchModus::Lesen;
    } else {
        gebaute_achtel += achtel;
        ++klicks;
    }
    return true;
}

void BruchSpiel::gekuerzteSumme(int& zaehler, int& nenner) const
{
    zaehler = erwartete_achtel;
    nenner = 8;
    kuerzen(zaehler, nenner);
}

bool BruchSpiel::summeKuerzbar() const
{
    int z, n;
    gekuerzteSumme(z, n);
    // For 1/8 + 3/8, the sum is shown over 8 as 4/8 and reduces to 1/2, so it is reducible; 1/2 +
    // 1/4 over 4 is 3/4 and is not.
    return n != gezeigter_nenner;
}

bool BruchSpiel::kuerzenDruecken(long t)
{
    // Allowed once per task, because the flag is cleared before the outcome is known.
    if (vorbei() || !kuerzen_frei || modus != BruchModus::Addieren) return false;
    kuerzen_frei = false;
    // judged on the sum as the child writes it: 6/8 shown over 4 is 3/4 and stays so
    if (!summeKuerzbar()) {
        phase = BruchPhase::NichtKuerzbar;
        meldungZeigen(BruchMeldung::NichtKuerzbar, t);
    } else {
        phase = BruchPhase::KuerzenOffen;
        kuerzen_offen = true;
    }
    return true;
}

int BruchSpiel::rechterZaehler() const
{
    const BruchAufgabe& a = aufgabe();
    if (modus == BruchModus::Addieren) return erwartete_achtel / (8 / gezeigter_nenner);
    if (modus == BruchModus::Lesen) return a.zaehler1;
    // Times multiplies the numerator and divided-by multiplies the denominator, then the result is
    // reduced: 3/4 × 2 = 6/4 = 3/2, and 3/4 : 2 = 3/8.
    int z = a.op == BruchMal ? a.zaehler1 * a.faktor : a.zaehler1;
    int n = a.op == BruchMal ? a.nenner1 : a.nenner1 * a.faktor;
    kuerzen(z, n);
    return z;
}

int BruchSpiel::rechterNenner() const
{
    const BruchAufgabe& a = aufgabe();
    if (modus == BruchModus::Addieren) return gezeigter_nenner;
    if (modus == BruchModus::Lesen) return a.nenner1;
    int z = a.op == BruchMal ? a.zaehler1 * a.faktor : a.zaehler1;
    int n = a.op == BruchMal ? a.nenner1 : a.nenner1 * a.faktor;
    kuerzen(z, n);
    return n;
}

void BruchSpiel::meldungZeigen(BruchMeldung m, long t)
{
    meldung = m;
    meldung_zeit = t;
}

bool BruchSpiel::pruefen(const BruchAntwort& antwort, long t)
{
    if (vorbei() || !ok_frei) return false;
    gfw_debug(1, 4, "BM::pruefe_ergebnis %d", aufgabenzaehler);
    const BruchAufgabe& a = aufgabe();
    BruchMeldung nachricht = BruchMeldung::Keine;
    bool r = false;
    switch (modus) {
    case BruchModus::Lesen:
        // 3/4 expects 3 × 2 = 6 eighths built on the pizza.
        erwartete_achtel = a.zaehler1 * (8 / a.nenner1);
        r = erwartete_achtel == gebaute_achtel;
        break;
    case BruchModus::Addieren:
        // Only the typed numerator is compared, because the denominator is fixed by
        // gezeigter_nenner.
        r = antwort.zaehler == rechterZaehler();
        if (r && summeKuerzbar()) {
            int z, n;
            gekuerzteSumme(z, n);
            if (!antwort.gekuerzt_eingegeben) {
                ++nicht_gekuerzt;
                nachricht = BruchMeldung::BitteKuerzen;
            } else if (antwort.gekuerzt_zaehler != z || antwort.gekuerzt_nenner != n) {
                // the sum itself still counts as right
                ++falsche;
                nachricht = BruchMeldung::KuerzenFalsch;
                meldung_zaehler = z;
                meldung_nenner = n;
            }
        }
        kuerzen_offen = false;
        break;
    case BruchModus::MalGeteilt:
        gfw_debug(1, 4, "aufgabe %d / %d Op( %d ) %d ", a.zaehler1, a.nenner1, a.op, a.faktor);
        if (a.op != BruchMal && a.op != BruchGeteilt)
            gfw_assert_fail(__FILE__, __LINE__, "b_aufgabe[ind].op==Mal || b_aufgabe[ind].op==Geteilt");
        // An unreduced product such as 6/4 is wrong, because both parts must equal the reduced
        // result.
        r = antwort.zaehler == rechterZaehler() && antwort.nenner == rechterNenner();
        break;
    }
    richtig = r;
    if (!r) {
        falschGeantwortet(t);
        return true;
    }
    // The minimum comes from the slot read through the index, so this counts the pieces pressed
    // beyond the fewest needed.
    extra_klicks += klicks - a.min_klicks;
    gebaute_achtel = 0;
    ++richtige;
    if (phase == BruchPhase::KuerzenOffen) phase = BruchPhase::Wartet;
    if (nachricht != BruchMeldung::Keine) {
        // the message shows over the next task, which the child may already answer
        phase = BruchPhase::BitteKuerzen;
        meldungZeigen(nachricht, t);
    }
    naechsteAufgabe(t);
    return true;
}

void BruchSpiel::falschGeantwortet(long t)
{
    // the pizza shows how much it should have been; the same task is not asked again
    if (modus != BruchModus::MalGeteilt) gebaute_achtel = erwartete_achtel;
    // Shown in the Falsch message; the wrong task is not asked again, and schritt advances after
    // the message.
    meldung_zaehler = rechterZaehler();
    meldung_nenner = rechterNenner();
    ++falsche;
    hinweis_sichtbar = modus == BruchModus::Lesen;
    leiste_sichtbar = false;
    ok_frei = false;
    kuerzen_frei = false;
    kuerzen_offen = false;
    phase = BruchPhase::Wartet;
    meldungZeigen(BruchMeldung::Falsch, t);
}

void BruchSpiel::auswerten(long t)
{
    gfw_debug(1, 4, "bin in Auswertung");
    ende_zeit = t;
    phase = BruchPhase::Ausgewertet;
    meldung = BruchMeldung::Keine;
    ok_frei = false;
    leiste_sichtbar = false;
    kuerzen_frei = false;
    kuerzen_offen = false;
    hinweis_sichtbar = false;

    // The allowance is 42 s for reading and 100 s otherwise; reading for 60 s is 18 s over, which
    // costs 18 / 4 = 4 points.
    long ueber = (t - start_zeit) / 1000 - (modus == BruchModus::Lesen ? 42 : 100);
    int strafe = ueber < 0 ? 0 : static_cast<int>(ueber / 4);
    int punkte = richtige - falsche - strafe - (modus == BruchModus::Lesen ? extra_klicks / 2 : nicht_gekuerzt);
    ZefErgebnis e;
    e.zaehler = AUSR_BEINSCHIENEN;
    e.gewonnen = falsche < 2;
    if (punkte < 0) punkte = 0;
    // Greaves need zero mistakes: 13 points or more gives 2, exactly 12 gives 1, and below that a
    // random draw may give 1.
    if (falsche == 0) {
        if (punkte >= 13) e.zaehler_delta = 2;
        else if (punkte == 12) e.zaehler_delta = 1;
        else if (zef_zufall(10) > 5) e.zaehler_delta = 1;
    }
    e.punkte = punkte;
    erg = e;
}

namespace {
std::string bruch(int z, int n) { return std::to_string(z) + "/" + std::to_string(n); }

// The right result of a task before reducing, and the denominator a sum is written over.
void ergebnis_roh(BruchModus m, const BruchAufgabe& a, int& z, int& n)
{
    if (m == BruchModus::Lesen) {
        z = a.zaehler1;
        n = a.nenner1;
    } else if (m == BruchModus::Addieren) {
        n = std::max(a.nenner1, a.nenner2);
        // The same numerator the child types: 1/2 + 1/8 is 4/8 + 1/8, so z = 5 and n = 8.
        z = a.zaehler1 * (n / a.nenner1) + a.zaehler2 * (n / a.nenner2);
    } else {
        z = a.op == BruchMal ? a.zaehler1 * a.faktor : a.zaehler1;
        n = a.op == BruchMal ? a.nenner1 : a.nenner1 * a.faktor;
    }
}

// z/n as eighths of one pizza; -1 when it is none.
int achtel(int z, int n)
{
    // 3/2 would be 12 eighths and 1/6 divides no eighth, so both give -1; 3/4 gives 6.
    if (n <= 0 || 8 % n != 0 || z < 0 || z * (8 / n) > 8) return -1;
    return z * (8 / n);
}
}

ZefAufgabe zef_bruch_aufgabe(BruchModus m, const BruchAufgabe& a, const BruchAntwort& antwort, int gebaute_achtel,
                             bool richtig, long ms)
{
    // Negative values, meaning fields without a number, appear as "?".
    auto zahl = [](int n) { return n < 0 ? std::string("?") : std::to_string(n); };
    ZefAufgabe r{ZefFertigkeit::Brueche, bruch(a.zaehler1, a.nenner1), "", richtig, ms};
    if (m == BruchModus::Lesen) {
        // A gone pizza (9) appears as ">1".
        r.antwort = gebaute_achtel > 8 ? ">1" : bruch(gebaute_achtel, 8);
    } else if (m == BruchModus::Addieren) {
        int z, n;
        ergebnis_roh(m, a, z, n);
        r.aufgabe += "+" + bruch(a.zaehler2, a.nenner2);
        // The child types only the numerator; the denominator written here is the shown one.
        r.antwort = zahl(antwort.zaehler) + "/" + std::to_string(n);
        if (antwort.gekuerzt_eingegeben)
            r.antwort += "=" + zahl(antwort.gekuerzt_zaehler) + "/" + zahl(antwort.gekuerzt_nenner);
    } else {
        r.aufgabe += zef_kurzzeichen(a.op == BruchMal ? '*' : ':') + std::to_string(a.faktor);
        r.antwort = zahl(antwort.zaehler) + "/" + zahl(antwort.nenner);
    }
    return r;
}

ZefLoesung zef_bruch_loesung(BruchModus m, const BruchAufgabe& a, const BruchAntwort& antwort, int gebaute_achtel)
{
    ZefLoesung l;
    int z, n;
    ergebnis_roh(m, a, z, n);
    int kz = z, kn = n;
    BruchSpiel::kuerzen(kz, kn);
    // a sum typed right and reduced wrong: the sum stood, its reduced form did not
    bool summe_stimmt = m == BruchModus::Addieren && antwort.zaehler == z;
    int kind = -1;
    if (m == BruchModus::Lesen) {
        l.zeilen.push_back(zef_text_mit(TXT_BRUCH_FALSCH, z, n));
        // A reading line such as "3/4 = 6/8" appears only when the fraction is not already in
        // eighths.
        if (n != 8) l.zeilen.push_back(bruch(z, n) + " = " + bruch(z * (8 / n), 8));
        kind = gebaute_achtel <= 8 ? gebaute_achtel : -1;
    } else if (m == BruchModus::Addieren) {
        if (summe_stimmt) l.zeilen.push_back(zef_text_mit(TXT_BRUCH_KUERZEN_FALSCH, kz, kn));
        else l.zeilen.push_back(zef_text_mit(TXT_BRUCH_FALSCH, z, n));
        std::string schritt = bruch(a.zaehler1, a.nenner1) + " + " + bruch(a.zaehler2, a.nenner2);
        // The widening step appears only when an addend is not yet over n: "1/2 + 1/8 = 4/8 + 1/8
        // = 5/8".
        if (a.nenner1 != n || a.nenner2 != n)
            schritt += " = " + bruch(a.zaehler1 * (n / a.nenner1), n) + " + " + bruch(a.zaehler2 * (n / a.nenner2), n);
        l.zeilen.push_back(schritt + " = " + bruch(z, n) + (kn != n ? " = " + bruch(kz, kn) : ""));
        kind = achtel(antwort.zaehler, n);
    } else {
        l.zeilen.push_back(zef_text_mit(TXT_BRUCH_FALSCH, kz, kn));
        char op = a.op == BruchMal ? '*' : ':';
        l.zeilen.push_back(bruch(a.zaehler1, a.nenner1) + " " + zef_zeichen(op) + " " + std::to_string(a.faktor) + " = " +
                           bruch(z, n) + (kn != n ? " = " + bruch(kz, kn) : ""));
        kind = achtel(antwort.zaehler, antwort.nenner);
    }
    // The pizza appears only when the right result is a whole number of eighths within one pizza;
    // 3/2 has none. The child's side is -1 when it has none.
    if (achtel(z, n) >= 0) {
        l.bild = ZefLoesung::Bild::Pizza;
        l.a = achtel(z, n);
        l.b = kind;
    }
    return l;
}
