#ifndef ZEF_SCHLANGE_REGELN_H
#define ZEF_SCHLANGE_REGELN_H

// The snake game's rules: a chain of sums written along the snake's body. Older
// segments hide behind stars, so the child keeps the running result in mind and types
// it at the end. A right answer pacifies the world. No window and no clock of its own:
// the caller hands in the player's counters and the time.

#include "zef_aufgabe.h"
#include "zef_ergebnis.h"

#include <string>

class SchlangenKette {
public:
    static constexpr int MaxSegmente = 41;

    // The first number; one draw.
    void starten(int level);
    // One more operation on the chain; false when the chain is full.
    bool weiter(int level);
    // How many of the last segments stay readable.
    static int gedaechtnis(int level);
    static int teiler_suchen();
    // Segment i as the child reads it: the first number, then sign and operand, with
    // the signs given for times and divided by.
    std::string text(int i, const char* mal = "*", const char* geteilt = ":") const;

    int wert = 0;                      // the running result
    int anzahl = 0;                    // segments shown
    char zeichen[MaxSegmente] = {};   // 0 for the first number
    int operand[MaxSegmente] = {};
};

// The chain as the practice history keeps it ("12+5×3-4"), with the typed answer (-1: none).
ZefAufgabe zef_schlange_aufgabe(const SchlangenKette& k, int antwort, bool richtig, long ms);
// How it goes: the chain's last steps with their results, the dots for a small product.
ZefLoesung zef_schlange_loesung(const SchlangenKette& k);

enum class SchlangenPhase {
    Neu,         // built, not yet started
    Rechnet,     // segments come with each press
    Antwortet,   // the answer field is open
    Geprueft     // the answer was checked; the result shows
};

class SchlangenSpiel {
public:
    // The first number. schwierigkeit: the sum of the counters that lets the ready
    // button come earlier; rekord: the longest snake so far.
    void starten(int level, int schwierigkeit, int rekord, long jetzt);
    // The next segment; on a full chain the answer is asked for instead. Answers
    // whether a segment was added.
    bool weiter();
    // The ready button while calculating: ask for the answer.
    void fragen();
    // The typed answer (-1 when none) is checked; the result is ready afterwards.
    void pruefen(int antwort, long jetzt);

    // The segment i as the child sees it: its operation, or a star once it is forgotten.
    bool vergessen(int i) const;
    bool vorbei() const { return phase == SchlangenPhase::Geprueft; }
    const SchlangenKette& kette() const { return k; }
    const ZefErgebnis& ergebnis() const { return erg; }

    SchlangenPhase phase = SchlangenPhase::Neu;
    bool fertig_frei = false;   // the ready button may be pressed
    bool richtig = false;
    bool neuer_rekord = false;
    long start_zeit = 0;
    long pruef_zeit = 0;

private:
    SchlangenKette k;
    int level = 0;
    int schwierigkeit = 0;
    int rekord = 0;
    ZefErgebnis erg;
};

#endif
