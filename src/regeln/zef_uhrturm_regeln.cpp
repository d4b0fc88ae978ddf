/*
 * Runs the clock maze. UhrTurm holds the grid of cells and the figure's place, and UhrTurmSpiel
 * draws each question with five answers and sets them on the clock stones of the next wall.
 * aktivieren starts stage 1 through stufeStarten and naechsteFrage. bewegen moves the figure;
 * entering the right clock passes the wall and asks the next question, or after the top wall
 * starts the roof walk. brettSchritt runs that walk and marks the stage done, and schritt, called
 * after it, builds a fresh tower for the next stage or ends the game after the third.
 */
#include "zef_uhrturm_regeln.h"

#include "gfw_error.h"
#include "zef_texte.h"
#include "zef_loesung.h"
#include "zef_zufall.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

// Row 0 is the roof, even rows are paths, and rows 1, 3 and 5 are walls. In each wall, stones
// alternate with clock stones (row 5, ids 0 to 3) or with hidden cells that mauerPassieren later
// turns into clocks: 4 in row 1 and 5 in row 3. Clock stones stay closed until antwortenSetzen
// opens the right one.
void UhrTurm::bauen()
{
    // one toggle runs on across the wall rows, so the clocks of rows 5 and 1 stand in
    // the odd columns and those of row 3 in the even ones
    bool stein = true;
    for (int z = 0; z < Zeilen; ++z) {
        int uhr_id = 0;
        for (int s = 0; s < Spalten; ++s) {
            TurmZelle& c = zelle(z, s);
            c = TurmZelle();
            if (z == 0) {
                c.typ = TurmTyp::Dach;
                c.begehbar = true;
            } else if (z % 2 == 0) {
                c.typ = TurmTyp::Weg;
                c.begehbar = true;
            } else {
                if (stein) {
                    c.typ = TurmTyp::Stein;
                } else if (z == 5) {
                    c.typ = TurmTyp::Uhrstein;
                    c.id = uhr_id++;
                } else {
                    c.typ = TurmTyp::Geheim;
                }
                stein = !stein;
            }
        }
    }
    // The row whose clocks are already shown; each wall that is passed moves it up two rows.
    naechste_geheime_zeile = 5;
}

void UhrTurmSpiel::aktivieren(int g, int t, long jetzt)
{
    handschuhe = g;
    tempo = t;
    stufe = 1;
    falsche = 0;
    gewonnen = false;
    turm = UhrTurm();
    stufeStarten(jetzt);
}

void UhrTurmSpiel::stufeStarten(long jetzt)
{
    start_zeit = jetzt;
    naechsteFrage();
}

void UhrTurmSpiel::bewegen(Richtung r, long jetzt)
{
    UhrTurm& t = turm;
    if (t.zustand == TurmZustand::SpielVorbei || vorbei()) return;
    if (r == RichtungLinks || r == RichtungRechts) {
        if (r == RichtungLinks) gfw_debug(1, 4, "welches minime %d", t.figur);
        int s = t.spalte + richtung_dx(r);
        if (s >= 0 && s < UhrTurm::Spalten && t.zelle(t.zeile, s).begehbar) t.spalte = s;
        return;
    }
    if (r == RichtungUnten) {
        if (t.zeile + 1 < UhrTurm::Zeilen && t.zelle(t.zeile + 1, t.spalte).begehbar) ++t.zeile;
        return;
    }
    // Any other direction is a climb. The flag is cleared first so that only a pass made in this
    // press brings a new question.
    t.uhr_passiert = false;
    if (t.zeile == 0) return;
    TurmZelle& oben = t.zelle(t.zeile - 1, t.spalte);
    gfw_debug(1, 4, "begehbar %d", oben.begehbar ? 1 : 0);
    bool hinein = false;
    if (oben.begehbar) {
        if (oben.typ == TurmTyp::Weg) {
            hinein = true;
        } else if (oben.id != -1) {
            oben.typ = TurmTyp::Weg;
            t.uhr_passiert = true;
            hinein = true;
        }
        // the roof is walked along by itself, never climbed onto
        if (hinein) --t.zeile;
    } else if (oben.typ == TurmTyp::Uhrstein) {
        // A wrong clock is marked, and the figure is sent back to the bottom right corner.
        oben.gebumst = true;
        t.figurNachUnten();
    }
    // Every up press that enters nothing counts as a mistake, whether it hits a plain stone or a
    // wrong clock.
    if (!hinein) ++falsche;
    if (!t.uhr_passiert) return;
    // Passing the top wall leaves the figure in row 1, just under the roof. The walk runs to the
    // right edge, for example 3 cells from column 5.
    if (t.zeile <= 1) {
        t.dach_start = jetzt;
        t.dach_spalte = t.spalte;
        t.dach_weite = UhrTurm::Spalten - 1 - t.spalte;
        t.zustand = TurmZustand::Dachlauf;
    }
    naechsteFrage();
}

