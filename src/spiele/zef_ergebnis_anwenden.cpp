/*
 * Applies a finished game's result to the first or second player: speed, the global result flag,
 * one counter, experience, a record and pacified worlds. It saves only if any of these changed and
 * then reports whether the player file is current.
 */
#include "zef_ergebnis_anwenden.h"

#include "gfw_error.h"
#include "gfw_platform.h"
#include "zef_spieler.h"


ZefSpielErgebnis gzef_spiel_ergebnis = ERGEBNIS_NICHTS;

int& zef_zaehler(Spieler& s, ZefZaehler k)
{
    switch (k) {
    case ZAEHLER_RINGE: return s.ringe;
    case ZAEHLER_AMULETTE: return s.amulette;
    case ZAEHLER_ARMREIFEN: return s.armreifen;
    default: return s.ausruestung_ref(k);
    }
}

namespace {
int& rekord_feld(Spieler& s, ZefRekord r)
{
    switch (r) {
    case REKORD_SEIL: return s.seil_rekord;
    case REKORD_SCHLANGE: return s.schlangen_rekord;
    case REKORD_JUWEL: return s.juwel_rekord;
    case REKORD_KISTEN_SCHNITT: return s.kisten_schnitt;
    default: return s.bubble_rekord;
    }
}
}

bool zef_ergebnis_anwenden(const ZefErgebnis& e, bool zweiter_spieler)
{
    Spieler& s = zweiter_spieler ? gzef_zweiter_spieler : gzef_aktueller_spieler;
    bool speichern = e.mit_erfahrung;

    if (e.tempo.hoch) {
        s.tempo += 1;
        gfw_debug(1, 4, "speed + %d", s.tempo);
        speichern = true;
    }
    // Speed never drops below 1 here, because a lowering at 1 is skipped.
    if (e.tempo.runter && s.tempo > 1) {
        s.tempo -= 1;
        gfw_debug(1, 4, e.tempo.runter_log, s.tempo);
        speichern = true;
    }

    if (e.ergebnis_setzen) gzef_spiel_ergebnis = e.gewonnen ? ERGEBNIS_GEWONNEN : ERGEBNIS_NICHTS;

    if (e.zaehler != ZAEHLER_KEINER && e.zaehler_delta != 0) {
        int& z = zef_zaehler(s, e.zaehler);
        // The first-piece result needs the counter at zero before this win adds to it, and it
        // replaces the won flag set just above.
        if (e.zaehler_delta > 0 && z == 0 && e.gewonnen && e.ergebnis_setzen && e.erstes_stueck_melden)
            gzef_spiel_ergebnis = ERGEBNIS_ERSTES_STUECK;
        z += e.zaehler_delta;
        speichern = true;
    }

    if (e.mit_erfahrung) s.erfahrungs_punkte = zef_punkte_addieren(s.erfahrungs_punkte, e.punkte, e.negative_punkte);

    if (e.rekord != REKORD_KEINER) {
        rekord_feld(s, e.rekord) = e.rekord_wert;
        speichern = true;
    }
    if (e.welt_befriedet) {
        s.welten_befriedet += 1;
        s.befriedet_am = gfw_time_s();
        speichern = true;
    }

    // When nothing changed, nothing is saved and the call reports success.
    if (!speichern) return true;
    auto store = [zweiter_spieler] {
        if (zweiter_spieler) zweiten_spieler_speichern();
        else spieler_speichern();
    };
    // speichern_vor_level chooses whether the save comes before or after the level check, which
    // runs only for the first player and only with experience.
    if (e.speichern_vor_level) store();
    if (e.mit_erfahrung && !zweiter_spieler) level_aufstieg();
    if (!e.speichern_vor_level) store();
    return zef_spieler_datei_aktuell();
}

void zef_ergebnis_leeren() { gzef_spiel_ergebnis = ERGEBNIS_NICHTS; }
