/*
 * Plays the two clock games through ZefHeadless as a child would, with one frame after each key.
 * The answer helper reads the expected time from the game and either types it or walks two
 * dropdown lists. The tower helpers steer the climber under a clock stone and climb, then wait
 * while the roof run lasts.
 */
#include "zef_uhr_spieler.h"

#include "gfw_settings.h"
#include "zef_uhr.h"
#include "zef_uhrturm.h"
#include "zef_headless.h"

#include <guichan/key.hpp>

#include <string>

namespace {
void taste(ZefHeadless& h, int k, int n = 1)
{
    for (int i = 0; i < n; ++i) {
        // One frame per key, so the screen handles each key before the next one.
        h.key(k);
        h.frames(1);
    }
}

void tippen(ZefHeadless& h, const std::string& text)
{
    for (char c : text) taste(h, c);
}
}

void zef_uhr_antworten(ZefHeadless& h, ClockMenue* m, bool richtig)
{
    UhrSpiel& u = m->spiel();
    ZefZeit z = u.antwortZeit();
    if (u.getippt()) {
        tippen(h, std::to_string(z.stunde));
        // two digits jump to the minutes by themselves
        if (z.stunde < 10) taste(h, gcn::Key::TAB);
        tippen(h, std::to_string(richtig ? z.minute : (z.minute + 1) % 60));
    } else {
        ZefSprache s = zef_sprache(ggfw_settings.language);
        // Hour 12 becomes entry 0, so 3 o'clock takes four DOWN presses.
        int stunde = zef_gesprochene_stunde(z, s) % 12;
        if (!richtig) stunde = (stunde + 1) % 12;
        // from the empty entry, down k + 1 times reaches entry k
        int minuten_schritte = z.minute / 5 + 1, stunden_schritte = stunde + 1;
        // In French the hour list comes first.
        bool stunde_links = s == ZefSprache::Franzoesisch;
        taste(h, gcn::Key::DOWN, stunde_links ? stunden_schritte : minuten_schritte);
        taste(h, gcn::Key::RIGHT);
        taste(h, gcn::Key::DOWN, stunde_links ? minuten_schritte : stunden_schritte);
    }
    taste(h, gcn::Key::ENTER);
    h.frames(1);
}

void zef_turm_klettern(ZefHeadless& h, Clock2Menue* m, bool richtig)
{
    const UhrTurm& t = m->spiel().turm;
    int zeile = UhrTurm::mauerZeile(t.mauer_ebene), ziel = -1;
    for (int c = 0; c < UhrTurm::Spalten; ++c) {
        const TurmZelle& z = t.zelle(zeile, c);
        // With richtig set, a stone with id 0 is chosen, otherwise one with another id; if several
        // match, the rightmost wins.
        if (z.typ == TurmTyp::Uhrstein && (z.id == 0) == richtig) ziel = c;
    }
    if (ziel < 0) return;
    while (t.spalte != ziel) taste(h, t.spalte < ziel ? gcn::Key::RIGHT : gcn::Key::LEFT);
    taste(h, gcn::Key::UP);
}

void zef_turm_waende(ZefHeadless& h, Clock2Menue* m, int n)
{
    for (int k = 0; k < n && !m->istErgebnis(); ++k) {
        zef_turm_klettern(h, m, true);
        // The wait is capped at 1000 frames.
        for (int f = 0; f < 1000 && m->spiel().turm.zustand == TurmZustand::Dachlauf; ++f) h.frame();
    }
}