void UhrTurmSpiel::brettSchritt(long)
{
    UhrTurm& t = turm;
    if (t.zustand != TurmZustand::Dachlauf) return;
    // At 0.08 cells a frame, a 3-cell walk takes about 38 frames. A figure already in the last
    // column finishes on the first frame.
    if (t.fortschritt < t.dach_weite) t.fortschritt += UhrTurm::DachSchritt;
    if (t.fortschritt < t.dach_weite || t.figur >= 3) return;
    t.zustand = TurmZustand::StufeVorbei;
    if (t.figur == 2) t.glas_voll = true;
    t.fortschritt = 0;
    t.dach_start = 0;
    t.mauer_ebene = -1;
    t.naechste_geheime_zeile = 0;
    t.figurNachUnten();
    t.uhr_passiert = false;
    t.stopp = false;
    ++t.figur;
    gfw_debug(1, 4, "welches Mini %d", t.figur);
    // After the third figure the game is over, and the child is placed on the roof at column 5.
    if (t.figur == 3) {
        t.zustand = TurmZustand::SpielVorbei;
        t.zeile = 0;
        t.spalte = 5;
    }
}

bool UhrTurmSpiel::schritt(long jetzt)
{
    // Acts once per finished stage, because it sets the state back to Spielt. After stage 3, stufe
    // becomes 4 and beenden moves it on to 5.
    if (turm.zustand != TurmZustand::StufeVorbei && turm.zustand != TurmZustand::SpielVorbei) return false;
    if (stufe >= 4) return false;
    ++stufe;
    if (stufe == 4) {
        beenden(jetzt);
        return true;
    }
    // the next figure climbs a fresh tower
    turm.bauen();
    turm.zustand = TurmZustand::Spielt;
    stufeStarten(jetzt);
    return false;
}

void UhrTurmSpiel::naechsteFrage()
{
    if (stufe >= 5) {
        gezeigt = ZefZeit{0, 0};
        return;
    }
    // During the roof walk only the passed wall is closed; no new question is drawn.
    bool dachlauf = turm.zustand == TurmZustand::Dachlauf;
    if (!dachlauf) frageStellen();
    // mauerPassieren must run before antwortenSetzen, which looks for the clock stones it has just
    // revealed in the next wall row.
    if (turm.uhr_passiert) mauerPassieren();
    if (!dachlauf) {
        antwortenMachen();
        antwortenSetzen();
    }
}

void UhrTurmSpiel::mauerPassieren()
{
    UhrTurm& t = turm;
    for (int s = 0; s < UhrTurm::Spalten; ++s) {
        // The passed wall closes to all but the column climbed through. Its ids go to -1, so
        // bewegen cannot open any of its clocks again.
        TurmZelle& c = t.zelle(t.zeile, s);
        bool offen = s == t.spalte;
        c.typ = offen ? TurmTyp::Weg : TurmTyp::Stein;
        c.id = -1;
        c.begehbar = offen;
    }
    // Below row 2 no hidden row is left: the top wall has been passed and the roof walk follows.
    if (t.naechste_geheime_zeile < 2) {
        t.stopp = true;
        return;
    }
    t.naechste_geheime_zeile -= 2;
    // The figure also steps from the wall row onto the path row above it, for example from row 5
    // to row 4.
    --t.zeile;
    int id = 0;
    for (int s = 0; s < UhrTurm::Spalten; ++s) {
        TurmZelle& c = t.zelle(t.naechste_geheime_zeile, s);
        if (c.typ != TurmTyp::Geheim) continue;
        c.typ = TurmTyp::Uhrstein;
        c.id = id++;
    }
}

namespace {
// Swaps every position from s to n - 2 with a later one, so no value stays where it was.
void mischen(int* p, int s, int n)
{
    for (int q = s; q <= n - 2; ++q) std::swap(p[q], p[q + 1 + zef_zufall(n - q - 1)]);
}

ZefZeit zeit(int stunde, int minute) { return zef_zeit_normalisieren(ZefZeit{stunde, minute}); }
}

