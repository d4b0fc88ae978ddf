#ifndef ZEF_KLANG_H
#define ZEF_KLANG_H

// The game's sounds: a cue for every moment that matters, a calm loop for the menus
// and one for the world. The build renders each from its recipe in sound/.

#include "gfw_sound.h"
#include "zef_aufgabe.h"

enum ZefKlang : int {
    KlangKnopf = GfwSound::CueButton,
    KlangFokus = GfwSound::CueFocus,
    KlangSchritt,
    KlangAnstossen,
    KlangOeffnen,   // a chest, barrel or sack, or the door
    KlangKaputt,   // a chest, barrel or sack breaks
    KlangGewonnen,
    KlangVerloren,
    KlangLevel,
    KlangGold,
    KlangFund,   // anything else picked up
    KlangTrank,
    KlangQuest,
    KlangTick,   // the last five seconds of a countdown
    KlangJuwel,
    KlangBlase,
    KlangFanfare,   // a world is free
    KlangRichtig,
    KlangFalsch,
    MusikMenue,
    MusikWelt,
    KlangAnzahl
};

// The sound file of a cue or a loop, relative to the runtime folder.
std::string zef_klang_datei(int klang);
// Names the files and starts the sound of the display that is open.
void zef_klang_starten();

inline void zef_klang(ZefKlang k) { ggfw_sound.play(k); }
// A task answered: the same two cues in every game, so a child learns them.
inline void zef_antwort_klang(bool richtig) { zef_klang(richtig ? KlangRichtig : KlangFalsch); }
inline void zef_antwort_klang(const ZefAufgabe& aufgabe) { zef_antwort_klang(aufgabe.richtig); }

#endif
