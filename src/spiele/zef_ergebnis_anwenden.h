#ifndef ZEF_ERGEBNIS_ANWENDEN_H
#define ZEF_ERGEBNIS_ANWENDEN_H

// The player's side of a game's end: one function brings the plain result of the rules
// into the player record, sets the encounter result for the adventure screen and
// stores the player. No screen does any of that itself.

#include "zef_ergebnis.h"

struct Spieler;

// What an encounter left for the adventure screen: nothing won, won, or won with a
// first piece of equipment. The numbers are the ones the encounter has always used.
enum ZefSpielErgebnis : int {
    ERGEBNIS_NICHTS = 0,   // lost, given up, or not played yet
    ERGEBNIS_GEWONNEN = 1,
    ERGEBNIS_ERSTES_STUECK = 2   // won, and the game's counter rose from 0: the map tells of it
};

// Written only by zef_ergebnis_anwenden and zef_ergebnis_leeren; the adventure screen
// reads it and sets it back to nothing.
extern ZefSpielErgebnis gzef_spiel_ergebnis;

// The counter of kind k in a record.
int& zef_zaehler(Spieler& s, ZefZaehler k);

// The end of a game in its fixed order: speed, encounter result, counter, points,
// record, level-up and store (store first where the result says so). Applies to the
// current player, or to the second player of a two-player game. Answers whether the
// store succeeded (true when nothing had to be stored).
bool zef_ergebnis_anwenden(const ZefErgebnis& e, bool zweiter_spieler = false);

// A game that is built or given up leaves nothing won.
void zef_ergebnis_leeren();

#endif