void UhrTurmSpiel::antwortenSetzen()
{
    UhrTurm& t = turm;
    ++t.mauer_ebene;
    int zeile = UhrTurm::mauerZeile(t.mauer_ebene);
    // p[k] is the answer id on the k-th clock stone from the left. Only id 0, the right answer in
    // antworten[0], becomes begehbar. Level 1 is row 3, the one wall with five clocks.
    int p[Antworten] = {0, 1, 2, 3, 4};
    if (t.mauer_ebene == 1) {
        mischen(p, 0, 5);
    } else {
        // walls of four clocks: the right answer first leaves the fifth place, which no stone shows
        mischen(p, 1, 5);
        mischen(p, 0, 4);
    }
    for (int k = 0; k < Antworten; ++k) gfw_debug(1, 4, "%d: uhren %d", k, p[k]);
    int k = 0;
    for (int s = 0; s < UhrTurm::Spalten; ++s) {
        TurmZelle& c = t.zelle(zeile, s);
        if (c.typ != TurmTyp::Uhrstein) continue;
        c.id = p[k++];
        c.begehbar = c.id == 0;
    }
}

void UhrTurmSpiel::frageStellen()
{
    spaeter = zef_zufall(24) <= 12;
    if (stufe == 1) {
        gezeigt = zef_zufalls_uhrzeit();
        // Hours come from zef_zufall(a): 10 gloves give a = 2, 18 give 4 and 25 give 6. The loop
        // rejects a span of no time.
        int a = std::clamp(handschuhe - 14, 2, 6);
        do {
            rechne_stunden = zef_zufall(a);
            rechne_minuten = 5 * zef_zufall(12);
            if (rechne_minuten >= 60) gfw_assert_fail(__FILE__, __LINE__, "rechne.rechne_zeit.minute <60");
        } while (rechne_stunden == 0 && rechne_minuten == 0);
        ziel = zef_zeit_verschieben(gezeigt, rechne_stunden, rechne_minuten, spaeter);
    } else if (stufe == 2) {
        gezeigt.stunde = zef_zufall(24);
        gezeigt.minute = zef_zufall(60);
        // few gloves and a slow speed give a span of 0 or less; rand keeps such ranges
        int spanne = std::min(2 * (handschuhe + tempo - 20), 30);
        // Example: 20 gloves at speed 5 give min(10, 30) = 10 and an offset of zef_zufall(10) +
        // 10.
        minuten_versatz = zef_zufall(spanne) + 10;
        ziel = zef_zeit_verschieben(gezeigt, 0, minuten_versatz, spaeter);
    } else {
        int n = std::min(handschuhe + tempo - 10, 40);
        // Example: a draw of 4 gives 5 * 15 + 60 = 135 minutes, and ziel becomes 2 h 15 min.
        dauer = (zef_zufall(n) + 1) * 15 + 60;
        // below the smallest span a duration of none or less would follow; the shortest stays 75 minutes
        dauer = std::max(dauer, 75);
        ziel = ZefZeit{dauer / 60, dauer % 60};
        dauer_in_minuten = zef_zufall(10) < 6;
    }
}

