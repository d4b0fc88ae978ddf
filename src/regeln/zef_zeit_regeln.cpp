/*
 * Shared clock rules as free functions over plain ZefZeit values. Every time is folded into
 * minutes of the day for wrapping, shifting and comparing. Random times take their minutes from
 * ZEF_UHR_MINUTEN. A spoken time goes from time to hour and minute list entries, then to text
 * numbers in speaking order. zef_uhr_ergebnis turns points, mistakes and seconds left into the
 * result of a clock game.
 */
#include "zef_zeit_regeln.h"

#include "zef_texte.h"
#include "zef_zufall.h"

namespace {
const int TAG = 24 * 60;

int minuten_des_tages(ZefZeit z) { return z.stunde * 60 + z.minute; }
}

ZefZeit zef_zeit_normalisieren(ZefZeit z)
{
    // The same as carrying minute by minute and wrapping hour by hour, for any size.
    int m = minuten_des_tages(z) % TAG;
    // C++ % keeps the sign of the left side, so an earlier time gives a negative remainder and one
    // day is added back; 0:-30 gives -30, then 1410, which is 23:30.
    if (m < 0) m += TAG;
    return ZefZeit{m / 60, m % 60};
}

ZefZeit zef_zeit_verschieben(ZefZeit z, int stunden, int minuten, bool spaeter)
{
    int v = spaeter ? 1 : -1;
    // Hours and minutes are shifted on their own without carrying; normalising then carries and
    // wraps, so 23:50 plus 0 h 20 min becomes 23:70 and then 0:10.
    return zef_zeit_normalisieren(ZefZeit{z.stunde + v * stunden, z.minute + v * minuten});
}

bool zef_gleich_auf_zifferblatt(ZefZeit a, ZefZeit b)
{
    a = zef_zeit_normalisieren(a);
    b = zef_zeit_normalisieren(b);
    return a.stunde % 12 == b.stunde % 12 && a.minute == b.minute;
}

const int ZEF_UHR_MINUTEN[15] = {0, 5, 10, 15, 15, 20, 25, 30, 30, 35, 40, 45, 45, 50, 55};

ZefZeit zef_zufalls_uhrzeit()
{
    ZefZeit z;
    do {
        z.stunde = zef_zufall(24);
        z.minute = ZEF_UHR_MINUTEN[zef_zufall(15)];
    } while (z.minute == 0 && (z.stunde == 0 || z.stunde == 12));
    return z;
}

// 6.28 stands for the full turn, so 15 minutes give 1.57, a quarter turn.
double zef_winkel_minute(ZefZeit z) { return z.minute * 6.28 / 60; }

double zef_winkel_stunde(ZefZeit z)
{
    int h = z.stunde > 11 ? z.stunde - 12 : z.stunde;
    // the hour hand moves on with the minutes, so 9:45 stands three quarters towards 10
    return (h + z.minute / 60.0) * 6.28 / 12;
}

ZefSprache zef_sprache(const std::string& code)
{
    if (code == "en") return ZefSprache::Englisch;
    if (code == "fr") return ZefSprache::Franzoesisch;
    return ZefSprache::Deutsch;
}

int zef_gesprochene_stunde(ZefZeit z, ZefSprache s)
{
    int grenze = s == ZefSprache::Deutsch ? 20 : 30;
    // Example: 3:25 gives 4 in German and 3 in English; 23:45 gives 24 and then 12; hour 0 at 0:10
    // becomes 12.
    int h = z.stunde + (z.minute > grenze ? 1 : 0);
    if (h <= 0) h += 12;
    if (h > 12) h -= 12;
    return h;
}

int zef_minuten_text(int k)
{
    if (k == 0) return TXT_UHR_MIN_00;
    // Entries 1 to 11 take consecutive text numbers counting on from the five-minute text, so
    // entry 7 (35 minutes) is that text plus 6.
    if (k >= 1 && k <= 11) return TXT_UHR_MIN_05 + k - 1;
    return k == ZEF_UHR_LEER ? 0 : -1;
}

int zef_stunden_text(int k)
{
    // Entries 0 to 10 count on from the text for twelve, so entry 3 is twelve's text plus 3; entry
    // 11 has a text of its own.
    if (k >= 0 && k <= 10) return TXT_UHR_STUNDE_12 + k;
    if (k == 11) return TXT_UHR_STUNDE_11;
    return k == ZEF_UHR_LEER ? 0 : -1;
}

bool zef_stunde_zuerst(ZefSprache s, int minute)
{
    return s == ZefSprache::Franzoesisch || (s == ZefSprache::Englisch && minute == 0);
}

std::pair<int, int> zef_zeit_texte(ZefZeit z, ZefSprache s)
{
    int minuten = zef_minuten_text(zef_minuten_eintrag(z.minute));
    int stunde = zef_stunden_text(zef_stunden_eintrag(zef_gesprochene_stunde(z, s)));
    if (zef_stunde_zuerst(s, z.minute)) return {stunde, minuten};
    return {minuten, stunde};
}

ZefErgebnis zef_uhr_ergebnis(int punkte, int falsche, int rest)
{
    ZefErgebnis e;
    e.fehler = falsche;
    e.zaehler = AUSR_HANDSCHUHE;
    e.negative_punkte = true;
    if (falsche == 0) {
        // Only a game without mistakes looks at the seconds left: none left lowers the speed and
        // adds nothing, 14 left raise the speed and add 10.
        if (rest < 1) {
            e.tempo.runter = true;
        } else {
            if (rest > 10) {
                e.tempo.hoch = true;
                rest = 10;
            }
            punkte += rest;
        }
    }
    e.gewonnen = falsche < 3;
    // The breaking draw is made only for a lost game, so it never meets the glove draw below,
    // which needs fewer than two mistakes and so a won game.
    if (!e.gewonnen && zef_zufall(10) > 7) e.zaehler_delta = -1;
    if (falsche < 2) {
        // The draw is taken even when punkte above 12 decides alone, so the random sequence does
        // not depend on the points.
        int r = zef_zufall(10);
        if (r > 6 || punkte > 12) e.zaehler_delta = punkte < 15 ? 1 : 2;
    }
    e.punkte = punkte;
    return e;
}
