#ifndef ZEF_BRUCH_REGELN_H
#define ZEF_BRUCH_REGELN_H

// The fraction game's rules: a pizza in eighths. Reading builds a fraction from
// halves, quarters and eighths; adding types the sum's numerator and may reduce it;
// the third mode multiplies or divides by 2 or 3. Thirteen tasks; fewer than two
// mistakes win, a game without one brings greaves. No window and no clock of its own.

#include "zef_aufgabe.h"
#include "zef_ergebnis.h"
#include "zef_feld.h"

enum class BruchModus { Lesen = 1, Addieren = 2, MalGeteilt = 3 };

// The operation of a task.
enum BruchOp { BruchPlus = 0, BruchMal = 2, BruchGeteilt = 3, BruchKeine = 4 };

struct BruchAufgabe {
    int zaehler1 = 0, nenner1 = 1;
    int zaehler2 = 0, nenner2 = 1;   // adding only
    int faktor = 0;                  // times or divided by (2 or 3)
    int min_klicks = 0;              // the fewest pieces that build the fraction (reading)
    int op = BruchKeine;
    int index = 0;                   // reading and multiplying: position k asks task[task[k].index]
};

enum class BruchPhase {
    Gebaut = 0,          // waiting for the first frame
    Wartet = 1,          // waiting for an answer
    KuerzenOffen = 2,    // the reduced fields are open
    NichtKuerzbar = 3,   // "cannot be reduced" shows; the same task stays
    BitteKuerzen = 4,    // a reduce message shows over the next task
    Ausgewertet = 5
};

enum class BruchStueck { Halb, Viertel, Achtel, Leeren };

enum class BruchMeldung {
    Keine,
    Falsch,          // a wrong answer: the right one shows, then the next task
    NichtKuerzbar,   // reduce pressed on a sum that cannot be reduced
    BitteKuerzen,    // the sum could have been reduced
    KuerzenFalsch    // the sum was right, its reduced form not
};

// What the child entered; -1 where a field holds no number.
struct BruchAntwort {
    int zaehler = -1;
    int nenner = -1;                   // multiplying
    bool gekuerzt_eingegeben = false;  // adding: the reduced numerator field holds text
    int gekuerzt_zaehler = -1;
    int gekuerzt_nenner = -1;
};

class BruchSpiel {
public:
    static constexpr int Weg = 9;                 // more than a whole pizza: it is gone
    static constexpr int MeldungSekunden = 3;     // a message ends after more than 2 whole seconds
    static constexpr int Aufgaben = 13;

    static BruchModus modusFuer(int beinschienen, int tempo);
    // The fraction in lowest terms; a denominator of 0 stays as it is.
    static void kuerzen(int& zaehler, int& nenner);

    // Mode and tasks from the greaves counter plus the speed.
    void erzeugen(int beinschienen, int tempo);
    // The first task (activation).
    void starten(long jetzt) { naechsteAufgabe(jetzt); }
    // One frame: the start of the clock, the end of a message. True when the game ended in it.
    bool schritt(long jetzt);
    // A piece button or the clear button; false while the buttons are away.
    bool stueck(BruchStueck s);
    // The reduce button; false when it does nothing now.
    bool kuerzenDruecken(long jetzt);
    // The OK button; false when nothing was checked. Sets richtig after a check.
    bool pruefen(const BruchAntwort& a, long jetzt);

    bool vorbei() const { return phase == BruchPhase::Ausgewertet; }
    const ZefErgebnis& ergebnis() const { return erg; }
    const BruchAufgabe& aufgabe() const { return aufgaben[aufgaben[aufgabenzaehler].index]; }
    const Feld<BruchAufgabe>& roh() const { return aufgaben; }
    // The right answer of the current task: the fraction itself (reading), the numerator
    // over the shown denominator (adding), the reduced result (multiplying).
    int rechterZaehler() const;
    int rechterNenner() const;
    // The sum of an adding task in lowest terms.
    void gekuerzteSumme(int& zaehler, int& nenner) const;
    // Whether the adding task's sum, as shown, can still be reduced.
    bool summeKuerzbar() const;
    bool meldungLaeuft() const { return meldung != BruchMeldung::Keine; }

    BruchModus modus = BruchModus::Lesen;
    BruchPhase phase = BruchPhase::Gebaut;
    BruchMeldung meldung = BruchMeldung::Keine;
    int aufgabenzaehler = 0;
    int aufgabe_nr = 0;          // counts the tasks shown, so a screen sees a new one
    int gebaute_achtel = 0;      // the pizza while building, 0 to 9
    int erwartete_achtel = 0;
    int klicks = 0;
    int extra_klicks = 0;
    int nicht_gekuerzt = 0;
    int gezeigter_nenner = 8;
    int richtige = 0;
    int falsche = 0;
    long start_zeit = 0;
    long ende_zeit = 0;
    long meldung_zeit = 0;       // since when the message shows
    int meldung_zaehler = 0;     // the right fraction a message shows
    int meldung_nenner = 0;
    bool ok_frei = true;
    bool leiste_sichtbar = true;
    bool kuerzen_frei = true;
    bool kuerzen_offen = false;  // the reduced fields and their fraction bar
    bool hinweis_sichtbar = false;
    bool richtig = false;        // the last check

private:
    // the fifteen fractions to read, asked from the counter 14 down
    void leseBrueche();
    void lesenErstellen();
    void addierenErstellen();
    void multiplizierenErstellen();
    void permutieren();
    void naechsteAufgabe(long jetzt);
    void falschGeantwortet(long jetzt);
    void meldungZeigen(BruchMeldung m, long jetzt);
    void auswerten(long jetzt);

    Feld<BruchAufgabe> aufgaben;
    ZefErgebnis erg;
};

// A task as the practice history keeps it ("3/8", "1/2+1/4", "3/4×2") with what the
// child gave: the pizza built (reading) or the fractions typed.
ZefAufgabe zef_bruch_aufgabe(BruchModus m, const BruchAufgabe& a, const BruchAntwort& antwort, int gebaute_achtel,
                             bool richtig, long ms);
// How it goes: the right fraction, the step of a sum or product ("1/2 + 1/4 = 2/4 + 1/4 =
// 3/4"), and the right pizza beside the child's where both are eighths of one pizza.
ZefLoesung zef_bruch_loesung(BruchModus m, const BruchAufgabe& a, const BruchAntwort& antwort, int gebaute_achtel);

#endif