void UhrTurmSpiel::antwortenMachen()
{
    ZefZeit* a = antworten;
    a[0] = ziel;
    const int ebene = turm.mauer_ebene + 1;
    if (stufe == 1) {
        // a[1] takes the span in the wrong direction. a[2] misses by 5 minutes when ziel's minute
        // is not a multiple of ten, else by 10, so 4:35 gives 4:30 or 4:40. a[3] misses by an
        // hour.
        a[1] = zef_zeit_verschieben(gezeigt, rechne_stunden, rechne_minuten, !spaeter);
        int schritt = ziel.minute % 10 != 0 ? 5 : 10;
        a[2] = zeit(ziel.stunde, ziel.minute + (zef_zufall(10) < 6 ? schritt : -schritt));
        a[3] = zeit(ziel.stunde + (zef_zufall(10) < 6 ? 1 : -1), ziel.minute);
        if (zef_zufall(10) < 6) {
            int v = zef_zufall(100) < 51 ? 1 : -1;
            a[4] = zeit(ziel.stunde, ziel.minute + v * (5 * zef_zufall(5) + 15));
        } else {
            int v = zef_zufall(100) < 51 ? 1 : -1;
            a[4] = zeit(ziel.stunde + v * (zef_zufall(2) + 2), ziel.minute);
        }
        for (int k = 0; k < Antworten; ++k) gfw_debug(1, 4, " %d: antwort %d : %d Ebene %d", k, a[k].stunde, a[k].minute, ebene);
        return;
    }
    if (stufe == 2) {
        // Stage 2 wrong answers use the wrong direction, 10 or 30 minutes off, and zef_zufall(12)
        // minutes off either way.
        a[1] = zef_zeit_verschieben(gezeigt, 0, minuten_versatz, !spaeter);
        a[2] = zeit(ziel.stunde, ziel.minute + (gfw_random01() * 10 > 5 ? 10 : -10));
        a[3] = zeit(ziel.stunde, ziel.minute + (gfw_random01() * 10 > 5 ? 30 : -30));
        if (gfw_random01() * 10 > 5) a[4] = zeit(ziel.stunde, ziel.minute + zef_zufall(12));
        else a[4] = zeit(ziel.stunde, ziel.minute - zef_zufall(12));
        for (int k = 1; k < Antworten; ++k) {
            // a wrong answer that came out right moves on five minutes; still a time of the day
            if (a[k] == ziel) a[k] = zeit(a[k].stunde, a[k].minute + 5);
            gfw_debug(1, 4, "%d:antwort %d : %d Ebene %d", k, a[k].stunde, a[k].minute, ebene);
        }
        return;
    }
    // Moves a minute count up or down by 15 * (zef_zufall(3) + 1), adding 60 once if the result
    // falls below zero.
    auto daneben = [](int basis) {
        bool plus = zef_zufall(10) < 6;
        int v = 15 * (zef_zufall(3) + 1);
        int m = plus ? basis + v : basis - v;
        return m < 0 ? m + 60 : m;
    };
    if (!dauer_in_minuten) {
        // Here the question gives hours and minutes and the answers are plain minutes, for example
        // 135 against 150 when the draw adds 15. The loop redraws until answers 2 to 4 differ.
        a[0] = ZefZeit{0, dauer};
        do {
            for (int k = 1; k < Antworten; ++k) a[k] = ZefZeit{0, daneben(dauer)};
        } while (a[2].minute == a[3].minute || a[2].minute == a[4].minute || a[3].minute == a[4].minute);
        return;
    }
    do {
        for (int k = 1; k <= 3; ++k) a[k] = ZefZeit{ziel.stunde, daneben(ziel.minute)};
    } while (a[2].minute == a[3].minute);
    // The fifth answer keeps ziel's minutes and shifts the hour by one, redrawn until it matches
    // none of answers 1 to 3.
    do {
        a[4] = ziel;
        if (ziel.stunde < 1) a[4].stunde += 1;
        else a[4].stunde += zef_zufall(10) < 6 ? 1 : -1;
    } while (a[4] == a[1] || a[4] == a[2] || a[4] == a[3]);
    // Minutes past 59 carry into the hour: ziel 1:45 moved up by 30 gives 1:75, which becomes
    // 2:15.
    for (int k = 1; k <= 3; ++k) {
        ZefZeit& z = a[k];
        if (z.minute > 59) {
            z.minute -= 60;
            z.stunde += 1;
        }
        if (z.minute < 0) {
            z.minute += 60;
            z.stunde -= 1;
        }
        if (z.stunde == 0) {
            z.stunde = 1;
            if (z == ziel) z.stunde += 1;
        }
        if (z.minute < 0) gfw_assert_fail(__FILE__, __LINE__, "antworten[index].minute>=0");
    }
}

int UhrTurmSpiel::frageText() const
{
    if (stufe == 1) {
        if (rechne_stunden != 0) return spaeter ? TXT_UHR_STUNDEN_SPAETER : TXT_UHR_STUNDEN_FRUEHER;
        return spaeter ? TXT_UHR_MINUTEN_SPAETER : TXT_UHR_MINUTEN_FRUEHER;
    }
    if (stufe == 2) {
        // a negative offset reads as the same span the other way
        bool s = minuten_versatz < 0 ? !spaeter : spaeter;
        return s ? TXT_UHR_MINUTEN_SPAETER : TXT_UHR_MINUTEN_FRUEHER;
    }
    return dauer_in_minuten ? TXT_UHRTURM_DAUER_MINUTEN : TXT_UHRTURM_DAUER_STUNDEN;
}

int UhrTurmSpiel::frageZahl1() const
{
    if (stufe == 1) return rechne_stunden != 0 ? rechne_stunden : rechne_minuten;
    if (stufe == 2) return std::abs(minuten_versatz);
    // Stage 3 gives the minutes or the whole hours, for example 135 or 2, and frageZahl2 gives the
    // leftover 15.
    return dauer_in_minuten ? dauer : dauer / 60;
}

int UhrTurmSpiel::frageZahl2() const
{
    if (stufe == 1) return rechne_minuten;
    return dauer % 60;
}

