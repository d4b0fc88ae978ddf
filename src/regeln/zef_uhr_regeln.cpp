/*
 * Runs the clock game's five questions against a time the caller hands in. starten fixes the kind
 * of question from the glove count and draws the first one. tippen or sprechen check an answer
 * against antwortZeit, and zaehlen counts it and draws the next question through naechsteAufgabe,
 * which calls beenden once the count is used up. UhrSpiel::schritt only drives the monster's fall.
 * The free functions read the same fields to build the history entry, turn chosen words into a
 * time, and build the solution.
 */
#include "zef_uhr_regeln.h"

#include "gfw_error.h"
#include "zef_loesung.h"
#include "zef_texte.h"
#include "zef_zufall.h"

#include <algorithm>

// A three-state animation in which zeit is reset on each change of state, so every wait and the
// fall's growing step are measured from the last change.
void UhrMonster::schritt(long t)
{
    switch (zustand) {
    case 0:
        // The seconds are whole: with Pause 17 the fall starts only once t - zeit reaches 18000
        // ms, since 17999 ms still gives 17.
        if ((t - zeit) / 1000 <= Pause) return;
        x = start_x;
        y = start_y;
        gfw_debug(1, 4, "start_pos %d", x);
        x += zef_zufall(streuung);
        gfw_debug(1, 4, "pos + zfz %d", x);
        sichtbar = true;
        zustand = 1;
        zeit = t;
        return;
    case 1:
        // the fall speeds up: the step grows with the time since it began
        y += static_cast<int>((t - zeit) * 2 / 1000);
        // The hole opens once per fall, when y first reaches hoehe above the hole's top; loch_x
        // keeps the monster's x from that frame.
        if (y >= loch_y - hoehe && !loch_sichtbar) {
            loch_sichtbar = true;
            loch_x = x;
        }
        if (y > loch_y + 15) {
            zustand = 2;
            sichtbar = false;
            zeit = t;
        }
        return;
    default:
        // The monster stays hidden for at least a full second; then the hole closes and the next
        // wait starts from t.
        if ((t - zeit) / 1000 < 1) return;
        loch_sichtbar = false;
        zeit = t;
        zustand = 0;
        return;
    }
}

void UhrSpiel::starten(int g, long t)
{
    handschuhe = g;
    monster.zeit = t;
    richtige = falsche = 0;
    aufgaben_rest = Aufgaben;
    gfw_debug(1, 4, "starte spiel");
    start_zeit = t;
    lange_zeit = false;
    // Example: 10 gloves take the third branch, GesprochenDigital. Only 25 gloves or more give
    // Rechnen with the long time limit.
    if (g <= 3) {
        art = UhrArt::Getippt;
    } else if (g <= 7) {
        art = UhrArt::GesprochenAnalog;
    } else if (g <= 24) {
        art = UhrArt::GesprochenDigital;
    } else {
        art = UhrArt::Rechnen;
        lange_zeit = true;
    }
    naechsteAufgabe(t);
}

void UhrSpiel::schritt(long t)
{
    if (art == UhrArt::NichtGestartet) return;
    monster.schritt(t);
}

void UhrSpiel::naechsteAufgabe(long t)
{
    gfw_debug(1, 4, "aufgabenz %d", aufgaben_rest);
    // starten sets five and draws one question, so the sixth call, made after the fifth answer,
    // ends the game.
    if (aufgaben_rest <= 0) {
        gfw_debug(1, 4, "aufgabenz =0 bin fertig");
        gezeigt = ZefZeit{0, 0};
        beenden(t);
        return;
    }
    --aufgaben_rest;
    // For 12 to 15 gloves starten chose GesprochenDigital, and here each question replaces that
    // kind with one drawn from zef_zufall(3) + 1.
    if (handschuhe >= 12 && handschuhe <= 15) art = static_cast<UhrArt>(zef_zufall(3) + 1);
    // both lists start at their empty entry for every question
    gewaehlte_minuten = zef_minuten_aus_eintrag(ZEF_UHR_LEER);
    gewaehlte_stunde = zef_stunde_aus_eintrag(ZEF_UHR_LEER);
    rechnen_digital = false;
    if (art != UhrArt::Rechnen) {
        gezeigt = zef_zufalls_uhrzeit();
        return;
    }
    ziel = ZefZeit{0, 0};
    if (zef_zufall(10) < 6) {
        rechnen_digital = true;
        gezeigt.stunde = zef_zufall(24);
        gezeigt.minute = zef_zufall(60);
        spaeter = zef_zufall(24) < 13;
        // Rechnen is reached only with 25 gloves or more, so 2 * handschuhe - 20 is at least 30
        // and the offset is zef_zufall(30) + 10.
        int spanne = std::min(2 * handschuhe - 20, 30);
        minuten_versatz = zef_zufall(spanne) + 10;
        return;
    }
    gezeigt = zef_zufalls_uhrzeit();
    spaeter = zef_zufall(24) < 13;
    do {
        // Likewise handschuhe - 14 is at least 11 here, so the hours come from zef_zufall(2). The
        // loop rejects a span of no hours and no minutes.
        rechne_stunden = zef_zufall(std::min(handschuhe - 14, 2));
        rechne_minuten = 5 * zef_zufall(12);
        if (rechne_minuten >= 60) gfw_assert_fail(__FILE__, __LINE__, "rechne_minuten <60");
    } while (rechne_stunden == 0 && rechne_minuten == 0);
    ziel = zef_zeit_verschieben(gezeigt, rechne_stunden, rechne_minuten, spaeter);
}

