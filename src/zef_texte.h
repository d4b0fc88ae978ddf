#ifndef ZEF_TEXTE_H
#define ZEF_TEXTE_H

#include "gfw_strings.h"

#include <cstdio>
#include <string>

// Every text number the game asks for, in one place, in the order of the language files
// (zef.en.txt, zef.de.txt, zef.fr.txt).
enum ZefTextId {
    TXT_DIALOG_OK = 100,
    TXT_DIALOG_ABBRECHEN = 101,
    TXT_TITEL = 999,
    TXT_OK = 1000,
    TXT_REGELN = 1001,
    TXT_SPIELEN = 1002,
    TXT_ZURUECK_SPIEL = 1003,
    TXT_NEU = 1004,
    TXT_NAME_FRAGE = 1005,
    TXT_NAME_VERGEBEN = 1007,
    TXT_AUSWAEHLEN = 1008,
    TXT_BEENDEN = 1009,
    TXT_LOESCHEN = 1010,
    TXT_LOESCHEN_FRAGE = 1011,
    TXT_INVENTAR = 1014,
    TXT_SPIELER_WAEHLEN = 1015,
    TXT_AKTUELLER_SPIELER = 1016,
    TXT_ZURUECK = 1017,
    TXT_FASS_VERLASSEN = 1019,
    TXT_BEFRIEDET_ZEILE = 1020,
    TXT_AUFGEBEN_FRAGE = 1021,
    TXT_CREDITS = 1023,
    TXT_CREDITS_TITEL = 1024,
    TXT_CREDITS_A = 1025,
    TXT_CREDITS_B = 1026,
    TXT_CREDITS_C = 1027,
    TXT_UNSTERBLICH = 1028,
    TXT_UNSTERBLICH_FRAGE = 1029,
    TXT_DENKMAL_TITEL = 1030,
    TXT_DENKMAL_TEXT = 1031,
    TXT_DENKMAL_TEXT_OHNE_DATUM = 3502,
    TXT_QUESTS = 1032,
    TXT_KARTE_HINWEIS = 1033,
    TXT_ZWEITER_SPIELER_HINWEIS = 1034,
    TXT_DENKMAL_QUESTS = 1035,
    TXT_UEBERSETZER = 1041,
    TXT_MITWIRKENDE = 1042,
    TXT_NEUE_AUSRUESTUNG_TITEL = 1043,
    TXT_NEUE_AUSRUESTUNG = 1044,
    TXT_ZEICHEN_MAL = 1045,
    TXT_ZEICHEN_GETEILT = 1046,
    TXT_NAME_UNGUELTIG = 1090,
    TXT_NAME_ZU_LANG = 1091,
    TXT_NAME_ZEICHEN = 3501,
    TXT_SCHON_GESTARTET = 1092,
    TXT_KISTEN_REGELN = 1101,
    TXT_REGELN_TITEL = 1105,
    TXT_FASS_REGELN = 1106,
    TXT_FASS_CODE_LEICHT = 1107,
    TXT_FASS_CODE_MITTEL = 1108,
    TXT_FASS_CODE_SCHWER = 1109,
    TXT_INV_BUBBLE_SPIELEN = 1201,
    TXT_INV_JUWEL_SPIELEN = 1202,
    TXT_REKORD = 1203,
    TXT_INV_JUWEL_REGELN_TITEL = 1206,
    TXT_INV_JUWEL_REGELN = 1207,
    TXT_INV_VERKAUFEN = 1208,
    TXT_INV_BUBBLE_REGELN_TITEL = 1209,
    TXT_INV_BUBBLE_REGELN = 1210,
    TXT_INV_BUBBLE_TOP = 1211,
    TXT_INV_JUWEL_TOP = 1212,
    TXT_INV_TOP_ZEILE = 1213,
    TXT_INV_SEIL_TOP = 1214,
    TXT_BUBBLE_SPIELER2 = 1301,
    TXT_BUBBLE_ZWEI_SPIELER = 1303,
    TXT_BUBBLE_EIN_SPIELER = 1304,
    TXT_LAB_REGELN = 1401,
    TXT_LAB_TEILER = 1402,
    TXT_WALL_REGELN = 1501,
    TXT_PILZ_NAECHSTER = 1601,
    TXT_PILZ_REGELN = 1602,
    TXT_SCHLANGE_WEITER = 1701,
    TXT_SCHLANGE_FERTIG = 1702,
    TXT_SCHLANGE_REGELN = 1703,
    TXT_JUWEL_ENDE_TITEL = 1801,
    TXT_JUWEL_ENDE = 1802,
    TXT_JUWEL_REKORD_NEU = 1804,
    TXT_BURG_REGELN_TITEL = 1906,
    TXT_BURG_REGELN = 1907,
    TXT_QUEST_ABGEBEN = 2000,
    TXT_QUEST_ZU_WENIG = 2001,
    TXT_QUEST_ZU_WENIG_TITEL = 2002,
    TXT_QUEST_SCHRITT_FERTIG = 2003,
    TXT_QUEST_FERTIG = 2004,
    TXT_QUEST_KESSEL_HILFE = 2005,
    TXT_UHR_TITEL = 2100,
    TXT_UHR_REGELN = 2101,
    TXT_UHR_VORMITTAG = 2102,
    TXT_UHR_NACHMITTAG = 2103,
    TXT_UHR_MINUTEN_SPAETER = 2105,   // %d minutes later
    TXT_UHR_MINUTEN_FRUEHER = 2106,
    TXT_UHR_MIN_05 = 2107,   // the minutes phrases, 5 to 55 minutes
    TXT_UHR_MIN_10 = 2108,
    TXT_UHR_MIN_15 = 2109,
    TXT_UHR_MIN_20 = 2110,
    TXT_UHR_MIN_25 = 2111,
    TXT_UHR_MIN_30 = 2112,
    TXT_UHR_MIN_35 = 2113,
    TXT_UHR_MIN_40 = 2114,
    TXT_UHR_MIN_45 = 2115,
    TXT_UHR_MIN_50 = 2116,
    TXT_UHR_MIN_55 = 2117,
    TXT_UHR_MIN_00 = 2118,
    TXT_UHR_STUNDE_12 = 2120,   // the hour words, twelve, then one to ten
    TXT_UHR_STUNDE_1 = 2121,
    TXT_UHR_STUNDE_2 = 2122,
    TXT_UHR_STUNDE_3 = 2123,
    TXT_UHR_STUNDE_4 = 2124,
    TXT_UHR_STUNDE_5 = 2125,
    TXT_UHR_STUNDE_6 = 2126,
    TXT_UHR_STUNDE_7 = 2127,
    TXT_UHR_STUNDE_8 = 2128,
    TXT_UHR_STUNDE_9 = 2129,
    TXT_UHR_STUNDE_10 = 2130,
    TXT_UHR_STUNDE_11 = 2132,
    TXT_UHR_FALSCH_GETIPPT = 2133,      // %d %d: the right hours and minutes
    TXT_UHR_FALSCH_GESPROCHEN = 2134,   // %s %s: the right time in words
    TXT_UHR_STUNDEN_SPAETER = 2135,     // %d %d: hours and minutes later
    TXT_UHR_STUNDEN_FRUEHER = 2136,
    TXT_UHR_FRAGE_TIPPEN = 2137,
    TXT_UHR_FRAGE_WORTE = 2138,
    TXT_UHRTURM_TITEL = 2139,
    TXT_UHRTURM_DAUER_MINUTEN = 2140,   // %d minutes as hours and minutes
    TXT_UHRTURM_DAUER_STUNDEN = 2141,   // %d %d hours and minutes as minutes
    TXT_UHRTURM_REGELN = 2142,
    TXT_UHRTURM_SPICKER = 2150,         // the crib sheet: its heading and three lines
    TXT_UHRTURM_SPICKER_1 = 2151,
    TXT_UHRTURM_SPICKER_2 = 2152,
    TXT_UHRTURM_SPICKER_3 = 2153,
    TXT_BUBBLE_ENDE_TITEL = 2200,
    TXT_BUBBLE_ENDE = 2201,
    TXT_BUBBLE_REKORD_NEU = 2202,
    TXT_BUBBLE_SIEGER = 2203,
    TXT_SEIL_NAECHSTE = 2300,
    TXT_SEIL_ZIEL = 2301,
    TXT_SEIL_ERSETZT = 2302,
    TXT_SEIL_START = 2303,
    TXT_SEIL_GEWONNEN = 2304,
    TXT_SEIL_ZU_KURZ = 2305,
    TXT_SEIL_PUNKTE = 2306,
    TXT_SEIL_REKORD = 2307,
    TXT_SEIL_NAEGEL = 2308,
    TXT_SEIL_NAGEL_FEHLT = 2309,
    TXT_SEIL_REGELN = 2310,
    TXT_SEIL_COUNTDOWN = 2311,
    TXT_SEIL_WEG = 2312,
    TXT_SEIL_TITEL = 2313,
    TXT_BRUCH_HINWEIS = 2400,
    TXT_BRUCH_MODUS_LESEN = 2401,
    TXT_BRUCH_KUERZEN = 2402,
    TXT_BRUCH_MODUS_RECHNEN = 2403,
    TXT_BRUCH_ANLEITUNG_PLUS = 2404,
    TXT_BRUCH_FALSCH = 2405,
    TXT_BRUCH_NICHT_KUERZBAR = 2406,
    TXT_BRUCH_BITTE_KUERZEN = 2407,
    TXT_BRUCH_WEG = 2408,
    TXT_BRUCH_ANLEITUNG_MAL = 2409,
    TXT_BRUCH_TITEL = 2410,
    TXT_BRUCH_REGELN_LESEN = 2411,
    TXT_BRUCH_REGELN_PLUS = 2412,
    TXT_BRUCH_REGELN_MAL = 2413,
    TXT_BRUCH_ERGEBNIS = 2414,
    TXT_BRUCH_KUERZEN_FALSCH = 2415,
    TXT_ERGEBNIS_GUT = 3000,
    TXT_ERGEBNIS_NOCHMAL = 3001,
    TXT_AUFGEBEN_KAPUTT = 3002,
    TXT_WELT_FREI = 3003,
    TXT_WELTEN_ZAHL = 3004,
    TXT_WEITER_TASTE = 3005,
    TXT_JA = 3008,
    TXT_NEIN = 3009,
    TXT_SPIELER_ZEILE = 3010,
    TXT_INV_NAME_GOLD = 3011,   // + row of the right column: gold, potions, rings, bracelets, amulets, snake
    TXT_EINSTELLUNGEN = 4000,
    TXT_EINST_SPRACHE = 4001,
    TXT_EINST_TON = 4002,
    TXT_EINST_AN = 4003,
    TXT_EINST_AUS = 4004,
    TXT_EINST_GERAEUSCHE = 4005,
    TXT_EINST_MUSIK = 4006,
    TXT_EINST_FENSTER = 4007,
    TXT_EINST_VOLLBILD = 4008,
    TXT_EINST_GROESSE = 4009,   // width, height
    TXT_EINST_LEISER = 4010,
    TXT_EINST_LAUTER = 4011,
    TXT_EINST_F11 = 4012,
    TXT_SPRACHE_NAME = 4050,    // the language of the file in its own words
    TXT_NOTIZ_REST = 4200,          // %s %d: the division written out, what is left over
    TXT_NOTIZ_PASST = 4201,         // %s: the division written out
    TXT_NOTIZ_NICHT_GLEICH = 4202,
    TXT_NOTIZ_GLEICH = 4203,
    TXT_NOTIZ_DEINE = 4204,         // under the child's pizza
    TXT_NOTIZ_RICHTIGE = 4205,      // under the right one
    TXT_NOTIZ_CODE = 4206,
    TXT_NOTIZ_SEIL = 4207,
    TXT_NOTIZ_KISTEN = 4208,
    TXT_UHR_LISTE_MINUTEN = 3300,   // the labels over the clock's two word lists
    TXT_UHR_LISTE_STUNDE = 3301,
    TXT_UHR_LISTE_PUNKT = 3302,     // the minutes list's word for a full hour, said before the hour
    TXT_UHRTURM_GESCHAFFT = 3310,
    TXT_UHRTURM_VERLOREN = 3311,
    TXT_WALL_REGELN_TITEL = 3320,
    TXT_WALL_PLUS = 3321,
    TXT_WALL_MINUS = 3322,
    TXT_TAFEL_ENTER = 3330,   // the result board: the key that goes on
    TXT_TAFEL_ESCAPE = 3331,
    TXT_TAFEL_KISTEN = 3332,
    TXT_TAFEL_ZU_LANGSAM = 3333,   // why nothing was won
    TXT_TAFEL_FEHLER = 3334,       // %d mistakes
    TXT_TAFEL_FEHLER_EINS = 3335,
    TXT_TAFEL_KEIN_PREIS = 3336,
    TXT_TAFEL_REKORD = 3337,       // %d: the new record
    TXT_FASS_GESCHENK = 3340,      // the chest's first colour, given to a beginner
    TXT_INV_TOP_LEER = 3345,       // a best three without anyone in it
    TXT_EINZAHL = 3400,   // the counts a language says with the form for one thing: "1", in French "0 1"
    TXT_UHR_MINUTE_SPAETER = 3401,
    TXT_UHR_MINUTE_FRUEHER = 3402,
    TXT_JUWEL_ENDE_EINS = 3404,
    TXT_BUBBLE_ENDE_EINS = 3405,
    TXT_INV_TOP_ZEILE_EINS = 3406,
    TXT_SEIL_WEG_EINS = 3407,
    TXT_JUWEL_GLAS_REST = 3408,   // %d pieces of glass left on the board
    TXT_JUWEL_GLAS_REST_EINS = 3409,
    TXT_BERICHT_MINUTE_SUMME = 3410,
    TXT_BERICHT_AUSGELASSEN_EINS = 3411,
    TXT_TASTE_ESC = 3100,          // the names of keys as buttons show them
    TXT_TASTE_ENTER = 3101,
    TXT_TASTE_ZURUECK = 3102,      // the letter that leaves where Escape has a job in a game
    TXT_AUFGEBEN_MONSTER = 3103,
    TXT_AUFGEBEN_BONUS = 3104,
    TXT_LOESCHEN_FRAGE_NAME = 3105,   // %s: the player
    TXT_ZWEITER_SPIELER_TITEL = 3106,
    TXT_WELT_VERLASSEN = 3107,
    TXT_WELT_VERLASSEN_FRAGE = 3108,
    TXT_WEITERSPIELEN = 3109,
    TXT_SEIL_START_TASTE = 3110,   // the letter of the rope's "Go!"
    TXT_LOESCHEN_JA = 3111,
    TXT_BERICHT_KNOPF = 4400,
    TXT_BERICHT_FRAGE_TITEL = 4401,
    TXT_BERICHT_FRAGE = 4402,
    TXT_BERICHT_FRAGE_NOCHMAL = 4403,
    TXT_BERICHT_TITEL = 4410,
    TXT_BERICHT_SEITE_KOENNEN = 4411,
    TXT_BERICHT_SEITE_UEBEN = 4412,
    TXT_BERICHT_SEITE_ZEIT = 4413,
    TXT_BERICHT_SEITE_SIEGE = 4414,
    TXT_BERICHT_EXPORT = 4415,
    TXT_BERICHT_SPALTE_FERTIGKEIT = 4420,
    TXT_BERICHT_SPALTE_WOCHE = 4421,
    TXT_BERICHT_SPALTE_GESAMT = 4422,
    TXT_BERICHT_SPALTE_RICHTIG = 4423,
    TXT_BERICHT_SPALTE_ZEIT = 4424,
    TXT_BERICHT_SPALTE_TREND = 4425,
    TXT_BERICHT_NOCH_NICHT = 4426,
    TXT_BERICHT_PROZENT = 4427,
    TXT_BERICHT_SEKUNDEN = 4428,
    TXT_BERICHT_DATUM = 4429,
    TXT_BERICHT_FERTIGKEIT = 4430,   // + ZefFertigkeit
    TXT_BERICHT_VERPASST = 4440,
    TXT_BERICHT_NICHTS_VERPASST = 4441,
    TXT_BERICHT_RUHT = 4442,
    TXT_BERICHT_ZULETZT = 4443,
    TXT_BERICHT_NICHTS_RUHT = 4444,
    TXT_BERICHT_VERSUCHE = 4445,
    TXT_BERICHT_FEHLER = 4446,
    TXT_BERICHT_TREND_ERKLAERT = 4447,
    TXT_BERICHT_MINUTEN = 4450,
    TXT_BERICHT_MINUTEN_SUMME = 4451,
    TXT_BERICHT_HEUTE = 4452,
    TXT_BERICHT_WELTEN = 4453,
    TXT_BERICHT_SIEGE = 4454,
    TXT_BERICHT_SIEGE_ZEILE = 4455,
    TXT_BERICHT_KEINE_SPIELE = 4456,
    TXT_BERICHT_KEINE_WELT = 4457,
    TXT_BERICHT_SPIEL = 4460,   // the games' names, by key in zef_bericht_export.cpp
    TXT_BERICHT_AUSGELASSEN = 4480,
    TXT_BERICHT_LEER = 4481,
    TXT_BERICHT_GESPEICHERT = 4482,
    TXT_BERICHT_NICHT_GESPEICHERT = 4483,
    TXT_BERICHT_CSV_KOPF = 4484,
    TXT_BERICHT_JA = 4485,
    TXT_BERICHT_NEIN = 4486,
    TXT_BERICHT_FUSS = 4490,
    TXT_BERICHT_DATEI = 4491,
    TXT_BERICHT_AUFGABEN = 4492,
    TXT_INV_TEXT_MELDUNG = 20000,   // + n, text viewer for n <= 99
    TXT_QUEST_NACHRICHT = 20000,   // + 10 * quest + step
    TXT_INV_TEXT_TITEL = 20100,   // + n
    TXT_QUEST_SCHRITT_TITEL = 20100,   // + 10 * quest + step
    TXT_QUEST_NAME = 20200   // + 10 * quest, quests 0..6
};

