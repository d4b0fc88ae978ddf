#ifndef ZEF_ZEIT_REGELN_H
#define ZEF_ZEIT_REGELN_H

// Time rules both clock games share: times that wrap at the hour and the day, the
// random times they ask about, times some hours and minutes later or earlier, the
// angles of the hands, how a child says a time in each language (the minutes phrase,
// the hour word, which comes first and when the next hour is named), and how a game
// of either ends.

#include "zef_ergebnis.h"

#include <string>
#include <utility>

struct ZefZeit {
    int stunde = 0;   // 0..23 once normalised
    int minute = 0;   // 0..59 once normalised
};

inline bool operator==(const ZefZeit& a, const ZefZeit& b) { return a.stunde == b.stunde && a.minute == b.minute; }
inline bool operator!=(const ZefZeit& a, const ZefZeit& b) { return !(a == b); }

// Minutes carried into hours, hours wrapped into the day: 0:00 .. 23:59.
ZefZeit zef_zeit_normalisieren(ZefZeit z);
// The time some hours and minutes later (or earlier), normalised.
ZefZeit zef_zeit_verschieben(ZefZeit z, int stunden, int minuten, bool spaeter);
// The same time on a clock face: the hands do not tell 3:00 from 15:00.
bool zef_gleich_auf_zifferblatt(ZefZeit a, ZefZeit b);

// The minutes a random clock time shows: quarter and half hours twice as often.
extern const int ZEF_UHR_MINUTEN[15];
// A random clock time: rand(24) hours, then rand(15) from the table; 0:00 and 12:00 are drawn again.
ZefZeit zef_zufalls_uhrzeit();

// Hand angles as the clock face draws them: 6.28 is a full turn, hours past 11 start again at 0.
double zef_winkel_minute(ZefZeit z);
double zef_winkel_stunde(ZefZeit z);

// The languages that name times differently; any other language code speaks as German.
enum class ZefSprache { Deutsch = 0, Englisch = 1, Franzoesisch = 2 };
ZefSprache zef_sprache(const std::string& code);

// The hour a child names, 1..12: the next hour from 21 minutes on in German
// ("fünf vor halb vier" is 3:25), from 31 minutes on in English and French.
int zef_gesprochene_stunde(ZefZeit z, ZefSprache s);

// The two lists of the spoken answer: 12 entries and an empty one at the end.
const int ZEF_UHR_LISTE_EINTRAEGE = 13;
const int ZEF_UHR_LEER = 12;
// Minutes entry k stands for 5 * k minutes (the empty entry for 60, which no time has).
inline int zef_minuten_aus_eintrag(int k) { return 5 * k; }
inline int zef_minuten_eintrag(int minute) { return minute / 5; }
// Hours entry k stands for hour k, entry 0 for 12; the empty entry counts as 12 as well.
inline int zef_stunde_aus_eintrag(int k) { return k == 0 ? 12 : k; }
inline int zef_stunden_eintrag(int stunde) { return stunde == 12 ? 0 : stunde; }
// Text numbers of the entries; 0 for the empty entry, -1 outside the list.
int zef_minuten_text(int eintrag);
int zef_stunden_text(int eintrag);

// Whether the hour word is said before the minutes phrase: always in French
// ("trois heures et quart"), at the full hour in English ("three o'clock").
bool zef_stunde_zuerst(ZefSprache s, int minute);
// The time as a child says it: the text numbers of its two parts in speaking order.
std::pair<int, int> zef_zeit_texte(ZefZeit z, ZefSprache s);

// The end both clock games share. A game without mistakes gains the whole seconds left
// of its allowance (at most 10, and more than 10 raise the speed) or, with none left,
// lowers the speed. Fewer than three mistakes win; a lost game may break a glove (also
// below none); at most one mistake may bring one glove, or two from 15 points. Points
// below nought lower the experience. Draws: the breaking, then the glove.
ZefErgebnis zef_uhr_ergebnis(int punkte, int falsche, int rest_sekunden);

#endif
