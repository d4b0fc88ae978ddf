#ifndef ZEF_UHRTURM_REGELN_H
#define ZEF_UHRTURM_REGELN_H

// The clock maze's rules: a figure climbs a tower of 7 rows and 9 columns. Three walls
// block the way; the clock stones of the wall in front show answers to a time question,
// and only the right one lets the figure through. Three stages of three walls: clock
// faces later or earlier, digital clocks some minutes on, and durations. Each stage is
// climbed by another figure: the hourglass stand, the hourglass, the sack of sand.
// No window and no clock of its own: the caller hands in the time.

#include "zef_aufgabe.h"
#include "zef_ergebnis.h"
#include "zef_feld.h"
#include "zef_richtung.h"
#include "zef_zeit_regeln.h"

#include <string>

enum class TurmTyp { Keiner = -1, Stein = 0, Uhrstein = 1, Weg = 2, Geheim = 3, Dach = 4 };

struct TurmZelle {
    TurmTyp typ = TurmTyp::Keiner;
    int id = -1;             // a clock stone shows the answer with this number
    bool begehbar = false;
    bool gebumst = false;    // a wrong clock was bumped into here
};

enum class TurmZustand {
    Spielt = 0,
    Dachlauf = 1,      // the figure walks along the roof to the top right
    StufeVorbei = 2,
    SpielVorbei = 3
};

// The tower and the figure in it.
class UhrTurm {
public:
    static constexpr int Zeilen = 7;
    static constexpr int Spalten = 9;
    static constexpr float DachSchritt = 0.08f;   // cells per frame on the roof

    UhrTurm() { bauen(); }
    // Roof, paths and the three walls as at the start of a stage.
    void bauen();
    TurmZelle& zelle(int zeile, int spalte) { return zellen(spalte, zeile); }
    const TurmZelle& zelle(int zeile, int spalte) const { return zellen(spalte, zeile); }
    // The row of wall level 0, 1, 2.
    static int mauerZeile(int ebene) { return Zeilen - 2 * ebene - 2; }
    void figurNachUnten() { zeile = Zeilen - 1; spalte = Spalten - 1; }

    int zeile = Zeilen - 1;
    int spalte = Spalten - 1;
    int mauer_ebene = -1;
    int naechste_geheime_zeile = 5;
    bool uhr_passiert = false;
    bool stopp = false;
    int figur = 0;                 // 0 stand, 1 glass, 2 sack, 3 the child on the roof at the end
    TurmZustand zustand = TurmZustand::Spielt;
    long dach_start = 0;
    int dach_spalte = 0;
    int dach_weite = 0;
    float fortschritt = 0;
    bool glas_voll = false;

private:
    Feld2D<TurmZelle> zellen{Spalten, Zeilen};
};

class UhrTurmSpiel {
public:
    static constexpr int Antworten = 5;
    static constexpr int Fragen = 9;

    // A new game: stage 1 from the gloves and the speed, the first question on the lowest wall.
    void aktivieren(int handschuhe, int tempo, long jetzt);
    // A cursor key.
    void bewegen(Richtung r, long jetzt);
    // The tower's own frame: the roof walk.
    void brettSchritt(long jetzt);
    // The game's frame after the tower's: the next stage, or the end. True when the game ended in it.
    bool schritt(long jetzt);

    bool vorbei() const { return stufe >= 4; }
    const ZefErgebnis& ergebnis() const { return erg; }
    // The question's text number and its numbers, as the child reads them.
    int frageText() const;
    int frageZahl1() const;
    int frageZahl2() const;
    const ZefZeit& antwort(int id) const { return antworten[id]; }
    // How a stone of the stage shows an answer (digital and duration stages).
    std::string antwortText(int id) const;
    // Two answers look the same on the stones of this stage.
    bool gleichAufStein(int a, int b) const;

    UhrTurm turm;
    int stufe = 1;          // 1 faces, 2 digital, 3 durations, 4 evaluation, 5 result
    ZefZeit gezeigt;
    ZefZeit ziel;
    bool spaeter = true;
    int minuten_versatz = 0;
    int rechne_stunden = 0;
    int rechne_minuten = 0;
    int dauer = 0;                  // minutes, stage 3
    bool dauer_in_minuten = true;   // the question gives minutes, the answers hours and minutes
    ZefZeit antworten[Antworten];
    long start_zeit = 0;
    long ende_zeit = 0;
    int falsche = 0;
    bool gewonnen = false;

private:
    void stufeStarten(long jetzt);
    void naechsteFrage();
    void frageStellen();
    void antwortenMachen();
    void antwortenSetzen();
    void mauerPassieren();
    void beenden(long jetzt);

    int handschuhe = 0;
    int tempo = 0;
    ZefErgebnis erg;
};

// The question and the clock the child climbed into, as the practice history keeps them:
// "3:15+1h20min" and "4:35", "135min=h+min" and "2h15min".
ZefAufgabe zef_uhrturm_aufgabe(const UhrTurmSpiel& s, int antwort_id, bool richtig, long ms);
// How it goes: the time worked out with its step ("3:15 + 1 h 20 min = 4:35") on a small
// clock face, or a duration turned into hours and minutes.
ZefLoesung zef_uhrturm_loesung(const UhrTurmSpiel& s);

#endif