std::string UhrTurmSpiel::antwortText(int id) const
{
    const ZefZeit& z = antworten[id];
    char s[32];
    // Stage 2 stones show a digital time such as 4:05. Other stones show hours and minutes on two
    // lines, or only minutes when the hours are 0, as for the minute answers of stage 3.
    if (stufe == 2) snprintf(s, sizeof s, "%d:%02d", z.stunde, z.minute);
    else if (z.stunde != 0) snprintf(s, sizeof s, "%d h\n%d min", z.stunde, z.minute);
    else snprintf(s, sizeof s, "%d\nmin", z.minute);
    return s;
}

bool UhrTurmSpiel::gleichAufStein(int a, int b) const
{
    // Stage 1 answers are compared as clock faces; the others are compared by the text their
    // stones show.
    if (stufe == 1) return zef_gleich_auf_zifferblatt(antworten[a], antworten[b]);
    return antwortText(a) == antwortText(b);
}

void UhrTurmSpiel::beenden(long jetzt)
{
    ende_zeit = jetzt;
    // only the third stage is timed: each stage starts its clock anew
    erg = zef_uhr_ergebnis(Fragen - 2 * falsche, falsche, 120 - static_cast<int>((jetzt - start_zeit) / 1000));
    gfw_debug(1, 4, "falsche %d", falsche);
    gewonnen = erg.gewonnen;
    if (gewonnen) gfw_debug(1, 4, "set_gewonnen %d", 1);
    stufe = 5;
}

namespace {
// The stage's span and its direction, as the question reads it.
void turm_spanne(const UhrTurmSpiel& s, int& stunden, int& minuten, bool& vor)
{
    if (s.stufe == 2) {
        stunden = 0;
        minuten = std::abs(s.minuten_versatz);
        vor = s.minuten_versatz < 0 ? !s.spaeter : s.spaeter;
    } else {
        stunden = s.rechne_stunden;
        minuten = s.rechne_minuten;
        vor = s.spaeter;
    }
}

std::string dauer_kurz(const ZefZeit& z) { return (z.stunde ? std::to_string(z.stunde) + "h" : "") + std::to_string(z.minute) + "min"; }
}

ZefAufgabe zef_uhrturm_aufgabe(const UhrTurmSpiel& s, int antwort_id, bool richtig, long ms)
{
    const ZefZeit& a = s.antwort(antwort_id);
    if (s.stufe == 3) {
        ZefZeit d{s.dauer / 60, s.dauer % 60};
        // Stage 3 entries show the duration as it was asked and the answer as dauer_kurz writes
        // it: {2, 15} gives 2h15min and {0, 135} gives 135min.
        std::string form = s.dauer_in_minuten ? std::to_string(s.dauer) + "min=h+min" : dauer_kurz(d) + "=min";
        return {ZefFertigkeit::Zeitrechnen, form, dauer_kurz(a), richtig, ms};
    }
    int h, m;
    bool vor;
    turm_spanne(s, h, m, vor);
    std::string form = zef_uhrzeit_text(s.gezeigt.stunde, s.gezeigt.minute) + (vor ? "+" : "-") +
                       (h ? std::to_string(h) + "h" : "") + std::to_string(m) + "min";
    return {ZefFertigkeit::Zeitrechnen, form, zef_uhrzeit_text(a.stunde, a.minute), richtig, ms};
}

ZefLoesung zef_uhrturm_loesung(const UhrTurmSpiel& s)
{
    ZefLoesung l;
    // Stage 3 has no clock picture. It shows the conversion in the asked direction, then 2 h = 120
    // min and 120 min + 15 min = 135 min for a dauer of 135.
    if (s.stufe == 3) {
        const int h = s.dauer / 60, m = s.dauer % 60;
        std::string minuten = std::to_string(s.dauer) + " min", gemischt = zef_spanne_text(h, m);
        l.zeilen.push_back(s.dauer_in_minuten ? minuten + " = " + gemischt : gemischt + " = " + minuten);
        // an hour is sixty minutes: the hours first, then the minutes on top
        l.zeilen.push_back(std::to_string(h) + " h = " + zef_term(h, '*', 60) + " min = " + std::to_string(60 * h) + " min");
        l.zeilen.push_back(std::to_string(60 * h) + " min + " + std::to_string(m) + " min = " + minuten);
        return l;
    }
    int h, m;
    bool vor;
    turm_spanne(s, h, m, vor);
    l.zeilen.push_back(zef_uhrzeit_text(s.gezeigt.stunde, s.gezeigt.minute) + " " + zef_zeichen(vor ? '+' : '-') + " " +
                       zef_spanne_text(h, m) + " = " + zef_uhrzeit_text(s.ziel.stunde, s.ziel.minute));
    l.bild = ZefLoesung::Bild::Uhr;
    l.a = s.ziel.stunde;
    l.b = s.ziel.minute;
    return l;
}
