#ifndef ZEF_UHR_REGELN_H
#define ZEF_UHR_REGELN_H

// The clock game's rules: five questions about the time. Few gloves: read the face and
// type the time; more: name the time of the face or of the digital clock with words
// from two lists; most: work out a time some minutes or hours later or earlier. Every
// answer moves on; fewer than three mistakes win. No window and no clock of its own:
// the caller hands in the time.

#include "zef_aufgabe.h"
#include "zef_ergebnis.h"
#include "zef_zeit_regeln.h"

// The kind of a question; the game's kind comes from the gloves, and from 12 to 15
// gloves every question draws its own.
enum class UhrArt {
    NichtGestartet = 0,
    Getippt = 1,             // read the face, type hours and minutes
    GesprochenAnalog = 2,    // name the face's time with words
    GesprochenDigital = 3,   // name the digital clock's time with words
    Rechnen = 5,             // a time some minutes or hours later or earlier
    Fertig = 6
};

// The monster that now and then drops from the clock into a hole; only decoration,
// but its draws belong to the game's order of draws.
struct UhrMonster {
    static constexpr int Pause = 17;   // whole seconds between two falls, more than this
    int start_x = 0, start_y = 0;      // where each fall begins, before the random shift
    int streuung = 1;                  // the shift to the right is rand(streuung)
    int hoehe = 0;
    int loch_y = 0;                    // top of the hole
    int x = 0, y = 0;
    int zustand = 0;                   // 0 waits, 1 falls, 2 has fallen into the hole
    long zeit = 0;
    bool sichtbar = false;
    bool loch_sichtbar = false;
    int loch_x = 0;                    // the monster's x when the hole opened below it

    void schritt(long jetzt);
};

class UhrSpiel {
public:
    static constexpr int Aufgaben = 5;

    explicit UhrSpiel(ZefSprache sprache = ZefSprache::Englisch) : sprache(sprache) {}

    // The start at the first frame: the game's kind from the gloves, then the first question.
    void starten(int handschuhe, long jetzt);
    // One frame: the start when it is due, and the monster.
    void schritt(long jetzt);

    // A typed answer (only while getippt()); answers whether it was right. The next
    // question follows either way.
    bool tippen(int stunden, int minuten, long jetzt);
    // The answer chosen in the two lists (only while !getippt()).
    bool sprechen(long jetzt);
    void minutenWaehlen(int eintrag) { gewaehlte_minuten = zef_minuten_aus_eintrag(eintrag); }
    void stundeWaehlen(int eintrag) { gewaehlte_stunde = zef_stunde_aus_eintrag(eintrag); }

    bool gestartet() const { return art != UhrArt::NichtGestartet; }
    bool vorbei() const { return art == UhrArt::Fertig; }
    // The answer is typed in digits (else chosen from the lists).
    bool getippt() const { return art == UhrArt::Getippt || (art == UhrArt::Rechnen && rechnen_digital); }
    // The digital clock shows instead of the face.
    bool digitalUhr() const
    {
        return art == UhrArt::GesprochenDigital || (art == UhrArt::Rechnen && rechnen_digital);
    }
    // The time the child must type or name for the current question.
    ZefZeit antwortZeit() const;
    // The question's text number (0: the plain "what time is it") and its numbers.
    int aufgabeText() const;
    int aufgabeZahl1() const;
    int aufgabeZahl2() const;
    const ZefErgebnis& ergebnis() const { return erg; }

    UhrArt art = UhrArt::NichtGestartet;
    ZefZeit gezeigt;           // the time on the face or the digital clock
    ZefZeit ziel;              // the face's time moved by the question (face questions of kind 5)
    bool spaeter = true;
    bool rechnen_digital = false;
    int minuten_versatz = 0;   // digital questions of kind 5
    int rechne_stunden = 0;    // face questions of kind 5
    int rechne_minuten = 0;
    int gewaehlte_minuten = 60;
    int gewaehlte_stunde = 12;
    int aufgaben_rest = Aufgaben;
    bool lange_zeit = false;
    int richtige = 0;
    int falsche = 0;
    long start_zeit = 0;
    long ende_zeit = 0;
    // The right answer of the last wrong one, for the message.
    ZefZeit letzte_richtige;
    UhrMonster monster;

private:
    void naechsteAufgabe(long jetzt);
    void beenden(long jetzt);
    void zaehlen(bool richtig, long jetzt);

    ZefSprache sprache;
    int handschuhe = 0;
    ZefErgebnis erg;
};

// The question as the practice history keeps it ("14:35 face", "14:35 spoken",
// "14:35+20min"), with the child's answer.
ZefAufgabe zef_uhr_aufgabe(const UhrSpiel& u, const std::string& antwort, bool richtig, long ms);
// The time the chosen words name, "2:30"; "?" while the minutes list is empty.
std::string zef_uhr_worte_zeit(int stunde, int minuten, ZefSprache s);
// How it goes: the right answer in the game's words, the step of a later or earlier
// question, and the right time on a small clock face.
ZefLoesung zef_uhr_loesung(const UhrSpiel& u, ZefSprache s);

#endif