inline const char* zef_text(int n) { return ggfw_string_mgr.getString(n); }

// Texts that count something, each with its form for one thing ("1 minute later").
inline constexpr int ZEF_EINZAHLEN[][2] = {
    {TXT_UHR_MINUTEN_SPAETER, TXT_UHR_MINUTE_SPAETER},
    {TXT_UHR_MINUTEN_FRUEHER, TXT_UHR_MINUTE_FRUEHER},
    {TXT_JUWEL_ENDE, TXT_JUWEL_ENDE_EINS},
    {TXT_JUWEL_GLAS_REST, TXT_JUWEL_GLAS_REST_EINS},
    {TXT_BUBBLE_ENDE, TXT_BUBBLE_ENDE_EINS},
    {TXT_INV_TOP_ZEILE, TXT_INV_TOP_ZEILE_EINS},
    {TXT_SEIL_WEG, TXT_SEIL_WEG_EINS},
    {TXT_TAFEL_FEHLER, TXT_TAFEL_FEHLER_EINS},
    {TXT_BERICHT_MINUTEN_SUMME, TXT_BERICHT_MINUTE_SUMME},
    {TXT_BERICHT_AUSGELASSEN, TXT_BERICHT_AUSGELASSEN_EINS},
};

// The text to say n things with: its form for one where the language counts n as one.
inline const char* zef_text_fuer(int text, int n)
{
    std::string eins = std::string(" ") + zef_text(TXT_EINZAHL) + " ";
    if (eins.find(" " + std::to_string(n) + " ") == std::string::npos) return zef_text(text);
    for (const auto& e : ZEF_EINZAHLEN)
        if (e[0] == text) return zef_text(e[1]);
    return zef_text(text);
}

// A text with one count in it, in the form that count takes.
inline std::string zef_format(int text, int n)
{
    char s[512];
    snprintf(s, sizeof s, zef_text_fuer(text, n), n);
    return s;
}

// The signs for times and divided by that children learn at school in their language.
// The debug log keeps "*" and ":" so that logs stay comparable.
inline const char* zef_zeichen_mal() { return zef_text(TXT_ZEICHEN_MAL); }
inline const char* zef_zeichen_geteilt() { return zef_text(TXT_ZEICHEN_GETEILT); }

#endif
