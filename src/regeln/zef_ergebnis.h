#ifndef ZEF_ERGEBNIS_H
#define ZEF_ERGEBNIS_H

// How a mini-game ends, as its rules leave it: a plain result that names what changes.
// Bringing it into the player is the screens' side (zef_ergebnis_anwenden.h).

#include <algorithm>

// Counters a game raises or lowers: the six pieces of equipment, then the jewellery.
enum ZefZaehler {
    ZAEHLER_KEINER = -1,
    AUSR_RUESTUNG = 0,
    AUSR_HELM = 1,
    AUSR_SCHUHE = 2,
    AUSR_SCHWERT = 3,
    AUSR_HANDSCHUHE = 4,
    AUSR_BEINSCHIENEN = 5,
    ZAEHLER_RINGE = 6,
    ZAEHLER_AMULETTE = 7,
    ZAEHLER_ARMREIFEN = 8
};

// Records a game may set.
enum ZefRekord {
    REKORD_KEINER = -1,
    REKORD_SEIL,
    REKORD_SCHLANGE,
    REKORD_JUWEL,
    REKORD_KISTEN_SCHNITT,
    REKORD_BUBBLE
};

// Speed changes; a game may raise and then lower it in one end (the mushrooms can).
struct ZefTempo {
    bool hoch = false;
    bool runter = false;                     // never below 1
    const char* runter_log = "speed - %d";   // the mushrooms log "speed . %d"
};

struct ZefErgebnis {
    bool gewonnen = false;

    // Experience: the boxes, the rope and the bonus games give none and make no level-up.
    bool mit_erfahrung = true;
    int punkte = 0;
    bool negative_punkte = false;   // the clock games and the snake may lower the experience

    ZefTempo tempo;

    // A counter changes by delta; a first piece turns a won result into 2 where the
    // game's first piece is news for the adventure screen.
    ZefZaehler zaehler = ZAEHLER_KEINER;
    int zaehler_delta = 0;
    bool erstes_stueck_melden = true;

    // A record replaces the stored value; the rules decide whether it was beaten.
    ZefRekord rekord = REKORD_KEINER;
    int rekord_wert = 0;

    bool welt_befriedet = false;   // the snake counts a pacified world and its date

    // The jewel and bubble games leave the encounter result alone.
    bool ergebnis_setzen = true;
    // The labyrinth and the snake store before the level-up.
    bool speichern_vor_level = false;

    // The mistakes the game counted, for the board's reason when nothing was won; -1 in a
    // game that counts none.
    int fehler = -1;

    // Potions already drunk during the game (the potion bar took and stored them).
    int heiltraenke_benutzt = 0;
    int verzoegertraenke_benutzt = 0;
};

// Adds a game's points: never below 0 (negative points lower them only when the game
// allows it), never past 999, so the record stays readable and the level-up holds.
inline int zef_punkte_addieren(int erfahrung, int punkte, bool negative_zaehlen)
{
    if (!negative_zaehlen && punkte < 0) punkte = 0;
    long summe = static_cast<long>(erfahrung) + punkte;
    return static_cast<int>(std::min(999L, std::max(0L, summe)));
}

#endif