ZefZeit UhrSpiel::antwortZeit() const
{
    if (art != UhrArt::Rechnen) return gezeigt;
    if (rechnen_digital) return zef_zeit_verschieben(gezeigt, 0, minuten_versatz, spaeter);
    return ziel;
}

int UhrSpiel::aufgabeText() const
{
    if (art != UhrArt::Rechnen) return 0;
    // Face questions with hours use the hours text. aufgabeZahl1 then gives the hours and
    // aufgabeZahl2 the minutes, for example 1 and 20.
    if (!rechnen_digital && rechne_stunden != 0) return spaeter ? TXT_UHR_STUNDEN_SPAETER : TXT_UHR_STUNDEN_FRUEHER;
    return spaeter ? TXT_UHR_MINUTEN_SPAETER : TXT_UHR_MINUTEN_FRUEHER;
}

int UhrSpiel::aufgabeZahl1() const
{
    if (rechnen_digital) return minuten_versatz;
    return rechne_stunden != 0 ? rechne_stunden : rechne_minuten;
}

int UhrSpiel::aufgabeZahl2() const { return rechne_minuten; }

bool UhrSpiel::tippen(int stunden, int minuten, long t)
{
    // A call in the wrong mode counts nothing and keeps the question.
    if (!getippt()) return false;
    ZefZeit z = antwortZeit();
    bool richtig = stunden == z.stunde && minuten == z.minute;
    zaehlen(richtig, t);
    return richtig;
}

bool UhrSpiel::sprechen(long t)
{
    if (getippt() || !gestartet() || vorbei()) return false;
    ZefZeit z = antwortZeit();
    // The hour list holds spoken hours, so the answer's hour is first turned into the hour its
    // words name.
    bool richtig = gewaehlte_stunde == zef_gesprochene_stunde(z, sprache) && gewaehlte_minuten == z.minute;
    zaehlen(richtig, t);
    return richtig;
}

void UhrSpiel::zaehlen(bool richtig, long t)
{
    if (richtig) {
        ++richtige;
    } else {
        ++falsche;
        letzte_richtige = antwortZeit();
    }
    naechsteAufgabe(t);
}

void UhrSpiel::beenden(long t)
{
    art = UhrArt::Fertig;
    ende_zeit = t;
    int erlaubt = lange_zeit ? 110 : 55;
    // Example: 4 right and 1 wrong after 40 s with the short limit give zef_uhr_ergebnis(2, 1,
    // 15).
    erg = zef_uhr_ergebnis(richtige - 2 * falsche, falsche, erlaubt - static_cast<int>((t - start_zeit) / 1000));
}

namespace {
// The span of a later or earlier question and whether it goes on, as the question says it.
void uhr_spanne(const UhrSpiel& u, int& stunden, int& minuten, bool& vor)
{
    vor = u.spaeter;
    stunden = u.rechnen_digital ? 0 : u.rechne_stunden;
    minuten = u.rechnen_digital ? u.minuten_versatz : u.rechne_minuten;
}
}

ZefAufgabe zef_uhr_aufgabe(const UhrSpiel& u, const std::string& antwort, bool richtig, long ms)
{
    std::string form = zef_uhrzeit_text(u.gezeigt.stunde, u.gezeigt.minute);
    bool rechnen = u.art == UhrArt::Rechnen;
    if (rechnen) {
        int h, m;
        bool vor;
        uhr_spanne(u, h, m, vor);
        // For example, 14:35 with one hour twenty earlier gives "14:35-1h20min"; the hours part is
        // left out when it is zero.
        form += (vor ? "+" : "-") + (h ? std::to_string(h) + "h" : "") + std::to_string(m) + "min";
    } else {
        form += u.art == UhrArt::Getippt ? " face" : " spoken";
    }
    return {rechnen ? ZefFertigkeit::Zeitrechnen : ZefFertigkeit::UhrLesen, form, antwort, richtig, ms};
}

std::string zef_uhr_worte_zeit(int stunde, int minuten, ZefSprache s)
{
    // Minutes outside 0 to 59 give "?", as does an hour word that no face hour from 0 to 11
    // yields. Face hour 0 is written as 12.
    if (minuten < 0 || minuten > 59) return "?";
    // the hour word may name the next hour ("half three" in German is 2:30)
    for (int h = 0; h < 12; ++h)
        if (zef_gesprochene_stunde(ZefZeit{h, minuten}, s) == stunde) return zef_uhrzeit_text(h == 0 ? 12 : h, minuten);
    return "?";
}

ZefLoesung zef_uhr_loesung(const UhrSpiel& u, ZefSprache s)
{
    ZefLoesung l;
    ZefZeit z = u.antwortZeit();
    // Typed questions show the answer in digits, spoken ones as the two words from zef_zeit_texte;
    // the clock picture shows the same time.
    if (u.getippt()) {
        l.zeilen.push_back(zef_text_mit(TXT_UHR_FALSCH_GETIPPT, z.stunde, z.minute));
    } else {
        std::pair<int, int> worte = zef_zeit_texte(z, s);
        l.zeilen.push_back(zef_text_mit(TXT_UHR_FALSCH_GESPROCHEN, zef_text(worte.first), zef_text(worte.second)));
    }
    if (u.art == UhrArt::Rechnen) {
        int h, m;
        bool vor;
        uhr_spanne(u, h, m, vor);
        l.zeilen.push_back(zef_uhrzeit_text(u.gezeigt.stunde, u.gezeigt.minute) + " " + zef_zeichen(vor ? '+' : '-') + " " +
                           zef_spanne_text(h, m) + " = " + zef_uhrzeit_text(z.stunde, z.minute));
    }
    l.bild = ZefLoesung::Bild::Uhr;
    l.a = z.stunde;
    l.b = z.minute;
    return l;
}
